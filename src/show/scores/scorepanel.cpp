// What the score screen paints: the frame, the list of the rows typed since the screen was
// opened (the newest lowest, the row being typed never below row 20), the predicate column and
// the panel of the entry in the row.
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "show/scores/scorescreen.hpp"

namespace zandor {

namespace {

constexpr int kListTop = 4;
constexpr int kListBottom = 21;
constexpr int kLastInputRow = 20;
constexpr int kPanelLine = 55;
constexpr int kPanelCol = 57;
constexpr int kPanelWidth = 23;
constexpr int kPredicateWidth = 11;
const char kLine = '\xC4';
const char kScoreBar = '\xB3';
const char kCross = '\xC5';
const char kBottomTee = '\xC1';

}  // namespace

void ScoreScreen::paintFrame() {
    Screen& screen = app_.con.screen();
    sayInColour(app_, 8, 1, 15, "Wijzigen inschrijving");
    std::string streep = Session::cStreep;
    streep[kPanelLine] = kCross;
    if (layout_.letters) {
        screen.say(2, 0, "Predikaat  " + std::string(1, kScoreBar) + " Kooi (A) Punten  1e,2e,3e,ABS,DIS,NE en NB" +
                             std::string(1, kScoreBar) + " Omschrijving");
        streep[kPredicateWidth] = kCross;
    } else {
        screen.say(2, 10, "Kooi (A)  Punten  1e,2e,3e,ABS,DIS,NE etc.   " + std::string(1, kScoreBar) + " Omschrijving");
    }
    screen.say(3, 0, streep);
    verticalLine(app_, kPanelLine, kListTop, kListBottom);
    for (const auto& [row, caption] : {std::pair{5, "Keurmeester"}, {7, "Inschrijving"}, {17, "Inzender"}}) {
        screen.say(row, kPanelLine, "\xC3" + std::string(24, kLine));
        screen.say(row, kPanelLine + 2, EXPAND(caption, 1, kLine));
    }
    screen.say(23, 0, Session::cTekstAfbreken + "  Pijl omhoog=Nieuw kooinummer  F10=A-nummer  Pijl omlaag=Volgende");
    if (layout_.letters) screen.say(24, 0, "Ook LEER of FEHLT in de 2e kolom");
}

// A separator across the list; with letter predicates its junction stands under the bar of
// the predicate column.
void ScoreScreen::lineAt(int row, char junction) {
    std::string line(kPanelLine, kLine);
    if (layout_.letters) line[kPredicateWidth] = junction;
    app_.con.screen().say(row, 0, line);
}

// The finished row moves up under the rows before it, the row being typed comes below them.
void ScoreScreen::advanceRowList() {
    Screen& screen = app_.con.screen();
    const auto plain = [&](int from, int to) { screen.say(to, 0, screen.text(from, 0, kPanelLine)); };
    if (nRow_ == kListTop) lineAt(kListTop + 1, kBottomTee);
    if (!lNieuweInvoerRegel_) return;
    lNieuweInvoerRegel_ = false;
    ++nRow_;
    plain(nRow_ - 1, nRow_ - 2 == kListTop - 1 ? kListTop : nRow_ - 2);
    if (nRow_ == kListTop + 1) {
        lineAt(kListTop + 1, kCross);
        nRow_ = kListTop + 2;
        if (layout_.letters) lineAt(nRow_ + 1, kBottomTee);
        return;
    }
    lineAt(nRow_ - 1, kCross);
    if (nRow_ < kLastInputRow && layout_.letters) lineAt(nRow_ + 1, kBottomTee);
    if (nRow_ > kLastInputRow) {
        screen.scroll(kListTop, 0, kListBottom, kPanelLine - 1, 1);
        nRow_ = kLastInputRow;
    }
}

// The row being typed: its fields in the highlight colour, then the predicate column.
void ScoreScreen::showRow() {
    Screen& screen = app_.con.screen();
    screen.say(nRow_, 0, Space(kPanelLine));
    const Attr highlight = screen.colors().enhanced;
    for (Field* f : {&cage_, &points_, &rank_}) {
        f->setPosition(nRow_, f->col());
        f->display(screen, highlight);
    }
    screen.say(nRow_, layout_.letterCol, std::get<std::string>(letter_), highlight);
    showPredicateColumn();
}

void ScoreScreen::showPredicateColumn() {
    if (!layout_.letters) return;
    const std::string predicate = TTfaPredikaat(app_, cat_.text("RASCD"), points_.text(), rank_.text());
    const std::string column = SubStr(app_.show.mm_PuntenOpmaak, 1, 1) == "A" ? points_.text() + " " + predicate
                                                                             : predicate + " " + points_.text();
    app_.con.screen().say(nRow_, 0, PADRIGHT(column, kPredicateWidth) + kScoreBar);
}

// TTfaDisplay: the entry under the pointer with its judge and exhibitor.
void ScoreScreen::showEntry() {
    Screen& screen = app_.con.screen();
    const auto related = [this](int area, const char* field) {
        const WorkArea& a = app_.db.area(area);
        return a.used() && !a.eof() ? a.text(field) : std::string();
    };
    const auto show = [&](int row, const std::string& text) { screen.say(row, kPanelCol, PADRIGHT(text, kPanelWidth)); };
    show(4, related(kSubshowArea, "NAAM"));
    KLEUR(app_, 4);
    show(6, NAAMNORMAAL(related(kKeurmArea, "NAAM")));
    show(8, AllTrim(cat_.text("KOOI")) + "  " + AllTrim(cat_.text("PUNTEN")) + "  " + AllTrim(cat_.text("PRED")));
    show(9, GROEP(app_, Left(cat_.text("RASCD"), 2), 3));
    const std::string breed = RASNAAM(app_);
    for (int line = 1; line <= 3; ++line) show(9 + line, MemoLine(breed, kPanelWidth, line));
    const std::string colour = related(kKleurArea, "KLEUR");
    for (int line = 1; line <= 2; ++line) show(12 + line, MemoLine(colour, kPanelWidth, line));
    show(15, related(kKlasArea, "KLAS"));
    show(16, cat_.text("MERK"));
    show(18, NAAMNORMAAL(related(kInzArea, "NAAM")));
    show(19, related(kInzArea, "ADRES"));
    show(20, related(kInzArea, "PLAATS"));
    KLEUR(app_, 1);
}

// TTfaKopBalk: the W of the header marks whether Alt+W works now.
void ScoreScreen::markEditKey(bool active) { sayInColour(app_, active ? 3 : 8, 1, 15, "W"); }

}  // namespace zandor
