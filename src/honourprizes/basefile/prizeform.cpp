// The prize form of the base file (EPaaEdit): new prizes one after another, or one prize
// changed from the browse.
//
// Saving keeps these rules, all under the lock of the whole table:
//  1. a new code is sought again; taken in the meantime, it is reported and not stored twice;
//  2. a deleted prize with the code is brought back only while it is still deleted and still
//     holds the code, its work fields emptied as an appended record has them;
//  3. a changed prize is written only while it is still as it was loaded; changed or deleted
//     by another workstation meanwhile, that is reported and nothing of the other is lost.
#include <vector>

#include "platform/zandor/screenkit/editwindow.hpp"
#include "platform/zandor/tablekit/recordsave.hpp"
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/basefile/prizetables.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/screenkit/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/screenkit/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "basedata/basedata.hpp"

namespace zandor {

std::string prizeCode(std::string_view number, std::string_view letter) {
    std::string digits = AllTrim(std::string(number));
    while (!digits.empty() && digits.front() == '0') digits.erase(0, 1);
    return PADLEFT(digits, 5) + PADRIGHT(Upper(std::string(letter)), 1);
}

std::string prizeNumber(std::string_view epcd) { return PADRIGHT(AllTrim(Left(std::string(epcd), 5)), 5); }

namespace {

// Elements of the form: 1 number, 2 letter, 3..11 the fields `naam` to `speccd`; then the
// record's work fields, which the form loads and never writes.
enum PrizeElement {
    kPrizeNumber = 1, kPrizeLetter, kPrizeNaam, kPrizeWaarde, kPrizeMinpred, kPrizeGroep, kPrizeSoort, kPrizeUitkeren,
    kPrizeGeld, kPrizeBedrag, kPrizeClub
};
constexpr int kLastInput = kPrizeClub;
const std::vector<std::string> kPrizeFieldOf = {"", "", "", "NAAM", "WAARDE", "MINPRED", "GROEPCD", "EPSOORT",
                                           "UITKEREN", "GELD", "BEDRAG", "SPECCD"};

class PrizeForm {
public:
    PrizeForm(App& app, PrizeMode mode) : app_(app), area_(app.db.area(kEpvArea)), mode_(mode), form_(app.con) {
        layout();
        bindKeys();
    }

    bool run();

private:
    std::string& el(int k) { return std::get<std::string>(form_.value(k)); }
    Money amount() { return form_.field(kPrizeBedrag).money(); }
    bool isMoneyPrize() { return el(kPrizeGeld) == Session::ja; }
    std::string code() { return prizeCode(el(kPrizeNumber), el(kPrizeLetter)); }
    void set(int k, const std::string& value) { el(k) = PADRIGHT(value, form_.field(k).width()); }

    void layout();
    void bindKeys();
    void load();
    bool EPaaGoodNummer(const std::string& cNummer);
    void EPaaNieuwNr();
    void EPaaANummer();
    void EPaaVereniging();
    void skipHiddenFields(int left);
    void paintValues();
    bool complete();
    bool save();

    App& app_;
    WorkArea& area_;
    PrizeMode mode_;
    Form form_;
    std::string stamp_ = kNeverStamped;
    std::vector<std::string> loaded_;  // the prize as loaded, to see another's change at the save
    bool lNieuw_ = true;
    std::uint32_t nOudRecno_ = 0;
    std::uint32_t nDelRecno_ = 0;
    bool saved_ = false;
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

