#pragma once
// A show for the judge documents: the judges branch's tables open, two animal groups (01 and
// 03), a Dutch judge and a German one, and helpers to add entries and read documents back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/text/cp850.hpp"
#include "show/judges/judgedocs.hpp"
#include "show/judges/judges.hpp"
#include "show/show_fixture.hpp"
#include "support/libreoffice.hpp"
#include "support/rtf_text.hpp"
#include "support/textfolder.hpp"

namespace zandor::showtest {

// Keys typed once the program waits: a run does not take them for a break-off.
constexpr int kWhenWaiting = testsupport::RecordingBackend::kWhenWaiting;

class JudgeDocsTest : public ShowTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        App& a = app();
        tekst = testsupport::useDocumentShow(a, folder, {.groups = "01,03", .name = "Zandshow", .year = "2026", .place = "Ede"});
        ASSERT_TRUE(TTeOpen(a));
        one().append(kLandArea, {{"LANDCD", "D"}, {"LAND", "Duitsland"}, {"TAAL", "D"}});
        one().append(kLandArea, {{"LANDCD", "GB"}, {"LAND", "Engeland"}, {"TAAL", "E"}});
        judge("1", "Vries, J. de", {{"ADRES", "Dorpsstraat 1"}, {"POSTCD", "6711 AB"}, {"PLAATS", "Ede"}});
        judge("2", "M" + "ü"_cp + "ller, H.", {{"ADRES", "Hauptstr. 5"}, {"POSTCD", "47533"}, {"PLAATS", "Kleve"}, {"LAND", "D"}});
        one().append(kRasArea, {{"RASCD", "01   1"}, {"RAS", "Ancona"}});
        one().append(kRasArea, {{"RASCD", "03   1"}, {"RAS", "Hamburger"}});
        one().append(kKleurArea, {{"KLEURCD", "01   1"}, {"KLEUR", "Wit"}, {"KLEUR2", "Weiss"}});
        one().append(kKleurArea, {{"KLEURCD", "01   2"}, {"KLEUR", "Zwart"}});
        one().append(kKleurArea, {{"KLEURCD", "03   1"}, {"KLEUR", "Zilverpel"}});
        one().append(kKlasArea, {{"KLASCD", "  10"}, {"KLAS", "oude haan"}, {"KLASKORT", "OH"}});
        exhibitor("1", "Jansen, P.");
        app().show.aDiergroep[2] = "Dwerghoenders";
        ASSERT_TRUE(TTERelation(a));
    }

    void judge(const std::string& code, const std::string& name, FieldValues more = {}) {
        more.insert(more.begin(), {{"KEURMCD", PADLEFT(code, 4)}, {"NAAM", name}});
        one().append(kKeurmArea, more);
    }
    // An entry of exhibitor 1, class 10, judged by `judgeCode`.
    void judged(const std::string& judgeCode, int cage, const std::string& rascd = "01   1",
                const std::string& kleurcd = "01   1", char letter = ' ') {
        entry("1", rascd, PADLEFT(std::to_string(cage), 5) + letter,
              {{"KEURMCD", judgeCode.empty() ? "" : PADLEFT(judgeCode, 4)}, {"KLEURCD", kleurcd}, {"KLASCD", "  10"}});
    }

    std::string document(const std::string& title) { return tekst + "T_" + title + ".rtf"; }
    std::string rtf(const std::string& title) { return testsupport::fileText(document(title)); }

    // The text with every run of blanks (and every dot leader) made one blank: the columns of a
    // page as words.
    static std::string words(const std::string& text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            const bool leader = c == '.' && text.compare(i, 3, "...") == 0;
            if (leader)
                while (i + 1 < text.size() && text[i + 1] == '.') ++i;
            const bool blank = leader || c == ' ' || c == '\t' || c == '\n';
            if (blank && (out.empty() || out.back() == ' ')) continue;
            out += blank ? ' ' : c;
        }
        return out;
    }

    std::string tekst;
};

}  // namespace zandor::showtest
