// The entry form of booking lines (GRBbaEdit). Lines are typed into the open daybook one after
// another, each on its own row (the saved ones stack above it), under the current voucher
// number; F8 starts the next voucher. The account is checked against the chart of accounts and
// brings its VAT code along in a cash or bank daybook, also an account kept from the line
// before; the VAT amount follows from the VAT code, also on a line saved with PgDn before its
// VAT code was reached, and is never more than the amount (changing or adding a line from the
// browse, a code typed keeps a VAT amount typed by hand and the stored line's own, never one the
// form worked out); a line on the exhibitors' account 1100 names its exhibitor and takes his
// name and open fee. What a field brings along it sets
// when its value is new to the line: a field passed unchanged leaves what the clerk typed. A
// line added from the browse, or moved with F8 under change, joins the voucher it is given: the
// number of a voucher with lines in the daybook is no number in use.
// Every save is one journaled change of the line, the exhibitor's fee record and the daybook's
// counters.
#include "finance/bookings/bookingform.hpp"

#include "finance/bookings/bookingbrowse.hpp"
#include "finance/bookings/bookingform_rules.hpp"
#include "finance/bookings/bookingscreens.hpp"
#include "finance/fees/fees.hpp"
#include "finance/ledger/ledger.hpp"
#include "finance/settings/financesettings.hpp"
#include "members/members.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/screenkit/editwindow.hpp"
#include "platform/zandor/screenkit/recordform.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

constexpr int kFirstLineRow = 8;
constexpr int kLastLineRow = 19;
constexpr int kNamesRow = 21;
constexpr int kAccountNameCol = 19;
constexpr int kExhibitorNameCol = 56;
constexpr int kValueColour = 4;

// How a voucher dialog asks: what its two status lines say, whether Esc gives up, and whether
// the line joins the voucher of the number confirmed (a line added from the browse, a line
// under change), so that a voucher with lines in this daybook is no voucher in use.
struct VoucherAsk {
    std::string what;  // row 23
    std::string keys;  // row 24
    bool escapes = true;
    bool joins = false;
};

class BookingEntryForm : public RecordForm {
public:
    BookingEntryForm(App& app, WorkArea& daybook, booking::DaybookCounters& counters, booking::SearchMode search,
                     BookingEntry how)
        : RecordForm(app, daybook, Purpose::enter),
          counters_(counters),
          search_(search),
          how_(how),
          memorial_(booking::isMemorial(counters.daybook)) {
        line_.journaal = booking::daybookText(counters.daybook);
        line_.stuknr = booking::highestVoucherText(counters.highestVoucher);
        layout();
    }

    // The screen and, to enter lines, the first voucher, or the voucher of the line added;
    // false when the user gave up (the screen under the form is back).
    bool begin();
    void tellNegativeBalance();

private:
    // The daybook may be left (a memorial daybook that does not total zero may not, in entry).
    bool mayLeave();
    void layout();
    bool checkAccount(Field& f);
    void accountTaken();
    bool keepsStoredVatCode() const;
    bool checkExhibitor(Field& f);
    void exhibitorTaken();
    // The VAT of the line's amount at its VAT code, over any VAT amount the line had: a new
    // amount, or another account's code, makes the old VAT amount wrong.
    void workOutVat();
    // A VAT code new to the line brings its VAT. Changing a stored line or adding one from it,
    // a VAT amount the clerk typed by hand stays, and so does the stored line's own while its
    // amount and account are unchanged; a VAT amount the form worked out itself does not.
    void vatCodeTaken();
    // The VAT amount as the form sets it: one that differs from it later was typed by hand.
    void setVat(Money vat);
    bool vatTypedByHand() const { return line_.btwbedrag != vatSet_; }
    // The pick list of the exhibitors (INZ) or of the fee records (FIN), by name.
    void searchExhibitor(bool inFees);
    // The voucher dialog at row 4, column 13, under the status lines of `ask`: the number
    // confirmed, nullopt after Esc.
    std::optional<std::string> askVoucher(std::string offered, const VoucherAsk& ask);
    // The voucher is in use in the daybook or among its posted mutations; a failed read is told
    // and counts as in use. A line that `joins` the voucher finds it in use only among the
    // posted mutations, and not where the daybook has lines of it (the voucher it joins).
    bool voucherInUse(const std::string& stored, bool joins);
    // A new voucher: `atStart` when the form begins with it (Esc then leaves the form).
    void newVoucher(bool atStart);
    Next exhibitorWindow();
    Next newAccountWindow();
    void changeVoucher();
    void paintValuesAndNames();
    void paintFooter();
    // Row 23 while a line is typed.
    void paintLineStatus();
    void placeRow();
    bool onExhibitors() const { return line_.reknr == booking::kReceivablesAccount; }
    bool backTo(Field& f, const LineNote& note);

