// The prize form of the base file (EPaaEdit): new prizes one after another, or one prize
// changed from the browse. A deleted prize brought back under its code gets its work fields
// emptied, as an appended record has them.
#include <vector>

#include "platform/zandor/screenkit/editwindow.hpp"
#include "platform/zandor/screenkit/recordform.hpp"
#include "platform/zandor/tablekit/recordsave.hpp"
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/basefile/prizetables.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "basedata/basedata.hpp"

namespace zandor {

// Builds the six-character EPCD key: the number right-aligned in five places, then one upper-case
// letter or a blank. Leading zeros go first, so "00335" and "335" give the same key: with letter
// "a" both become "  335A". The lookup, the duplicate test and the stored value depend on this
// exact form, so a key for EPV should be built here and not by hand.
std::string prizeCode(std::string_view number, std::string_view letter) {
    std::string digits = AllTrim(std::string(number));
    while (!digits.empty() && digits.front() == '0') digits.erase(0, 1);
    return PADLEFT(digits, 5) + PADRIGHT(Upper(std::string(letter)), 1);
}

// The number part of a key as an input shows it, left-aligned and five wide: "  335A" gives "335
// ". The letter is dropped; callers take it with Right(epcd, 1).
std::string prizeNumber(std::string_view epcd) { return PADRIGHT(AllTrim(Left(std::string(epcd), 5)), 5); }

namespace {

// RecordForm runs the form and calls the overrides below for each step. The code is one field of
// EPV but two inputs, number_ and letter_, which code() joins again wherever a key is needed.
class PrizeForm : public RecordForm {
public:
    // layout() must run before bindKeys(), which asks the form for the numbers of inputs that
    // layout() creates. Each mode other than wijzigen counts as entering.
    PrizeForm(App& app, PrizeMode mode)
        : RecordForm(app, app.db.area(kEpvArea), mode == PrizeMode::wijzigen ? Purpose::change : Purpose::enter) {
        layout();
        bindKeys();
    }

private:
    // Works only for inputs that hold text; std::get throws for amount_, which holds Money and is
    // reached through value() and money() instead.
    static std::string& textOf(Field* f) { return std::get<std::string>(f->value()); }
    // Pads to the width of the input, so a shorter value leaves nothing of the longer one before
    // it.
    static void set(Field* f, const std::string& value) { textOf(f) = PADRIGHT(value, f->width()); }
    bool isMoneyPrize() const { return moneyPrize_->text() == Session::ja; }
    std::string code() const { return prizeCode(number_->text(), letter_->text()); }

    void layout();
    void bindKeys();
    bool EPaaGoodNummer(Field& number, const std::string& cNummer);
    void EPaaANummer();
    void EPaaVereniging();
    void skipHiddenFields(const Field& left);

    // --- the record form's steps ---
    bool standsOnRecord() const override { return !area_.eof() && !area_.bof(); }
    void paintScreen() override;
    void loadValues() override;
    void blankValues() override;
    void paintPass() override;
    void inputsEnded() override { sayInColour(app_, 8, 1, 15, "V"); }
    void paintLoaded() override { paintValues(); }
    void paintNewCode() override { app_.con.screen().say(2, 39, Space(40)); }
    bool complete() override;
    // When a prize is changed its code is not asked: input starts at the description, past number
    // and letter. Entering starts at the first input, the number.
    int startInput() const override { return changing() ? form_.numberOf(*name_) : 1; }
    int inputAfterNo() const override { return changing() ? form_.numberOf(*name_) : 1; }
    // The same code() that writeValues() puts in EPCD, so the key handed to the record form and
    // the key stored cannot differ.
    std::string storedKey() override { return code(); }
    Status writeValues(Placed placed) override;
    std::string savedWhat() override { return "De ereprijs " + AllTrim(code()); }
    std::string codeTakenText() override {
        return "Dit ereprijsnummer is zojuist door een ander gebruikt! Probeer een ander (hoger) nummer en druk op PgDn.";
    }
    std::string keyField() override { return "EPCD"; }
    void paintValues();
    // The text inputs after the code, each with the field of EPV it holds.
    struct StoredText {
        Field* input;
        const char* field;
    };
    // loadValues() and writeValues() both walk this one list, so a text field added here is read
    // and stored alike. The code is left out because it is spread over two inputs, the amount
    // because it is Money.
    std::vector<StoredText> storedTexts() const;

