// The debit item form (GRBacaContributie): whether the fee record FIN stands on is collected in
// the next direct-debit run, with which amount and under which mandate of its member. Collect
// "J" writes the mandate into the member (INZ) and selects the item ("S" with the amount);
// collect "N" takes the item out of the run (status empty, amount 0). Every write of the fee
// record stamps its `check`. A selected item must be collectable: a mandate of kind D or E,
// with its date and account, a recurring one with its identifier (a BIC is not needed); a
// one-off mandate without identifier gets one made of the show year, the member code and the
// mandate date.
#include "finance/debits/debitscreens.hpp"
#include "platform/docs/sepatext.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/screenkit/recordform.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/recordsave.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/validators.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

constexpr int kValueCol = 42;
constexpr int kLabelWidth = 38;

class DebitItemForm : public RecordForm {
public:
    DebitItemForm(App& app, WorkArea& fin)
        : RecordForm(app, fin, Purpose::change), member_(app.db.area(kInzArea)) {
        layout();
    }

private:
    static std::string& textOf(Field& f) { return std::get<std::string>(f.value()); }
    bool collecting() const { return collect_->trimmed() == Session::ja; }
    std::string kind() const { return kind_->trimmed(); }
    bool hasMember() const { return !member_.eof() && member_.text("INZCD") == area_.text("INZCD"); }
    // Without his member: the one the members' index could not find for sure (an entry naming
    // another member's record, or one past the file) is told as the index's damage, true; no
    // member at all is for the caller to say, false. The relation put the member there.
    bool memberNotRead() { return tellDamageMet(app_, member_, member_.lastError()); }
    void layout();
    // Tells `message` and has the next pass begin at `field`.
    bool backTo(const Field& field, const std::string& message);

    void paintScreen() override;
    void loadValues() override;
    void blankValues() override {}
    void paintPass() override;
    bool complete() override;
    bool inCodeOrder() const override { return false; }
    std::string storedKey() override { return area_.text("INZCD"); }
    Status writeValues(Placed) override;
    bool save() override;
    std::string confirmQuestion() const override { return "Zijn deze gegevens juist"; }
    std::string savedWhat() override { return "Het incassobedrag van " + AllTrim(area_.text("INZCD")); }

    WorkArea& member_;
    Field* collect_ = nullptr;
    Field* amount_ = nullptr;
    Field* kind_ = nullptr;
    Field* date_ = nullptr;
    Field* account_ = nullptr;
    Field* bic_ = nullptr;
    Field* mandate_ = nullptr;
};

void DebitItemForm::layout() {
    useScreenColours(app_, form_);
    const auto whenCollecting = [this] { return collecting(); };
    collect_ = &form_.add(14, kValueCol, std::string(" "), "!", Check([](Field& f) {
        const std::string c = f.trimmed();
        return c == Session::ja || c == Session::nee || f.refuse("Incasseren: J (ja) of N (nee) s.v.p.");
    }));
    amount_ = &form_.add(15, kValueCol, Money(), "@K 9 999.99", Check([](Field& f) {
        return f.money() > Money() || f.refuse("Een bedrag groter dan 0.00 s.v.p.");
    }));
    kind_ = &form_.add(16, kValueCol, std::string(" "), "!", Check([](Field& f) {
        const std::string k = f.trimmed();
        return k == "D" || k == "N" || k == "E" ||
               f.refuse("Machtiging: N (nee), D (doorlopend) of E (eenmalig) s.v.p.");
    }));
    date_ = &form_.add(17, kValueCol, Date(), "@D", Check([](Field& f) {
        return !f.date().empty() || f.refuse("De datum van de machtiging invullen s.v.p.");
    }));
    date_->century();
    account_ = &form_.add(18, kValueCol, Space(22), "@K!R XXXX XXXX XXXX XXXX XXXX XX", Check([this](Field& f) {
        if (Empty(f.text())) return f.refuse("Het banknummer invullen s.v.p.");
        return GoedBankNummer(app_, f.text());
    }));
    bic_ = &form_.add(19, kValueCol, Space(11), "@K! " + std::string(11, 'X'),
                      Check([this](Field& f) { return GoedBic(app_, f.text()); }));
    mandate_ = &form_.add(20, kValueCol, Space(35), "@K " + std::string(35, 'X'), Check([](Field& f) {
                              const std::string refusal = sepaMandateRefusal(f.trimmed());
                              return refusal.empty() || f.refuse(refusal);
                          }));
    for (Field* f : {amount_, kind_, date_, account_, bic_, mandate_}) f->readOnlyWhen(whenCollecting);

    form_.label(14, 1, "Incasseren (j/n)", kLabelWidth);
    form_.label(15, 1, "Te incasseren bedrag", kLabelWidth);
    form_.label(16, 1, "Incasso (N)ee (D)oorlopend (E)enmalig", kLabelWidth);
    form_.label(17, 1, "Datum van de machtiging", kLabelWidth);
    form_.label(18, 1, "Banknummer", kLabelWidth);
    form_.label(19, 1, "BIC", kLabelWidth);
    form_.label(20, 1, "Mandaat (eigen nummer machtiging)", kLabelWidth);
}