    form_.add(6, 25, std::string(), "@K 99999", Check([this](Field&) { return EPaaGoodNummer(code()); }, "een ereprijsnummer"));
    form_.add(6, 32, std::string(), "@! A");
    form_.add(7, 25, std::string(), "@K !" + std::string(51, 'X'));
    form_.add(9, 39, std::string(), "@K !" + std::string(19, 'X'));
    form_.add(10, 39, std::string(), "@K! XXXX");
    form_.add(11, 39, std::string(), "@K 99", Check([this](Field& f) {
        return f.trimmed().empty() || ZOEKINARRAY(app_, "aDiergroep", f.trimmed(), 11, 45, 4);
    }, "leeg of een diergroep"));
    form_.add(12, 39, std::string(), "99", Check([this](Field& f) {
        return !f.trimmed().empty() && ZOEKINARRAY(app_, "aEpSoort", f.trimmed(), 12, 45, 4);
    }, "een soort ereprijs"));
    form_.add(14, 39, std::string(), "!", oneOf("JN"));
    form_.add(15, 39, std::string(), "@K! A", oneOf("JN"));
    form_.add(16, 39, Money(), "9 999.99", Check([this](Field& f) {
        return !isMoneyPrize() || !f.money().isZero();
    }, "een bedrag"));
    form_.add(18, 39, std::string(), "@K 9999", Check([this](Field& f) {
        if (f.trimmed().empty()) return true;
        if (tableIsEmpty(app_, kSpcArea))
            return f.refuse(emptyTableText("verenigingen", "Rassen, kleuren, klassen, verenigingen etc."));
        return ZOEKINDBF(app_, kSpcArea, 2, PADLEFT(f.trimmed(), 4), 1, 18, 45, 4);
    }, "leeg of een vereniging"));
}

void PrizeForm::bindKeys() {
    form_.bindKey(Key::F2, [this] {
        if (mode_ != PrizeMode::invoeren) return;
        READKILL(form_);
        form_.lGetLoop = true;
        form_.clearKeys();
        EPabBrowse(app_, PrizeMode::invoeren);
        selectInOrder(app_, kEpvArea, 1);
    });
    form_.bindKey(Key::F8, [this] {
        if (mode_ == PrizeMode::invoeren && !lNieuw_) EPaaNieuwNr();
    });
    form_.bindKey(Key::F10, [this] { EPaaANummer(); });
    form_.bindKey(Key::AltV, [this] { EPaaVereniging(); });
    form_.onSearch(kPrizeNumber, [this](int) {
        std::string target = code();
        if (!ZOEKOPINDBF(app_, kEpvArea, "", 1, target)) return;
        set(kPrizeLetter, Right(target, 1));
        set(kPrizeNumber, prizeNumber(target));
    });
    const auto pickInArray = [this](int k, const char* array) {
        form_.onSearch(k, [this, k, array](int) {
            std::string target = el(k);
            if (ZOEKOPINARRAY(app_, array, "", "", target)) set(k, target);
        });
    };
    pickInArray(kPrizeGroep, "aDiergroep");
    pickInArray(kPrizeSoort, "aEpSoort");
    form_.onSearch(kPrizeClub, [this](int order) {
        std::string target = el(kPrizeClub);
        if (ZOEKOPINDBF(app_, kSpcArea, "", order, target)) set(kPrizeClub, JUSTLEFT(target));
    });
}

void PrizeForm::load() {
    loaded_ = recordTexts(area_);
    const std::string epcd = area_.text("EPCD");
    set(kPrizeNumber, prizeNumber(epcd));
    set(kPrizeLetter, Right(epcd, 1));
    for (int k = kPrizeNaam; k <= kPrizeClub; ++k)
        if (k != kPrizeBedrag) set(k, area_.text(kPrizeFieldOf[static_cast<std::size_t>(k)]));
    form_.value(kPrizeBedrag) = area_.money("BEDRAG");
    stamp_ = area_.text("CHECK");
    nOudRecno_ = area_.recNo();
    nDelRecno_ = 0;
    lNieuw_ = false;
    form_.markChecked();
}

void PrizeForm::paintValues() {
    Screen& screen = app_.con.screen();
    KLEUR(app_, 4);
    screen.say(2, 39, PADRIGHT(lNieuw_ ? std::string() : STAMPTEKST(stamp_), 40));
    form_.paintValues();
    ZOEKINARRAY(app_, "aDiergroep", el(kPrizeGroep), 11, 45, 4);
    ZOEKINARRAY(app_, "aEpSoort", el(kPrizeSoort), 12, 45, 4);
    if (Empty(el(kPrizeClub))) screen.say(18, 45, Space(23));
    else ZOEKINDBF(app_, kSpcArea, 2, PADLEFT(AllTrim(el(kPrizeClub)), 4), 1, 18, 45, 4);
    KLEUR(app_, 1);
}

// The code test: a code in the table brings that prize in; any other makes a new prize with
// the values shown. False only for an empty code.
bool PrizeForm::EPaaGoodNummer(const std::string& cNummer) {
    if (AllTrim(cNummer).empty()) return false;
    const int order = area_.order();
    if (!setPrizeTableOrder(app_, kEpvArea, 1)) return false;
    if (area_.seek(cNummer)) {
        load();
        paintValues();
    } else {
        nDelRecno_ = deletedRecordWith(app_.db, area_, cNummer);
        lNieuw_ = true;
        app_.con.screen().say(2, 39, Space(40));
    }
    setPrizeTableOrder(app_, kEpvArea, order);
    return true;
}

void PrizeForm::EPaaNieuwNr() {
    form_.clearKeys();
    READKILL(form_);
    form_.lGetLoop = true;
    set(kPrizeLetter, "");
    if (Empty(el(kPrizeGroep))) set(kPrizeGroep, app_.user.m_DefaultDierGroep);
    if (Empty(el(kPrizeSoort))) set(kPrizeSoort, "02");
    if (Empty(el(kPrizeUitkeren))) set(kPrizeUitkeren, Session::nee);
    if (Empty(el(kPrizeGeld))) set(kPrizeGeld, Session::nee);
    set(kPrizeClub, JUSTLEFT(el(kPrizeClub)));
    stamp_ = kNeverStamped;
    loaded_.clear();
    lNieuw_ = true;
    nDelRecno_ = 0;
    form_.nInvoer = kPrizeNumber;
    paintValues();
}

void PrizeForm::EPaaANummer() {
    form_.clearKeys();
    READKILL(form_);
    form_.lGetLoop = true;
    if (form_.nInvoer != kPrizeNumber) {
        MEDEDELING(app_, "Alleen mogelijk vanuit ereprijsnummer!", "Attentie");
        return;
    }
    Form letter(app_.con);
    Field& typed = letter.add(6, 32, form_.value(kPrizeLetter), "@! A");
    if (!letter.read()) {
        form_.lGetLoop = false;  // Esc in the letter ends the form
        app_.con.keyboard().stuff({Key::Esc});
        return;
    }
    form_.value(kPrizeLetter) = typed.value();
    // The code with its new letter is looked up at once: the number itself did not change.
    (void)EPaaGoodNummer(code());  // only an empty code is refused, and the number is filled in
    form_.field(kPrizeNumber).markChecked();
}

void PrizeForm::EPaaVereniging() {
    READKILL(form_);
    form_.lGetLoop = true;
    form_.clearKeys();
    if (!selectPrizeTable(app_, kSpcArea)) return;
    WorkArea& spc = app_.db.current();
    const std::uint32_t recno = spc.recNo();
    (void)OHinVenster(app_, editwindow::codeTableWindows);  // adding a club is optional: Esc in the window adds none
    reportReadFailure(app_, spc.goTo(recno));
    setPrizeTableOrder(app_, kSpcArea, 1);
    selectPrizeTable(app_, kEpvArea);
}

// The letter is read only through F10, and the amount only for a money prize.
void PrizeForm::skipHiddenFields(int left) {
    int& n = form_.nInvoer;
    if (!form_.lGetLoop) {  // left forward; the loop goes on at n + 1
        if (left == kPrizeNumber) n = kPrizeLetter;
        if (left == kPrizeGeld && !isMoneyPrize()) n = kPrizeBedrag;
        return;
    }
    if (n == kPrizeLetter) n = left == kPrizeNumber ? kPrizeNaam : kPrizeNumber;
    if (n == kPrizeBedrag && !isMoneyPrize()) n = left == kPrizeGeld ? kPrizeClub : kPrizeGeld;
}

bool PrizeForm::complete() {
    const auto missing = [this](const char* text, int field) {
        MEDEDELING(app_, text);
        form_.nInvoer = field;
        return false;
    };
    if (Empty(el(kPrizeNumber)) && Empty(el(kPrizeLetter))) return false;
    if (Empty(el(kPrizeNaam))) return missing("Svp de omschrijving nog invullen!", kPrizeNaam);
    if (Empty(el(kPrizeWaarde)) && el(kPrizeUitkeren) == Session::ja)
        return missing("Svp de beschikbaar gestelde prijs nog invullen!", kPrizeWaarde);
    if (Empty(el(kPrizeMinpred))) return missing("Svp het minimumpredikaat nog invullen!", kPrizeMinpred);
    if (Empty(el(kPrizeSoort))) return missing("Svp soort EP nog invullen!", kPrizeSoort);
    if (isMoneyPrize() && amount().isZero()) return missing("Svp het geldbedrag nog invullen.", kPrizeBedrag);

    set(kPrizeNumber, prizeNumber(code()));
    if (!Empty(el(kPrizeGroep))) set(kPrizeGroep, PADLEFT(AllTrim(el(kPrizeGroep)), 2, '0'));
    set(kPrizeSoort, PADLEFT(AllTrim(el(kPrizeSoort)), 2, '0'));
    if (!Empty(el(kPrizeClub))) {
        std::string club = AllTrim(el(kPrizeClub));
        while (!club.empty() && club.front() == '0') club.erase(0, 1);
        set(kPrizeClub, PADLEFT(club, 4));
    }
    if (!isMoneyPrize() && !amount().isZero()) {
        form_.value(kPrizeBedrag) = Money();
        paintValues();
    }
    return true;
}

bool PrizeForm::save() {
    if (!LOCKFILE(app_, 5)) return false;
    const std::string key = code();
    const std::string what = "De ereprijs " + AllTrim(key);
    bool emptyWorkFields = false;
    if (!setPrizeTableOrder(app_, kEpvArea, 1)) {
        (void)area_.unlock();  // nothing was written
        return false;
    }
    if (lNieuw_) {
        if (area_.seek(key)) {
            (void)area_.unlock();  // nothing was written
            MEDEDELING(app_, "Dit ereprijsnummer is zojuist door een ander gebruikt! Probeer een ander (hoger) nummer en druk op PgDn.",
                       "Attentie");
            return false;
        }
        const bool recalled = nDelRecno_ != 0 && recallIfStillDeleted(app_.db, area_, nDelRecno_, "EPCD", key);
        if (!recalled) {
            if (const Status added = appendRecord(app_, 3); !added.ok()) {
                (void)area_.unlock();  // the failed append is told below
                reportNotStored(app_, what, added);
                return false;
            }
        }
        emptyWorkFields = recalled;
    } else {
        if (const Status back = area_.goTo(nOudRecno_); !back.ok()) {
            (void)area_.unlock();  // nothing was written; the failed read is told below
            reportReadFailure(app_, back);
            return false;
        }
        switch (overtakenSinceLoaded(app_, area_, loaded_)) {
            case Overtaken::no: break;
            case Overtaken::changed: load(); return false;
            case Overtaken::deleted:
                lNieuw_ = true;
                nDelRecno_ = area_.eof() ? 0 : nOudRecno_;
                return false;
        }
    }
    Status st = area_.putText("EPCD", key);
    for (int k = kPrizeNaam; k <= kPrizeClub && st.ok(); ++k) {
        const std::string& field = kPrizeFieldOf[static_cast<std::size_t>(k)];
        st = k == kPrizeBedrag ? area_.putMoney(field, amount()) : area_.putText(field, el(k));
    }
    for (const char* field : {"OUDCD", "AFDRUK", "SYSSELECT"})
        if (emptyWorkFields && st.ok()) st = area_.putText(field, "");
    return stampAndCommit(app_, area_, st, what);
}

bool PrizeForm::run() {
    Screen& screen = app_.con.screen();
    const bool changing = mode_ == PrizeMode::wijzigen;
    if (changing && (area_.eof() || area_.bof())) return false;
    const int orderBefore = area_.order();
    const int window = changing ? screen.wopen(0, 0, 24, 79, true) : 0;

    BEELDSCHERM(app_, changing ? "Wijzigen" : "Invoeren", "Onderhoud basisbestand");
    sayInColour(app_, 8, 1, 15, "Vereniging");
    form_.label(2, 0, "Vorige mutatie d.d.");
    form_.paint(1);
    setPrizeTableOrder(app_, kEpvArea, 1);
    int start = kPrizeNaam;
    if (changing) load();
    else {
        EPaaNieuwNr();
        start = kPrizeNumber;
    }
    form_.lGetLoop = false;
    form_.prepareField = [this, &screen](int) {
        if (mode_ == PrizeMode::invoeren && !lNieuw_) screen.say(24, 0, PADRIGHT("F8=Nieuwe ereprijs  F10=A-nummer ereprijs", 80));
        else screen.say(24, 0, PADRIGHT("F10=A-nummer ereprijs", 80));
        sayInColour(app_, 3, 1, 15, "V");
    };
    form_.fieldLeft = [this](int left) { skipHiddenFields(left); };
    for (;;) {
        paintValues();
        statusLine(app_, changing ? Session::cTekstZoek : Session::cTekstZoekPgdn);
        const bool read = form_.readFields(kPrizeNumber, kLastInput, start);
        sayInColour(app_, 8, 1, 15, "V");
        if (!read) break;
        start = kPrizeNumber;
        if (!complete()) {
            start = form_.nInvoer;
            continue;
        }
        const std::string question = std::string("Zijn de ") + (lNieuw_ ? "ingevoerde" : "gewijzigde") + " gegevens juist";
        if (!ANTWOORDJANEE(app_, question, 1)) {
            start = changing ? kPrizeNaam : kPrizeNumber;
            continue;
        }
        if (!save()) continue;
        saved_ = true;
        screen.clearRect(24, 0, 24, 79);
        if (changing) break;
        EPaaNieuwNr();
        form_.lGetLoop = false;
    }
    form_.clearKeys();
    if (changing) {
        setPrizeTableOrder(app_, kEpvArea, orderBefore);
        screen.wclose(window);
    }
    return saved_;
}

}  // namespace

bool EPaaEdit(App& app, PrizeMode mode) {
    if (!selectPrizeTable(app, kEpvArea)) return false;
    PrizeForm form(app, mode);
    return form.run();
}

void EPaa(App& app) {
    if (selectInOrder(app, kEpvArea, 1)) EPaaEdit(app, PrizeMode::invoeren);
}

}  // namespace zandor