    void paintScreen() override;
    void loadValues() override;
    void blankValues() override;
    std::string storedKey() override { return {}; }
    Status writeValues(Placed) override { return line_.write(area_); }
    void paintPass() override;
    bool complete() override;
    bool save() override;
    void recordSaved() override;
    bool restoresOrder() const override { return how_ != BookingEntry::enter; }
    std::string confirmQuestion() const override {
        return std::string("Zijn de ") + (isNew() ? "ingevoerde" : "gewijzigde") + " gegevens juist";
    }

    booking::DaybookCounters& counters_;
    booking::SearchMode search_;
    BookingEntry how_;
    bool memorial_;
    booking::BookingLine line_;
    std::optional<booking::BookingLine> stored_;  // the line under change, as stored
    std::string insertVoucher_;    // the voucher of the line added from the browse
    bool voucherStarted_ = false;  // the last voucher dialog started a voucher
    bool painted_ = false;
    bool opened_ = false;     // the line the form was opened on is loaded
    bool searched_ = false;   // the automatic search of this line's exhibitor ran
    bool savedLine_ = false;  // the next line goes on a new row
    int row_ = kFirstLineRow;
    Field* date_ = nullptr;
    Field* account_ = nullptr;
    Field* exhibitor_ = nullptr;
    Field* description_ = nullptr;
    Field* amount_ = nullptr;
    // The VAT amount was worked out from the VAT code (as the amount or the code took effect),
    // or typed, after the account last took effect; else the save works it out.
    bool vatWorkedOut_ = false;
    Money vatSet_;              // the VAT amount as the form last set it (worked out, loaded or emptied)
    bool storedVat_ = false;    // it is the stored line's own: its amount and account have not changed
    Field* vatCode_ = nullptr;
    Field* vatAmount_ = nullptr;
};