    // The inputs, and the stamp of the prize as loaded.
    Field* number_ = nullptr;       // the number of the code
    Field* letter_ = nullptr;       // its letter (read only through F10)
    Field* name_ = nullptr;         // `naam`
    Field* value_ = nullptr;        // `waarde`: the prize made available
    Field* minPredicate_ = nullptr; // `minpred`
    Field* group_ = nullptr;        // `groepcd`: the animal group, blank for any
    Field* kind_ = nullptr;         // `epsoort`
    Field* handOut_ = nullptr;      // `uitkeren`: handed out by the organisation
    Field* moneyPrize_ = nullptr;   // `geld`
    Field* amount_ = nullptr;       // `bedrag` (read only for a money prize)
    Field* club_ = nullptr;         // `speccd`
    // The CHECK field of the loaded prize, kept so that paintValues() can show its last change.
    std::string stamp_ = kNeverStamped;
};

void PrizeForm::layout() {
    const auto label = [this](int row, const std::string& text, int width = 37) { form_.label(row, 0, text, width); };
    label(6, "Code van de ereprijs", 23);
    label(7, "Omschrijving", 23);
    label(9, "Beschikbaar gestelde prijs");
    label(10, "Min. predikaat/punten");
    label(11, "Diergroep");
    label(12, "Soort ereprijs");
    label(14, "Uitreiken door TT-organisatie (j/n)");
    label(15, "Is dit een geldprijs (j/n)");
    label(16, "Geldbedrag in " + VALUTA(3));
    label(18, "Vereniging/speciaalclub");

    // The whole code is tested, not just the digits typed: 335 with letter A looks up "  335A", a
    // different prize from "  335 ".
    number_ = &form_.add(6, 25, std::string(), "@K 99999",
                         Check([this](Field& number) { return EPaaGoodNummer(number, code()); }, "een ereprijsnummer"));
    letter_ = &form_.add(6, 32, std::string(), "@! A");
    name_ = &form_.add(7, 25, std::string(), "@K !" + std::string(51, 'X'));
    value_ = &form_.add(9, 39, std::string(), "@K !" + std::string(19, 'X'));
    minPredicate_ = &form_.add(10, 39, std::string(), "@K! XXXX");
    group_ = &form_.add(11, 39, std::string(), "@K 99", Check([this](Field& f) {
        return f.trimmed().empty() || ZOEKINARRAY(app_, "aDiergroep", f.trimmed(), 11, 45, 4);
    }, "leeg of een diergroep").onEveryLeave());  // the codes here show their names
    kind_ = &form_.add(12, 39, std::string(), "99", Check([this](Field& f) {
        return !f.trimmed().empty() && ZOEKINARRAY(app_, "aEpSoort", f.trimmed(), 12, 45, 4);
    }, "een soort ereprijs").onEveryLeave());
    handOut_ = &form_.add(14, 39, std::string(), "!", oneOf("JN"));
    moneyPrize_ = &form_.add(15, 39, std::string(), "@K! A", oneOf("JN"));
    // Zero is refused only while the money-prize input says yes; otherwise the check lets every
    // amount pass, and complete() clears it.
    amount_ = &form_.add(16, 39, Money(), "9 999.99", Check([this](Field& f) {
        return !isMoneyPrize() || !f.money().isZero();
    }, "een bedrag"));
    // Blank means no club. An empty club table is tested before the lookup, so that the user hears
    // that the table has to be filled and not that the code is wrong. Club codes are sought
    // right-aligned in four places: "12" is sought as "  12".
    club_ = &form_.add(18, 39, std::string(), "@K 9999", Check([this](Field& f) {
        if (f.trimmed().empty()) return true;
        if (tableIsEmpty(app_, kSpcArea))
            return f.refuse(emptyTableText("verenigingen", "Rassen, kleuren, klassen, verenigingen etc."));
        return ZOEKINDBF(app_, kSpcArea, 2, PADLEFT(f.trimmed(), 4), kCodeOrder, 18, 45, 4);
    }, "leeg of een vereniging").onEveryLeave());
    // F8 is offered under the same condition as its key tests in bindKeys(); change the two
    // together.
    form_.prepareField = [this](Field&) {
        Screen& screen = app_.con.screen();
        if (!changing() && !isNew()) screen.say(24, 0, PADRIGHT("F8=Nieuwe ereprijs  F10=A-nummer ereprijs", 80));
        else screen.say(24, 0, PADRIGHT("F10=A-nummer ereprijs", 80));
        sayInColour(app_, 3, 1, 15, "V");
    };
    form_.fieldLeft = [this](Field& left) { skipHiddenFields(left); };
}

std::vector<PrizeForm::StoredText> PrizeForm::storedTexts() const {
    return {{name_, "NAAM"},    {value_, "WAARDE"},    {minPredicate_, "MINPRED"}, {group_, "GROEPCD"},
            {kind_, "EPSOORT"}, {handOut_, "UITKEREN"}, {moneyPrize_, "GELD"},      {club_, "SPECCD"}};
}

void PrizeForm::bindKeys() {
    // Browsing from here is for entering only. The order by code is set again afterwards, whatever
    // order the browse left, as the form goes on to look codes up.
    form_.bindKey(Key::F2, [this] {
        if (changing()) return;
        form_.beginWindow();
        EPabBrowse(app_, PrizeMode::invoeren);
        setPrizeTableOrder(app_, kEpvArea, kEpvByCode);
    });
    form_.bindKey(Key::F8, [this] {
        if (!changing() && !isNew()) newRecord();
    });
    form_.bindKey(Key::F10, [this] { EPaaANummer(); });
    form_.bindKey(Key::AltV, [this] { EPaaVereniging(); });
    // The search starts from the code on the screen and hands its choice back in `target`, which
    // is then split over both inputs. When nothing is chosen they stay as they were.
    form_.onSearch(form_.numberOf(*number_), [this](SearchBy) {
        std::string target = code();
        if (!ZOEKOPINDBF(app_, kEpvArea, "", kEpvByCode, target)) return;
        set(letter_, Right(target, 1));
        set(number_, prizeNumber(target));
    });
    const auto pickInArray = [this](Field* f, const char* array) {
        form_.onSearch(form_.numberOf(*f), [this, f, array](SearchBy) {
            std::string target = textOf(f);
            if (ZOEKOPINARRAY(app_, array, "", "", target)) set(f, target);
        });
    };
    pickInArray(group_, "aDiergroep");
    pickInArray(kind_, "aEpSoort");
    // A chosen club code is left-aligned for the input; complete() aligns it right again before it
    // is stored.
    form_.onSearch(form_.numberOf(*club_), [this](SearchBy order) {
        std::string target = textOf(club_);
        if (ZOEKOPINDBF(app_, kSpcArea, "", order, target)) set(club_, JUSTLEFT(target));
    });
}

// Puts the current record of EPV in the inputs. The key is split as prizeCode() joined it: "
// 335A" shows as "335" and "A".
void PrizeForm::loadValues() {
    const std::string epcd = area_.text("EPCD");
    set(number_, prizeNumber(epcd));
    set(letter_, Right(epcd, 1));
    for (const StoredText& t : storedTexts()) set(t.input, area_.text(t.field));
    amount_->value() = area_.money("BEDRAG");
    stamp_ = area_.text("CHECK");
    form_.markChecked();
}

// Paints the inputs and, beside three of them, the names that belong to their codes. The lookups
// run here only for what they show, so their answers are not used.
void PrizeForm::paintValues() {
    Screen& screen = app_.con.screen();
    KLEUR(app_, 4);
    screen.say(2, 39, PADRIGHT(isNew() ? std::string() : STAMPTEKST(stamp_), 40));
    form_.paintValues();
    ZOEKINARRAY(app_, "aDiergroep", textOf(group_), 11, 45, 4);
    ZOEKINARRAY(app_, "aEpSoort", textOf(kind_), 12, 45, 4);
    // Without a club nothing is looked up, so the name of the club shown before is wiped by hand.
    if (Empty(textOf(club_))) screen.say(18, 45, Space(23));
    else ZOEKINDBF(app_, kSpcArea, 2, PADLEFT(club_->trimmed(), 4), kCodeOrder, 18, 45, 4);
    KLEUR(app_, 1);
}

// The code test of the input `number`: a code in the table brings that prize in; any other
// makes a new prize with the values shown. False for an empty code, and for one that cannot be
// looked up (`number` refused naming the cause).
bool PrizeForm::EPaaGoodNummer(Field& number, const std::string& cNummer) { return lookUp(cNummer, number); }

// Despite the name, most inputs keep what they show, so a row of similar prizes can be entered
// without retyping. The letter is emptied in any case; group, kind and the two yes/no inputs get a
// default only where they are blank.
void PrizeForm::blankValues() {
    set(letter_, "");
    if (Empty(textOf(group_))) set(group_, app_.user.m_DefaultDierGroep);
    if (Empty(textOf(kind_))) set(kind_, "02");
    if (Empty(textOf(handOut_))) set(handOut_, Session::nee);
    if (Empty(textOf(moneyPrize_))) set(moneyPrize_, Session::nee);
    set(club_, JUSTLEFT(textOf(club_)));
    stamp_ = kNeverStamped;
    paintValues();
}

// Reads the letter in a small form of its own, laid over the place of letter_. It starts with the
// present letter, and letter_ is changed only after that form ended normally, so Esc leaves the
// code as it was.
void PrizeForm::EPaaANummer() {
    form_.beginWindow();
    if (form_.current() != form_.numberOf(*number_)) {
        MEDEDELING(app_, Comes::sometimes, "Alleen mogelijk vanuit ereprijsnummer!", "Attentie");  // a refusal
        return;
    }
    Form letter(app_.con);
    Field& typed = letter.add(6, 32, letter_->value(), "@! A");
    if (!letter.read()) {
        form_.go(Next::onward());  // Esc in the letter ends the form
        app_.con.keyboard().stuff({Key::Esc});
        return;
    }
    letter_->value() = typed.value();
    // The code with its new letter is looked up at once: the number itself did not change. A
    // code refused is checked again with the number.
    if (EPaaGoodNummer(*number_, code())) number_->markChecked();
}

// Adding a club moves the club table, so its record is noted first and sought again afterwards,
// and its order by code is set back for the lookups of the club input.
void PrizeForm::EPaaVereniging() {
    form_.beginWindow();
    WorkArea& spc = app_.db.area(kSpcArea);
    const std::uint32_t recno = spc.recNo();
    OHinVenster(app_, spc, editwindow::codeTableWindows);  // adding a club is optional: Esc in the window adds none
    reportReadFailure(app_, spc.goTo(recno));
    setPrizeTableOrder(app_, kSpcArea, kCodeOrder);
}

// The letter is read only through F10, and the amount only for a money prize.
void PrizeForm::skipHiddenFields(const Field& left) {
    if (form_.current() == Form::Ended) return;  // left with PgDn: the form is done, from any field
    const int number = form_.numberOf(*number_), letter = form_.numberOf(*letter_);
    const int moneyPrize = form_.numberOf(*moneyPrize_), amount = form_.numberOf(*amount_);
    if (!form_.readsAgain()) {  // left forward
        if (&left == number_) form_.continueAt(letter + 1);
        if (&left == moneyPrize_ && !isMoneyPrize()) form_.continueAt(amount + 1);
        return;
    }
    const int n = form_.current();
    // The input just left tells the direction: coming from the number the cursor must go past the
    // letter, from elsewhere back to the number. The amount below works alike.
    if (n == letter) form_.continueAt(&left == number_ ? form_.numberOf(*name_) : number);
    if (n == amount && !isMoneyPrize()) form_.continueAt(&left == moneyPrize_ ? form_.numberOf(*club_) : moneyPrize);
}

// Last test before saving, and the only one for description, prize and predicate, whose inputs
// have no check of their own. Each refusal sends the cursor to the input concerned. Only when all
// is filled are the codes brought into their stored form.
bool PrizeForm::complete() {
    const auto missing = [this](const char* text, Field* field) {
        MEDEDELING(app_, Comes::sometimes, text);  // a refusal
        readAgainAt(form_.numberOf(*field));
        return false;
    };
    // Nothing was entered, so this ends without a message.
    if (Empty(textOf(number_)) && Empty(textOf(letter_))) return false;
    if (Empty(textOf(name_))) return missing("Svp de omschrijving nog invullen!", name_);
    // The prize itself may stay blank unless the organisation hands it out.
    if (Empty(textOf(value_)) && textOf(handOut_) == Session::ja)
        return missing("Svp de beschikbaar gestelde prijs nog invullen!", value_);
    if (Empty(textOf(minPredicate_))) return missing("Svp het minimumpredikaat nog invullen!", minPredicate_);
    if (Empty(textOf(kind_))) return missing("Svp soort EP nog invullen!", kind_);
    if (isMoneyPrize() && amount_->money().isZero()) return missing("Svp het geldbedrag nog invullen.", amount_);

    set(number_, prizeNumber(code()));
    // Group and kind are stored with a leading zero, "1" as "01", whereas a club code loses its
    // zeros and is filled with blanks: "0012" becomes "  12".
    if (!Empty(textOf(group_))) set(group_, PADLEFT(group_->trimmed(), 2, '0'));
    set(kind_, PADLEFT(kind_->trimmed(), 2, '0'));
    if (!Empty(textOf(club_))) {
        std::string club = club_->trimmed();
        while (!club.empty() && club.front() == '0') club.erase(0, 1);
        set(club_, PADLEFT(club, 4));
    }
    // An amount can remain from before the money prize was set to "no": 25.00 typed and then "N"
    // would otherwise be stored with a prize that is no money prize. The input is skipped by then,
    // so the screen is painted again to show it empty.
    if (!isMoneyPrize() && !amount_->money().isZero()) {
        amount_->value() = Money();
        paintValues();
    }
    return true;
}

// The first put that fails stops the ones after it, and its status is what the caller gets. Keep
// the st.ok() test on each new put, or a later success would hide the failure.
Status PrizeForm::writeValues(Placed placed) {
    Status st = area_.putText("EPCD", code());
    for (const StoredText& t : storedTexts())
        if (st.ok()) st = area_.putText(t.field, textOf(t.input));
    if (st.ok()) st = area_.putMoney("BEDRAG", amount_->money());
    for (const char* field : {"OUDCD", "AFDRUK", "SYSSELECT"})
        if (placed == Placed::recalled && st.ok()) st = area_.putText(field, "");
    return st;
}

void PrizeForm::paintScreen() {
    if (changing()) openWindow();
    BEELDSCHERM(app_, changing() ? "Wijzigen" : "Invoeren", "Onderhoud basisbestand");
    sayInColour(app_, 8, 1, 15, "Vereniging");
    form_.label(2, 0, "Vorige mutatie d.d.");
    form_.paint(1);
}

void PrizeForm::paintPass() {
    paintValues();
    statusLine(app_, changing() ? Session::cTekstZoek : Session::cTekstZoekPgdn);
}

}  // namespace

bool EPaaEdit(App& app, PrizeMode mode) {
    PrizeForm form(app, mode);
    return form.run();
}

// The form looks prizes up by code, so it is not opened when that order cannot be set.
void EPaa(App& app) {
    if (setPrizeTableOrder(app, kEpvArea, kEpvByCode)) EPaaEdit(app, PrizeMode::invoeren);
}

}  // namespace zandor
