// The question after a settings form comes after the clerk's key every time, and a warning that
// the fields bring (the year changed, a minimum above zero for the predicate O, the seller who
// pays the commission) may come before it. The warning takes only a key of a clerk who read it,
// so the Enter that closes it is his answer to what he read, and the question follows that key
// every time: his J counts at the first press, typed with that Enter, half a second after it or
// once he read the question too (it was once refused until the keyboard had been still, and
// beeped at).
#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "settings_fixture.hpp"
#include "support/boxdelays.hpp"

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

TEST_P(WarnedQuestions, TakeTheJAfterTheKeyThatClosedTheWarningAtTheFirstPress) {
    const auto [which, delay] = GetParam();
    const WarnedForm& form = kForms[which];
    SCOPED_TRACE(std::string(form.question) + ", J " + std::to_string(delay) + " ms after the warning");
    form.upToTheQuestion(*this);
    con().typeBlind(delay, {"J"});
    EXPECT_EQ(testsupport::fateOfBox(con(), form.question, [&] { form.run(app()); }),
              testsupport::fateOfAnswer(Comes::everyTime, delay, std::nullopt))
        << con().shown().back();
    EXPECT_EQ(con().beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(Delays, WarnedQuestions, testsupport::everyRowAtEachDelay(kForms, {0, 450, 1600}),
                         testsupport::namedByRowAndDelay(kForms, "J", "msLater"));

}  // namespace
}  // namespace zandor::testing
