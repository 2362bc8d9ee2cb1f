// "Mailadressen voor aankondiging per mail": the e-mail addresses of the members whose item is
// selected for the next collection and complete enough to be collected, in the order of the
// fee records' names, one after the other, each followed by "; ", to be pasted into the BCC
// field of a mail program. A4 landscape. Nothing is changed.
#include "finance/debits/debitscreens.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/documents_run.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/debitrules.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/validators.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The question; true when the user asked for the document and confirmed it.
bool askMailList(App& app) {
    InputScreen screen(app, "Export E-mail", "Incasso");
    screen.prompt(9, 5, "Mailbestand aanmaken voor aankondiging incasso (j/n)", 60);
    screen.explain(5, {{16, "Export van E-mailadressen voor Outlook etc."},
                       {17, "De inhoud van het bestand kunt u kopiëren en plakken in uw"_cp},
                       {18, "mailprogramma in het veld \"BCC\"."}});
    screen.status(Session::cTekstZoek);
    Field& make = screen.field(9, 70, std::string(Session::ja), "!", oneOf("JN"));
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    return screen.form().run() && make.text() == "J";
}

// A selected item of a member with an address, who is told by mail when the item can be
// collected.
bool mailedSelection(const WorkArea& fin, const WorkArea& inz) {
    return debitStatusOf(fin.text("INCSTATUS")) == DebitStatus::Selected && !Empty(inz.text("EMAIL"));
}

}  // namespace

void grbacam(App& app) {
    if (!askMailList(app)) return;
    WorkArea& fin = app.db.area(kFinArea);
    WorkArea& inz = app.db.area(kInzArea);
    const bool lock = app.user.m_LockBestand == Session::ja;
    const auto done = [&] {
        if (lock) DBUNLOCKALL(app);
    };
    RtfRun run;
    run.cBestand = "INC E-mailadressen voor aankondiging incasso";
    if (!PREPAIRPRINTTOFILE(app, run)) return;
    // Asked all: told by the lock, naming the table; the document goes with `run`.
    if (!holdForPrint(app, inz, 3)) return;
    const auto write = [&](std::string_view text) {
        if (run.RTFWRITE(text)) return true;
        FCLOSE(app, run);  // the document is dropped, and the user told
        return false;
    };
    const std::string page = pageSetupString({.landscape = true, .footnotes = false});
    if (!write(documentHeader(app.rtf, app.user.r, page))) return done();
    RunProgress progress(app);
    LeftOutDebitItems leftOut;
    Status st = fin.setOrder(kFinByName);
    for (st = st.ok() ? fin.goTop() : st; st.ok() && !fin.eof(); st = fin.skip(1)) {
        if (!inz.lastError().ok()) break;  // the member could not be read
        if (!mailedSelection(fin, inz)) continue;
        if (!INCBETAALREGELGOED(app)) {
            leftOut.add(fin, inz, debitItemFaults(app));
            continue;
        }
        progress.line([&] { return inz.text("NAAM"); });
        if (!write(RTFCONVERT(AllTrim(inz.text("EMAIL")) + "; "))) return done();
    }
    if (st.ok()) st = fin.lastError();
    if (st.ok()) st = inz.lastError();
    if (!st.ok()) {
        run.abandon();
        reportReadFailure(app, st);
        return done();
    }
    if (write(app.rtf.rtf_enddoc) && finishDocument(app, run))
        leftOut.tell(app, "Deze foute posten worden niet geïncasseerd; hun adressen ontbreken:"_cp);
    done();
}

}  // namespace zandor
