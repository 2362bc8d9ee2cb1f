// "Etiketten": address labels of the judges who judge entries of the chosen animal groups,
// on A4 sheets of seven rows, two or three across, in the order of their names or codes. The
// judges labelled are marked in their work flag.
#include "platform/docs/labelcode.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/judges/judgedocs.hpp"
#include "show/judges/judges.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

struct LabelChoice {
    GroupList groups;
    bool byCode = false;
    int across = 3;
    int marginMm = 4;
};

std::optional<LabelChoice> askLabels(App& app) {
    InputScreen screen(app, "Etiketten Word", "Keurmeesters");
    screen.explain(5, {{3, "Etikettenformaat: 105*42,4 of 70*42,4 (7 etiketten hoog, 2 of 3 breed)"}}, 4);
    screen.explain(5, {{7, "Overzicht van de volgende diergroepen (zie F1):"}, {12, "(Dit wordt ook als ondermarge gebruikt)"}});
    screen.prompt(9, 5, "In volgorde van (N)aam of (C)ode van de keurmeester", 60);
    screen.prompt(10, 5, "Aantal etiketten naast elkaar in Word (2 of 3)", 60);
    screen.prompt(11, 5, "Bovenmarge in millimeters (2-20)", 60);
    screen.status(Session::cTekstPagedown);
    Field& groups = animalGroupsField(app, screen, 8, 5);
    Field& order = screen.field(9, 68, std::string("N"), "!", oneOf("NC"));
    Field& across = screen.field(10, 68, std::string("3"), "9", oneOf("23"));
    Field& margin = screen.field(11, 68, std::string(" 4"), "@K 99", between(2, 20));
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    screen.paint();
    if (!screen.form().run()) return std::nullopt;
    return LabelChoice{GroupList::parse(CHARONLY("1234567890,", groups.text())), order.text() == "C",
                       static_cast<int>(Val(across.text())), static_cast<int>(Val(margin.text()))};
}

// The text of the label of the judge KEURM stands on; the country only of an address abroad.
std::string labelCell(const ShowSettings& show, const WorkArea& keurm, bool withCode) {
    std::string cell;
    if (withCode) cell += RTFCONVERT(AllTrim(keurm.text("KEURMCD"))) + lineBreak();
    cell += RTFCONVERT(AllTrim(NAAMNORMAAL(keurm.text("NAAM")))) + lineBreak();
    cell += RTFCONVERT(AllTrim(keurm.text("ADRES"))) + lineBreak();
    std::string town = LTrim(keurm.text("POSTCD")) + " " + Upper(AllTrim(keurm.text("PLAATS")));
    town += countryInBrackets(show, keurm.text("LAND"));
    return cell + RTFCONVERT(town) + cellEnd();
}

}  // namespace

void TTedw(App& app) {
    WorkArea& cat = app.db.area(kCatArea);
    if (const Status s = cat.setOrder(kCatByJudge); !s.ok()) return reportShowTableFailure(app, kCatArea, s);
    const std::optional<LabelChoice> choice = askLabels(app);
    if (!choice) return;
    WorkArea& keurm = app.db.area(kKeurmArea);
    if (const Status s = keurm.setOrder(choice->byCode ? kCodeOrder : kNameOrder); !s.ok())
        return reportShowTableFailure(app, kKeurmArea, s);
    RunLines lines(app);  // they go at the box that tells where the labels went
    lines.hint("Bezig met voorbereiding. " + Session::cTekstMoment);
    if (!markJudgesWithEntries(app, choice->groups)) return TTeClose(app);
    lines.hint(Session::cTekstAfbreken);
    JudgeDocument doc(app, "Keuring Keurmeesters etiketten");
    if (!doc.open()) return;
    PageSetup page{.marginLeft = 0, .marginRight = 0, .marginTop = mmToTwips(choice->marginMm), .marginBottom = 0,
                   .footnotes = false};
    if (!doc.write(documentHeader(app.rtf, app.user.r, pageSetupString(page)))) return;
    LabelSheet sheet;
    RunProgress progress(app, "afdrukken etiketten");
    Status read = keurm.goTop();
    bool stopped = false;
    for (; read.ok() && !keurm.eof(); read = keurm.skip(1)) {
        if ((stopped = progress.stopRequested())) break;
        if (keurm.text("SYSSELECT") != Session::ja) continue;
        progress.line([&] { return keurm.text("NAAM"); });
        std::string piece;
        if (sheet.nAantalNaastElkaar == 0) piece += LABELCODE(sheet, choice->across, choice->marginMm);
        piece += labelCell(app.show, keurm, choice->byCode);
        // A full row is ended by the next label's row code, or by the end of the sheet.
        if (++sheet.nAantalNaastElkaar == choice->across) sheet.nAantalNaastElkaar = 0;
        if (!doc.write(piece)) return;
    }
    if (!read.ok()) return doc.readFailed(read);
    std::string end;
    if (sheet.nAantalNaastElkaar > 0)
        for (int filler = sheet.nAantalNaastElkaar; filler < choice->across; ++filler) end += emptyCell();
    end += LABELEND(sheet);
    if (!doc.write(end)) return;
    if (stopped) return doc.finishBrokenOff("de etiketten");
    doc.finish();
}

}  // namespace zandor
