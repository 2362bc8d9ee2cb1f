// A damaged list of shows or settings store: the user is told which file and what to do, and
// the error log keeps it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/tables/tables.hpp"
#include "platform/zandor/app/files.hpp"
#include "zandor/workstation.hpp"

namespace zandor {
namespace {

using ::testing::HasSubstr;

struct Damage {
    const char* name;
    std::function<void(App&, const std::string& file)> apply;
};

void cutInHalf(App&, const std::string& file) {
    const std::string text = INLEZENFILE(file);
    ASSERT_TRUE(SCHRIJFFILE(file, text.substr(0, text.size() / 2)));
}

void garble(App&, const std::string& file) {
    std::string text = INLEZENFILE(file);
    for (std::size_t i = 0; i < text.size(); i += 3) text[i] = static_cast<char>(i * 13 + 1);
    ASSERT_TRUE(SCHRIJFFILE(file, text));
}

// Runs `step`, expecting it to wait for a key while a message shows `text` and names a
// backup. (The file's full name may be wrapped on the screen; the error log has it whole.)
void expectMessage(const std::function<void()>& step, const std::string& text) {
    try {
        step();
        ADD_FAILURE() << "no message was shown";
    } catch (const ScriptExhausted& e) {
        EXPECT_THAT(e.what(), HasSubstr(text));
        EXPECT_THAT(e.what(), HasSubstr("backup"));
    }
}

class DamagedShowList : public coretest::ShowFolder, public ::testing::WithParamInterface<Damage> {};

// Regression: an empty or damaged list of shows ended the program right after the password,
// with no message.
TEST_P(DamagedShowList, LoadingAShowSaysWhatIsWrongAndLogsIt) {
    App& app = one.app;
    GetParam().apply(app, SYSTEMFILE(app, 3));
    expectMessage([&] { (void)LOADSHOW(app); }, "De lijst met shows");
    EXPECT_THAT(INLEZENFILE(SYSTEMFILE(app, 7)), HasSubstr("shows.dat"));
    one.con.keys({Key::Enter});
    EXPECT_FALSE(LOADSHOW(app));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, DamagedShowList,
    ::testing::Values(Damage{"garbled", garble}, Damage{"cut", cutInHalf},
                      Damage{"empty",
                             [](App& app, const std::string& file) {
                                 ASSERT_TRUE(app.db.create(file, {{"CODE", 'C', 1}, {"NAAM", 'C', 30}, {"JAAR", 'C', 4}}).ok());
                             }},
                      Damage{"another_structure",
                             [](App& app, const std::string& file) {
                                 ASSERT_TRUE(app.db.create(file, {{"CODE", 'C', 1}, {"NAAM", 'C', 40}}).ok());
                                 ASSERT_TRUE(app.db.use(1, file).ok());
                                 ASSERT_TRUE(app.db.area(1).appendBlank().ok());
                                 ASSERT_TRUE(app.db.area(1).putText("CODE", "A").ok());
                                 ASSERT_TRUE(app.db.closeAll().ok());
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

class DamagedSettings : public coretest::ShowFolder, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSettings, OpeningTheShowSaysWhichStoreAndLogsIt) {
    App& app = one.app;
    const std::string store = SHOWSETTINGSFILE(app.folders.showFolder('A'));
    GetParam().apply(app, store);
    expectMessage([&] { activateShow(app, 'A'); }, "Het instellingenbestand");
    EXPECT_THAT(INLEZENFILE(SYSTEMFILE(app, 7)), HasSubstr("Showinstellingen.sys"));
}

INSTANTIATE_TEST_SUITE_P(Stores, DamagedSettings,
                         ::testing::Values(Damage{"garbled", garble}, Damage{"cut", cutInHalf},
                                           Damage{"emptied", [](App&, const std::string& file) {
                                                      ASSERT_TRUE(SCHRIJFFILE(file, ""));
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor
