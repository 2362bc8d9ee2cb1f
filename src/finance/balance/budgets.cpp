// "Invoeren en wijzigen van budgetten en bedragen" (GRBed): the ledger accounts on the account
// screen; Enter opens the form of its budgets for the coming and the current year and its
// amount of the previous year (how the closing balance of the previous book year is entered). A balance account has no budgets: only its previous year's
// amount is read, and its budgets are stored as 0. Each save keeps the totals under the list
// up to date. On leaving, the previous year's balance is checked.
#include <array>

#include "finance/balance/balance.hpp"
#include "finance/balance/balancereports.hpp"
#include "finance/posting/posting.hpp"
#include "platform/console/console.hpp"
#include "platform/forms/browser.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/recordform.hpp"
#include "platform/zandor/tablekit/recordsave.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

constexpr int kBudgetValueCol = 29;
constexpr int kBudgetLabelWidth = 25;
// The three fields of the form, in REK: budget next year, budget this year, amount last year.
constexpr std::array<const char*, 3> kBudgetFields = {"BUDGETKJ", "BUDGETLJ", "BEDRAGVJ"};
// Where each field counts in the totals of the account screen.
constexpr std::array<std::size_t, 3> kBudgetTotals = {0, 1, 3};

class BudgetForm : public RecordForm {
public:
    BudgetForm(App& app, AccountTotals& totals)
        : RecordForm(app, app.db.area(kRekArea), Purpose::change), totals_(totals) {
        layout();
    }

private:
    bool balance() const { return area_.text("BR") == "B"; }
    void layout();

    void paintScreen() override;
    void loadValues() override;
    void blankValues() override {}
    void paintPass() override;
    int firstInput() const override { return balance() ? 3 : 1; }
    std::string storedKey() override { return area_.text("REKNR"); }
    Status writeValues(Placed placed) override;
    bool save() override;
    std::string confirmQuestion() const override { return "Zijn de gewijzigde gegevens juist"; }
    std::string savedWhat() override { return "De budgetten van grootboekrekening " + area_.text("REKNR"); }
    Named savedNamed() override { return Named::several; }
    void recordSaved() override {}

    AccountTotals& totals_;
    std::array<Field*, 3> fields_{};
    std::array<Money, 3> before_;  // the values as loaded
};

void BudgetForm::layout() {
    useScreenColours(app_, form_);
    fields_[0] = &form_.add(5, kBudgetValueCol, Money(), "99 999 999");
    fields_[1] = &form_.add(6, kBudgetValueCol, Money(), "99 999 999");
    fields_[2] = &form_.add(7, kBudgetValueCol, Money(), "99 999 999.99");
    for (std::size_t i : {std::size_t{0}, std::size_t{1}}) fields_[i]->readOnlyWhen([this] { return !balance(); });
    // F2: the ledger card over the whole screen, the form underneath; then the same field.
    form_.bindWindowKey(Key::F2, [this] {
        Screen& screen = app_.con.screen();
        const int whole = screen.wopen(0, 0, 24, 79);
        accountScreenCard(app_, area_, GRBeaCard, false);
        screen.wclose(whole);
        return Next::stay();
    });
}

void BudgetForm::paintScreen() {
    openWindow(6, 12, 18, 67);
    Screen& screen = app_.con.screen();
    KLEUR(app_, 1);
    screen.wbox(Session::cFrames);
    const auto label = [this](int row, const std::string& text) { form_.label(row, 1, text, kBudgetLabelWidth); };
    label(0, "Grootboekrekening");
    label(1, "Naam");
    label(2, "Type");
    label(3, "Bedrag " + app_.show.mm_cShowJaar);
    label(5, "Budget " + balance::bookYear(app_, 1));
    label(6, "Budget " + PADLEFT(std::to_string(static_cast<int>(Val(app_.show.mm_cShowJaar))), 4));
    label(7, "Bedrag " + balance::bookYear(app_, -1));
    const int width = screen.maxCol() + 1;
    for (int row : {4, 8}) form_.text(row, 0, std::string(static_cast<std::size_t>(width), '\xC4'));
}

