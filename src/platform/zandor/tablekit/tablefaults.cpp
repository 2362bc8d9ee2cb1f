#include "platform/zandor/tablekit/tablefaults.hpp"

#include <algorithm>

#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

namespace {

const std::string kReindexAdvice =
    "Herindexeer de bestanden (Beheer en instellingen, Herindexeren/reorganiseren); helpt dat niet, zet dan de "
    "laatste backup van de show terug.";

// A header that counts too few records: a rebuild of the indexes, or a backup put back, would
// drop the records past the count, so neither is advised.
const std::string kCountAdvice =
    "Het schrijven van een ander programma is afgebroken: de records na de telling staan in het bestand, maar "
    "de kop telt ze niet. Herindexeer niet en zet geen backup terug, want dan vallen die records weg; laat "
    "eerst de telling in de kop herstellen (Beheer en instellingen, Overig, Hulpprogramma's, Telling in de kop "
    "herstellen).";

// What to do about a failure of a table's file.
const std::string& adviceFor(const Status& failure) {
    return failure.code() == TableErrc::countBehind ? kCountAdvice : kReindexAdvice;
}

std::string describe(const FieldDef& f) {
    return Upper(f.name) + " " + f.type + std::to_string(f.length) + (f.decimals ? "." + std::to_string(f.decimals) : "");
}

// The schema writes field names in lower case; the table holds them in capitals.
bool sameField(const FieldDef& a, const FieldDef& b) {
    return Upper(a.name) == Upper(b.name) && a.type == b.type && a.length == b.length && a.decimals == b.decimals;
}

}  // namespace

Status checkShowTableStructure(const WorkArea& area, int n) {
    const SchemaTable* table = showTable(n);
    if (table == nullptr || !area.used()) return {};
    const auto& found = area.structure();
    const auto& expected = table->fields;
    for (std::size_t i = 0; i < std::max(found.size(), expected.size()); ++i) {
        if (i < found.size() && i < expected.size() && sameField(found[i], expected[i])) continue;
        const std::string where =
            i >= expected.size() ? "veld " + std::to_string(i + 1) + " (" + describe(found[i]) + ") is er te veel"
            : i >= found.size()  ? "veld " + describe(expected[i]) + " ontbreekt"
                                 : "veld " + std::to_string(i + 1) + " is " + describe(found[i]) + " in plaats van " +
                                      describe(expected[i]);
        return Status(TableErrc::badStructure, "andere opbouw dan verwacht: " + area.fileName() + ", " + where);
    }
    return {};
}

void reportShowTableFailure(App& app, int n, const Status& failure) {
    if (failure.ok()) return;
    const SchemaTable* table = showTable(n);
    const std::string name = table ? table->caption : "tabel " + std::to_string(n);
    const std::string& lf = Session::cLineFeed;
    switch (failure.code()) {
        case TableErrc::noSuchOrder:
            reportProgramFault(app, failure.message());
            return;
        case TableErrc::inUse:
        case TableErrc::locked:
            MELDINGINGEBRUIK(app, name);
            return;
        case TableErrc::badStructure:
            reportFault(app, "Het bestand " + name + " is niet het bestand dat het programma verwacht en wordt niet "
                             "geopend." + lf + failure.message() + lf +
                             "Zet het bestand terug uit de laatste backup van de show.");
            return;
        case TableErrc::damaged:
        case TableErrc::countBehind:
            reportFault(app, "Het bestand " + name + " is beschadigd." + lf + failure.message() + lf + adviceFor(failure));
            return;
        case TableErrc::diskFull:
            // A run left half done that the full disk does not let be put back yet, or the
            // open's own writes: the files the system named go to the error log only.
            logError(app, failure.message());
            reportFault(app, "Het bestand " + name + " kan nu niet worden geopend: de schijf van de show is vol." + lf +
                                 "Maak ruimte vrij op die schijf en probeer het opnieuw; wat een afgebroken bewerking "
                                 "nog had gewijzigd, wordt dan teruggedraaid.");
            return;
        case TableErrc::readOnly:
            // Nothing is damaged: the folder only refuses writes.
            reportFault(app, "Het bestand " + name + " kan niet worden geopend." + lf + failure.message() + lf +
                             "De map van de show is alleen te lezen: een schrijfbeveiligde stick, of een netwerkmap "
                             "waarop u geen schrijfrechten heeft. Geef de map schrijfrechten en probeer het opnieuw.");
            return;
        default:
            reportFault(app, "Het bestand " + name + " kan niet worden geopend." + lf + failure.message() + lf +
                             "Controleer of het bestand bestaat en of u het mag lezen en schrijven; zet anders de "
                             "laatste backup van de show terug.");
            return;
    }
}

