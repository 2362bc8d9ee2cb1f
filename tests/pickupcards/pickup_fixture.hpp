#pragma once
// A show for the pick-up cards: the tables open and related as the cards menu has them, the
// countries of Germany and England with their languages, show groups, breeds, colours, a
// class and a judge, a text folder for the documents, and helpers that add exhibitors and
// their entries.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "pickupcards/pickupruns.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "show/show_fixture.hpp"
#include "support/textfolder.hpp"

namespace zandor::pickuptest {

using showtest::ShowTest;
using testsupport::FieldValues;

class PickupShow : public ShowTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        App& a = app();
        tekst = testsupport::useDocumentShow(a, folder, {.groups = "01,03", .name = "Kleindierenshow Ede", .year = "2027", .place = "Ede"});
        a.show.mm_cShowSecretaris = "K. Bakker";
        ASSERT_TRUE(openShowTable(a, kLandArea, false, 5).ok());
        one().append(kLandArea, {{"LANDCD", "D"}, {"LAND", "Duitsland"}, {"TAAL", "D"}});
        one().append(kLandArea, {{"LANDCD", "GB"}, {"LAND", "Engeland"}, {"TAAL", "E"}});
        one().append(kLandArea, {{"LANDCD", "NL"}, {"LAND", "Nederland"}, {"TAAL", "N"}});
        ASSERT_TRUE(a.db.closeArea(kLandArea).ok());
        openTables();
        ASSERT_TRUE(relateEntries(a).ok());
        ASSERT_TRUE(a.db.area(kInzArea)
                        .setRelation(kMeewArea, [](const WorkArea& inz) { return inz.text("RELACD"); }, "INZ->relacd")
                        .ok());
        one().append(kSubshowArea, {{"SUBSHOWCD", " 1"}, {"NAAM", "Standaard"}});
        one().append(kSubshowArea, {{"SUBSHOWCD", " 5"}, {"NAAM", "Jeugd"}});
        one().append(kKeurmArea, {{"KEURMCD", "  12"}, {"NAAM", "Vries, J. de"}});
        for (const char* group : {"01", "03", "10"}) {
            one().append(kRasArea, {{"RASCD", std::string(group) + "   1"}, {"RAS", std::string("Ras ") + group},
                                    {"RAS2", std::string("Breed ") + group}});
            one().append(kKleurArea, {{"KLEURCD", std::string(group) + "   1"}, {"KLEUR", "Wit"}});
        }
        one().append(kKlasArea, {{"KLASCD", "  10"}, {"KLAS", "oude ram"}, {"KLASKORT", "OR"}});
        con().keysOnlyForWaits();
        messages.cTekstTTda2 = "Inkooien op: vrijdag 19.00 uur";
    }

    // An entry of exhibitor `code` in group `group`, cage `kooi`, judge 12.
    std::uint32_t add(const std::string& code, const std::string& kooi, const std::string& group = "01",
                      FieldValues more = {}) {
        more.insert(more.begin(), {{"KLEURCD", group + "   1"}, {"KLASCD", "  10"}, {"KEURMCD", "  12"},
                                   {"SUBSHOWCD", " 1"}});
        return entry(code, group + "   1", PADLEFT(kooi, 5) + " ", more);
    }

    static std::string contentOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string postDocument(int n) {
        return tekst + "T_" + postDocumentTitle(n) + ".rtf";
    }

    std::string tekst;
    PickupMessages messages;
};

}  // namespace zandor::pickuptest