void BudgetForm::loadValues() {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        before_[i] = area_.money(kBudgetFields[i]);
        fields_[i]->value() = before_[i];
    }
    form_.heading(0, kBudgetValueCol, area_.text("REKNR"));
    form_.heading(1, kBudgetValueCol, area_.text("NAAM"));
    form_.heading(2, kBudgetValueCol, std::string(balance() ? "Balans " : "Resultaat ") +
                                          (area_.text("DC") == "D" ? "debet" : "credit"));
    form_.heading(3, kBudgetValueCol, Transform(area_.money("BEDRAGLJ"), "99 999 999.99"));
    form_.markChecked();
}

void BudgetForm::paintPass() {
    form_.paint();
    Screen& screen = app_.con.screen();
    KLEUR(app_, 1);
    if (balance())
        for (int row : {5, 6}) screen.say(row, 43, "nvt");
    const int last = screen.maxRow();
    screen.clearRect(last - 1, 0, last, screen.maxCol());
    screen.say(last - 1, 1, Session::cTekstAfbreken + " F2=Grootboekkaart op scherm  PgDn=Klaar");
    screen.say(last, 1, "Baten/schulden negatief invoeren!");
}

Status BudgetForm::writeValues(Placed) {
    Status st;
    for (std::size_t i = 0; i < fields_.size() && st.ok(); ++i)
        st = area_.putMoney(kBudgetFields[i], balance() && i < 2 ? Money() : fields_[i]->money());
    return st;
}

// The account is locked for the save, and the record must still be as it was loaded; then the
// totals follow the change.
bool BudgetForm::save() {
    const bool balanceAccount = balance();
    if (const Status locked = area_.lockRecord(oldRecno(), 3); !locked.ok()) {
        reportNotStored(app_, area_, savedWhat(), locked, savedNamed());
        return false;
    }
    if (!stillAsLoaded()) return false;
    if (!stampAndCommit(app_, area_, writeValues(Placed::changed), savedWhat(), savedNamed())) return false;
    std::array<Money, 4>& into = balanceAccount ? totals_.balance : totals_.result;
    for (std::size_t i = 0; i < fields_.size(); ++i)
        into[kBudgetTotals[i]] += area_.money(kBudgetFields[i]) - before_[i];
    return true;
}

// Enter: the form of the account under the cursor, as it is stored now. The form holds no lock
// while it waits for the clerk: its save locks the account and finds it as it was loaded.
void budgetEdit(App& app, Browser& browser, AccountTotals& totals) {
    WorkArea& rek = browser.area();
    if (rek.eof() || rek.bof()) return;
    const std::uint32_t recno = rek.recNo();
    const std::string number = rek.text("REKNR");
    if (const Status reread = rek.goTo(recno); !reread.ok() || rek.eof() || rek.text("REKNR") != number) {
        reportReadFailure(app, reread);
        return;
    }
    {
        BudgetForm form(app, totals);
        form.run();  // a save that failed told the user what was not stored
    }
    reportReadFailure(app, rek.goTo(recno));
    browser.nRet = 2;
}

// On leaving: the previous year's amounts of all accounts must add up to zero.
void previousYearCheck(App& app, const AccountTotals& totals) {
    if ((totals.balance[3] + totals.result[3]).isZero()) return;
    MEDEDELING(app, Comes::sometimes,
               "Bij het boekjaar " + balance::bookYear(app, -1) +
                   " is het reultaat van de balans niet gelijk aan dat van de baten en lasten!",
               "Attentie");  // a check that failed
}

}  // namespace

void GRBed(App& app) {
    AccountScreen screen;
    screen.title = "Onderhoud budgetten";
    screen.subtitle = "Balansen";
    screen.keyHints = "  ENTER=Wijzigen budget/vorig jaar  ";
    screen.enter = [&app](Browser& browser, AccountTotals& totals) { budgetEdit(app, browser, totals); };
    screen.leaving = [&app](const AccountTotals& totals) { previousYearCheck(app, totals); };
    runAccountScreen(app, screen);
}

}  // namespace zandor
