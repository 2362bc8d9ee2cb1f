#pragma once
// The card show of the card runs: the show of cards_fixture.hpp with the relations of the
// entries set as the card branch sets them, breeds, colours and classes of groups 01, 03, 10,
// 11 and 12, and helpers that add entries and read the documents back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cards_fixture.hpp"
#include "support/rtf_text.hpp"

namespace zandor::cardstest {

using showtest::FieldValues;
using testsupport::occurrences;

// The keys after it are typed once the program waits: a run does not take them for a
// break-off.
constexpr int kLater = testsupport::RecordingBackend::kWhenWaiting;

class CardShow : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        App& a = app();
        a.user.m_DefaultGroepen = "01,03";
        a.show.aDiergroep[0] = "Konijnen";
        a.show.aDiergroep[2] = "Cavia's";
        ASSERT_TRUE(relateEntries(a).ok());
        for (const char* group : {"01", "03", "10", "11", "12"}) {
            one().append(kRasArea, {{"RASCD", std::string(group) + "   1"}, {"RAS", std::string("Ras ") + group}});
            one().append(kKleurArea, {{"KLEURCD", std::string(group) + "   1"}, {"KLEUR", "Wit"}});
        }
        one().append(kKlasArea, {{"KLASCD", "  10"}, {"KLAS", "oude ram"}, {"KLASKORT", "OR"}});
        exhibitor("1", "Jansen, P.");
    }

    // An entry of group `group` in cage `kooi` (a number, or a number and a letter), judge
    // `judge`, class 10.
    std::uint32_t add(const std::string& kooi, const std::string& judge, const std::string& group = "01",
                      FieldValues more = {}) {
        const bool late = kooi.back() >= 'A';
        const std::string cage = PADLEFT(late ? kooi.substr(0, kooi.size() - 1) : kooi, 5) + (late ? kooi.back() : ' ');
        more.insert(more.begin(), {{"KLEURCD", group + "   1"}, {"KLASCD", "  10"}, {"KEURMCD", PADLEFT(judge, 4)}});
        return entry("1", group + "   1", cage, more);
    }

    std::string readDocument(const std::string& name) { return contentOf(tekst + name); }
    bool exists(const std::string& name) { return std::filesystem::exists(tekst + name); }

    const RtfPieces& p() { return app().rtf; }
};

}  // namespace zandor::cardstest
