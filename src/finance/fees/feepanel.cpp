// The exhibitor panel of the fee form: who the fees are for, his address, bank, breeder
// numbers and what he entered; and the amounts the form shows without reading them.
#include <vector>

#include "finance/fees/feeform.hpp"
#include "platform/text/picture.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// The panel spans columns 49 to 79: the vertical line at 49, then 30 cells of text from 50. The
// horizontal lines end at 79 too, so a change to one of these three constants must keep that sum.
constexpr int kPanelLine = 49;
constexpr int kPanelCol = 50;
constexpr int kPanelWidth = 30;
const char kHorizontal = '\xC4';

// A heading standing inside a horizontal line: "B─a─n─k".
std::string inLine(std::string_view word) {
    std::string out;
    for (char c : word) {
        // The line character goes before each letter but the first, so a heading of four letters
        // takes seven cells and neither starts nor ends with a line piece.
        if (!out.empty()) out += kHorizontal;
        out += c;
    }
    return out;
}

std::string bankAccount(const std::string& bgnr) {
    const std::string trimmed = AllTrim(bgnr);
    // The picture has room for 18 characters (four groups of four and one of two); a longer number
    // is shown as stored, ungrouped.
    if (Len(trimmed) > 18) return bgnr;
    return Transform(bgnr, "@R XXXX XXXX XXXX XXXX XX");
}

}  // namespace

void GRBaaaPanelFrame(App& app) {
    Screen& screen = app.con.screen();
    screen.box(2, kPanelLine, 21, kPanelLine);
    screen.say(2, 52, "I n z e n d e r");
    const std::string line = "\xC3" + std::string(79 - kPanelLine, kHorizontal);
    // Painted after the box, so that the tee at the start replaces the vertical line on these
    // rows; the headings then overwrite part of three of them.
    for (int row : {3, 9, 11, 14}) screen.say(row, kPanelLine, line);
    screen.say(9, kPanelCol, inLine("Bank"));
    screen.say(11, kPanelCol, inLine("Fokkersnummer"));
    screen.say(14, kPanelCol, inLine("Overig"));
}

void GRBaaaExhibitor(App& app, const std::string& key) {
    const WorkArea& inz = app.db.area(kInzArea);
    // The key is compared untrimmed, so it must carry the same blanks as the stored code.
    const bool shown = !AllTrim(key).empty() && !inz.eof() && inz.text("INZCD") == key;
    const auto text = [&inz](const char* field) { return inz.text(field); };
    // Both lists name the same thirteen rows, leaving out 9, 11 and 14, where the frame has its
    // lines. A row present only in the filled list would keep the previous exhibitor's text when
    // the panel is blanked.
    std::vector<std::pair<int, std::string>> lines = {{4, ""}, {5, ""}, {6, ""}, {7, ""}, {8, ""}, {10, ""}, {12, ""},
                                                      {13, ""}, {15, ""}, {16, ""}, {17, ""}, {18, ""}, {19, ""}};
    if (shown) {
        const std::string phone = AllTrim(text("TELEFOON")), mobile = AllTrim(text("MOBIEL"));
        // A blank field counts as 0 and so gives the "Geen" wording below.
        const int catbon = static_cast<int>(Val(text("CATBON")));
        const int doorloop = static_cast<int>(Val(text("DOORLOOP")));
        lines = {
            {4, text("NAAM")},
            {5, text("ADRES")},
            {6, text("POSTCD")},
            {7, text("PLAATS")},
            {8, phone.empty() ? mobile : mobile.empty() ? phone : phone + " " + mobile},
            {10, bankAccount(text("BGNR"))},
            {12, FKNRNAAM(1) + ": " + text("BONDSNR1")},
            {13, FKNRNAAM(2) + ": " + text("BONDSNR2")},
            {15, AllTrim(Str(inz.number("AANTAL"), 4, 0)) + " dieren"},
            {16, text("JEUGD") == Session::ja ? "Jeugdlid" : "Seniorlid"},
            {17, catbon < 1 ? "Geen catalogusbon" : text("CATBON") + " catalogusbon(nen)"},
            {18, doorloop < 1 ? "Geen doorloopkaarten" : AllTrim(text("DOORLOOP")) + " doorloopkaart(en)"},
            {19, Empty(text("RELACD")) ? "" : "Vervoersregeling"},
        };
    }
    Screen& screen = app.con.screen();
    KLEUR(app, 4);
    // Padding to the full width wipes what a longer earlier text left behind.
    for (const auto& [row, line] : lines) screen.say(row, kPanelCol, PADRIGHT(line, kPanelWidth));
    KLEUR(app, 1);
}

void GRBaaaStamp(App& app, std::string_view check) { sayInColour(app, 4, kFeeStampRow, kFeeValueCol, feeStampText(check)); }

void GRBaaaAmounts(App& app, const FeeAmounts& amounts) {
    Screen& screen = app.con.screen();
    KLEUR(app, 4);
    screen.say(feeColumnRow(kContributionColumn), kFeeValueCol,
               Transform(amounts.column(kContributionColumn), kFeeShownPicture));
    // The order here sets the rows: 18 total, 19 paid, 20 unposted, 21 open balance.
    const Money shown[] = {amounts.totaal, amounts.betaald, amounts.onverwerk, amounts.open()};
    int row = kFeeTotalRow;
    for (Money m : shown) screen.say(row++, kFeeValueCol, Transform(m, kFeeShownPicture));
    KLEUR(app, 1);
}

}  // namespace zandor
