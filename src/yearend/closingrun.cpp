// The run of the full closing: every table of the show held, the sales, entries, fees,
// awarded prizes, mutations and daybooks emptied, the exhibitors carried into the new year,
// deleted records dropped, the books closed, the new year set and the indexes rebuilt. A
// snapshot of the show is taken before the first change and put back when the run stops.

#include "finance/ledger/ledger.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"
#include "yearend/yearend.hpp"
#include "yearend/yearendtables.hpp"

namespace zandor {

namespace {

// Tells why table n could not be had or read; nothing has changed yet.
void tellClosingTableRefused(App& app, int n, const Status& why) {
    if (why.code() == TableErrc::inUse || why.code() == TableErrc::locked) {
        MELDINGINGEBRUIK(app, DBFBESTANDNAAM(app, true, true, n));
        return;
    }
    tellFault(app, why, Situation::doing("De jaarafsluiting is niet uitgevoerd: " + DBFBESTANDNAAM(app, true, true, n) +
                         " kan niet worden geopend."));
}

// One exhibitor carried into the new year.
Status closeExhibitorYear(App& app, WorkArea& inz, const ClosingOptions& o) {
    ExhibitorHistory now;
    for (int y = 0; y < 6; ++y) now.years[y] = inz.text("JAAR" + std::to_string(y));
    now.entries = static_cast<int>(inz.number("AANTAL"));
    now.selectvp = inz.text("SELECTVP");
    const ExhibitorHistory next = historyOfNewYear(now);
    Status s = clearExhibitorForNextShow(app, inz, o.voucher);
    auto put = [&](std::string_view field, std::string_view value) {
        if (s.ok()) s = inz.putText(field, value);
    };
    put("SELECTVP", next.selectvp);
    for (int y = 0; y < 6; ++y) put("JAAR" + std::to_string(y), next.years[y]);
    if (o.removeCarriers) put("RELACD", "");
    if (o.privacyToNo) put("AVG_TT", Session::nee);
    if (o.emptyNotes) put("AANTEK", "");
    if (s.ok()) s = inz.putNumber("AANTAL", next.entries);
    return s;
}

Status closeExhibitors(App& app, const ClosingOptions& o, ReportWindow& report) {
    WorkArea& inz = app.db.area(kInzArea);
    if (Status s = inz.pack(); !s.ok()) return s;
    report.line("Verwijderde inzenders verwijderd");
    if (Status s = updateEveryExhibitor(app, report, [&](WorkArea& one) { return closeExhibitorYear(app, one, o); });
        !s.ok())
        return s;
    report.replaceLast("Inzendersbestand is bijgewerkt");
    report.line("- Inzendhistorie is aangepast");
    report.line("- Ingeschreven aantallen verwijderd");
    report.line(o.voucher == 'N'   ? "- Catalogusbon op nee gezet"
                : o.voucher == 'J' ? "- Catalogusbon op ja gezet"
                                   : "- Catalogusbon is niet gewijzigd");
    report.line("- DoorLoopkaart is verwijderd");
    if (o.removeCarriers) report.line("- Vervoerders zijn verwijderd");
    if (o.emptyNotes) report.line("- Aantekeningen zijn verwijderd");
    if (Status s = inz.pack(); !s.ok()) return s;
    report.line("- Verwijderde inzenders verwijderd");
    return {};
}

// Every change of the show's folder, from the emptying of the sales to the rebuilt indexes.
Status changeClosingShow(App& app, const ClosingOptions& o, ReportWindow& report) {
    Status s = emptyShowTable(app, kVrkArea);
    if (!s.ok()) return s;
    report.line("Verkoopinformatie is verwijderd");
    if (s = emptyShowTable(app, kCatArea); !s.ok()) return s;
    report.line("Inschrijvingen zijn verwijderd");
    if (s = restartEntryNumbering(app); !s.ok()) return s;
    if (s = emptyShowTable(app, kFinArea); !s.ok()) return s;
    report.line("Inschrijfgelden verwijderd");
    if (s = clearFeeColumnAmounts(app); !s.ok())
        return s;
    report.line("Historie inboeken inschrijfgeld");
    report.line("   verwijderd");
    if (s = closeExhibitors(app, o, report); !s.ok()) return s;

    if (s = packCodeTables(app, report, "   verwijderd"); !s.ok()) return s;
    if (s = emptyShowTable(app, kEpiArea); !s.ok()) return s;
    report.line("- Invoerbestand ereprijzen is");
    report.line("  leeggemaakt");
    if (s = emptyShowTable(app, kMutArea); !s.ok()) return s;
    report.line("- Grootboek leeggemaakt");
    for (int d = 0; d < ledger::kDaybooks; ++d)
        if (s = emptyShowTable(app, ledger::daybookTable(d)); !s.ok()) return s;
    s = closeBooks(app, app.db.area(kRekArea), app.db.area(kMutArea), o, [&](const std::string& line) { report.line(line); });
    if (!s.ok()) return s;

    app.show.mm_cShowJaar = o.newYear;
    app.show.mm_KooiNummerToegekend = Session::nee;
    app.show.cKooiNummerVolgende = "1    ";
    if (s = commitWrites(app); !s.ok()) return s;
    if (s = storeSettingsOfTheRun(app); !s.ok()) return s;
    return herindexeren(app, kAllShowTables);
}

void warnOldAnimalGroups(App& app) {
    if (Upper(GROEP(app, "05", 3)).starts_with("SIERDUIVEN")) return;
    const std::string& lf = Session::cLineFeed;
    MEDEDELING(app, Comes::sometimes,
               "Deze show heeft mogelijk nog de oude instellingen met 9 diergroepen." + lf +
                   "Check dit bij showgebonden instellingen / diergroepen." + lf +
                   "En als dat zo is, reset de instellingen onder Beheer en instellingen / overig",
               "Waarschuwing");  // a warning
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

YearEndResult SYSdccSub(App& app, const ClosingOptions& options) {
    const std::string& lf = Session::cLineFeed;
    if (!administratorGate(app, Gate::Short)) return YearEndResult::done;
    RunLines lines(app);
    showRunTitle(lines, "*** Bezig met jaarafsluiting ***");
    ReportWindow report(app);
    SettingsLock lock(app);
    if (!lock) {
        report.close();
        MEDEDELING(app, Comes::sometimes, kSettingsLockedElsewhere + lf + "Er is niets gewijzigd.",
                   "Attentie");  // a clash
        return YearEndResult::unchanged;
    }
    DBCLOSEALL(app);
    YearEndTables tables(app, [&app](int n, const Status& why) { tellClosingTableRefused(app, n, why); });
    tables.releaseBeforeTelling(lock);
    if (!tables.open() || tables.refuseOpenBookings()) return YearEndResult::unchanged;
    // Told once the run is done and nothing is held any more. An index that cannot find 0800
    // for sure (damaged) says nothing of the account: the closing of the books meets that
    // damage where it makes 0800, and the run stops there.
    const Result<bool> capitalAccount = app.db.area(kRekArea).trySeek("0800");
    const bool noCapitalAccount = capitalAccount.ok() && !capitalAccount.value();
    tables.closeBeforeTellingFailure(report);
    if (!tables.takeSnapshot("De jaarafsluiting")) return YearEndResult::unchanged;

    // The list of shows lies outside the show's folder: written last, while the snapshot can
    // still put the show back, and written back when it does.
    std::string listedYear;
    const YearEndResult result = tables.finish(
        changeClosingShow(app, options, report),
        [&] { return writeShowYear(app, options.newYear, &listedYear, MissingShowRow::refused); },
        [&] {
            if (!writeShowYear(app, listedYear).ok())
                logError(app, "Jaarafsluiting: het jaartal in de lijst met shows is niet teruggezet.");
        });
    if (result != YearEndResult::done) return result;
    report.line("Jaartal aangepast - " + options.newYear);
    lock.release();
    if (noCapitalAccount)
        MEDEDELING(app, Comes::sometimes,
                   "Grootboekrekening \"0800 Vermogen\" niet aangetroffen in de financiële administratie."_cp,
                   "Attentie");  // a warning
    warnOldAnimalGroups(app);
    tellYearEndDone(app, report);
    return YearEndResult::done;
}

}  // namespace zandor
