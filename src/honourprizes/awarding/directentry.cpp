// The direct entry from hand-written prize lists (EPcc): the screen, the walk through a line,
// the checks of the prize code and the cage, and the save.
//
//  1. No lock is held while the user types. The save locks the prize's base-file record, then
//     appends the new EPI record (prizeaward.hpp), and releases both before the next line.
//  2. A prize that EPI already holds for the same cage and judge is saved again only when the
//     user says so; one stored meanwhile on another workstation is not saved a second time.
#include "honourprizes/awarding/awarding.hpp"
#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/awarding/directentry_form.hpp"
#include "honourprizes/awarding/prizeaward.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

namespace {


}  // namespace

DirectEntry::DirectEntry(App& app) : app_(app), form_(app.con) {
    judge_ = PADRIGHT(app.db.area(kEpiArea).text("KEURMCD"), 4);  // the judge of the last prize
    useScreenColours(app, form_);
    // The prize shows its data (and takes them from the base file when it is another prize than
    // the line before's), the cage its entry: both also for the prize kept from the line before.
    const auto prizeCheck = Check([this](Field&) { return EPccGoodPrijs(); },
                                  "de code van een ereprijs uit het basisbestand, F4/F6 = zoeken")
                                .onEveryLeave();
    const auto cageCheck = Check([this](Field&) { return EPccGoodKooi(); },
                                 "een kooinummer uit de catalogus of NT, F4/F6 = zoeken")
                               .onEveryLeave();
    number_ = &form_.add(kFirstLine, 8, Space(5), "@K 99999", prizeCheck);
    letter_ = &form_.add(kFirstLine, 16, Space(1), "@! A", prizeCheck);
    cage_ = &form_.add(kFirstLine, 22, Space(5), "@K! XXXXX", cageCheck);
    cageLetter_ = &form_.add(kFirstLine, 29, Space(1), "@! A", cageCheck);
    name_ = &form_.add(20, 14, Space(52), "@K !" + std::string(51, 'X'));
    value_ = &form_.add(21, 14, Space(20), "@K !" + std::string(19, 'X'));
    pairs_.add(form_.numberOf(*number_));
    pairs_.add(form_.numberOf(*cage_));
    form_.prepareField = [this](Field& f) {
        headerBar(form_.numberOf(f) > form_.numberOf(*letter_));
        // Nothing stands below the line being entered: a read that F8 ended leaves its field
        // painted where the line was before the list started again.
        if (nRow < kLastLine) app_.con.screen().clearRect(nRow + 1, 0, kLastLine, 44);
    };

    form_.onSearch(form_.numberOf(*number_), [this](SearchBy) {
        std::string target = prizeKey();
        if (!ZOEKOPINDBF(app_, kEpvArea, "", kEpvByCode, target)) return;
        number_->value() = prizeNumber(target);
        letter_->value() = Right(target, 1);
        form_.paintValues();  // the letter too
    });
    form_.onSearch(form_.numberOf(*cage_), [this](SearchBy) {
        if (pickCageFromCatalogue(app_, cage_->value(), cageLetter_->value()))
            app_.con.keyboard().stuff(Key::Enter);  // the cage is confirmed at once: its check runs
    });
    form_.bindWindowKey(Key::F2, [this] { return EPcbBrowse(app_); });
    form_.bindWindowKey(Key::F8, [this] { return EPccNewKeurm() ? Next::to(*number_) : Next::stay(); });
    form_.bindKey(Key::AltA, [this] { EPccAltToetsEpvast(); });
    form_.bindKey(Key::AltW, [this] { EPccAltToetsEditOverigEPI(); });
}

void DirectEntry::paintScreen() {
    Screen& screen = app_.con.screen();
    BEELDSCHERM(app_, "Invoeren", "Ereprijzen (handmatig)");
    // The header bar of the two Alt keys, over the end of the title bar.
    sayInColour(app_, 8, 1, 15, PADRIGHT("Wijzigen overige gegevens EP  Aanpassen in basisbestand", 65));
    screen.say(2, 0, "Ereprijsnummer (A)    Kooi  (A)");
    screen.box(2, 45, kLastLine, 45);
    screen.say(3, 0, Session::cStreep);
    screen.say(3, 45, "\xC5");
    screen.say(kLastLine, 45, "\xC0" + std::string(34, '\xC4'));
    screen.say(20, 0, "Omschrijving:");
    screen.say(21, 0, "Prijs.......:");
    EPccDisplay();
}

