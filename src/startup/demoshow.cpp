// The demo show (letter Z): filled with a copy of the data files of the active show, or
// removed. Both work on whole files and need every table of the show for themselves; both
// hold the settings lock while they work, and ask every question before they take it.
#include <filesystem>

#include "platform/forms/checks.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/showtables.hpp"
#include "platform/zandor/zandor.hpp"
#include "startup/screenparts.hpp"
#include "startup/startup.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

constexpr char kDemoLetter = 'Z';
constexpr int kTestedTables = Session::nMaxDbfShow - 2;  // the tables opened as a test of use

const std::string kExperiments = "De demonstratiebestandbestanden zijn bedoeld voor \"experimenten\" of om";
const std::string kNovices = "onervaren Zandorgebruikers ervaring op te laten doen met het programma.";

// Shows the question and reads the answer, J or N, into `cVraag`; false after Esc or the close
// request.
bool readAnswer(App& app, int row, const std::string& question, Value& cVraag) {
    Screen& screen = app.con.screen();
    screen.say(row, 5, question);
    Form form(app.con);
    Field& answer = form.add(row, 5 + Len(question) + 1, cVraag, "@! A", yesNo());
    const CursorShape cursor = screen.cursor();
    screen.setCursor(CursorShape::Normal);
    const bool read = form.read();
    screen.setCursor(cursor);
    if (read) cVraag = answer.value();
    return read;
}

std::string answerOf(const Value& cVraag) { return std::get<std::string>(cVraag); }

// Tables held exclusively while their files are copied or removed: the exclusive open is the
// test that nobody else uses a table, and keeping it open keeps everybody out until the work is
// done. Each is held in a free work area; all are closed when the holder ends.
class HeldTables {
public:
    explicit HeldTables(App& app) : app_(app) {}
    ~HeldTables() { release(); }
    HeldTables(const HeldTables&) = delete;
    HeldTables& operator=(const HeldTables&) = delete;

    // Opens `file`, table n of a show, exclusively (waiting up to 2 seconds) and keeps it: ok
    // when nobody else has it open. Not found counts as a failure too. A failure names the table
    // by its caption.
    Status hold(const std::string& file, int n) {
        const int area = app_.db.freeArea();
        if (area == 0) return tableError(TableErrc::inUse, file, "geen vrij werkgebied");
        const Status s = app_.db.use(area, file, "ZNDHELD" + std::to_string(area),
                                     {.exclusive = true, .waitSeconds = 2, .caption = DBFBESTANDNAAM(app_, true, true, n)});
        if (s.ok()) areas_.push_back(area);
        return s;
    }
    void release() {
        for (int area : areas_) app_.db.closeQuietly(area);  // only opened: nothing was written
        areas_.clear();
    }

private:
    App& app_;
    std::vector<int> areas_;
};

// Whether the demo folder holds a table of the demo show (the tables tested for use).
bool demoTablesFound(const std::string& demo) {
    for (int n = 1; n <= kTestedTables; ++n)
        if (FILEEXISTS(demo + schemaFileName(n))) return true;
    return false;
}

// Tells why a table of the demo show could not be held: a workstation works in the demo show,
// or the table's fault; `notDone` is what did not happen.
void tellDemoTableRefused(App& app, const Status& refused, const std::string& notDone) {
    const bool inUse = refused.code() == TableErrc::inUse || refused.code() == TableErrc::locked;
    tellFault(app, refused.withOutcome(notDone),
              Situation::doing(inUse ? "Op een andere werkplek wordt in het demobestand gewerkt."
                                     : "Het demobestand kan niet worden gebruikt."));
}

}  // namespace

