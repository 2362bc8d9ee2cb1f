// The sticker labels: the sheet's table and its cells, and the run that writes them.
#include "judgingcards/stickers.hpp"

#include <cmath>

#include "judgingcards/cardruns.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/forms/forms.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Builds a document of label sheets for the entries of the chosen animal groups, in judge order.
// TTDce asks for the choice, sets a filter and an order on the entries and walks them in two
// nested loops, one over the judges and one over a judge's entries. StickerSheet only returns
// text, but row_ and cells_ remember the place on the sheet, so its calls must follow the order of
// writing: judgeCell, labelCell per entry, judgeEnd. StickerRun, once built, closes the document,
// restores the entries table and releases the locks on every return.
constexpr int kRowsPerSheet = 8;
constexpr int kAcross = 2;
// The sheet: rows of two labels of equal width, as high as the paper allows.
TableRowFormat sheetRow(int row, int height) {
    // The row number decides only whether the row is marked as the last, which is row 7. Two cells
    // of 5952 twips take 11904 of the 11906 that an A4 page is wide.
    return {.row = row,
            .last = row == kRowsPerSheet - 1,
            .exactHeight = height,
            .leftEdge = -15,
            .cellPadding = 15,
            .keepTogether = true,
            .cells = {{.width = 5952, .centredVertically = true}, {.width = 5952, .centredVertically = true}}};
}
// The paragraph of a label's text, clear of the label's edges.
std::string cellParagraph() {
    return paragraphFormat({.leftIndent = 567, .rightIndent = 258, .widowControl = true, .inTable = true,
                            .tabs = {leftTab(3825)}}) +
           RTFOPMAAK("19");
}

// A text of the data in a size of its own.
std::string sized(int size, std::string_view text, bool bold = false) {
    // Trims, because table fields and form answers can carry padding. Fixed captions such as "Hok:
    // " go through sizedText directly and so keep the space before their value.
    return sizedText(size, AllTrim(text), bold);
}

}  // namespace

// The bottom margin is 0 on purpose: the free strip at the foot comes from rowHeight, which
// subtracts the margin twice.
std::string StickerSheet::pageSetup() const {
    return pageSetupString({.marginLeft = 0, .marginRight = 0, .marginTop = mmToTwips(texts_.marginMm),
                            .marginBottom = 0, .footnotes = false});
}

int StickerSheet::rowHeight() const {
    // 16838 is the height of A4 in twips and 56.666 the twips in a millimetre. With a margin of
    // 12.5 this gives (16838 - 1416.65) / 8 = 1927.67, rounded to 1928, which is the 34.0 mm of
    // the labels named on the form.
    return static_cast<int>(std::lround((16838 - 2 * texts_.marginMm * 56.666) / kRowsPerSheet));
}

// Ends the row at row_ and prepares the next. Rows 0 to 6 are followed at once by the paragraph
// for the next cell; after row 7 nothing follows and row_ returns to 0, which makes a following
// judgeCell write the row format itself. The format must be made before row_ is raised, or row 6
// would be marked as the last.
std::string StickerSheet::rowEnd() {
    std::string s = zandor::rowEnd(sheetRow(row_, rowHeight()));
    if (row_ < kRowsPerSheet - 1) {
        s += cellParagraph();
        ++row_;
    } else {
        row_ = 0;
    }
    return s;
}

// Call once after each cell. The first cell of a row gives an empty text; the second sets cells_
// back to 0 and gives the row's end.
std::string StickerSheet::cellWritten() {
    if (++cells_ < kAcross) return {};
    cells_ = 0;
    return rowEnd();
}

std::string StickerSheet::judgeCell(std::string_view code, std::string_view naam) {
    std::string s;
    // This must be tested before cellWritten moves the counters. On a later row the opening
    // paragraph is already there, written by the end of the row above.
    if (row_ == 0 && cells_ == 0) {
        s = tableRowFormat(sheetRow(0, rowHeight())) + cellParagraph();
    }
    s += sizedText(24, "Keurmeester code " + std::string(code)) + lineBreak() + sized(24, NAAMNORMAAL(naam), true) +
         cellEnd();
    return s + cellWritten();
}

// The tab separates the left and right half of a line; the last line has only its right half, the
// short class. As cellWritten moves the position, each call must be written to the document once,
// in order.
std::string StickerSheet::labelCell(const StickerLabel& label) {
    const std::string& tab = p_.rtf_tab;
    return sized(21, texts_.showName) + tab + sized(21, texts_.date) + lineBreak() + sized(14, texts_.place) +
           lineBreak() + sizedText(14, "Ras : ") + sized(22, label.breed, true) + tab + sizedText(14, "Hok: ") +
           sized(27, label.cage, true) + lineBreak() + sizedText(14, "Kleur: ") + sized(22, label.colour, true) + tab +
           sizedText(14, "Merk: ") + lineBreak() + tab + sized(22, label.shortClass, true) + cellEnd() + cellWritten();
}

