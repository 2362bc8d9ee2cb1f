// The check run of an Animal Office delivery: its tests before anything is written, the
// report and the close.
#include "import/checkrun.hpp"

#include <filesystem>

#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/errorlog.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tempindex.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The files the check reads; all must be present, tables, and hold the fields it names.
const std::vector<Delivered>& checkedFiles() {
    // The order matters for the user: validation stops at the first file at fault, so an earlier
    // file here is told before a later one.
    static const std::vector<Delivered> files = {Delivered::inz, Delivered::cat, Delivered::ras, Delivered::kleur,
                                                 Delivered::klas, Delivered::subras, Delivered::subshow};
    return files;
}

// Every file the check asks for: the missing ones all named in one message.
bool checkPresence(App& app) {
    // Tests only that the files exist; whether they can be read and hold their fields is tested
    // afterwards by validateDelivered.
    const std::vector<std::string> missing = missingDeliveredFiles(app, [](const DeliveredFile& f) { return f.testedByCheck; });
    if (missing.empty()) return true;
    tellMissingFiles(app, missing, Situation::doing("Er ontbreken vereiste bestanden, controle wordt afgebroken"));
    return false;
}

// No other workstation works in the show: every table of it opened exclusively for a moment.
bool showIsFree(App& app) {
    for (int n = kFirstShowTable; n <= kLastShowTable; ++n) {
        // Opening exclusively fails while another station has the table open; after five seconds
        // of waiting that counts as in use. Each number in the range needs a schema entry, as its
        // alias is read without a test.
        const Status opened = app.db.use(n, DBFBESTAND(app, n), showTable(n)->alias, {.exclusive = true, .waitSeconds = 5});
        // Closed at once, whatever the result, so the test describes only that moment and holds no
        // table. It also leaves the work area free for the delivered file that is opened under the
        // same number later.
        app.db.closeQuietly(n);  // opened only to test it
        if (opened.ok()) continue;
        app.db.closeAllQuietly();  // nothing was written
        // Tables in use are an everyday clash and get a plain notice naming the file; any other
        // cause goes to the failure report for show tables.
        if (opened.code() == TableErrc::inUse || opened.code() == TableErrc::locked) {
            MEDEDELING(app, Comes::sometimes,
                       "Controleren wordt afgebroken omdat bestanden in gebruik zijn." + Session::cLineFeed +
                           "In gebruik: " + DBFBESTANDNAAM(app, true, true, n) + ".",
                       "Attentie");  // a clash
        } else {
            reportShowTableFailure(app, n, opened);
        }
        return false;
    }
    return true;
}

void explain(App& app) {
    Screen& s = app.con.screen();
    // Row 23 is blanked because step later names the file being checked there.
    s.say(23, 0, Space(80));
    s.setPos(23, 0);
    s.say(2, 3, "Lees eerst de handleiding!");
    s.say(3, 3, "Heeft u de \"Eenmalige zaken bij import uit Animal Office\" al gedaan?!");
    s.say(5, 3, "Van deze de controle wordt een verslag gemaakt van de onherstelbare fouten");
    s.say(6, 3, "(geen of dubbele inzenderscodes die u eerst in Animal Office moet");
    s.say(7, 3, "verbeteren) of herstelbare die u in Zandor kunt aanpassen. Bij deze");
    s.say(8, 3, "controles worden ook zaken zoals telefoonnummers automatisch aangepast");
    s.say(9, 3, "zodat het importeren vloeiend gaat.");
    s.say(11, 3, "Bij inschrijvingen met een lege of foute inzenderscode geblokkeerd.");
    s.say(12, 3, "Overige fouten kunt u in Animal Office of Zandor corrigeren.");
}

}  // namespace

bool DeliveryCheck::openReport() {
    report_.cBestand = "Controle importbestanden AO";
    // Without a prepared report file there is nothing to drop or close yet, so this returns
    // directly and not through failReport.
    if (!PREPAIRPRINTTOFILE(app_, report_)) return false;
    Screen& s = app_.con.screen();
    s.say(21, 0, Space(80));
    s.setPos(21, 0);
    const RtfPieces& p = app_.rtf;
    const RtfSettings& r = app_.user.r;
    const std::string page = pageSetupString({.footnotes = false});
    const std::string opening =
        paragraphFormat({.firstLineIndent = -1134, .leftIndent = 1134, .tabs = {rightTab(1134), leftTab(1134)}}) +
        paragraphOf(p, r.r_kop, "Verslag controle importbestanden Animal Office") +
        paragraphOf(p, r.r_TekstSmall, showNameWithYear(app_.show)) +
        paragraphOf(p, r.r_TekstSmall, " ") + heading("Inzendersbestand");
    // The opening is written only when the document header succeeded; either failure ends the run.
    if (write(documentHeader(p, r, page, true)) && write(opening)) return true;
    return failReport();
}

bool DeliveryCheck::write(std::string_view text) { return report_.RTFWRITE(text); }