void SYSb(App& app) {
    runMenu(app, "Demonstratiebestanden", "", [&] {
        Menu menu;
        menu.add("Aanmaken demobestand", "Huidige tentoonstelling copiëren naar het demobestand"_cp,
                 [&] { SYSb_a(app); });
        menu.add("Verwijderen demobestand", "Het demobestand leegmaken / ruimte op schijf vrijmaken",
                 [&] { SYSb_b(app); });
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

void SYSb_a(App& app) {
    BEELDSCHERM(app, "Aanmaken", "Demonstratiebestanden");
    Screen& screen = app.con.screen();
    const std::vector<std::string> text = {kExperiments, kNovices,
                                           "Om de praktijksituatie zo dicht mogelijk te benaderen, kunt U de",
                                           "bestanden van de huidige tentoonstelling copiëren naar de"_cp,
                                           "demonstratiebestanden. Ook de instellingen worden overgenomen.",
                                           "Eventueel aanwezige demonstratiebestanden worden overschreven!"};
    for (std::size_t i = 0; i < text.size(); ++i) screen.say(3 + static_cast<int>(i), 5, text[i]);
    screen.say(23, 0, Session::cTekstAfbreken);

    if (app.session.cActiveShowLetter == std::string(1, kDemoLetter)) {
        MEDEDELING(app, Comes::sometimes,
                   "Aanmaken van demonstratiebestanden mag niet in het demonstratiebestand worden uitgevoerd.",
                   "Waarschuwing");  // a refusal
        return;
    }
    Value cVraag = Session::nee;
    for (;;) {
        if (!readAnswer(app, 12, "Demonstratiebestanden aanmaken? ", cVraag)) return;
        if (answerOf(cVraag) != Session::ja) return;
        if (ANTWOORDJANEE(app, Comes::everyTime, "U wilt demonstratiebestanden aanmaken", 2)) break;  // follows his J
    }

    // Whether old demo files are there is looked at before any lock is taken, so that the
    // question about them keeps no other workstation waiting; under the locks it is looked at
    // again.
    const std::string demo = app.folders.showFolder(kDemoLetter);
    const bool oldFilesAsked = demoTablesFound(demo);
    if (oldFilesAsked &&  // only when old files are found, and they go for good
        !ANTWOORDJANEE(app, Comes::lastChance, "Er zijn oude demonstratiebestanden aanwezig. Verwijderen", 2))
        return;

    const std::string notMade = "De demonstratiebestanden zijn niet aangemaakt.";
    SettingsLock lock(app);
    screen.say(23, 0, PadR(Session::cTekstMoment, 80));
    if (!lock) {
        tellSettingsLockedElsewhere(app, notMade);
        return;
    }
    if (const int error = DIRMAKE(demo); error != 0) {
        DBCLOSEALL(app);
        lock.release();
        tellFault(app, DocStatus::ofStep(DocErrc::cannotCreate, demo, "aanmaken map", error), Situation::storing(notMade));
        return;
    }
    HeldTables held(app);
    bool oldFilesFound = false;
    for (int n = 1; n <= kTestedTables; ++n) {
        const std::string file = demo + schemaFileName(n);
        if (!FILEEXISTS(file)) continue;
        if (const Status refused = held.hold(file, n); !refused.ok()) {
            held.release();
            lock.release();
            tellDemoTableRefused(app, refused, notMade);
            return;
        }
        oldFilesFound = true;
    }
    if (oldFilesFound && !oldFilesAsked) {
        // Made on another workstation since he was asked: not overwritten without his answer.
        held.release();
        lock.release();
        MEDEDELING(app, Comes::sometimes,
                   "Intussen zijn op een andere werkplek demonstratiebestanden aangemaakt." + Session::cLineFeed +
                       notMade + " Kies opnieuw Aanmaken demobestand als u ze wilt vervangen.",
                   "Attentie");  // only when another workstation made them meanwhile
        return;
    }

    RunLines lines(app);
    lines.banner("*** Bezig met aanmaken van demonstratiebestanden ***", 23);

    // Every table of the active show must be free, and is then copied under the same name.
    std::vector<std::pair<std::string, std::string>> copies;  // from, to
    for (int n = 1; n <= Session::nMaxDbfShow; ++n) {
        const std::string file = DBFBESTAND(app, n);
        const Status free = held.hold(file, n);
        if (!free.ok()) {
            held.release();
            lock.release();
            lines.end();
            tellFault(app, free.withOutcome(notMade),
                      Situation::doing("Het bestand " + DBFBESTANDNAAM(app, true, true, n) + " kan niet worden gekopieerd."));
            return;
        }
        copies.emplace_back(file, demo + schemaFileName(n));
    }
    copies.emplace_back(DBFBESTAND(app, Session::nMaxDbfShow, 9),
                        demo + schemaFileName(Session::nMaxDbfShow, 9));

    FILEDELETE(demo + "*.i");
    FILEDELETE(demo + "*.d??");
    for (std::size_t i = 0; i < copies.size(); ++i) {
        if (FILECOPY(copies[i].first, copies[i].second)) continue;
        held.release();
        lock.release();
        lines.end();
        const int n = std::min(static_cast<int>(i) + 1, Session::nMaxDbfShow);
        MEDEDELING(app, Comes::sometimes,
                   "Het kopiëren van "_cp + DBFBESTANDNAAM(app, true, true, n) + " (" +
                       std::filesystem::path(copies[i].first).filename().string() + ") is mislukt." +
                       Session::cLineFeed + "De demonstratiebestanden zijn niet volledig.",
                   "Fout");  // a fault
        return;
    }
    held.release();
    lock.release();
    lines.end();
    closeRun(app);  // the box after it tells what the run did
    MEDEDELING(app, Comes::everyTime, "Klaar!");  // ends the run he started
}

void SYSb_b(App& app) {
    BEELDSCHERM(app, "Verwijderen", "Demonstratiebestanden");
    Screen& screen = app.con.screen();
    const std::vector<std::string> text = {kExperiments, kNovices,
                                           "Wilt U de informatie in de demonstratie bestanden bewaren, maak dan",
                                           "eerst een backup!"};
    for (std::size_t i = 0; i < text.size(); ++i) screen.say(3 + static_cast<int>(i), 5, text[i]);
    screen.say(23, 0, Session::cTekstAfbreken);

    if (!administratorGate(app, Gate::Short)) return;
    if (app.session.cActiveShowLetter == std::string(1, kDemoLetter)) {
        MEDEDELING(app, Comes::sometimes,
                   "U zit nu in het demobestand. Verwijderen demonstratiebestanden mag niet vanuit het "
                   "demonstratiebestand worden uitgevoerd.",
                   "Waarschuwing");  // a refusal
        return;
    }
    Value cVraag = Session::nee;
    for (;;) {
        if (!readAnswer(app, 10, "Demonstratiebestanden verwijderen? ", cVraag)) return;
        if (answerOf(cVraag) == Session::nee) return;
        // Follows his J.
        if (!ANTWOORDJANEE(app, Comes::everyTime, "U wilt de demonstratiebestanden verwijderen", 2)) return;
        if (ANTWOORDJANEE(app, Comes::lastChance, "Zeker weten", 2)) break;  // cannot be undone
    }
    RunLines lines(app);
    lines.banner("*** Bezig met verwijderen van demonstratiebestanden ***", 23);

    const std::string notRemoved = "De demonstratiebestanden zijn niet verwijderd.";
    SettingsLock lock(app);
    if (!lock) {
        lines.end();
        tellSettingsLockedElsewhere(app, notRemoved);
        return;
    }
    const std::string demo = app.folders.showFolder(kDemoLetter);
    HeldTables held(app);
    for (int n = 1; n <= kTestedTables; ++n) {
        const Status refused = held.hold(demo + schemaFileName(n), n);
        if (refused.ok()) continue;
        held.release();
        lock.release();
        lines.end();
        // A demo show that is not there has nothing to remove.
        if (refused.code() != TableErrc::notFound) tellDemoTableRefused(app, refused, notRemoved);
        return;
    }
    FILEDELETE(demo + "*.i");
    FILEDELETE(demo + "*.d??");
    DIRREMOVE(demo);
}

}  // namespace zandor
