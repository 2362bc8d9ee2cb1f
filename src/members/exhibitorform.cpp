// The exhibitor form (VPaEdit), its code check (VPaGoodInzNr) and reset (VPaNewInzNr), its
// Alt keys (VPaKopBalk, VPaAltToetsVereniging, VPaAlttoetsMedewerker) and its save.
#include "members/exhibitorform.hpp"

#include <algorithm>
#include <functional>

#include "platform/zandor/screenkit/editwindow.hpp"
#include "members/screens.hpp"
#include "platform/console/console.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/documents/mailrun.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "platform/zandor/tablekit/validators.hpp"
#include "basedata/basedata.hpp"

namespace zandor {

namespace {

constexpr int kNameColumn = 35;  // the carrier's and clubs' names: 8 columns right of the input
const std::string kHeaderBar = "Vereniging Medewerker vervoer Contributie/incasso/lidinfo";

std::string textOf(const Value& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    return {};
}

Check yesNoField() { return yesNo(); }

}  // namespace

namespace {

RecordForm::Purpose purposeOf(ExhibitorFormMode mode, bool startEmpty) {
    if (mode == ExhibitorFormMode::invoeren) return RecordForm::Purpose::enter;
    return startEmpty ? RecordForm::Purpose::addOne : RecordForm::Purpose::change;
}

}  // namespace

ExhibitorForm::ExhibitorForm(App& app, ExhibitorFormMode mode, bool startEmpty)
    : RecordForm(app, app.db.area(kInzArea), purposeOf(mode, startEmpty)), inz_(area_), mode_(mode),
      startEmpty_(startEmpty), proposed_(app) {
    fields_ = inz_.fieldCount();
    tail_.assign(static_cast<std::size_t>(std::max(0, fields_ - kFormInputs)), Value(std::string()));
    layout();
    bindKeys();
}

// --- elements -------------------------------------------------------------------------------

Value& ExhibitorForm::el(int k) {
    if (k <= kFormInputs) return form_.value(k);
    return tail_.at(static_cast<std::size_t>(k - kFormInputs - 1));
}

std::string ExhibitorForm::str(int k) { return textOf(el(k)); }

void ExhibitorForm::set(int k, const Value& v) {
    if (k <= kFormInputs && std::holds_alternative<std::string>(v))
        el(k) = PADRIGHT(std::get<std::string>(v), form_.field(k).width());
    else
        el(k) = v;
}

ExhibitorValues ExhibitorForm::values() {
    ExhibitorValues all;
    for (int k = 1; k <= fields_; ++k) all.push_back(el(k));
    return all;
}

void ExhibitorForm::setValues(const ExhibitorValues& values, int upTo) {
    for (int k = 1; k <= upTo && k <= static_cast<int>(values.size()); ++k) set(k, values[static_cast<std::size_t>(k - 1)]);
}

// --- the layout --------------------------------------------------------------------------------

void ExhibitorForm::layout() {
    const std::string name30 = "@K !" + std::string(29, 'X');
    auto left = [&](int row, const std::string& label) { form_.label(row, 0, label, 25); };
    auto right = [&](int row, const std::string& label) { form_.label(row, 43, label, 26); };
    // A code of another table, its name shown beside it.
    auto inTable = [this](int table, int k, const char* accepts) {
        return Check([this, table, k](Field& f) {
            return Empty(f.text()) ||
                   ZOEKINDBF(app_, table, 2, numberKey(f.text(), 4), kCodeOrder, form_.field(k).row(), kNameColumn, 4);
        }, accepts).onEveryLeave();
    };

    left(4, "Code van de inzender");
    form_.add(4, 27, std::string(), "@K 99999",
              Check([this](Field& f) { return VPaGoodInzNr(f); }, "een code van 1 tot en met 99998"));
    left(5, "Naam, voorletters etc");
    form_.add(5, 27, std::string(), name30);
    left(6, "Adres");
    form_.add(6, 27, std::string(), name30);
    left(7, "Postcode/plaats/land");
    form_.add(7, 27, std::string(), "@K! XXXXXXXX");
    form_.add(7, 36, std::string(), name30);
    form_.add(7, 68, std::string(), "@K! XXX", [this](Field& f) { return ZoekLand(app_, f.text(), 1); });
    left(8, "Fokkersnummer " + FKNRNAAM(1));
    form_.add(8, 27, std::string(), "@K! " + std::string(9, 'X'), [this](Field& f) { return GoedFokkersNummer(app_, f.text(), 1); });
    left(9, "Fokkersnummer " + FKNRNAAM(2));
    form_.add(9, 27, std::string(), "@K! " + std::string(9, 'X'), [this](Field& f) { return GoedFokkersNummer(app_, f.text(), 2); });
    left(10, "Telefoon");
    form_.add(10, 27, std::string(), "@K " + std::string(13, 'X'));
    left(11, "Mobiel");
    form_.add(11, 27, std::string(), "@K " + std::string(13, 'X'));
    left(12, "Geboortedatum");
    form_.add(12, 27, Date(), "@D", Check([this](Field& f) { return f.date() < app_.clock.today(); }, "een datum voor vandaag"))
        .century();
    left(13, "Jeugdlid (j/n)");
    form_.add(13, 27, std::string(), "!", yesNoField());
    left(14, "E-mail");
    form_.add(14, 27, std::string(), std::string(40, 'X'), [this](Field& f) { return GoodMail(app_, f.text()); });
    right(8, "Vraagprogramma (j/n)");
    form_.add(8, 71, std::string(), "!", yesNoField());
    right(9, "Catalogusbon (aantal 0-9)");
    form_.add(9, 71, std::string(), "9", Check([](Field& f) { return !Empty(f.text()); }, "een aantal van 0 tot en met 9"));
    right(10, "Doorloopkaart (aantal)");
    form_.add(10, 71, std::string(), "@K 99");
    right(11, "Principiële inzender (j/n)"_cp);
    form_.add(11, 71, std::string(), "!", yesNoField());
    right(12, "Mailen afhaalkaart (j/n)");
    form_.add(12, 71, std::string(), "!", yesNoField());
    right(13, "Toestemming AVG TT");
    form_.add(13, 71, std::string(), "!", yesNoField());
    left(15, "Vervoerder");
    form_.add(15, 27, std::string(), "@K 9999",
              inTable(kMeewArea, kRelacd, "een code van het bestand medewerkers (F4/F6=Zoeken) of leeg"));
    for (int k = kSpc1; k <= kSpc4; ++k) {
        left(16 + k - kSpc1, "Vereniging " + std::to_string(k - kSpc1 + 1));
        form_.add(16 + k - kSpc1, 27, std::string(), "@K 9999",
                  inTable(kSpcArea, k, "een code van het bestand verenigingen (F4/F6=Zoeken) of leeg"));
    }
    left(20, "Inzender in");
    const int year = static_cast<int>(Val(app_.show.mm_cShowJaar));
    form_.text(20, 21, app_.show.mm_cShowJaar);
    form_.add(20, 27, std::string(), "!", yesNoField());
    for (int back = 1; back <= 5; ++back) {
        form_.text(20, 20 + 10 * back, std::to_string(year - back) + ":");
        form_.add(20, 26 + 10 * back, std::string(), "!", yesNoField());
    }
    left(21, "Notitie");
    form_.add(21, 27, std::string(), "@KS50 !" + std::string(149, 'X'));
    left(2, "Vorige mutatie d.d.");

    form_.prepareField = [this](Field&) {
        functionKeyLine();
        kopBalk(true);
    };
}

void ExhibitorForm::bindKeys() {
    if (mode_ == ExhibitorFormMode::invoeren) {
        form_.bindWindowKey(Key::F2, [this] {
            VPbBrowse(app_, true);
            inz_.useOrder(kInzByCode);
            return Next::stay();
        });
    }
    const auto newExhibitor = [this] {
        if (!isNew()) newRecord();
    };
    form_.bindKey(Key::F8, newExhibitor);
    form_.bindKey(Key::CtrlN, newExhibitor);
    form_.bindKey(Key::F12, [this] { MAILINBROWSE(app_, inz_); });
    const auto sideWindow = [this](std::function<void()> window) {
        return [this, window] {
            kopBalk(false);
            window();
            return Next::stay();
        };
    };
    form_.bindWindowKey(Key::AltC, sideWindow([this] { bankWindow(); }));
    form_.bindWindowKey(Key::F10, sideWindow([this] { bankWindow(); }));
    form_.bindWindowKey(Key::AltV, sideWindow([this] { addCode(kSpcArea); }));
    form_.bindWindowKey(Key::AltM, sideWindow([this] { addCode(kMeewArea); }));

    // VPaZoek: the pick lists; the chosen code is checked when the input is left.
    auto pick = [this](int k, int table) {
        form_.onSearch(k, [this, k, table](SearchBy order) {
            std::string target = str(k);
            if (ZOEKOPINDBF(app_, table, "", order, target)) set(k, JUSTLEFT(target));
        });
    };
    pick(kInzcd, kInzArea);
    pick(kRelacd, kMeewArea);
    for (int k = kSpc1; k <= kSpc4; ++k) pick(k, kSpcArea);
    form_.onSearch(kLand, [this](SearchBy) {
        std::string target = str(kLand);
        if (ZOEKOPINARRAY(app_, "aLand", "", "", target)) set(kLand, target);
    });
}

// --- painting ------------------------------------------------------------------------------------

void ExhibitorForm::paintScreen() {
    if (mode_ == ExhibitorFormMode::wijzigen) openWindow();
    BEELDSCHERM(app_, mode_ == ExhibitorFormMode::invoeren ? "Invoeren" : "Wijzigen", "Inzenders");
    KLEUR(app_, 8);
    // The header bar takes the row from column 15 on: the subtitle's end would stand beside it.
    app_.con.screen().say(1, 15, PADRIGHT(kHeaderBar, 80 - 15));
    KLEUR(app_, 1);
    form_.paint(1);
}

// VPaKopBalk: the Alt letters of the header bar marked (on) or as the heading; only on the
// full screen, not inside a smaller window.
void ExhibitorForm::kopBalk(bool on) {
    Screen& screen = app_.con.screen();
    if (screen.maxRow() <= 23) return;
    KLEUR(app_, on ? 3 : 8);
    screen.say(1, 15, "V");
    screen.say(1, 26, "M");
    screen.say(1, 45, "C");
    KLEUR(app_, 1);
}

void ExhibitorForm::functionKeyLine() {
    std::string line = "F8=Nieuwe inzender invoeren   F10=Bank, contributie etc.";
    if (!inz_.eof() && !Empty(inz_.text("EMAIL"))) line += "  F12=E-mail";
    app_.con.screen().say(24, 0, PADRIGHT(line, 80));
}

void ExhibitorForm::paintHistory() {
    const std::string& stamp = str(kCheck);
    std::string history = Space(44);
    if (!isNew() && stamp != kNeverStamped)
        history = STAMPTEKST(stamp) + " / ingebracht op " + DTOC(CODETODATUM(str(kCheckin)), true);
    app_.con.screen().say(2, 27, PADRIGHT(history, 44));
}

void ExhibitorForm::paintNames(bool clubsToo) {
    Screen& screen = app_.con.screen();
    const std::string carrier = str(kRelacd);
    if (Empty(carrier)) screen.say(15, kNameColumn, Space(40));
    else ZOEKINDBF(app_, kMeewArea, 2, numberKey(carrier, 4), kCodeOrder, 15, kNameColumn, 4);
    if (!clubsToo) return;
    for (int k = kSpc1; k <= kSpc4; ++k) {
        const int row = form_.field(k).row();
        if (Empty(str(k))) {
            screen.say(row, kNameColumn, Space(40));
            continue;
        }
        set(k, JUSTLEFT(str(k)));
        ZOEKINDBF(app_, kSpcArea, 2, numberKey(str(k), 4), kCodeOrder, row, kNameColumn, 4);
    }
}

void ExhibitorForm::paintPass() {
    Screen& screen = app_.con.screen();
    if (!isNew()) {
        KLEUR(app_, 4);
        set(kInzcd, JUSTLEFT(str(kInzcd)));
        paintHistory();
        paintNames(true);
        KLEUR(app_, 4);
        form_.paintValues();
    }
    KLEUR(app_, 1);
    screen.clearRect(23, 0, 24, 79);
    screen.say(23, 0, mode_ == ExhibitorFormMode::invoeren ? Session::cTekstZoekPgdn : Session::cTekstZoek);
}

// --- the code ----------------------------------------------------------------------------------

void ExhibitorForm::loadValues() {
    ExhibitorValues record = readExhibitor(inz_);
    loadedKey_ = inz_.text(kInzcd);
    if (Empty(textOf(record[kMandaat - 1])))
        record[kMandaat - 1] = defaultMandate(loadedKey_, app_.clock.today());
    record[kInzcd - 1] = JUSTLEFT(loadedKey_);
    setValues(record, fields_);
    form_.markChecked();  // the record as stored counts as checked
}

bool ExhibitorForm::VPaGoodInzNr(Field& code) {
    const std::string key = exhibitorKey(code.text());
    if (Empty(key)) return false;
    if (key == "99999") {
        MEDEDELING(app_, Comes::sometimes, "Nummer 99999 mag niet worden gebruikt!", "Melding");  // a refusal
        return false;
    }
    // The exhibitor shown keeps what was typed: only another code loads a record.
    if (!isNew() && key == loadedKey_) return true;
    const CodeLookup found = lookupExhibitorCode(app_, key);
    if (const Status unread = passBrokenOffRun(app_, inz_, found.unread); !unread.ok()) {
        // Neither his record nor a new one: the code may be an exhibitor's all the same. Told
        // in a box once, and on the status line at every refusal.
        tellTableDamage(app_, inz_, unread);
        return code.refuse(damageLine(app_, inz_, unread));
    }
    Screen& screen = app_.con.screen();
    if (found.live != 0 && isNew() && key == exhibitorKey(proposed_.text())) {
        // The code this form proposed was taken by another workstation meanwhile: that record
        // is somebody else's new exhibitor, not one to change. Only a code typed opens one.
        proposeNextCode();
        MEDEDELING(app_, Comes::sometimes, takenText(key, false), "Attentie");  // a clash
        return true;
    }
    if (found.live != 0) {
        loadRecord();
        KLEUR(app_, 4);
        paintHistory();
        paintNames(true);
        KLEUR(app_, 4);
        form_.paintValues();
        KLEUR(app_, 1);
        return true;
    }
    makeNew(found.deleted);
    loadedKey_.clear();
    screen.say(15, kNameColumn, Space(40));
    screen.say(2, 27, Space(44));
    return true;
}

// VPaNewInzNr: the emptied form with the next code.
void ExhibitorForm::blankValues() {
    kopBalk(false);
    setValues(emptyExhibitor(app_, proposed_.renew()), 64);
    // No code proposed: why, told in a box once, stands on the status line while the code is read.
    if (const Status& unread = proposed_.unread(); !unread.ok())
        form_.field(kInzcd).refuseValue(damageLine(app_, inz_, unread));
    loadedKey_.clear();
    Screen& screen = app_.con.screen();
    KLEUR(app_, 4);
    paintHistory();
    form_.paintValues();
    for (int row = 15; row <= 19; ++row) screen.say(row, kNameColumn, Space(40));
    KLEUR(app_, 1);
}

void ExhibitorForm::proposeNextCode() {
    const std::string taken = proposed_.text();
    set(kInzcd, proposed_.renew());
    // The mandate made of the code goes with it, unless the user typed another.
    if (AllTrim(str(kMandaat)) == AllTrim(defaultMandate(taken, app_.clock.today())))
        set(kMandaat, defaultMandate(proposed_.text(), app_.clock.today()));
    makeNew();
    loadedKey_.clear();
    KLEUR(app_, 4);
    form_.paintValues();
    KLEUR(app_, 1);
}

std::string ExhibitorForm::takenText(const std::string& taken, bool saving) const {
    // No code proposed in its place (the codes could not be read, told): his to type.
    if (Empty(proposed_.text())) return kCodeTakenText;
    return proposedCodeTakenText(taken, proposed_.text(), saving);
}

// --- the Alt keys --------------------------------------------------------------------------------

void ExhibitorForm::addCode(int table) {
    WorkArea& area = app_.db.area(table);
    const auto recno = area.recNo();
    // What the window saved it stored itself; the form's values stay as they are.
    OHinVenster(app_, area, editwindow::codeTableWindows);
    // The form's name look-ups seek codes in this table's code order, on the record it stood on.
    area.goToOrEnd(recno);
    area.useOrder(kCodeOrder);
}

// --- completing and saving -----------------------------------------------------------------------

bool ExhibitorForm::complete() {
    kopBalk(false);
    if (Val(str(kInzcd)) < 1) {
        readAgainAt(kInzcd);
        return false;
    }
    // The name, address and town are required: the first one missing is told and read again.
    const std::pair<int, const char*> required[] = {
        {kNaam, "Svp de naam invullen!"}, {kAdres, "Svp het adres invullen!"}, {kPlaats, "Svp de plaats invullen!"}};
    for (const auto& [k, told] : required) {
        if (!Empty(str(k))) continue;
        MEDEDELING(app_, Comes::sometimes, told, "Attentie");  // a refusal
        readAgainAt(k);
        return false;
    }
    normalise();
    warnings();
    return true;
}

void ExhibitorForm::normalise() {
    set(kInzcd, exhibitorKey(str(kInzcd)));
    for (int k : {kNaam, kAdres, kPlaats}) set(k, PADRIGHT(CHARREM(app_.show.mm_NietToegestaneTekens, str(k)), 30));
    set(kDoorloop, JUSTRIGHT(str(kDoorloop)));
    for (int k = kRelacd; k <= kSpc4; ++k) set(k, numberKey(str(k), 4));
}

void ExhibitorForm::warnings() {
    // Each comes only for some values; the confirmation follows the key that closed it.
    const auto warn = [this](const std::string& text, const std::string& title) {
        MEDEDELING(app_, Comes::sometimes, text, title);  // a warning
    };
    const std::string name = str(kNaam);
    if (At(",", name) == 0)
        warn("Naam juist (komma ontbreekt)? Juist is: achternaam, voorletters en voorvoegsels", "Attentie");
    if (At(Left(name, 1), "QWERTYUIOPASDFGHJKLZXCVBNM") == 0 || Left(name, 1) == " ")
        warn("Naam begint niet met een letter! Juist is: achternaam, voorletters en voorvoegsels", "Attentie");
    const long comma = At(",", name);
    const std::string rest = Left(comma > 0 ? SubStr(name, comma + 1) : name, 30);
    if (At("vd", rest) > 0 || At("v/d", rest) > 0) warn("Tussenvoegsels \"vd\",\"v/d\" etc. graag voluit s.v.p.", "");
    const std::string breeder = str(kBondsnr1);
    const std::string kind = AllTrim(FKNRNAAM(1)) + " nummer:" + Session::cLineFeed;
    if (!Empty(breeder) && (At("-", breeder) == 0 || Len(CHARREM(" ", breeder)) < 8))
        warn(kind + "Provincieletter met 2 cijfers, een streepje \"-\" en dan het normale nummer (4-5 cijfers).",
             "Attentie");
    if (!Empty(breeder) && At("Y00", breeder) > 0)
        warn(kind + "Is dit een servicelid? Serviceleden mogen niet showen in de tentoonstellingsklasse!", "Attentie");
    if (str(kJeugd) == Session::ja && str(kAvgTt) == Session::ja)
        warn("Dit is een jeugdlid! SVP AVG op nee zetten", "Pas op");
}

bool ExhibitorForm::save() {
    ExhibitorSave request{values(), isNew(), oldRecno(), deletedRecno(), loaded()};
    switch (saveExhibitor(app_, request)) {
        case SaveOutcome::saved:
            return true;
        case SaveOutcome::changedMeanwhile:
            inz_.goToOrEnd(oldRecno());
            loadRecord();
            readAgainAt(2);
            return false;
        case SaveOutcome::goneMeanwhile:
            makeNew();
            loadedKey_.clear();
            return false;
        case SaveOutcome::failed:
        case SaveOutcome::codeNotChecked:
            readAgainAt(2);
            return false;
        case SaveOutcome::codeTaken:
            // A code the form proposed makes way for the next free one; one the user typed
            // is his to change.
            if (const std::string taken = storedKey(); taken == exhibitorKey(proposed_.text())) {
                proposeNextCode();
                MEDEDELING(app_, Comes::sometimes, takenText(taken, true), "Attentie");  // a clash
            } else {
                MEDEDELING(app_, Comes::sometimes, kCodeTakenText, "Attentie");  // a clash
            }
            return false;
        default:  // not locked: back to the code
            return false;
    }
}

// --- the entry points ----------------------------------------------------------------------------

bool VPaEdit(App& app, ExhibitorFormMode mode) {
    ExhibitorForm form(app, mode);
    return form.run();
}

void VPa(App& app) {
    app.db.area(kInzArea).useOrder(kInzByCode);
    VPaEdit(app, ExhibitorFormMode::invoeren);
}

bool VPcaaInsert(App& app) {
    // A browse of the exhibitors goes on in its own order after the insert.
    WorkArea& inz = app.db.area(kInzArea);
    const OrderName order = inz.orderName();
    // What was typed after Insert is the new exhibitor: nothing typed ahead is dropped.
    // One new exhibitor, also when the table has none to stand on.
    ExhibitorForm form(app, ExhibitorFormMode::wijzigen, true);
    const bool saved = form.run();
    inz.useOrder(order);
    return saved;
}

}  // namespace zandor