void DebitItemForm::paintScreen() {
    openWindow();
    BEELDSCHERM(app_, "Wijzigen", "Incasso");
    const auto shown = [this](int row, const std::string& label, const std::string& value) {
        form_.label(row, 1, label, kLabelWidth);
        form_.heading(row, kValueCol, value);
    };
    const auto amount = [](const Money& m) { return ESTR(m, 10, 2); };
    const Money total = area_.money("TOTAAL");
    const Money contribution = area_.money("BEDRAG10");
    const Money paid = area_.money("BETAALD") + area_.money("ONVERWERK");
    shown(2, "Naam, voorletters etc", member_.text("NAAM"));
    shown(3, "Adres", member_.text("ADRES"));
    shown(4, "Postcode", member_.text("POSTCD"));
    shown(5, "Plaats en land", AllTrim(member_.text("PLAATS")) + " " + member_.text("LAND"));
    shown(6, "Jeugd", member_.text("JEUGD") == Session::ja ? "Ja" : "Nee");
    shown(7, "Inschrijfgeld", amount(total - contribution));
    shown(8, "Contributie", amount(contribution));
    shown(9, "Totaal te vorderen", amount(total));
    shown(10, "Betaald", amount(paid));
    shown(12, "Openstaand saldo", amount(total - paid));
    form_.text(13, 0, std::string(80, '\xC4'));
    form_.paint(1);
}

void DebitItemForm::loadValues() {
    textOf(*collect_) = area_.text("INCSTATUS").starts_with("S") ? Session::ja : Session::nee;
    const Money stored = area_.money("INCBEDRAG");
    amount_->value() = stored != Money() ? stored
                                         : area_.money("TOTAAL") - area_.money("BETAALD") - area_.money("ONVERWERK");
    textOf(*kind_) = PADRIGHT(member_.text("INCMACHT"), 1);
    date_->value() = member_.date("INCDATUM");
    textOf(*account_) = PADRIGHT(member_.text("BGNR"), 22);
    textOf(*bic_) = PADRIGHT(member_.text("BIC"), 11);
    textOf(*mandate_) = PADRIGHT(member_.text("MANDAAT"), 35);
}

void DebitItemForm::paintPass() {
    form_.paintValues();
    statusLine(app_, Session::cTekstAfbreken + " PgDn=Klaar");
}

bool DebitItemForm::backTo(const Field& field, const std::string& message) {
    MEDEDELING(app_, Comes::sometimes, message, "");  // a refusal
    readAgainAt(form_.numberOf(field));
    return false;
}