void BookingEntryForm::layout() {
    useScreenColours(app_, form_);
    date_ = &form_.add(row_, 0, &line_.datum, "@D", Check([](Field& f) {
        return !f.date().empty() || f.refuse("De datum van de boeking invullen s.v.p.");
    }));
    date_->century();
    // The account brings the line's VAT code along, also an account kept from the line before;
    // passed unchanged, it leaves the code the clerk typed.
    account_ = &form_.add(row_, 11, &line_.reknr, "@K 9999", Check([this](Field& f) {
        return checkAccount(f);
    }).bringsAlong([this](Field&) { accountTaken(); }));
    account_->normalise([](const std::string& typed) { return ledger::accountKey(typed); });
    // The exhibitor's check runs on a code typed or changed only (each line begins without one),
    // and a code found brings his name and open fee along.
    exhibitor_ = &form_.add(row_, 54, &line_.inzcd, "@K 99999", Check([this](Field& f) { return checkExhibitor(f); }));
    exhibitor_->normalise([](const std::string& typed) { return Empty(typed) ? typed : JUSTRIGHT(typed); });
    exhibitor_->readOnlyWhen([this] { return onExhibitors(); });
    description_ = &form_.add(row_, 16, &line_.omschr, "@K !" + std::string(24, 'X'), Check([](Field& f) {
        return !Empty(f.text()) || f.refuse("De omschrijving van de boeking invullen s.v.p.");
    }));
    // A new amount brings its VAT along, also on a stored line; a VAT amount typed after it stays.
    amount_ = &form_.add(row_, 41, &line_.bedrag, "9 999 999.99", Check([](Field& f) {
        return !f.money().isZero() || f.refuse("Een bedrag anders dan 0.00 invullen s.v.p.");
    }).bringsAlong([this](Field&) { workOutVat(); }));
    vatCode_ = &form_.add(row_, 63, &line_.btwcd, "9", Check([this](Field& f) {
        return ZOEKINARRAY(app_, "aBtw", f.text(), kNamesRow, kExhibitorNameCol, kValueColour) ||
               f.refuse(ledger::vatCodeFaultText(app_));
    }).onEveryLeave().bringsAlong([this](Field&) { vatCodeTaken(); }));  // shows the code's text
    vatCode_->readOnlyWhen([this] { return !onExhibitors(); });
    vatAmount_ = &form_.add(row_, 67, &line_.btwbedrag, "9 999 999.99",
                            Check().bringsAlong([this](Field&) { vatWorkedOut_ = true; }));  // as typed
    vatAmount_->readOnlyWhen([this] { return !onExhibitors() && !Empty(line_.btwcd); });

    form_.mayLeave = [this] { return mayLeave(); };
    form_.fieldLeft = [this](Field& f) {
        if (&f == account_ && !onExhibitors()) line_.inzcd = Space(5);
        paintValuesAndNames();
    };
    form_.prepareField = [this](Field& f) {
        if (&f != exhibitor_ || searched_ || !Empty(line_.inzcd)) return;
        searched_ = true;
        if (search_ == booking::SearchMode::exhibitors) searchExhibitor(false);
        if (search_ == booking::SearchMode::feeRecords) searchExhibitor(true);
    };
    form_.onSearch(form_.numberOf(*account_), [this](SearchBy order) {
        ZOEKOPINDBF(app_, kRekArea, "", order, line_.reknr);
    });
    form_.onSearch(form_.numberOf(*vatCode_), [this](SearchBy) { ZOEKOPINARRAY(app_, "aBtw", "", "", line_.btwcd); });
    form_.onSearch(form_.numberOf(*exhibitor_), [this](SearchBy) { searchExhibitor(false); });
    form_.bindKey(Key::AltO, [this] {
        form_.clearKeys();
        searchExhibitor(true);
        form_.go(Next::stay());
    }, form_.numberOf(*exhibitor_));
    form_.bindWindowKey(Key::AltI, [this] { return exhibitorWindow(); });
    form_.bindWindowKey(Key::AltG, [this] { return newAccountWindow(); });
    if (how_ == BookingEntry::enter) {
        form_.bindWindowKey(Key::F2, [this] {  // the daybook's lines, looked up over the form
            GRBbbBrowse(app_, area_, counters_, BookingBrowseMode::invoeren);
            paintValuesAndNames();
            return Next::stay();
        });
    }
    for (int key : {Key::F8, Key::CtrlN}) {
        form_.bindWindowKey(key, [this] {
            if (how_ == BookingEntry::enter) newVoucher(false);
            else changeVoucher();
            return Next::stay();
        });
    }
}

void BookingEntryForm::searchExhibitor(bool inFees) {
    std::string code = line_.inzcd;
    const bool picked = inFees ? ZOEKOPINDBF(app_, kFinArea, "", kFinByName, code)
                               : ZOEKOPINDBF(app_, kInzArea, "", kInzByName, code);
    if (picked) line_.inzcd = PADLEFT(AllTrim(code), 5);
    paintValuesAndNames();
}

