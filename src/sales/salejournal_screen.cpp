// What the registration forms paint: the frame, the journal of saved lines above the line
// being typed, and the panel of the number.
#include "platform/text/chartools.hpp"
#include "platform/text/picture.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/salejournal.hpp"
#include "sales/salejournal_layout.hpp"

namespace zandor {

namespace {

// Draws the registration forms on a text screen: a fixed frame, to the left of its vertical line
// the journal, to the right the panel. Column and separator positions come from the JournalLayout
// of the form, and nRow_ holds the row being typed, which advanceJournal moves and showLine fills.
// For a new line advanceJournal has to run before showLine, since it takes the saved line back
// from the screen itself. showPanel reads the current records of the work areas, so these must
// already stand on the number concerned.
constexpr int kJournalTop = 4;
constexpr int kJournalBottom = 21;
constexpr int kJournalLastInputRow = 20;
const char kJournalLine = '\xC4';

// Defined before the layouts because their column strings use it while they are initialised, in
// order of definition.
const std::string kJournalBar(1, '\xB3');

// The column text starts at column 5, so its bar must fall at index line - 5: here 40 characters
// precede it and 5 + 40 = 45, the panel's line. Separators 5 and 8 leave rows 6 and 7 for the
// entry and one price.
const JournalLayout kSold{
    "Invoeren verkochte nummers", "Wijzigen verkochte nummers",
    "Verkocht Datum        Kassa     Kooi    " + kJournalBar + " Omschrijving", 45, 43, {5, 8, 14},
    "  F4/F6=Zoeken   F8=Nieuwe datum/kassa   F10=A-nummer", "",
    "Voorbeeld kassaindeling: 1=Pelsdieren 2=Hoenders etc 3=Sierduiven 4=Medewerkers"};
// Padding to 50 puts the bar at 5 + 50 = 55. The second separator is one row lower than in kSold,
// as this panel shows two prices, on rows 7 and 8.
const JournalLayout kPaidOut{
    "Invoeren per kas uitbetaald", "Wijzigen per kas uitbetaald",
    PADRIGHT("Datum         Kooi      Bedrag   Betaald", 50) + kJournalBar + " Omschrijving", 55, 25, {5, 9, 15},
    "    F8=Nieuwe datum    F10=A-nummer", "    F10=A-nummer", ""};
const JournalLayout kSoldAndPaid{
    "Uitbetaald+verkocht", "Uitbetaald+verkocht",
    PADRIGHT("Datum         Kooi      Bedrag Verkocht/betaald", 50) + kJournalBar + " Omschrijving", 55, 25, {5, 9, 15},
    "    F8=Nieuwe datum    F10=A-nummer", "    F10=A-nummer", ""};

// An area that is not open or has no matching record gives an empty text, so its panel row is
// blanked rather than left with old data.
std::string journalRelated(App& app, int area, const char* field) {
    const WorkArea& a = app.db.area(area);
    return a.used() && !a.eof() ? a.text(field) : std::string();
}

}  // namespace

const JournalLayout& journalLayout(SaleForm form) {
    switch (form) {
    case SaleForm::sold: return kSold;
    case SaleForm::paidOut: return kPaidOut;
    case SaleForm::soldAndPaid: return kSoldAndPaid;
    }
    return kSold;
}

void SaleJournal::paintFrame() {
    Screen& screen = app_.con.screen();
    const int line = layout_.line;
    BEELDSCHERM(app_, mode_ == SaleInput::wijzigen ? layout_.changeTitle : layout_.inputTitle, "Verkoopregistratie");
    screen.say(2, 5, layout_.columns);
    std::string streep = Session::cStreep;
    // The crossing replaces one character of a local copy, so the shared line in Session stays as
    // it is.
    streep[static_cast<std::size_t>(line)] = '\xC5';
    screen.say(3, 0, streep);
    verticalLine(app_, line, kJournalTop, kJournalBottom);
    const int width = screen.maxCol() - line;
    // Drawn after the vertical line, because the first character of each separator replaces a
    // piece of it. The rest runs up to the last column.
    for (const int row : layout_.separators) screen.say(row, line, "\xC3" + std::string(static_cast<std::size_t>(width), kJournalLine));
    screen.say(layout_.separators[0], line + 2, EXPAND("Inschrijving", 1, kJournalLine));
    screen.say(layout_.separators[2], line + 2, EXPAND("Inzender", 1, kJournalLine));
    statusLine(app_, Session::cTekstAfbreken + (mode_ == SaleInput::wijzigen ? layout_.changeHint : layout_.inputHint));
    if (mode_ == SaleInput::invoeren) screen.say(24, 0, layout_.deskHint);
}

// The saved line loses its highlight and goes above the separator; the line to type comes
// below it, and from row 20 on the oldest lines scroll off the top.
void SaleJournal::advanceJournal() {
    Screen& screen = app_.con.screen();
    const int width = layout_.line;
    const std::string separator(static_cast<std::size_t>(width), kJournalLine);
    // From its start at 3, nRow_ becomes 4 for the first line, without a separator. The second
    // call makes it 5, puts the separator there and types on row 6; after that it is one row down
    // per line.
    ++nRow_;
    if (nRow_ == kJournalTop + 1) {
        screen.say(kJournalTop, 0, screen.text(kJournalTop, 0, width));
        screen.say(kJournalTop + 1, 0, separator);
        nRow_ = kJournalTop + 2;
    } else if (nRow_ > kJournalTop + 1) {
        screen.say(nRow_ - 2, 0, screen.text(nRow_ - 1, 0, width));
        screen.say(nRow_ - 1, 0, separator);
    }
    if (nRow_ > kJournalLastInputRow) {
        // At nRow_ 21 the saved line has just gone to row 19 and the separator to row 20; the
        // scroll brings them to 18 and 19, and typing stays on row 20. The region ends at width -
        // 1 to spare the vertical line.
        screen.scroll(kJournalTop, 0, kJournalBottom, width - 1, 1);
        nRow_ = kJournalLastInputRow;
    }
}

// The line being typed, its values in the highlight colour.
void SaleJournal::showLine() {
    Screen& screen = app_.con.screen();
    screen.say(nRow_, 0, Space(layout_.line - 1));
    const Attr highlight = screen.colors().enhanced;
    for (int n = 1; n <= fields_.fieldCount(); ++n) {
        Field& f = fields_.field(n);
        f.setPosition(nRow_, f.col());
        f.display(screen, highlight);
    }
    screen.say(nRow_, layout_.letterCol, letter_, highlight);
}

// TThvcaDisplay / TThvccDisplay: the number of the current sales record, with its entry (the
// cage in `kooi`) and its exhibitor.
void SaleJournal::showPanel() {
    // No cage, or an amount of zero where the form has an amount field, means there is no number
    // to show; amount_ can be null, so that is tested first.
    if (Empty(cage_->text()) || (amount_ != nullptr && amount_->money().isZero())) {
        clearPanel();
        return;
    }
    Screen& screen = app_.con.screen();
    const int col = layout_.line + 2;
    const int width = screen.maxCol() + 1 - col;
    // Padding to the right edge wipes what a longer text of the previous number left behind.
    const auto show = [&](int row, const std::string& text) { screen.say(row, col, PADRIGHT(text, width)); };
    const WorkArea& cat = app_.db.area(kCatArea);
    const Money prys = cat.eof() ? Money() : cat.money("PRYS");
    const std::string currency = VALUTA(1) + " ";
    const std::string bank = "Bank " + Transform(AllTrim(journalRelated(app_, kInzArea, "BGNR")), "@!R XXXX XXXX XXXX XXXX XXXX XXX");
    // The rows below the first separator: the entry, then below the last one the exhibitor.
    const int entryTop = layout_.separators[0] + 1;
    const int animalTop = layout_.separators[1] + 1;
    const int exhibitorTop = layout_.separators[2] + 1;
    KLEUR(app_, 4);
    show(entryTop, ZOEKSAMENVANUITVERKOOP(app_, "/"));
    if (form_ == SaleForm::sold) {
        show(kJournalTop, journalRelated(app_, kSubshowArea, "NAAM"));
        show(entryTop + 1, currency + AllTrim(VERKOOPPRIJS(app_, 4, prys).str(9, 2)));
    } else {
        show(entryTop + 1, "Koper   : " + currency + AllTrim(VERKOOPPRIJS(app_, 4, prys).str(9, 2)));
        show(entryTop + 2, "Verkoper: " + currency + AllTrim(VERKOOPPRIJS(app_, 5, prys).str(9, 2)));
    }
    show(animalTop, GROEP(app_, Left(journalRelated(app_, kCatArea, "RASCD"), 2), 3));
    show(animalTop + 1, journalRelated(app_, kRasArea, "RAS"));
    show(animalTop + 2, journalRelated(app_, kKleurArea, "KLEUR"));
    show(animalTop + 3, journalRelated(app_, kKlasArea, "KLAS"));
    show(animalTop + 4, journalRelated(app_, kCatArea, "MERK"));
    show(exhibitorTop, NAAMNORMAAL(journalRelated(app_, kInzArea, "NAAM")));
    show(exhibitorTop + 1, journalRelated(app_, kInzArea, "ADRES"));
    show(exhibitorTop + 2, journalRelated(app_, kInzArea, "PLAATS"));
    show(exhibitorTop + 3, bank);
    KLEUR(app_, 1);
}

void SaleJournal::clearPanel() {
    Screen& screen = app_.con.screen();
    const int col = layout_.line + 2;
    // The separator rows are skipped because their lines and headings belong to the frame, which
    // is not redrawn here.
    for (int row = kJournalTop; row <= kJournalLastInputRow - 1; ++row) {
        if (row == layout_.separators[0] || row == layout_.separators[1] || row == layout_.separators[2]) continue;
        screen.say(row, col, Space(screen.maxCol() + 1 - col));
    }
}

}  // namespace zandor
