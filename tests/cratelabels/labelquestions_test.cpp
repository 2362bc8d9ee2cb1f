// The boxes of the two crate-label forms (the label sheet and its export), answered as a clerk
// types from the form. The save's "Zijn deze gegevens juist" after PgDn takes the J typed with
// it. The question whether the rodents' exhibitors are named comes only when group 04 is not
// among the groups whose names are left out: the J typed with PgDn, meant for the save, must not
// answer it (it did, and the rodents' exhibitors were named on the labels), nor the save's
// question after it, nor the refusal of a sheet both for exhibitors without mail and for the
// joint transport; a clerk who has read the box is heard 1.2 s after it.
#include <functional>
#include <string>
#include <tuple>

#include "labels_fixture.hpp"

namespace zandor::labelstest {
namespace {

constexpr const char* kPgDn = "\x1b[6~";
constexpr const char* kSave = "Zijn deze gegevens juist";

struct LabelFormBox {
    const char* name;  // of the test
    void (*form)(App&);
    const char* box;  // a part of its text
    bool everyTime;   // the key that asks brings it in every case
    // The keys the clerk types blind from the form, 250 ms apart, the key that asks last.
    std::function<void(testsupport::RecordingConsole&)> upTo;
    const char* answer = "J";
};

// Up to the groups whose names are left out, where 01 replaces the proposed 04; then PgDn.
void rodentsNamed(testsupport::RecordingConsole& con) { con.typeBlind(250, {"\r\r\r\r", "01\r", kPgDn}); }
// The same, and the rodents' question answered J 0.55 s after it came.
void rodentsNamedAndSaid(testsupport::RecordingConsole& con) {
    rodentsNamed(con);
    con.typeBlind(550, {"J"});
}

const LabelFormBox kBoxes[] = {
    {"SheetSave", TTdba, kSave, true, [](testsupport::RecordingConsole& con) { con.typeBlind(250, {"\r\r\r\r", kPgDn}); }},
    {"SheetRodents", TTdba, "Wel inzendersnaam bij kleine knagers", false, rodentsNamed},
    {"SheetSaveAfterTheRodents", TTdba, kSave, false, rodentsNamedAndSaid},
    {"SheetWithoutMailAndTransport", TTdba, "mag niet allebei Ja zijn", false,
     [](testsupport::RecordingConsole& con) { con.typeBlind(250, {"\r\r\r\r\r\r\r\r", "J\r", "J", kPgDn}); }, "\r"},
    {"ExportSave", TtDbc, kSave, true, [](testsupport::RecordingConsole& con) { con.typeBlind(250, {"\r\r\r\r", kPgDn}); }},
    {"ExportRodents", TtDbc, "Wel inzendersnaam bij knagers", false, rodentsNamed},
    {"ExportSaveAfterTheRodents", TtDbc, kSave, false, rodentsNamedAndSaid},
};

class LabelFormBoxes : public LabelShow, public ::testing::WithParamInterface<std::tuple<int, int>> {
protected:
    void SetUp() override {
        LabelShow::SetUp();
        exhibitor("1", "Jansen, P.", {{"AANTAL", "1"}});
        add("1", "1", "04");
    }
};

TEST_P(LabelFormBoxes, TakeTheKeyTypedWithTheOneThatAsksOnlyWhenItBringsThemEveryTime) {
    const auto [which, delay] = GetParam();
    const LabelFormBox& b = kBoxes[which];
    SCOPED_TRACE(std::string(b.box) + ", answered " + std::to_string(delay) + " ms after the key that asks");
    b.upTo(con());
    con().typeBlind(delay, {b.answer});
    const int beepsBefore = con().beeps();
    const std::string waiting = screenWhereItWaits([&] { b.form(app()); });
    ASSERT_TRUE(con().showed(b.box));
    const bool taken = b.everyTime || delay >= 1200;
    EXPECT_EQ(waiting.find(b.box) == std::string::npos, taken) << waiting;
    if (taken) {
        EXPECT_EQ(con().beeps(), beepsBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Delays, LabelFormBoxes,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kBoxes))),
                                            ::testing::Values(0, 450, 1200)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return std::string(kBoxes[std::get<0>(info.param)].name) + "At" +
                                    std::to_string(std::get<1>(info.param)) + "ms";
                         });

}  // namespace
}  // namespace zandor::labelstest