bool BookingEntryForm::checkAccount(Field& f) {
    const std::string typed = AllTrim(f.text());
    if (typed.empty()) return f.refuse("Een grootboekrekening uit het rekeningschema invullen s.v.p.");
    if (auto fault = ledger::accountNumberFault(typed)) return f.refuse(*fault);
    const std::string key = ledger::accountKey(typed);
    line_.reknr = key;
    const bool found = ZOEKINDBF(app_, kRekArea, 2, key, kRekByNumber, kNamesRow, kAccountNameCol, kValueColour);
    // The look-up refused an account it could not read (a damaged index) with that reason.
    if (!found && !app_.db.area(kRekArea).lastError().ok()) return false;
    if (!found) return f.refuse(unknownCodeText(app_, kRekArea, "Grootboekrekening", key));
    if (!memorial_ && booking::isContraAccount(key)) {
        MEDEDELING(app_, Comes::sometimes, "Alleen vanuit het memoriaal kunt u boeken op " + key,
                   "Attentie");  // a refusal
        return f.refuse("Alleen vanuit het memoriaal kunt u boeken op " + key);
    }
    return true;
}

// The account found brings its VAT code along in a cash or bank daybook; the exhibitors' account
// carries none.
void BookingEntryForm::accountTaken() {
    storedVat_ = false;
    if (line_.reknr == booking::kReceivablesAccount) {
        line_.btwcd = " ";
        setVat(Money());
    } else if (!memorial_ && !keepsStoredVatCode()) {
        line_.btwcd = PADRIGHT(app_.db.area(kRekArea).text("BTWCD"), 1);
        workOutVat();  // shown at once, as the save would store it
        return;
    } else if (!memorial_) {
        // Back on the account it was stored on: the stored line's code again, and its own VAT
        // while its amount is the stored one too.
        line_.btwcd = stored_->btwcd;
        if (line_.bedrag != stored_->bedrag) return workOutVat();
        setVat(stored_->btwbedrag);
        storedVat_ = true;
        vatWorkedOut_ = true;
        return;
    }
    vatWorkedOut_ = false;
}

// A stored line under change keeps the VAT code it was stored with (perhaps changed by hand)
// while its account is the one it was stored on (also once it is back on it); another account
// brings its own code along.
bool BookingEntryForm::keepsStoredVatCode() const { return stored_ && line_.reknr == stored_->reknr; }

bool BookingEntryForm::checkExhibitor(Field& f) {
    if (Empty(f.text())) {
        const std::string missing =
            "Geen inzenderscode ingevuld! Deze code is nodig voor aansluiting van de rekening inzenders met de "
            "inschrijfgelden!";
        if (!memorial_) return f.refuse(missing);
        // A memorial line may go without an exhibitor, when the user says so.
        MEDEDELING(app_, Comes::sometimes, missing, "Pas op");  // a warning
        // Told whole in the box just now: the status line says it short.
        // Only when the code is missing.
        return !ANTWOORDJANEE(app_, Comes::sometimes, "Code alsnog invullen", 1) || f.refuse("Geen inzenderscode ingevuld!");
    }
    const std::string code = PADLEFT(AllTrim(f.text()), 5);
    if (!ZOEKINDBF(app_, kInzArea, 2, code, kInzByCode)) {
        // The look-up refused an exhibitor it could not read (a damaged index) with that reason.
        if (!app_.db.area(kInzArea).lastError().ok()) return false;
        return f.refuse(unknownCodeText(app_, kInzArea, "Inzender", AllTrim(code)));
    }
    // A stored line under change keeps its description and amount while its exhibitor stays.
    if (!stored_ || stored_->inzcd != code) exhibitorTaken();
    return true;
}

// A confirmed exhibitor brings his name and his open fee along.
void BookingEntryForm::exhibitorTaken() {
    if (Empty(line_.inzcd)) return;
    const std::string code = PADLEFT(AllTrim(line_.inzcd), 5);
    if (ZOEKINDBF(app_, kInzArea, 2, code, kInzByCode)) line_.omschr = PADRIGHT(app_.db.area(kInzArea).text("NAAM"), 25);
    if (ZOEKINDBF(app_, kFinArea, 1, code, kFinByExhibitor)) {
        const WorkArea& fin = app_.db.area(kFinArea);
        const Money open = fin.money("TOTAAL") - fin.money("BETAALD") - fin.money("ONVERWERK");
        line_.bedrag = amountFromOpenFee(open, memorial_, line_.bedrag);
    }
}

