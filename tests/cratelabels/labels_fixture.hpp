#pragma once
// A show with exhibitors, breeds, colours and a class, the tables of the cards menu open and
// related as that menu relates them, and a text folder for the documents.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cratelabels/cratelabelruns.hpp"
#include "show/show_fixture.hpp"
#include "support/textfolder.hpp"

namespace zandor::labelstest {

using showtest::FieldValues;
using showtest::ShowTest;

// The keys after it are typed once the program waits: a run does not take them for a
// break-off.
constexpr int kLater = testsupport::RecordingBackend::kWhenWaiting;

class LabelShow : public ShowTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        App& a = app();
        tekst = testsupport::useDocumentShow(a, folder, {.groups = "01,03", .name = "Kleindierenshow Ede", .year = "2027"});
        openTables();
        ASSERT_TRUE(relateEntries(a).ok());
        for (const char* group : {"01", "03", "04"}) {
            one().append(kRasArea, {{"RASCD", std::string(group) + "   1"}, {"RAS", std::string("Ras ") + group}});
            one().append(kKleurArea, {{"KLEURCD", std::string(group) + "   1"}, {"KLEUR", "Wit"}});
        }
        one().append(kKlasArea, {{"KLASCD", "  10"}, {"KLAS", "oude ram"}, {"KLASKORT", "OR"}});
        con().keysOnlyForWaits();
    }

    // An entry of exhibitor `code` in group `group` and cage `kooi`.
    std::uint32_t add(const std::string& code, const std::string& kooi, const std::string& group = "01",
                      FieldValues more = {}) {
        more.insert(more.begin(), {{"KLEURCD", group + "   1"}, {"KLASCD", "  10"}, {"SUBSHOWCD", " 1"}});
        return entry(code, group + "   1", PADLEFT(kooi, 5) + " ", more);
    }

    // The joint-transport form answered with the caging-in day "woensdag 3 jan" and confirmed:
    // all transporters, or the one whose `code` is typed at the left of its field.
    void answerTransportForm(TransportChoice& choice, const std::string& code) {
        if (!code.empty()) {
            choice.choice = "E";  // kept from the last run
            con().keys({Key::Enter});
            one().type("woensdag 3 jan");
            con().keys({Key::Enter});
            one().type(code);
            con().keys({Key::Enter});
        } else {
            con().keys({Key::Enter});
            one().type("woensdag 3 jan");
            con().keys({Key::PgDn});
        }
        con().keys({'J', kLater, Key::Enter, kLater, Key::Enter});
    }

    // The countries table with Germany (language D) and the Netherlands, closed again as the
    // cards menu leaves it.
    void countries() {
        App& a = app();
        ASSERT_TRUE(openShowTable(a, kLandArea, false, 5).ok());
        one().append(kLandArea, {{"LANDCD", "D"}, {"LAND", "Duitsland"}, {"TAAL", "D"}});
        one().append(kLandArea, {{"LANDCD", "NL"}, {"LAND", "Nederland"}, {"TAAL", "N"}});
        ASSERT_TRUE(a.db.closeArea(kLandArea).ok());
    }

    std::string readDocument(const std::string& name) {
        std::ifstream in(tekst + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool exists(const std::string& name) { return std::filesystem::exists(tekst + name); }

    std::string tekst;
};

}  // namespace zandor::labelstest
