// The panel of the direct entry (EPccDisplay): judge, prize, entry and exhibitor in columns
// 45 to 79, and the description and prize text of the line in rows 20 and 21.
#include "honourprizes/awarding/directentry_form.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace zandor {

namespace {

constexpr int kCol = 47;
constexpr int kDirectPanelWidth = 33;

// A separator of the panel with its heading spread out: `corner` then the line to column 79.
void panelSeparator(App& app, int row, char corner, std::string_view heading) {
    Screen& screen = app.con.screen();
    screen.say(row, 45, std::string(1, corner) + std::string(34, '\xC4'));
    screen.say(row, kCol, EXPAND(heading, 1, '\xC4'));
}

}  // namespace

void DirectEntry::EPccDisplay() {
    Screen& screen = app_.con.screen();
    const auto value = [&](int row, bool shown, const std::string& text) {
        sayInColour(app_, 4, row, kCol, PADRIGHT(shown ? text : std::string(), kDirectPanelWidth));
    };
    // A name looked up by code in a table, or blanks when there is nothing to look up.
    const auto name = [&](int row, bool shown, int area, OrderName byCode, const std::string& key) {
        if (!shown || AllTrim(key).empty() || !ZOEKINDBF(app_, area, 2, key, byCode, row, kCol, 4, kDirectPanelWidth))
            value(row, false, "");
    };
    KLEUR(app_, 1);
    panelSeparator(app_, 3, '\xC5', "Keurmeester");
    value(4, true, AllTrim(judge_));
    name(5, true, kKeurmArea, kCodeOrder, PADLEFT(AllTrim(judge_), 4));

    const bool prize = !AllTrim(prizeKey()).empty();
    panelSeparator(app_, 6, '\xC3', "Ereprijs");
    value(7, prize, GROEP(app_, data_.groepcd, 3));
    value(8, prize, EPCODE(app_, data_.epsoort, 2));
    value(9, prize, "Min.pred. " + data_.minpred);
    value(10, true, data_.uitkeren == Session::ja ? "Uitreiken" : "Niet uitreiken");

    const bool entry = !AllTrim(entry_.kooi).empty();
    panelSeparator(app_, 11, '\xC3', "Inschrijving");
    value(12, entry, GROEP(app_, Left(entry_.rascd, 2), 3));
    name(13, entry, kRasArea, kCodeOrder, entry_.rascd);
    name(14, entry, kKleurArea, kCodeOrder, entry_.kleurcd);
    name(15, entry, kKlasArea, kCodeOrder, entry_.klascd);
    const WorkArea& cat = app_.db.area(kCatArea);
    const std::string score = AllTrim(cat.text("PRED")) + " " + AllTrim(cat.text("PUNTEN"));
    value(16, entry && !AllTrim(score).empty(), "Predikaat " + score);
    panelSeparator(app_, 17, '\xC3', "Inzender");
    name(18, entry, kInzArea, kInzByCode, entry_.inzcd);

    KLEUR(app_, 4);
    name_->display(screen, screen.colors().standard);
    value_->display(screen, screen.colors().standard);
    KLEUR(app_, 1);
}

}  // namespace zandor