void BookingEntryForm::setVat(Money vat) {
    line_.btwbedrag = vat;
    vatSet_ = vat;
}

void BookingEntryForm::workOutVat() {
    vatWorkedOut_ = true;
    storedVat_ = false;
    setVat(Empty(line_.btwcd) ? Money() : BtwBerekenen(app_, line_.btwcd, line_.bedrag));
}

void BookingEntryForm::vatCodeTaken() {
    const bool keeps = how_ != BookingEntry::enter && !Empty(line_.btwcd) && !line_.btwbedrag.isZero() &&
                       (vatTypedByHand() || storedVat_);
    if (keeps) vatWorkedOut_ = true;
    else workOutVat();
}

std::optional<std::string> BookingEntryForm::askVoucher(std::string offered, const VoucherAsk& ask) {
    Form dialog(app_.con);
    useScreenColours(app_, dialog);
    Field& number = dialog.add(4, 13, std::move(offered), "@K 999", Check([](Field& f) {
        return storedVoucher(f.text()).has_value() || f.refuse("Een boekstuknummer van 1 tot en met 999 invullen s.v.p.");
    }));
    for (;;) {
        statusLine(app_, ask.what);
        app_.con.screen().say(24, 0, PADRIGHT(ask.keys, 80));
        const bool read = dialog.read();
        if (!read && (ask.escapes || closeRequested(app_))) break;
        const auto stored = storedVoucher(number.text());
        if (!stored) continue;
        if (voucherInUse(*stored, ask.joins))
            MEDEDELING(app_, Comes::sometimes,
                       "Boekstuknummer " + *stored + " is al in gebruik in dagboek " + line_.journaal + ".",
                       "Attentie");  // a warning
        // Follows the number's Enter, or the key that closed the warning, every time.
        if (ANTWOORDJANEE(app_, Comes::everyTime, "Is dit boekingstuknummer juist", 1)) {
            paintLineStatus();
            paintFooter();
            return stored;
        }
    }
    paintLineStatus();
    paintFooter();
    return std::nullopt;
}

bool BookingEntryForm::voucherInUse(const std::string& stored, bool joins) {
    // In the daybook, else among the posted lines of the daybook; not known counts as in use.
    KeyTaken taken = area_.keyTaken(kDaybookByVoucher, stored);
    if (joins && taken.isTaken()) return false;
    if (taken.isFree()) taken = app_.db.area(kMutArea).keyTaken(kMutByDaybook, line_.journaal + stored);
    if (taken.unknown()) reportReadFailure(app_, taken.why());
    return !taken.isFree();
}

Next BookingEntryForm::exhibitorWindow() {
    if (Empty(line_.inzcd)) {
        MEDEDELING(app_, Comes::sometimes, "Code van de inzender eerst invoeren s.v.p.", "Attentie");  // a refusal
        return Next::stay();
    }
    if (editExhibitorInWindow(app_, PADLEFT(AllTrim(line_.inzcd), 5))) paintValuesAndNames();
    return Next::stay();
}

Next BookingEntryForm::newAccountWindow() {
    WorkArea& rek = app_.db.area(kRekArea);
    {
        KeepView keep(rek);
        OHinVenster(app_, rek, editwindow::ledgerWindows, true);
    }
    rek.useOrder(kRekByNumber);
    return Next::stay();
}