// A judge with three labels fills two rows with his own cell, so nothing is added. With two labels
// the second stands alone in its row and gets a blank neighbour. rowEnd leaves cells_ alone, so it
// is reset here; the next judge then starts in the left cell.
std::string StickerSheet::judgeEnd() {
    if (cells_ == 0) return {};
    cells_ = 0;
    return " " + cellEnd() + rowEnd();
}

namespace {


// The answers of the form.
struct StickerChoice {
    GroupList groups;
    bool oneJudge = false;
    std::string judge;  // right-aligned, four characters
    StickerTexts texts;
};

// Gives true with the choice filled in after the user confirms, false when the form is left. Until
// then neither choice nor cardTexts is changed.
bool askStickers(App& app, CardMenuState& cardTexts, StickerChoice& choice) {
    InputScreen screen(app, "Labels kaart België"_cp, "Kaarten/labels/bonnen");
    Form& form = screen.form();
    screen.alsoPaint([&app] {
        sayInColour(app, 4, 3, 5, "Etikettenformaat: 16 etiketten / 99,1 * 34,0 met 12,5 mm bovenmarge");
    });
    screen.prompt(8, 5, "Overzicht van de volgende diergroepen (zie F1):");
    screen.prompt(10, 5, "(A)lle keurmeesters of alleen (E)én keurmeester"_cp, 61);
    screen.prompt(11, 5, "De code van één keurmeester"_cp, 35);
    screen.prompt(12, 5, "Naam keuring", 35);
    screen.prompt(13, 5, "Datum", 35);
    screen.prompt(14, 5, "Plaats", 35);
    screen.prompt(15, 5, "Bovenmarge in millimeters (2-25)", 61);
    screen.prompt(16, 5, "(Dit wordt ook als ondermarge gebruikt)");
    screen.status(Session::cTekstAfbreken + "   F4/F6=Zoeken   PgDn=Klaar met invoeren");

    Field& groups = screen.field(9, 5, PADRIGHT(app.user.m_DefaultGroepen, 53), "@K " + std::string(53, 'X'),
                                 {[](Field& f) { return !GroupList::parse(f.text()).empty(); },
                                  "een of meer diergroepen, zoals 01,03"});
    Field& judges = screen.field(10, 68, std::string("A"), "!", oneOf("AE"));
    Field& judge = screen.field(11, 42, std::string(4, ' '), "@K 9999", Check([&app](Field& f) {
        return (!Empty(f.text()) && ZOEKINDBF(app, kKeurmArea, 2, PADLEFT(AllTrim(f.text()), 4), kCodeOrder, 11, 50, 4)) ||
               f.refuse("geen bestaande keurmeester (F4/F6=Zoeken)");
    }).onEveryLeave());  // shows the judge's name
    const std::string text22 = "@K !" + std::string(22, 'X');
    Field& showName = screen.field(12, 42, AllTrim(cardTexts.cBeoordelingsKaartShowNaam), text22, notEmpty());
    Field& date = screen.field(13, 42, AllTrim(cardTexts.cBeoordelingsKaartDatum), std::string(16, 'X'), notEmpty());
    Field& place = screen.field(14, 42, AllTrim(cardTexts.cBeoordelingsKaartPlaats), text22, notEmpty());
    // The picture has one decimal, so the exclusive bounds 1 and 26 admit 1.1 up to 25.9.
    Field& margin = screen.field(15, 68, 12.5, "99.9", {[](Field& f) { return f.number() > 1 && f.number() < 26; },
                                                        "1.1 - 25.9"});
    judge.readOnlyWhen([&judges] { return judges.text() == "E"; });
    form.onSearch(form.numberOf(judge), [&app, &judge](SearchBy order) {
        std::string code = judge.trimmed();
        if (ZOEKOPINDBF(app, kKeurmArea, "", order, code)) judge.value() = code;
    });

    while (screen.read()) {
        // An answer of no returns to the form with the fields as typed.
        if (!confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) continue;
        choice.groups = GroupList::parse(groups.text());
        choice.oneJudge = judges.text() == "E";
        // The run compares this with KEURMCD as whole strings, so the code needs the same width:
        // "7" becomes "   7".
        choice.judge = PADLEFT(judge.trimmed(), 4);
        choice.texts = {showName.trimmed(), date.trimmed(), place.trimmed(), margin.number()};
        // Kept in the menu's state, so that the form opens with these texts the next time; they
        // are padded here and trimmed again on the way in.
        cardTexts.cBeoordelingsKaartShowNaam = PADRIGHT(choice.texts.showName, 30);
        cardTexts.cBeoordelingsKaartDatum = PADRIGHT(choice.texts.date, 25);
        cardTexts.cBeoordelingsKaartPlaats = PADRIGHT(choice.texts.place, 25);
        return true;
    }
    return false;
}

// What the run leaves to undo, whatever way it ends: the document, the filter and order of
// the entries, the locks.
class StickerRun {
public:
    // Notes the present order, so build this before the order is changed.
    StickerRun(App& app, WorkArea& cat) : app_(app), cat_(cat), order_(cat.orderName()) {}
    StickerRun(const StickerRun&) = delete;
    StickerRun& operator=(const StickerRun&) = delete;
    ~StickerRun() {
        // FCLOSE tells the user when the document is incomplete.
        if (out.isOpen()) FCLOSE(app_, out);
        cat_.clearFilter();
        if (const Status back = cat_.setOrder(order_); !back.ok()) reportReadFailure(app_, back);
        DBUNLOCKALL(app_);
    }