void DirectEntry::headerBar(bool lit) {
    if (app_.con.screen().maxRow() <= 23) return;
    sayInColour(app_, lit ? 3 : 8, 1, 15, "W");
    sayInColour(app_, lit ? 3 : 8, 1, 45, "A");
}

std::string DirectEntry::prizeKey() { return pairKey(number_->text(), letter_->text()); }

// The cage as typed, right-justified, and its letter: a number typed with leading zeros is
// not a cage of the catalogue.
std::string DirectEntry::cageKey() { return PADLEFT(cage_->trimmed(), 5) + cageLetter_->text(); }

bool DirectEntry::isNotAwarded() { return Upper(cage_->trimmed()).find("NT") != std::string::npos; }

void DirectEntry::copyBaseFile() {
    const WorkArea& epv = app_.db.area(kEpvArea);
    name_->value() = epv.text("NAAM");
    value_->value() = epv.text("WAARDE");
    data_ = {epv.text("GROEPCD"), epv.text("EPSOORT"), epv.text("MINPRED"), epv.text("UITKEREN"),
             epv.text("GELD"),    epv.money("BEDRAG"), epv.text("SPECCD")};
}

std::optional<bool> DirectEntry::seekPrize(const std::string& key) {
    WorkArea& epv = app_.db.area(kEpvArea);
    Status st = epv.setOrder(kEpvByCode);
    const Result<bool> found = st.ok() ? epv.trySeek(key) : Result<bool>(st);
    if (found.ok()) return found.value();
    tellDamageMet(app_, epv, found.status());
    return std::nullopt;
}

bool DirectEntry::EPccGoodPrijs() {
    const std::string key = prizeKey();
    if (seekPrize(key) != true) return false;
    if (cOudEpCd != key) {
        cOudEpCd = key;
        copyBaseFile();
    }
    EPccDisplay();
    return true;
}

bool DirectEntry::EPccGoodKooi() {
    const std::string key = cageKey();
    entry_ = {};
    bool found = true;
    if (!AllTrim(key).empty() && !isNotAwarded()) {
        WorkArea& cat = app_.db.area(kCatArea);
        const std::uint32_t before = cat.recNo();
        const Result<bool> sought = cat.trySeek(key);
        if (!sought.ok()) tellDamageMet(app_, cat, sought.status());
        found = sought.ok() && sought.value();
        if (found) {
            entry_ = {cat.text("KOOI"),  cat.text("INZCD"),   cat.text("SUBSHOWCD"), cat.text("RASCD"),
                      cat.text("SUBRASCD"), cat.text("KLEURCD"), cat.text("KLASCD")};
        } else {
            cat.goToOrEnd(before);  // back where it stood; a failure leaves end of file, as not found
        }
    }
    EPccDisplay();
    return found;
}

// The message of the first check at the end of a line that fails; nullptr when all pass.
const char* DirectEntry::missing() {
    if (AllTrim(cage_->text() + cageLetter_->text()).empty()) return "Svp kooinummer nog invullen!";
    if (AllTrim(data_.epsoort).empty()) return "Svp soort EP nog invullen!";
    if (data_.uitkeren == Session::ja && name_->trimmed().empty()) return "Svp de omschrijving nog invullen!";
    if (data_.uitkeren == Session::ja && value_->trimmed().empty())
        return "Svp de beschikbaar gestelde prijs nog invullen!";
    return nullptr;
}

