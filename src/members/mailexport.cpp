// "Export E-mailadressen" (VPdg): the e-mail addresses of the persons chosen, one after the other
// in a document to copy into the BCC field of a mail, or with code and name in a workbook.
#include <string>

#include "members/memberlists.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/documents/documents_run.hpp"
#include "platform/zandor/documents/exporttable.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

namespace {

struct MailAnswers {
    MemberSelection selection;
    std::string entries = "A";  // A all, Z without entries in this show, M with entries
    std::string output = "E";   // W document, E workbook

    // Whether the person INZ stands on is exported: one with an e-mail address only.
    bool takes(const WorkArea& inz) const {
        if (AllTrim(inz.text("EMAIL")).empty() || !selection.takes(inz)) return false;
        const double entered = inz.number("AANTAL");
        if (entries == "Z") return entered <= 0;
        if (entries == "M") return entered >= 1;
        return true;
    }
};

bool readMailForm(App& app, MailAnswers& a) {
    InputScreen screen(app, "Export E-mail", "Inzenders");
    constexpr int col = 70;
    constexpr int width = 60;
    screen.explain(5, {{3, "Maximaal 95 mailadressen per mail versturen i.v.m. spamregels."},
                       {4, "E-mail kopiëren en plakken in BCC (!) en dan \"Namen controleren\"."_cp}},
                   4);
    screen.explain(5, {{16, "Word: De inhoud van het bestand kunt u kopiëren en plakken in uw"_cp},
                       {17, "mailprogramma in het veld \"BCC\"."},
                       {19, "Excel: Na iedere 95 regels, 5 lege regels invoegen. Per blok van "},
                       {20, "max. 90 regels de kolom E-mail kopiëren en plakken in BCC."_cp},
                       {21, "De mail versturen en paar tellen wachten met de volgende 90 regels."}});
    screen.prompt(7, 5, "(A)lles, alleen (I)nzenders of (S)peciale afdrukselectie of");
    screen.prompt(8, 5, "selectie voor (V)raagprogramma", width);
    screen.field(8, col, &a.selection.letter, "!", oneOf("ASIV"));
    screen.prompt(9, 5, "(A)lles of degenen (Z)onder inschrijvingen of");
    screen.prompt(10, 5, "Alleen of degenen (M)et inschrijvingen", width);
    screen.field(10, col, &a.entries, "!", oneOf("AZM"));
    screen.prompt(11, 5, "Export naar (W)ord of (E)xcel", width);
    screen.field(11, col, &a.output, "!", oneOf("WE"));
    addClubChoice(screen, a.selection, 12, col, width);
    addClubCode(app, screen, a.selection, 13, col, width);
    screen.status(Session::cTekstZoek);
    return readListForm(app, screen, a.selection);
}

// The addresses in code order, each followed by "; ", in one paragraph.
void mailDocument(App& app, const MailAnswers& answers) {
    WorkArea& inz = app.db.area(kInzArea);
    RtfRun run;
    run.cBestand = "VP export E-mail";
    if (!PREPAIRPRINTTOFILE(app, run)) return;
    if (!holdForPrint(app, inz, 3)) return;  // asked all; the document goes with `run`
    const PageSetup page{.landscape = true, .footnotes = false};
    bool written = run.RTFWRITE(documentHeader(app.rtf, app.user.r, pageSetupString(page)));
    Status read = inz.setOrder(kInzByCode);
    RunProgress progress(app);
    for (read = read.ok() ? inz.goTop() : read; written && read.ok() && !inz.eof(); read = inz.skip(1)) {
        if (!answers.takes(inz)) continue;
        progress.line([&inz] { return inz.text("NAAM"); });
        written = run.RTFWRITE(RTFCONVERT(AllTrim(inz.text("EMAIL")) + "; "));
    }
    if (written && read.ok()) written = run.RTFWRITE(app.rtf.rtf_enddoc);
    if (!read.ok()) {
        reportReadFailure(app, read);
        run.abandon();
    } else if (written) {
        finishDocument(app, run);
    } else {
        FCLOSE(app, run);  // tells that the document was not made
    }
}

// Code, name and address of each person in name order.
void mailWorkbook(App& app, const MailAnswers& answers) {
    WorkArea& inz = app.db.area(kInzArea);
    ExportRun run{"VP export E-mail", "***  Bezig met export mailadressen van inzenders  ***", "export e-mail"};
    run.column({"CODE", 'N', 5}, "Code", [](const WorkArea& a) { return Value(Val(a.text("INZCD"))); });
    run.column({"NAAM", 'C', 30}, "Naam", [](const WorkArea& a) { return Value(a.text("NAAM")); });
    run.column({"EMAIL", 'C', 40}, "E-mail", [](const WorkArea& a) { return Value(a.text("EMAIL")); });
    run.takes = [&answers](const WorkArea& a) { return answers.takes(a); };
    run.hold = [&app, &inz] { return holdForPrint(app, inz, 3); };
    if (const Status s = inz.setOrder(kInzByName); !s.ok()) return reportReadFailure(app, s);
    runExport(app, run, inz, [](const WorkArea& a) { return a.text("NAAM"); });  // tells its own failures
    inz.useOrder(kInzByCode);
}

}  // namespace

void VPdg(App& app) {
    MailAnswers answers;
    answers.selection.entriesCount = true;
    if (!readMailForm(app, answers)) return;
    if (answers.output == "W") mailDocument(app, answers);
    else mailWorkbook(app, answers);
    DBUNLOCKALL(app);
}

}  // namespace zandor
