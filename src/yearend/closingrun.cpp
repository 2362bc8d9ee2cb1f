// The run of the full closing: every table of the show held, the sales, entries, fees,
// awarded prizes, mutations and daybooks emptied, the exhibitors carried into the new year,
// deleted records dropped, the books closed, the new year set and the indexes rebuilt. A
// snapshot of the show is taken before the first change and put back when the run stops.
#include <algorithm>

#include "codefiles/codefiles.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/showsnapshot.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"
#include "yearend/yearend.hpp"

namespace zandor {

namespace {

constexpr int kClosingFirstDaybook = 18;
constexpr int kClosingLastDaybook = 27;
constexpr int kClosingLastTable = 31;
constexpr int kClosingShowListArea = 90;

// The report window at the right of the screen: "Informatie:" and the lines below it,
// scrolling when full.
class ClosingReport {
public:
    explicit ClosingReport(App& app) : app_(app) {
        sayInColour(app, 7, 23, 0, CENTREER("*** Bezig met jaarafsluiting ***"));
        KLEUR(app, 1);
        handle_ = app.con.screen().wopen(3, 42, 20, 79, true);
        app.con.screen().say(0, 0, "Informatie:");
    }
    ~ClosingReport() { close(); }
    ClosingReport(const ClosingReport&) = delete;
    ClosingReport& operator=(const ClosingReport&) = delete;

    void add(const std::string& line) {
        lines_.push_back(line);
        paint();
    }
    // The last line replaced (a progress figure or its final text).
    void replaceLast(const std::string& line) {
        if (lines_.empty()) lines_.emplace_back();
        lines_.back() = line;
        paint();
    }
    void close() {
        if (handle_ != 0) (void)app_.con.screen().wclose(handle_);
        handle_ = 0;
    }

private:
    static constexpr std::size_t kRows = 17;  // below "Informatie:"
    static constexpr int kWidth = 38;

    void paint() {
        if (handle_ == 0) return;
        Screen& screen = app_.con.screen();
        const std::size_t first = lines_.size() > kRows ? lines_.size() - kRows : 0;
        for (std::size_t i = 0; i < kRows; ++i) {
            const std::size_t n = first + i;
            screen.say(static_cast<int>(i) + 1, 0, PADRIGHT(n < lines_.size() ? lines_[n] : std::string(), kWidth));
        }
    }