void BookingEntryForm::newVoucher(bool atStart) {
    if (how_ == BookingEntry::enter && !counters_.balanced()) {
        MEDEDELING(app_, Comes::sometimes, "In een memoriaal moet het totaal van de boekingen eerst op nul lopen!",
                   "Attentie");  // a refusal
        return;
    }
    const int current = std::atoi(line_.stuknr.c_str());
    const VoucherAsk ask{"Boekingstuknummer van het nieuwe boekingstuk invullen s.v.p.",
                         atStart ? "Enter=Akkoord  Esc=Terug naar de dagboeken" : "Enter=Akkoord  Esc=Terug naar de boeking"};
    const auto number = askVoucher(proposedVoucher(counters_.highestVoucher, current), ask);
    if (!number) {
        sayInColour(app_, kValueColour, 4, 13, line_.stuknr);
        return;
    }
    // The new voucher's first line: date, account and description of the daybook's last line.
    const OrderName order = area_.orderName();
    area_.useOrder(kDaybookByDate);
    (void)area_.goBottom();  // only a proposal: after a failed read, that of the line it stands on
    if (!area_.eof() && area_.recNo() <= area_.lastRec()) {
        const booking::BookingLine last = booking::BookingLine::read(area_);
        line_.datum = last.datum;
        line_.reknr = last.reknr;
        line_.omschr = last.omschr;
    } else {
        line_.datum = app_.clock.today();
        line_.reknr = Space(4);
        line_.omschr = Space(25);
    }
    area_.useOrder(order);
    line_.bedrag = Money();
    line_.btwcd = " ";
    setVat(Money());
    line_.inzcd = Space(5);
    line_.stuknr = *number;
    voucherStarted_ = true;
    searched_ = false;
    form_.beginRecord();  // the account kept from the daybook's last line brings its code along
    app_.con.screen().clearRect(kFirstLineRow, 0, kLastLineRow, 79);
    row_ = kFirstLineRow;
    placeRow();
    paintValuesAndNames();
}

void BookingEntryForm::changeVoucher() {
    // Esc is no way out here: the number in the field goes to the question, as after Enter.
    const VoucherAsk ask{"Boekingstuknummer van deze boeking invullen s.v.p.", "Enter=Akkoord", false, true};
    const auto number = askVoucher(PADLEFT(AllTrim(line_.stuknr), 3), ask);
    if (number) line_.stuknr = *number;
    paintValuesAndNames();
}

bool BookingEntryForm::begin() {
    paintScreen();
    if (how_ == BookingEntry::insert) {
        // The voucher of the line added, offered as the one of the line the browse stands on,
        // over the line as it begins: that line's date, account and description.
        const booking::BookingLine from = booking::BookingLine::read(area_);
        line_.datum = from.datum;
        line_.reknr = from.reknr;
        line_.omschr = from.omschr;
        paintValuesAndNames();
        const VoucherAsk ask{"Boekingstuknummer van de toe te voegen boeking invullen s.v.p.",
                             "Enter=Akkoord  Esc=Terug naar bladeren", true, true};
        const auto number = askVoucher(PADLEFT(AllTrim(from.stuknr), 3), ask);
        if (!number) {
            closeWindow();
            return false;
        }
        insertVoucher_ = *number;
        return true;
    }
    if (how_ == BookingEntry::enter) {
        voucherStarted_ = false;
        newVoucher(true);
        return voucherStarted_;
    }
    return true;
}

void BookingEntryForm::placeRow() {
    for (Field* f : {date_, account_, exhibitor_, description_, amount_, vatCode_, vatAmount_})
        f->setPosition(row_, f->col());
}

void BookingEntryForm::paintScreen() {
    if (painted_) return;
    painted_ = true;
    if (how_ != BookingEntry::enter) openWindow();
    Screen& screen = app_.con.screen();
    BEELDSCHERM(app_, how_ == BookingEntry::enter ? "Invoeren" : "Wijzigen", "Boekingen");
    screen.clearRect(1, 15, 1, 79);  // the header bar takes the subtitle's place
    sayInColour(app_, 8, 1, 15, "Inzender Grootboekrekening\xB3Openstaand inschrijfgeld zoeken");
    screen.say(2, 0, "Dagboek    :");
    screen.say(2, 47, "Beginsaldo :");
    screen.say(3, 0, "Afkorting  :");
    screen.say(3, 47, "Mutaties   :");
    screen.say(4, 0, "Boekingstuk:");
    screen.say(4, 47, "Nieuw saldo:");
    for (int row : {5, 7, 20}) screen.say(row, 0, Session::cStreep);
    screen.say(6, 0, PADRIGHT("Datum     Reknr Omschrijving", 47) + "Bedrag Inzender BTWcode en bedrag");
    screen.say(kNamesRow, 0, "Grootboekrekening:");
    screen.say(kNamesRow, 46, "Inz./Btw:");
    paintValuesAndNames();
    paintFooter();
}

