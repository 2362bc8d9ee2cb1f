#pragma once
// A show for the judging cards: the entry tables open and related as the card branch leaves
// them, breeds, colours and classes of groups 01, 03 and 10, two judges, and helpers that
// add entries and read the documents back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/text/cp850.hpp"
#include "show/show_fixture.hpp"

namespace zandor::cardtest {

using showtest::FieldValues;

// The keys after it are typed once the program waits: a run does not take them for a
// break-off.
constexpr int kLater = testsupport::RecordingBackend::kWhenWaiting;

class CardShow : public showtest::ShowTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        tekst = folder + "/tekst/";
        std::filesystem::create_directories(tekst);
        App& a = app();
        a.user.m_map_tekst = tekst;
        a.user.m_DefaultGroepen = "01,03";
        a.show.aDiergroep[0] = "Konijnen";
        a.show.aDiergroep[2] = "Cavia's";
        a.show.aDiergroep[9] = "Oorspronkelijke duiven";
        openTables();
        ASSERT_TRUE(relateEntries(a).ok());
        for (const char* group : {"01", "03", "10"}) {
            one().append(kRasArea, {{"RASCD", std::string(group) + "   1"}, {"RAS", std::string("Ras ") + group}});
            one().append(kKleurArea, {{"KLEURCD", std::string(group) + "   1"}, {"KLEUR", "Wit"}});
        }
        one().append(kKlasArea, {{"KLASCD", "  10"}, {"KLAS", "oude ram"}, {"KLASKORT", "OR"}});
        one().append(kKeurmArea, {{"KEURMCD", "  12"}, {"NAAM", "Vries, J. de"}});
        one().append(kKeurmArea, {{"KEURMCD", "  13"}, {"NAAM", "Bakker, K."}});
        exhibitor("1", "Jansen, P.");
        (void)app().db.select(kCatArea);
    }

    // An entry of group `group` in cage `kooi` (a number, or a number and a letter), judge
    // `judge`.
    std::uint32_t add(const std::string& kooi, const std::string& judge, const std::string& group = "01",
                      FieldValues more = {}) {
        const std::string cage = PADLEFT(kooi.back() >= 'A' ? kooi.substr(0, kooi.size() - 1) : kooi, 5) +
                                 (kooi.back() >= 'A' ? kooi.substr(kooi.size() - 1) : " ");
        more.insert(more.begin(), {{"KLEURCD", group + "   1"}, {"KLASCD", "  10"}, {"KEURMCD", PADLEFT(judge, 4)}});
        return entry("1", group + "   1", cage, more);
    }

    std::string readDocument(const std::string& name) {
        std::ifstream in(tekst + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool exists(const std::string& name) { return std::filesystem::exists(tekst + name); }

    static int count(const std::string& text, const std::string& what) {
        int n = 0;
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
        return n;
    }

    const RtfPieces& p() { return app().rtf; }
    std::string tekst;
};

}  // namespace zandor::cardtest
