// The question after a settings form comes after the clerk's key every time, but a warning that
// the fields bring (the year changed, a minimum above zero for the predicate O, the seller who
// pays the commission) may come before it. Then the J he types with the Enter that closes the
// warning, or half a second after it, answers nothing: he has not read the question. His J once
// the keyboard was still for a moment is taken.
#include <functional>
#include <string>
#include <tuple>

#include "settings_fixture.hpp"

namespace zandor::testing {
namespace {

class WarnedQuestions;

struct WarnedForm {
    const char* name;      // of the test
    const char* question;  // as its box shows it
    // The keys of a clerk who reads the screen, up to the Enter that closes the warning.
    std::function<void(WarnedQuestions&)> upToTheQuestion;
    std::function<void(App&)> run;
};

class WarnedQuestions : public SettingsTest, public ::testing::WithParamInterface<std::tuple<int, int>> {
public:
    using SettingsTest::app;
    using SettingsTest::completeShowData;
    using SettingsTest::con;
    using SettingsTest::fields;
    using SettingsTest::password;
};

const WarnedForm kForms[] = {
    {"TheYearChanged", "Zijn de gewijzigde gegevens juist?",
     [](WarnedQuestions& t) {
         t.completeShowData();
         t.password();
         t.fields({"", "", ""});
         t.con().type("2027");
         t.con().keys({Key::PgDn, Key::Enter});
     },
     SYSc_bga},
    {"AMinimumForTheO", "Zijn deze nieuwe instellingen juist?",
     [](WarnedQuestions& t) {
         t.fields({"95.0", "u", "93.0", "f", "90.5", "zg", "88.0", "g", "85.0", "v", "0.5", "o"});
         t.password();
         t.con().keys({Key::Enter});
     },
     [](App& app) { SYSc_bcb_sub(app, 5); }},
    {"TheSellerPays", "Is deze keuze juist?",
     [](WarnedQuestions& t) {
         t.fields({"V", "10.00", "0.05", "1.50"});
         t.con().keys({Key::Enter});
     },
     SYSc_bgb},
};

TEST_P(WarnedQuestions, TakeOnlyTheJOfAClerkWhoReadTheQuestion) {
    const auto [which, delay] = GetParam();
    const WarnedForm& form = kForms[which];
    SCOPED_TRACE(std::string(form.question) + ", J " + std::to_string(delay) + " ms after the warning");
    form.upToTheQuestion(*this);
    con().typeBlind(delay, {"J"});
    std::string waiting;  // the screen that waited for a key when there was none
    try {
        form.run(app());
    } catch (const ScriptExhausted& e) {
        waiting = e.what();
    }
    EXPECT_EQ(waiting.find(form.question) != std::string::npos, delay < 1500) << waiting;
    EXPECT_EQ(con().beeps(), delay == 450 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Delays, WarnedQuestions,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kForms))),
                                            ::testing::Values(0, 450, 1600)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return std::string(kForms[std::get<0>(info.param)].name) + "J" +
                                    std::to_string(std::get<1>(info.param)) + "msLater";
                         });

}  // namespace
}  // namespace zandor::testing