    App& app_;
    int handle_ = 0;
    std::vector<std::string> lines_;
};

// Tells why table n could not be had; nothing has changed yet.
void tellClosingTableRefused(App& app, int n, const Status& why) {
    DBCLOSEALL(app);
    if (why.code() == TableErrc::inUse || why.code() == TableErrc::locked) {
        MELDINGINGEBRUIK(app, DBFBESTANDNAAM(app, true, true, n));
        return;
    }
    reportFault(app, "De jaarafsluiting is niet uitgevoerd: " + DBFBESTANDNAAM(app, true, true, n) +
                         " kan niet worden geopend." + Session::cLineFeed + why.message());
}

// The live lines of a daybook (deleted ones do not count).
Result<std::uint32_t> liveDaybookLines(App& app, WorkArea& daybook) {
    ShowDeleted all(app.db);
    std::uint32_t live = 0;
    for (std::uint32_t r = 1; r <= daybook.lastRec(); ++r) {
        if (Status s = daybook.goTo(r); !s.ok()) return s;
        if (!daybook.deleted()) ++live;
    }
    return live;
}

// Every table of the show exclusively in its own work area, without index files but REK in
// account-number order. False after telling the user; nothing changed.
bool takeClosingTables(App& app) {
    for (int n = 1; n <= kClosingLastTable; ++n) {
        const bool daybook = n >= kClosingFirstDaybook && n <= kClosingLastDaybook;
        const std::string alias = daybook ? "DAGBOEK" + std::to_string(n - kClosingFirstDaybook) : std::string();
        const Status opened = openShowTable(app, n, true, 5, n == kRekArea ? 1 : 0, alias);
        if (!opened.ok()) {
            tellClosingTableRefused(app, n, opened);
            return false;
        }
        if (!daybook) continue;
        const Result<std::uint32_t> live = liveDaybookLines(app, app.db.area(n));
        if (!live.ok()) {
            tellClosingTableRefused(app, n, live.status());
            return false;
        }
        if (live.value() > 0) {
            DBCLOSEALL(app);
            MEDEDELING(app,
                       "In de financiële administratie zijn onverwerkte boekingen aangetroffen. Deze eerst verwerken!"_cp,
                       "Attentie");
            return false;
        }
    }
    return true;
}

Status zapClosingTable(App& app, int n) { return app.db.area(n).zap(); }
Status packClosingTable(App& app, int n) { return app.db.area(n).pack(); }

// Every record of table n, deleted ones too, through `change`; then committed.
Status changeEveryRecord(App& app, int n, const std::function<Status(WorkArea&)>& change) {
    WorkArea& area = app.db.area(n);
    ShowDeleted all(app.db);
    for (std::uint32_t r = 1; r <= area.lastRec(); ++r) {
        Status s = area.goTo(r);
        if (s.ok()) s = change(area);
        if (!s.ok()) return s;
    }
    return area.commit();
}

// CATCODE: at least two records, the first two "!!!".
Status resetEntryNumbering(App& app) {
    WorkArea& catcode = app.db.area(kCatCodeArea);
    const std::string marks = "!!!";
    while (catcode.lastRec() < 2) {
        Status s = appendRecord(app, catcode, 5);
        if (s.ok()) s = catcode.putText("NUMMER", marks);
        if (!s.ok()) return s;
    }
    ShowDeleted all(app.db);
    for (std::uint32_t r : {1u, 2u}) {
        Status s = catcode.goTo(r);
        if (s.ok()) s = catcode.putText("NUMMER", marks);
        if (!s.ok()) return s;
    }
    return catcode.commit();
}

// One exhibitor carried into the new year.
Status closeExhibitorYear(WorkArea& inz, const ClosingOptions& o, const std::string& stamp) {
    ExhibitorHistory now;
    for (int y = 0; y < 6; ++y) now.years[y] = inz.text("JAAR" + std::to_string(y));
    now.entries = static_cast<int>(inz.number("AANTAL"));
    now.selectvp = inz.text("SELECTVP");
    const ExhibitorHistory next = historyOfNewYear(now);
    Status s;
    auto put = [&](std::string_view field, std::string_view value) {
        if (s.ok()) s = inz.putText(field, value);
    };
    put("SELECTVP", next.selectvp);
    for (int y = 0; y < 6; ++y) put("JAAR" + std::to_string(y), next.years[y]);
    if (o.removeCarriers) put("RELACD", "");
    if (o.voucher == 'N') put("CATBON", "0");
    if (o.voucher == 'J') put("CATBON", "1");
    if (o.privacyToNo) put("AVG_TT", Session::nee);
    if (o.emptyNotes) put("AANTEK", "");
    for (int g = 1; g <= 18 && s.ok(); ++g) s = inz.putNumber("INVOER" + std::to_string(g), 0);
    if (inz.text("INCMACHT") == "E") {
        put("INCMACHT", Session::nee);
        if (s.ok()) s = inz.putNumber("INCAANTAL", 0);
        put("MANDAAT", "");
        if (s.ok()) s = inz.putDate("INCDATUM", Date());
    }
    put("CHECK", stamp);
    if (s.ok()) s = inz.putNumber("AANTAL", next.entries);
    put("DOORLOOP", " 0");
    return s;
}

Status closeExhibitors(App& app, const ClosingOptions& o, ClosingReport& report) {
    WorkArea& inz = app.db.area(kInzArea);
    if (Status s = inz.pack(); !s.ok()) return s;
    report.add("Verwijderde inzenders verwijderd");
    const std::string progressText = "Bijwerken inzendersbestand........";
    report.add(progressText);
    const std::uint32_t count = inz.lastRec();
    const std::string stamp = STAMP(app);
    RunProgress progress(app);
    for (std::uint32_t r = 1; r <= count; ++r) {
        Status s = inz.goTo(r);
        if (s.ok()) s = closeExhibitorYear(inz, o, stamp);
        if (!s.ok()) return s;
        progress.show([&] {
            report.replaceLast(PADRIGHT(progressText, 34) + PADRIGHT(std::to_string(r * 100 / count), 3) + "%");
        });
    }
    if (Status s = inz.commit(); !s.ok()) return s;
    report.replaceLast("Inzendersbestand is bijgewerkt");
    report.add("- Inzendhistorie is aangepast");
    report.add("- Ingeschreven aantallen verwijderd");
    report.add(o.voucher == 'N'   ? "- Catalogusbon op nee gezet"
               : o.voucher == 'J' ? "- Catalogusbon op ja gezet"
                                  : "- Catalogusbon is niet gewijzigd");
    report.add("- DoorLoopkaart is verwijderd");
    if (o.removeCarriers) report.add("- Vervoerders zijn verwijderd");
    if (o.emptyNotes) report.add("- Aantekeningen zijn verwijderd");
    if (Status s = inz.pack(); !s.ok()) return s;
    report.add("- Verwijderde inzenders verwijderd");
    return {};
}

struct ClosingPack {
    int table;
    std::vector<const char*> lines;
};

// Every change of the show's folder, from the emptying of the sales to the rebuilt indexes.
Status changeClosingShow(App& app, const ClosingOptions& o, ClosingReport& report) {
    Status s = zapClosingTable(app, kVrkArea);
    if (!s.ok()) return s;
    report.add("Verkoopinformatie is verwijderd");
    if (s = zapClosingTable(app, kCatArea); !s.ok()) return s;
    report.add("Inschrijvingen zijn verwijderd");
    if (s = resetEntryNumbering(app); !s.ok()) return s;
    if (s = zapClosingTable(app, kFinArea); !s.ok()) return s;
    report.add("Inschrijfgelden verwijderd");
    if (s = changeEveryRecord(app, kKopArea, [](WorkArea& kop) { return kop.putMoney("BEDRAG", Money()); }); !s.ok())
        return s;
    report.add("Historie inboeken inschrijfgeld");
    report.add("   verwijderd");
    if (s = closeExhibitors(app, o, report); !s.ok()) return s;

    const ClosingPack packs[] = {
        {kSubshowArea, {"- Verwijderde subshows verwijderd"}},
        {kRasArea, {"- Verwijderde rassen verwijderd"}},
        {kVarieteitArea, {"- Verwijderde varieteiten verwijderd"}},
        {kKleurArea, {"- Verwijderde kleuren verwijderd"}},
        {kKlasArea, {"- Verwijderde klassen verwijderd"}},
        {kKeurmArea, {"- Verwijderde keurmeesters verwijderd"}},
        {kSpcArea, {"- Verwijderde verenigingen verwijderd"}},
        {kLandArea, {"- Verwijderde landen verwijderd"}},
        {kGroepArea, {"- Verwijderde groepen puntenkeuring", "  verwijderd"}},
        {kEpvArea, {"- Verwijderde ereprijzen basisbestand", "   verwijderd"}},
    };
    for (const ClosingPack& pack : packs) {
        if (s = packClosingTable(app, pack.table); !s.ok()) return s;
        for (const char* line : pack.lines) report.add(line);
    }
    if (s = zapClosingTable(app, kEpiArea); !s.ok()) return s;
    report.add("- Invoerbestand ereprijzen is");
    report.add("  leeggemaakt");
    if (s = zapClosingTable(app, kMutArea); !s.ok()) return s;
    report.add("- Grootboek leeggemaakt");
    for (int n = kClosingFirstDaybook; n <= kClosingLastDaybook; ++n)
        if (s = zapClosingTable(app, n); !s.ok()) return s;
    s = closeBooks(app, app.db.area(kRekArea), app.db.area(kMutArea), o, [&](const std::string& line) { report.add(line); });
    if (!s.ok()) return s;

    app.show.mm_cShowJaar = o.newYear;
    app.show.mm_KooiNummerToegekend = Session::nee;
    app.show.cKooiNummerVolgende = "1    ";
    if (s = commitWrites(app); !s.ok()) return s;
    if (!INSTELLINGENSHOWBEWAREN(app))
        return tableError(TableErrc::ioFailed, SHOWSETTINGSFILE(app.folders.cMapDataShow), "de showinstellingen");
    return herindexeren(app, kAllShowTables);
}

// The new year in the active show's record of the list of shows.
Status writeClosingYear(App& app, const std::string& year) {
    Database& db = app.db;
    KeepSelection keep(app);
    const std::string list = SYSTEMFILE(app, 3);
    Status s = db.use(kClosingShowListArea, list, "SHOWLIST", {.exclusive = true, .waitSeconds = 3});
    if (!s.ok()) return s;
    WorkArea& shows = db.area(kClosingShowListArea);
    const std::string letter = app.session.cActiveShowLetter;
    if (!shows.locate([&](const WorkArea& a) { return AllTrim(a.text("CODE")) == letter; }))
        s = tableError(TableErrc::notFound, list, "show " + letter);
    if (s.ok()) s = shows.putText("JAAR", year);
    if (s.ok()) s = shows.commit(true);
    const Status closed = db.closeArea(kClosingShowListArea);
    return s.ok() ? closed : s;
}

void warnOldAnimalGroups(App& app) {
    if (Upper(GROEP(app, "05", 3)).starts_with("SIERDUIVEN")) return;
    const std::string& lf = Session::cLineFeed;
    MEDEDELING(app,
               "Deze show heeft mogelijk nog de oude instellingen met 9 diergroepen." + lf +
                   "Check dit bij showgebonden instellingen / diergroepen." + lf +
                   "En als dat zo is, reset de instellingen onder Beheer en instellingen / overig",
               "Waarschuwing");
}

}  // namespace

ExhibitorHistory historyOfNewYear(const ExhibitorHistory& now) {
    ExhibitorHistory next = now;
    if (now.years[0] == Session::ja || now.entries > 0) {
        next.selectvp = Session::ja;
        next.years[0] = Session::ja;
    }
    for (int y = 5; y > 0; --y) next.years[y] = next.years[y - 1];
    next.years[0] = Session::nee;
    next.entries = 0;
    return next;
}

ClosingEnd SYSdccSub(App& app, const ClosingOptions& options) {
    const std::string& lf = Session::cLineFeed;
    if (!administratorGate(app, Gate::Short)) return ClosingEnd::done;
    ClosingReport report(app);
    SettingsLock lock(app);
    if (!lock) {
        report.close();
        MEDEDELING(app, kSettingsLockedElsewhere + lf + "Er is niets gewijzigd.", "Attentie");
        return ClosingEnd::unchanged;
    }
    DBCLOSEALL(app);
    if (!takeClosingTables(app)) return ClosingEnd::unchanged;
    if (!app.db.area(kRekArea).seek("0800")) {
        MEDEDELING(app,
                   "Grootboekrekening \"0800 Vermogen\" niet aangetroffen in de financiële administratie."_cp,
                   "Attentie");
    }
    ShowSnapshot snapshot(app);
    if (const Status taken = snapshot.take(); !taken.ok()) {
        DBCLOSEALL(app);
        report.close();
        reportFault(app, "De jaarafsluiting is niet uitgevoerd." + lf + taken.message());
        return ClosingEnd::unchanged;
    }

    const ShowSettings before = app.show;
    Status done = changeClosingShow(app, options, report);
    if (done.ok()) done = app.db.closeAll();
    // The list of shows lies outside the show's folder: written last, while the snapshot can
    // still put the show back, and written back when it does.
    bool yearListed = false;
    if (done.ok()) yearListed = (done = writeClosingYear(app, options.newYear)).ok();
    if (done.ok()) done = snapshot.keep();
    if (!done.ok()) {
        (void)app.db.closeAll();  // what is left: the snapshot puts every file back
        const Status back = snapshot.putBack();
        app.show = before;
        loadActiveShowSettings(app, app.folders.cMapDataShow);
        if (yearListed && !writeClosingYear(app, before.mm_cShowJaar).ok())
            logError(app, "Jaarafsluiting: het jaartal in de lijst met shows is niet teruggezet.");
        report.close();
        reportFault(app, "De jaarafsluiting is mislukt: " + done.message() + lf +
                             (back.ok() ? std::string("De show is teruggezet zoals hij was; er is niets gewijzigd.")
                                        : back.message()));
        return back.ok() ? ClosingEnd::unchanged : ClosingEnd::putBackLater;
    }
    report.add("Jaartal aangepast - " + options.newYear);
    lock.release();
    warnOldAnimalGroups(app);
    MEDEDELING(app, "Klaar! U kunt nu evt. nieuwe codebestanden inlezen. U gaat nu automatisch naar dat menu.", "TIP");
    report.close();
    OHupdate(app);
    return ClosingEnd::done;
}

}  // namespace zandor