    RtfRun out;

private:
    App& app_;
    WorkArea& cat_;
    OrderName order_;
};

// Reads the record on which the related table stands and moves nothing itself, so cat must already
// be on the entry wanted. No related record gives an empty text.
std::string stickerRelated(const App& app, int area, const char* field) {
    const WorkArea& child = app.db.area(area);
    return child.eof() ? std::string() : child.text(field);
}

}  // namespace

void TTDce(App& app, CardMenuState& cardTexts) {
    WorkArea& cat = app.db.area(kCatArea);
    // Declared before run because the filter holds a reference to it: locals are destroyed in
    // reverse, so the filter is cleared while choice still exists.
    StickerChoice choice;
    if (!askStickers(app, cardTexts, choice)) return;

    StickerRun run(app, cat);
    run.out.cBestand = "Keuring Beoordelingskaart stickers voor Belgische kaarten";
    if (!PREPAIRPRINTTOFILE(app, run.out)) return;
    if (!holdForPrint(app, cat, 5)) return run.out.abandon();  // asked all
    app.con.screen().say(24, 0, std::string(80, ' '));
    StickerSheet sheet(app.rtf, choice.texts);
    if (!run.out.RTFWRITE(documentHeader(app.rtf, app.user.r, sheet.pageSetup()))) return;

    RunLines lines(app);  // they go at the box that tells where the labels went
    lines.hint(Session::cTekstMoment);
    // The condition is given twice, as text and as a function; a change to one belongs in the
    // other too.
    cat.setFilter({"Left(CAT->rascd,2) $ aInputGet[1]" +
                       std::string(choice.oneJudge ? ".and. CAT->keurmcd = aInputGet[3]" : ""),
                   [&choice](const WorkArea& a) {
                       return choice.groups.contains(Left(a.text("RASCD"), 2)) &&
                              (!choice.oneJudge || a.text("KEURMCD") == choice.judge);
                   }});
    // Order first, then goTop, so that the walk starts at the first entry in judge order. The
    // loops below depend on it: a judge whose entries lay apart would get a new cell for each
    // group of them.
    Status moved = cat.setOrder(kCatByJudge);
    if (moved.ok()) moved = cat.goTop();
    lines.hint(Session::cTekstAfbreken);
    RunProgress progress(app, "aanmaken labels");
    std::string shownJudge;  // the judge on row 24
    while (moved.ok() && !cat.eof()) {
        const std::string judge = cat.text("KEURMCD");
        const std::string naam = stickerRelated(app, kKeurmArea, "NAAM");
        shownJudge = judge + " " + AllTrim(naam);
        progress.line([&] { return shownJudge; });
        // A sheet broken off ends as far as it came, and says so.
        if (progress.stopRequested("aanmaken etiketten")) return finishBrokenOff(app, run.out, "de etiketten");
        if (!run.out.RTFWRITE(sheet.judgeCell(judge, naam))) return;
        while (moved.ok() && !cat.eof() && cat.text("KEURMCD") == judge) {
            progress.line([&] { return shownJudge; });
            // Here a row may be half filled, so judgeEnd completes the table before the document
            // is finished. The stop test in the outer loop comes between judges and needs no such
            // step.
            if (progress.stopRequested()) {
                if (run.out.RTFWRITE(sheet.judgeEnd())) finishBrokenOff(app, run.out, "de etiketten");
                return;
            }
            const StickerLabel label{stickerRelated(app, kRasArea, "RAS"), cat.text("KOOI"), stickerRelated(app, kKleurArea, "KLEUR"),
                                     stickerRelated(app, kKlasArea, "KLASKORT")};
            if (!run.out.RTFWRITE(sheet.labelCell(label))) return;
            moved = cat.skip();
        }
        if (!run.out.RTFWRITE(sheet.judgeEnd())) return;
    }
    // A read failure ends both loops and arrives here after the judge's row is completed. The
    // return skips the end of the document and leaves the closing to run.
    if (!moved.ok()) {
        reportReadFailure(app, moved);
        return;
    }
    if (!run.out.RTFWRITE(app.rtf.rtf_enddoc)) return;
    // Shows the document, or tells the user why it could not be closed.
    finishDocument(app, run.out);
}

}  // namespace zandor
