// What the screens of each code table show of one record: the code form on a new record, the
// browser's list and every view of its screen type 1, and the same of the print selection. One
// picture per table holds them all, so a change to a table's layout shows up in review.
#include <ostream>
#include <string>
#include <vector>

#include "basedata_fixture.hpp"
#include "support/screen_picture.hpp"

namespace zandor::basedatatest {
namespace {

struct TableScreens {
    std::string name;
    int area;
    testsupport::FieldValues record;
    int browseViews;
    int selectionViews;  // 0: the table has no print selection
    friend void PrintTo(const TableScreens& t, std::ostream* os) { *os << t.name; }
};

class CodeTableScreens : public BaseDataTest, public ::testing::WithParamInterface<TableScreens> {
protected:
    // The browse in code order, the search as proposed, `right` views to the right.
    std::string browse(const std::function<void()>& run, int type, int right) {
        app().user.m_BladerschermType = type;
        one().keys({'1', Key::Enter});
        for (int i = 0; i < right; ++i) one().keys({Key::Right});
        return "\n" + screenWhenKeysRunOut(one(), run);
    }
};

TEST_P(CodeTableScreens, ShowTheRecordAsTheTableDescribesIt) {
    const TableScreens& t = GetParam();
    one().open(kGroepArea);
    one().open(t.area);
    one().append(t.area, t.record);
    std::string screens = screenWhenKeysRunOut(one(), [&] { OHaEdit(app(), app().db.area(t.area), CodeFormMode::invoeren); });
    const auto browser = [&] { OHb(app(), app().db.area(t.area)); };
    const auto selection = [&] { Ohc(app(), app().db.area(t.area)); };
    screens += browse(browser, 2, 0);
    for (int v = 0; v < t.browseViews; ++v) screens += browse(browser, 1, v);
    if (t.selectionViews > 0) screens += browse(selection, 2, 0);
    for (int v = 0; v < t.selectionViews; ++v) screens += browse(selection, 1, v);
    EXPECT_TRUE(testsupport::matchesPicture(screens, "basedata/pictures/code_tables/" + t.name));
}

INSTANTIATE_TEST_SUITE_P(
    EveryCodeTable, CodeTableScreens,
    ::testing::Values(
        TableScreens{"breeds", kRasArea, {{"RASCD", "07  12"}, {"RAS", "Wyandotte"}, {"GROEPCD", "  5"}}, 4, 1},
        TableScreens{"colours", kKleurArea, {{"KLEURCD", "07  12"}, {"KLEUR", "Zilverpatrijs"}}, 2, 1},
        TableScreens{"classes", kKlasArea, {{"KLASCD", "0712"}, {"KLAS", "Oude haan"}, {"KLASKORT", "OH"}}, 2, 1},
        TableScreens{"judges", kKeurmArea, {{"KEURMCD", "  12"}, {"NAAM", "Jansen"}, {"PLAATS", "Ede"}}, 5, 5},
        TableScreens{"clubs", kSpcArea, {{"SPECCD", "  12"}, {"NAAM", "Kleindiervrienden"}, {"SECRET", "Smit"}}, 3, 3},
        TableScreens{"countries", kLandArea, {{"LANDCD", "NL "}, {"LAND", "Nederland"}, {"TAAL", "N"}}, 1, 1},
        TableScreens{"staff", kMeewArea, {{"RELACD", "  12"}, {"NAAM", "De Vries"}, {"NOTE", "Kassa"}}, 4, 4},
        TableScreens{"points_groups", kGroepArea, {{"GROEPCD", "  5"}, {"NAAM", "Kleurdieren"}, {"NMPOS1", "Type"}}, 4, 0},
        TableScreens{"show_groups", kSubshowArea, {{"SUBSHOWCD", " 3"}, {"NAAM", "Jeugd"}, {"AFKORTING", "JGD"}}, 1, 1},
        TableScreens{"varieties", kVarieteitArea, {{"SUBRASCD", "0712"}, {"NAAM", "Kuifloos"}}, 1, 1}),
    CaseName());

}  // namespace
}  // namespace zandor::basedatatest