void reportNotStored(App& app, const WorkArea& area, const std::string& what, const Status& cause) {
    const std::string& lf = Session::cLineFeed;
    if (cause.code() == TableErrc::diskFull) {
        // In the user's words: a run says what it needs itself (ShowRun); the files the
        // system named go to the error log only.
        const std::string table = area.used() ? tableCaption(area.number()) : "de tabel";
        if (cause.message().starts_with(kFullShowDisk)) {
            reportFault(app, what + " is niet opgeslagen." + lf + cause.message());
            return;
        }
        logError(app, cause.message());
        reportFault(app, what + " is niet opgeslagen in " + table + ": de schijf van de show is vol." + lf +
                             "Maak ruimte vrij op die schijf en probeer het opnieuw.");
        return;
    }
    // A refused order is the program's fault, not the file's: the table by its name alone.
    const bool orderRefused = cause.code() == TableErrc::noSuchOrder;
    const std::string table = !area.used()   ? std::string("de tabel")
                              : orderRefused ? tableCaption(area.number())
                                             : tableCaption(area.number()) + " (" + area.fileName() + ")";
    std::string text = what + " is niet opgeslagen in het bestand " + table + "." + lf;
    if (orderRefused) text += programFaultText(cause.message());
    else if (!cause.ok()) text += cause.message();
    if (cause.code() == TableErrc::countBehind) text += lf + kCountAdvice;
    reportFault(app, text);
}

const std::string& countRepairAdvice() { return kCountAdvice; }

std::string causeText(const Status& cause) {
    if (cause.code() != TableErrc::countBehind) return cause.message();
    return cause.message() + Session::cLineFeed + kCountAdvice;
}

void reportKeyNotChecked(App& app, const WorkArea& area, const std::string& code, const Status& cause) {
    const std::string& lf = Session::cLineFeed;
    const std::string table =
        area.used() ? tableCaption(area.number()) + " (" + area.fileName() + ")" : "de tabel";
    std::string text = "Er is niets opgeslagen: er kon niet worden nagegaan of " + code + " al in gebruik is in het "
                       "bestand " + table + "." + lf;
    switch (cause.code()) {
        case TableErrc::noSuchOrder: text += programFaultText(cause.message()); break;
        case TableErrc::damaged:
        case TableErrc::countBehind: text += cause.message() + lf + adviceFor(cause); break;
        default:
            text += cause.message() + lf +
                    "Probeer het opnieuw; lukt het dan nog niet, herindexeer de bestanden (Beheer en instellingen, "
                    "Herindexeren/reorganiseren).";
            break;
    }
    reportFault(app, text);
}

void tellStampNotWritten(App& app, const std::string& stored, const Status& failure) {
    const std::string& lf = Session::cLineFeed;
    logError(app, failure.message());
    std::string why;
    if (failure.cause() == TableErrc::diskFull) why = ": de schijf van de show is vol";
    else if (failure.cause() == TableErrc::readOnly) why = ": de map van de show is alleen lezen (schrijfbeveiligd)";
    std::string text = stored + lf + "Niet geschreven is alleen het teken voor de andere werkstations dat de tabel is gewijzigd" +
                       why + "." + lf +
                       "Een werkstation dat de tabel nu open heeft, toont mogelijk nog wat het eerder las: verlaat daar het "
                       "scherm en open het opnieuw. Voer de bewerking niet nog eens uit.";
    if (failure.cause() == TableErrc::diskFull) {
        const auto free = DISKFREE(app.folders.cMapDataShow);
        text += lf + "Maak ruimte vrij op die schijf (ten minste 1 MB" + (free ? ", vrij is " + megabytes(*free) : std::string()) +
                ") voordat u verder werkt.";
    }
    reportFault(app, text);
}

void reportReadFailure(App& app, const Status& failure) {
    if (failure.ok()) return;
    if (failure.code() == TableErrc::noSuchOrder) return reportProgramFault(app, failure.message());
    const std::string& lf = Session::cLineFeed;
    reportFault(app, "Het bestand kan niet verder worden gelezen." + lf + failure.message() + lf + adviceFor(failure));
}

bool useShowTable(App& app, int n, bool exclusive, int waitSeconds, int indexCount, const std::string& alias) {
    const Status opened = openShowTable(app, n, exclusive, waitSeconds, indexCount, alias);
    reportShowTableFailure(app, n, opened);
    return opened.ok();
}

}  // namespace zandor