std::string DeliveryCheck::line(std::string_view text) const {
    return paragraphOf(app_.rtf, app_.user.r.r_TekstSmall, text);
}

std::string DeliveryCheck::tabLine(std::string_view text) const {
    const RtfPieces& p = app_.rtf;
    // The tab code stays outside RTFCONVERT, which is given only the text, so it reaches the
    // report as a control code and not as converted data.
    return p.rtf_begin + RTFOPMAAK(app_.user.r.r_TekstSmall) + p.rtf_tab + RTFCONVERT(text) + p.rtf_eind;
}

std::string DeliveryCheck::heading(std::string_view text) const {
    const RtfPieces& p = app_.rtf;
    return p.rtf_regel + paragraphOf(p, app_.user.r.r_subkop, text) + p.rtf_regel;
}

WorkArea& DeliveryCheck::area(Delivered which) { return app_.db.area(deliveredFile(which).showTable); }

bool DeliveryCheck::open(Delivered which) {
    const int area = deliveredFile(which).showTable;
    // The number of the show table serves as work area, so the check and the code written for that
    // table address the delivered file alike.
    const Status opened = openDelivered(app_, which, area, true);
    if (opened.ok()) return true;
    return fail(deliveredFile(which).fileName, opened);
}

bool DeliveryCheck::order(Delivered which, int type) {
    WorkArea& a = area(which);
    std::string file;
    // One status runs through all steps: when clearing the old orders fails, the temporary index
    // isn't built, and the first cause is the one told.
    Status made = a.clearOrders();
    if (made.ok()) {
        const Result<OrderName> n = INDEXTIJDELIJK(app_, a, type, file);
        made = n.ok() ? a.setOrder(n.value()) : n.status();
    }
    if (made.ok()) return true;
    return fail(deliveredFile(which).fileName, made);
}

bool DeliveryCheck::fail(const std::string& what, const Status& cause) {
    // The tables are closed and the report and progress line ended before the message, so nothing
    // stays locked while the user reads it. The false result lets callers write "return
    // check.fail(...)".
    app_.db.closeAllQuietly();  // the failure is told below
    report_.abandon();
    lines_.end();
    tellFault(app_, cause, Situation::doing("Controleren van " + what + " is mislukt. Controleren wordt afgebroken"));
    return false;
}

bool DeliveryCheck::failReport() {
    app_.db.closeAllQuietly();  // the checks committed their corrections; the failure is told below
    lines_.end();
    // FCLOSE deals with the broken report here, where fail abandons a report that was still being
    // written without trouble.
    FCLOSE(app_, report_);  // a failed write: the report is dropped, and the user told
    MEDEDELING(app_, Comes::sometimes,
               "Controleren van importbestanden is mislukt. Controleren wordt afgebroken.");  // a fault
    return false;
}

void DeliveryCheck::succeed(std::string_view searchPath) {
    app_.db.closeAllQuietly();  // the checks committed their corrections
    // The closing code completes the RTF document, so it must be the last write. When it fails,
    // the run still ends as a failed one, although all checks were done.
    if (!write(app_.rtf.rtf_enddoc)) {
        failReport();
        return;
    }
    lines_.end();
    // No success message and no viewer without a finished file; the corrections in the delivered
    // files stay.
    if (!FCLOSE(app_, report_)) return;  // not made: told
    closeRun(app_);  // the box after it tells what the run did
    MEDEDELING(app_, Comes::everyTime, "Controleren van importbestanden is gelukt.");  // ends the check he started
    showFinishedFile(app_, report_.path(), searchPath);
}

void DeliveryCheck::count(int row, const std::string& label, int n) {
    // The number is formatted in 12 positions and trimmed, so it follows the label directly. A
    // rising count covers its old digits, 9 giving way to 10, so the row needs no blanking.
    app_.con.screen().say(row, 3, label + AllTrim(ESTR(n, 12, 0)));
    progress_.show();
}

void checkDelivery(App& app, std::string_view searchPath) {
    BEELDSCHERM(app, "Controleren", "Animal Office");
    // The three gates run from cheap to strict: files present, files readable with their fields,
    // show not in use. They come before the first write, which is why the message below can say
    // that nothing was changed.
    if (!checkPresence(app)) return;
    const Status valid = validateDelivered(app, checkedFiles());
    if (!valid.ok()) {
        tellFault(app, valid.withOutcome("Controleren wordt afgebroken; er is niets gewijzigd."), Situation::doing({}),
                  "Attentie");
        return;
    }
    if (!showIsFree(app)) return;
    explain(app);
    // Made only after the gates, so an early return has no report or progress lines to end.
    DeliveryCheck check(app);
    if (!check.openReport()) return;
    // The entries are checked only when the exhibitors section reached its end. A false result
    // means the message was already shown and the report dropped, so succeed must not follow.
    if (!checkExhibitors(check) || !checkEntries(check)) return;
    check.succeed(searchPath);
}

void IMPortAOb(App& app) { checkDelivery(app, environmentPath()); }

}  // namespace zandor