bool DirectEntry::save() {
    const std::string key = prizeKey();
    const std::string kooi = isNotAwarded() ? PADRIGHT("NT", 6) : cageKey();
    const std::string what = "De ereprijs " + AllTrim(key) + " voor kooi " + AllTrim(kooi);
    RepeatCheck repeat(app_, key, kooi, judge_);
    if (!repeat.ask()) return false;

    PrizeLock lock(app_, key, 5);  // the prize stays as it is; deleted meanwhile?
    if (lock.status().code() == TableErrc::noRecord) {
        lock.release();
        MEDEDELING(app_, Comes::sometimes, "Ereprijs niet gevonden in het basisbestand!", "Attentie");  // a clash
        return false;
    }
    if (!lock.status().ok()) {
        lock.release();
        reportNotStoredIn(app_, kEpvArea, what, lock.status());
        return false;
    }
    if (!repeat.confirm()) {
        lock.release();
        repeat.tellRefusal();
        return false;
    }
    const PrizeFields fields = {
        {"EPCD", key},          {"NAAM", name_->text()},     {"WAARDE", value_->text()},
        {"TOEKEN", Session::ja}, {"OVERLEG", Session::nee},   {"GROEPCD", data_.groepcd},
        {"EPSOORT", data_.epsoort}, {"MINPRED", data_.minpred}, {"UITKEREN", data_.uitkeren},
        {"GELD", data_.geld},    {"BEDRAG", data_.bedrag},    {"SPECCD", data_.speccd},
        {"KEURMCD", judge_},     {"KOOI", kooi},              {"INZCD", entry_.inzcd},
        {"SUBSHOWCD", entry_.subshowcd}, {"RASCD", entry_.rascd}, {"SUBRASCD", entry_.subrascd},
        {"KLEURCD", entry_.kleurcd}, {"KLASCD", entry_.klascd}};
    const Status st = appendPrize(app_, fields, 3);
    DBUNLOCKALL(app_);
    if (!st.ok()) {
        reportNotStoredIn(app_, kEpiArea, what, st);
        return false;
    }
    cOudEpCd = key;
    if (const Status order = app_.db.area(kEpiArea).setOrder(kEpiByJudge); !order.ok()) reportReadFailure(app_, order);
    return true;
}

// The line being entered at row nRow, blanked, with the values of the form.
void DirectEntry::placeLine() {
    app_.con.screen().clearRect(nRow, 0, nRow, 44);
    for (Field* f : {number_, letter_, cage_, cageLetter_}) f->setPosition(nRow, f->col());
    form_.paintValues();
}

void DirectEntry::run() {
    paintScreen();
    if (!EPccNewKeurm()) return;
    bool lNieuw = false;
    Screen& screen = app_.con.screen();
    while (!closeRequested(app_)) {
        if (lNieuw && ++nRow > kLastLine) {
            screen.scroll(kFirstLine, 0, kLastLine, 44, 1);
            nRow = kLastLine;
        }
        lNieuw = false;
        statusLine(app_, Session::cTekstZoekPgdn);
        screen.say(24, 0, PADRIGHT("F8=Nieuwe keurmeester  F10=A-nummer prijs/kooi", 80));
        placeLine();
        if (!form_.readFields(form_.numberOf(*number_), form_.numberOf(*value_))) return;
        headerBar(false);
        for (std::string* code : {&data_.groepcd, &data_.epsoort})
            if (!AllTrim(*code).empty()) *code = PADLEFT(AllTrim(*code), 2, '0');
        if (const char* message = missing()) {
            MEDEDELING(app_, Comes::sometimes, message, "Attentie");  // a refusal
            continue;
        }
        const std::string warning = minimumPointsWarning(app_, cageKey(), data_.minpred);
        if (!warning.empty()) MEDEDELING(app_, Comes::sometimes, warning, "Attentie");  // a warning
        // Follows the line's last key, or the key that closed the warning, every time.
        if (!ANTWOORDJANEE(app_, Comes::everyTime, "Zijn de ingevoerde gegevens juist", 1) || !save()) continue;
        lNieuw = true;
        entry_ = {};
        cage_->value() = Space(5);
        cageLetter_->value() = Space(1);
        EPccDisplay();
        screen.clearRect(24, 0, 24, 79);
    }
}

void EPcc(App& app) {
    WorkArea& epi = app.db.area(kEpiArea);
    Status st = epi.setOrder(kEpiByJudge);
    if (st.ok()) st = epi.goBottom();
    if (!st.ok()) return reportReadFailure(app, st);
    DirectEntry entry(app);
    entry.run();
}

}  // namespace zandor