void BookingEntryForm::paintFooter() {
    const std::string f8 = how_ == BookingEntry::enter ? "F8=Nieuw invoerscherm+boekingstuknummer"
                                                       : "F8=Boekingstuknummer aanpassen";
    const std::string signs = "Bedrag: " + booking::signHint(counters_.daybook);
    app_.con.screen().say(24, 0, PADRIGHT(f8, 80 - static_cast<int>(signs.size())) + signs);
}

void BookingEntryForm::paintValuesAndNames() {
    const Money without = isNew() || !stored_ ? Money() : stored_->bedrag;
    const Money mutations = counters_.mutations - without;
    const int d = counters_.daybook;
    sayInColour(app_, kValueColour, 2, 13, line_.journaal + " " + AllTrim(app_.show.aJournaalNaam[d]));
    sayInColour(app_, kValueColour, 3, 13, FINJOURNAAL(app_, line_.journaal));
    sayInColour(app_, kValueColour, 4, 13, line_.stuknr);
    sayInColour(app_, kValueColour, 2, 63, ESTR(counters_.beginBalance, 17, 2));
    sayInColour(app_, kValueColour, 3, 63, ESTR(mutations, 17, 2));
    sayInColour(app_, kValueColour, 4, 63, ESTR(counters_.beginBalance + mutations, 17, 2));
    app_.con.screen().clearRect(row_, 0, row_, 79);
    // The names of this line only: no tail of an earlier line's longer name stays beside them.
    app_.con.screen().clearRect(kNamesRow, kAccountNameCol, kNamesRow, 45);
    app_.con.screen().clearRect(kNamesRow, kExhibitorNameCol, kNamesRow, 79);
    form_.paintValues();
    if (!Empty(line_.inzcd))
        ZOEKINDBF(app_, kInzArea, 2, PADLEFT(AllTrim(line_.inzcd), 5), kInzByCode, kNamesRow, kExhibitorNameCol,
                  kValueColour, 80 - kExhibitorNameCol);
    else
        ZOEKINARRAY(app_, "aBtw", line_.btwcd, kNamesRow, kExhibitorNameCol, kValueColour);
    if (!Empty(line_.reknr))
        ZOEKINDBF(app_, kRekArea, 2, line_.reknr, kRekByNumber, kNamesRow, kAccountNameCol, kValueColour);
}

void BookingEntryForm::loadValues() {
    line_ = booking::BookingLine::read(area_);
    stored_ = line_;
    vatSet_ = line_.btwbedrag;
    storedVat_ = true;
}

void BookingEntryForm::blankValues() {
    if (how_ != BookingEntry::enter && !opened_) {
        opened_ = true;
        loadRecord();  // the line the browse stands on
        // The stored line's values are its own: passed unchanged, they bring nothing along.
        if (how_ == BookingEntry::change) form_.markChecked();
        if (how_ == BookingEntry::insert) {
            stored_.reset();
            makeNew();
            storedVat_ = false;
            line_.bedrag = Money();
            line_.btwcd = " ";
            setVat(Money());
            line_.inzcd = Space(5);
            line_.stuknr = insertVoucher_;
        }
        return;
    }
    // The next line keeps the date, account, description and voucher of the one saved.
    line_.bedrag = Money();
    line_.btwcd = " ";
    setVat(Money());
    line_.inzcd = Space(5);
    stored_.reset();
    storedVat_ = false;
    searched_ = false;
}

