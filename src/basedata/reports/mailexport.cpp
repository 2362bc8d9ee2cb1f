// "Export E-mailadressen" (OHdm): the e-mail addresses of judges, clubs or staff, one after the
// other in a document to paste into the BCC field of a mail, or with code and name in a
// workbook.
#include <string>

#include "basedata/reports/basedatareports.hpp"
#include "basedata/reports/reportparts.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/documents/documents_run.hpp"
#include "platform/zandor/documents/exporttable.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

namespace {

struct MailChoice {
    std::string selection = "A";  // A all, S the print selection
    std::string target = "E";     // W document, E workbook

    // Only a record with an address is exported.
    bool takes(const WorkArea& a) const {
        if (selection == "S" && a.text("AFDRUK") != Session::ja) return false;
        return !AllTrim(a.text("EMAIL")).empty();
    }
};

bool readMailForm(App& app, int table, MailChoice& c) {
    InputScreen screen(app, "Export E-mail", tableCaption(table));
    constexpr int col = 70;
    constexpr int width = 60;
    screen.explain(5, {{4, "Export van E-mailadressen voor Outlook etc."},
                       {5, "Maximaal 95 mailadressen per mail versturen i.v.m. spamregels."},
                       {16, "Word: De inhoud van het bestand kunt u kopiëren en plakken in uw"_cp},
                       {17, "mailprogramma in het veld \"BCC\". Let op max. 95 regels."},
                       {19, "Excel: Na iedere 95 regels, 5 lege regels invoegen. Per blok de kolom"},
                       {20, "E-mail kopiëren en plakken in BCC en dan \"Namen controleren\"."_cp}});
    screen.prompt(10, 5, "(A)lles of (S)peciale afdrukselectie", width);
    screen.field(10, col, &c.selection, "!", oneOf("AS"));
    screen.prompt(12, 5, "Export naar (W)ord of (E)xcel", width);
    screen.field(12, col, &c.target, "!", oneOf("WE"));
    screen.status(Session::cTekstPagedown);
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    return screen.form().run();
}

// The addresses in code order, each followed by "; ", in one paragraph.
void mailDocument(App& app, WorkArea& area, const MailChoice& choice) {
    if (const Status s = area.setOrder(kCodeOrder); !s.ok()) return reportShowTableFailure(app, area.number(), s);
    RtfRun run;
    run.cBestand = basedatareports::outputTitle(area.number(), "e-mailadressen");
    if (!PREPAIRPRINTTOFILE(app, run)) return;
    if (!holdForPrint(app, area, 3)) return;  // asked all; the document goes with `run`
    RunLines lines(app);
    lines.banner("***  Bezig met export  ***");
    basedatareports::DocumentWalk walk;
    walk.work = "export e-mailadressen";
    walk.head = documentHeader(app.rtf, app.user.r, pageSetupString({.landscape = true, .footnotes = false}));
    walk.takes = [&choice](const WorkArea& a) { return choice.takes(a); };
    walk.progress = [](const WorkArea& a) { return JUSTLEFT(a.text(1)) + " " + a.text("NAAM"); };
    walk.record = [&run](const WorkArea& a) { return run.RTFWRITE(RTFCONVERT(AllTrim(a.text("EMAIL")) + "; ")); };
    walk.end = [&] { return run.RTFWRITE(app.rtf.rtf_enddoc); };
    basedatareports::walkDocument(app, run, area, walk);  // the walk tells its failures
}

// Code, whole name and address of each, in the table's order.
void mailWorkbook(App& app, WorkArea& area, const MailChoice& choice) {
    const int nameWidth = area.structure()[static_cast<std::size_t>(area.fieldPos("NAAM") - 1)].length;
    ExportRun run{basedatareports::outputTitle(area.number(), "e-mailadressen"), "***  Bezig met export  ***",
                  "export e-mailadressen"};
    run.column({"CODE", 'N', 5}, "Code", [](const WorkArea& a) { return Value(Val(a.text(1))); });
    run.column({"NAAM", 'C', nameWidth}, "Naam", [](const WorkArea& a) { return Value(a.text("NAAM")); });
    run.column({"EMAIL", 'C', 40}, "E-mail", [](const WorkArea& a) { return Value(a.text("EMAIL")); });
    run.takes = [&choice](const WorkArea& a) { return choice.takes(a); };
    run.hold = [&app, &area] { return holdForPrint(app, area, 3); };
    // The export tells its failures and the workbook it made.
    runExport(app, run, area, [](const WorkArea& a) { return JUSTLEFT(a.text(1)) + " " + a.text("NAAM"); });
}

}  // namespace

void OHdm(App& app, WorkArea& area) {
    MailChoice choice;
    if (!readMailForm(app, area.number(), choice)) return;
    if (choice.target == "W") mailDocument(app, area, choice);
    else mailWorkbook(app, area, choice);
    DBUNLOCKALL(app);
}

}  // namespace zandor