bool DebitItemForm::complete() {
    if (!collecting()) return true;
    if (!hasMember() && memberNotRead()) {
        readAgainAt(form_.numberOf(*collect_));
        return false;
    }
    if (!hasMember()) return backTo(*collect_, "Bij deze vordering hoort geen lid: er kan niet worden geïncasseerd."_cp);
    if (amount_->money() <= Money()) return backTo(*amount_, "Een bedrag groter dan 0.00 s.v.p.");
    if (kind() != "D" && kind() != "E")
        return backTo(*kind_, "Om te incasseren is een machtiging D (doorlopend) of E (eenmalig) nodig.");
    const bool noDate = date_->date().empty();
    const bool noAccount = Empty(account_->text());
    if (kind() == "D" && (noDate || noAccount || Empty(mandate_->text())))
        return backTo(*date_, "Gegevens voor doorlopende incasso compleet invullen svp. Ook het mandaat.");
    if (kind() == "E" && (noDate || noAccount))
        return backTo(*date_, "Gegevens voor eenmalige incasso compleet invullen svp.");
    if (!GoedBankNummer(app_, account_->text())) {
        readAgainAt(form_.numberOf(*account_));
        return false;
    }
    if (!GoedBic(app_, bic_->text())) {
        readAgainAt(form_.numberOf(*bic_));
        return false;
    }
    // No BIC is needed: the banks of the SEPA zone find the debtor's bank by the IBAN.
    if (kind() == "E" && Empty(mandate_->text())) {
        textOf(*mandate_) = PADRIGHT(app_.show.mm_cShowJaar + " " + AllTrim(member_.text("INZCD")) + " " +
                                         DTOS(date_->date()),
                                     35);
        form_.paintValues();
        MEDEDELING(app_, Comes::sometimes, "Mandaat voor eenmalige incasso is automatisch ingevuld.",
                   "");  // only when the mandate was empty
    }
    return true;
}

Status DebitItemForm::writeValues(Placed) {
    return writeDebitItem(area_, collecting() ? DebitOperation::FormCollect : DebitOperation::FormDrop,
                          amount_->money());
}

// Under the lock of the whole fee table, with the fee record still as it was loaded: for a
// selection the member's mandate first, under the lock of the member table, then the fee record,
// both through one run journal, begun before the locks: the mandate and the fee record change
// together or not at all, also when the program is killed.
bool DebitItemForm::save() {
    ShowRun run(app_, savedWhat() + " bewaren", ShowRun::Kind::formSave);
    if (!run.began().ok()) {
        reportNotStored(app_, area_, savedWhat(), run.began());
        return false;
    }
    if (!LOCKFILE(app_, area_, 5)) return false;
    if (!stillAsLoaded()) return false;
    if (collecting()) {
        if (!hasMember()) {
            area_.release();
            if (memberNotRead()) return false;
            MEDEDELING(app_, Comes::sometimes,
                       "Het lid van deze vordering is zojuist door een ander verwijderd. Er is niets bewaard.",
                       "Attentie");  // a clash
            return false;
        }
        if (!member_.lockFile(5).ok()) {
            area_.release();  // before the user is told
            MELDINGINGEBRUIK(app_, tableCaption(member_.number()));
            return false;
        }
        Status st = member_.putText("INCMACHT", kind_->text());
        if (st.ok()) st = member_.putDate("INCDATUM", date_->date());
        if (st.ok()) st = member_.putText("BGNR", account_->text());
        if (st.ok()) st = member_.putText("BIC", bic_->text());
        if (st.ok()) st = member_.putText("MANDAAT", AllTrim(mandate_->text()));
        if (st.ok()) st = member_.putText("CHECK", STAMP(app_));
        if (st.ok()) st = member_.commit();
        if (!st.ok()) {
            const Status undone = run.finish(st);
            member_.release();
            area_.release();  // the fee record was not written
            reportNotStored(app_, member_, "De machtiging van lid " + AllTrim(member_.text("INZCD")), undone);
            return false;
        }
    }
    const bool stored = stampAndCommit(app_, area_, writeValues(Placed::changed), run, savedWhat());
    if (collecting()) member_.release();  // committed with the fee record, or put back with it
    return stored;
}

}  // namespace

void GRBacaContributie(App& app) {
    DebitItemForm form(app, app.db.area(kFinArea));
    form.run();
}

}  // namespace zandor