void BookingEntryForm::paintPass() {
    if (savedLine_) {
        savedLine_ = false;
        Screen& screen = app_.con.screen();
        ++row_;
        if (row_ == kFirstLineRow + 1) {
            screen.say(row_, 0, Session::cStreep);
            ++row_;
        } else if (row_ > kFirstLineRow + 1) {
            if (row_ > kLastLineRow) {
                screen.scroll(kFirstLineRow, 0, kLastLineRow, 79, 1);
                row_ = kLastLineRow;
            }
            screen.say(row_ - 2, 0, screen.rowText(row_ - 1));
            screen.say(row_ - 1, 0, Session::cStreep);
        }
        placeRow();
    }
    paintLineStatus();
    paintValuesAndNames();
}

void BookingEntryForm::paintLineStatus() {
    statusLine(app_, how_ == BookingEntry::enter ? Session::cTekstZoekPgdn : Session::cTekstZoek);
}

bool BookingEntryForm::backTo(Field& f, const LineNote& note) {
    MEDEDELING(app_, Comes::sometimes, note.message, note.title);  // a refusal
    readAgainAt(form_.numberOf(f));
    return false;
}

bool BookingEntryForm::complete() {
    if (onExhibitors()) {
        line_.btwcd = " ";
        setVat(Money());
    } else {
        line_.inzcd = Space(5);
        // the account changed after the VAT was worked out
        if (!vatWorkedOut_) vatCodeTaken();
    }
    if (line_.btwbedrag.isZero()) line_.btwcd = " ";
    if (Empty(line_.btwcd)) setVat(Money());
    paintValuesAndNames();
    if (const auto refusal = lineRefusal(line_, memorial_, VALUTA(1))) {
        Field* fields[] = {date_, account_, description_, amount_, vatCode_, vatAmount_, exhibitor_};
        Field* at = fields[static_cast<int>(refusal->field) - 1];
        return backTo(*at, *refusal);
    }
    if (onExhibitors() && Empty(line_.inzcd)) {
        MEDEDELING(app_, Comes::sometimes, "Er is geen inzenderscode ingevuld!", "Let op!");  // a warning
    }
    if (const auto warning = vatSignWarning(line_)) {
        MEDEDELING(app_, Comes::sometimes, warning->message, warning->title);  // a warning
    }
    return true;
}

bool BookingEntryForm::save() {
    Screen& screen = app_.con.screen();
    screen.clearRect(23, 0, 24, 79);
    screen.say(23, 0, Session::cTekstMoment);
    line_.inzcd = onExhibitors() ? PADLEFT(AllTrim(line_.inzcd), 5) : Space(5);
    const bool changing = !isNew() && stored_.has_value();
    const bool saved = booking::saveBookingLine(app_, area_, counters_, line_, changing ? oldRecno() : 0,
                                                changing ? stored_ : std::nullopt);
    paintFooter();
    return saved;
}

void BookingEntryForm::recordSaved() {
    paintValuesAndNames();
    savedLine_ = true;
}

bool BookingEntryForm::mayLeave() {
    if (how_ != BookingEntry::enter || counters_.balanced()) return true;
    MEDEDELING(app_, Comes::sometimes, "In een memoriaal moet het totaal van de boekingen eerst op nul lopen!",
               "Attentie");  // a refusal
    return false;
}

void BookingEntryForm::tellNegativeBalance() {
    if (!memorial_ && counters_.newBalance() < Money::cents(-1))
        MEDEDELING(app_, Comes::sometimes, "U sluit af met een NEGATIEF saldo!", "Attentie");  // a warning
}

}  // namespace

void GRBbaEdit(App& app, WorkArea& daybook, booking::DaybookCounters& counters, booking::SearchMode search,
               BookingEntry how) {
    // To change the line the daybook stands on, or to add one from it, there must be one.
    if (how != BookingEntry::enter && (daybook.eof() || daybook.bof())) return;
    BookingEntryForm form(app, daybook, counters, search, how);
    if (!form.begin()) return;
    form.run();
    form.tellNegativeBalance();
}

namespace booking {

void GRBbaEdit(App& app, DaybookSession& session) {
    zandor::GRBbaEdit(app, *session.area, session.counters, session.searchMode);
}

}  // namespace booking
}  // namespace zandor
