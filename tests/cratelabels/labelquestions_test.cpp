// The boxes of the two crate-label forms (the label sheet and its export), answered as a clerk
// types from the form. The save's "Zijn deze gegevens juist" after PgDn takes the J typed with
// it. The question whether the rodents' exhibitors are named comes only when group 04 is not
// among the groups whose names are left out: the J typed with PgDn, meant for the save, must not
// answer it (it did, and the rodents' exhibitors were named on the labels), nor the refusal of a
// sheet both for exhibitors without mail and for the joint transport; a clerk who has read the
// box is heard 1.2 s after it. The save's question follows his answer to the rodents' question
// every time, and takes the J typed with it.
#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "labels_fixture.hpp"
#include "support/boxdelays.hpp"

namespace zandor::labelstest {
namespace {

using testsupport::kBriskPaceMs;

constexpr const char* kPgDn = "\x1b[6~";
constexpr const char* kSave = "Zijn deze gegevens juist";

struct LabelFormBox {
    const char* name;  // of the test
    void (*form)(App&);
    const char* box;  // a part of its text
    Comes comes;
    // The keys the clerk types blind from the form, kBriskPaceMs apart, the key that asks last.
    std::function<void(testsupport::RecordingConsole&)> upTo;
    const char* answer = "J";
    const char* boxBefore = nullptr;  // the key that closes the box before it, a glance after it came
};

// Up to the groups whose names are left out, where 01 replaces the proposed 04; then PgDn.
void rodentsNamed(testsupport::RecordingConsole& con) { con.typeBlind(kBriskPaceMs, {"\r\r\r\r", "01\r", kPgDn}); }
void sheetSaved(testsupport::RecordingConsole& con) { con.typeBlind(kBriskPaceMs, {"\r\r\r\r", kPgDn}); }

const LabelFormBox kBoxes[] = {
    {"SheetSave", TTdba, kSave, Comes::everyTime, sheetSaved},
    {"SheetRodents", TTdba, "Wel inzendersnaam bij kleine knagers", Comes::sometimes, rodentsNamed},
    {"SheetSaveAfterTheRodents", TTdba, kSave, Comes::everyTime, rodentsNamed, "J", "J"},
    {"SheetWithoutMailAndTransport", TTdba, "mag niet allebei Ja zijn", Comes::sometimes,
     [](testsupport::RecordingConsole& con) { con.typeBlind(kBriskPaceMs, {"\r\r\r\r\r\r\r\r", "J\r", "J", kPgDn}); },
     "\r"},
    {"ExportSave", TtDbc, kSave, Comes::everyTime, sheetSaved},
    {"ExportRodents", TtDbc, "Wel inzendersnaam bij knagers", Comes::sometimes, rodentsNamed},
    {"ExportSaveAfterTheRodents", TtDbc, kSave, Comes::everyTime, rodentsNamed, "J", "J"},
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
    const std::optional<int> pace = testsupport::closeTheBoxBefore(con(), b.boxBefore, kBriskPaceMs);
    con().typeBlind(delay, {b.answer});
    const int beepsBefore = con().beeps();
    const bool taken = testsupport::answerCounts(b.comes, delay, pace);
    EXPECT_EQ(testsupport::fateOfBox(con(), b.box, [&] { b.form(app()); }),
              taken ? testsupport::BoxFate::went : testsupport::BoxFate::stood)
        << con().shown().back();
    if (taken) {
        EXPECT_EQ(con().beeps(), beepsBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Delays, LabelFormBoxes, testsupport::everyRowAtEachDelay(kBoxes),
                         testsupport::namedByRowAndDelay(kBoxes));

}  // namespace
}  // namespace zandor::labelstest
