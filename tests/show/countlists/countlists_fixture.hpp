#pragma once
// The show of the printed count lists' tests: a text folder of its own, breeds of two animal
// groups and cage sizes, two show groups, and the keys that run a list from the menu.
#include <filesystem>
#include <initializer_list>
#include <string>

#include "show/countlists/countlists.hpp"
#include "show/show_fixture.hpp"
#include "support/rtf_text.hpp"
#include "support/scratch.hpp"
#include "support/textfolder.hpp"

namespace zandor::showtest {

inline constexpr int kListWaits = testsupport::RecordingBackend::kWhenWaiting;

class CountLists : public ShowTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        tekst = testsupport::useTextFolder(app(), folder);
        app().user.m_DefaultGroepen = "";
        openTables();
        exhibitor("1", "Jansen, P.");
        one().append(kRasArea, {{"RASCD", "01   1"}, {"RAS", "Ancona"}, {"KOOIMAAT", "60x60"}, {"GROEPCD", "  3"}});
        one().append(kRasArea, {{"RASCD", "01   2"}, {"RAS", "Barnevelder"}, {"KOOIMAAT", "60x60"}});
        one().append(kRasArea, {{"RASCD", "03   1"}, {"RAS", "Sebright \x81"}, {"KOOIMAAT", "40x40"}});
        one().append(kVarieteitArea, {{"SUBRASCD", "   1"}, {"NAAM", "Kuif"}});
        one().append(kGroepArea, {{"GROEPCD", "  3"}, {"NAAM", "Middel"}, {"GROEP", "3"}});
        one().append(kSubshowArea, {{"SUBSHOWCD", " 1"}, {"NAAM", "Standaard"}});
        one().append(kSubshowArea, {{"SUBSHOWCD", " 2"}, {"NAAM", "Jeugd"}});
    }
    void add(const std::string& showGroup, const std::string& rascd, int cage, const std::string& variety = "") {
        entry("1", rascd, cage ? PADLEFT(std::to_string(cage), 5) + " " : std::string(),
              {{"SUBSHOWCD", showGroup}, {"SUBRASCD", variety}});
    }
    // Show group 1: Ancona in cages 1 and 2 (the second with a variety), Barnevelder in 3,
    // Sebright in 7; show group 2: Ancona in 10.
    void twoShowGroups(bool numbered) {
        add(" 1", "01   1", numbered ? 1 : 0);
        add(" 1", "01   1", numbered ? 2 : 0, "   1");
        add(" 1", "01   2", numbered ? 3 : 0);
        add(" 1", "03   1", numbered ? 7 : 0);
        add(" 2", "01   1", numbered ? 10 : 0);
    }
    // Item 1 of the menu: all show groups, "M" or "Z", groups 01 and 03, the cage question.
    std::string breedList(char varieties, bool cagesGiven) {
        con().keys({'1', Key::Enter, varieties, Key::Enter});
        one().type("1,3");
        con().keys({Key::Enter, 'J', cagesGiven ? 'J' : 'N', Key::Enter, kListWaits, Key::Enter, Key::Esc});
        TTbe(app());
        return testsupport::fileText(tekst + (varieties == 'M' ? "T_Inschrijving Aantallen per showgroep per ras.rtf"
                                                               : "T_Inschrijving Aantallen per showgroep per ras zonder varieteiten.rtf"));
    }
    // Item 4 of the menu: all show groups, groups 01 and 03, cages given.
    std::string cageList1() {
        con().keys({'4', Key::Enter});
        one().type("1,3");
        con().keys({Key::Enter, 'J', 'J', Key::Enter, kListWaits, Key::Enter, Key::Esc});
        TTbe(app());
        return testsupport::fileText(tekst + "T_Kooienlijst - Kooienlijst 1 gecomprimeerd.rtf");
    }
    // Show group 1 only: Ancona white (two of class "O / M"), black (one "Jong"); Barnevelder
    // white ("Jong"); Sebright of a colour KLEUR does not hold.
    void colours() {
        one().append(kKleurArea, {{"KLEURCD", "01   1"}, {"KLEUR", "Wit"}});
        one().append(kKleurArea, {{"KLEURCD", "01   2"}, {"KLEUR", "Zwart"}});
        one().append(kKlasArea, {{"KLASCD", "   1"}, {"KLASKORT", "O / M"}});
        one().append(kKlasArea, {{"KLASCD", "   2"}, {"KLASKORT", "Jong"}});
        const struct { const char* rascd; int cage; const char* kleurcd; const char* klascd; } entries[] = {
            {"01   1", 1, "01   1", "   1"}, {"01   1", 2, "01   1", "   1"}, {"01   1", 3, "01   2", "   2"},
            {"01   2", 4, "01   1", "   2"}, {"03   1", 7, "03   9", "   1"}};
        for (const auto& e : entries)
            entry("1", e.rascd, PADLEFT(std::to_string(e.cage), 5) + " ",
                  {{"SUBSHOWCD", " 1"}, {"KLEURCD", e.kleurcd}, {"KLASCD", e.klascd}});
    }
    // Item 2 or 3 of the menu: all show groups, groups 01 and 03, cages given.
    std::string colourList(bool withClasses) {
        con().keys({withClasses ? '3' : '2', Key::Enter});
        one().type("1,3");
        con().keys({Key::Enter, 'J', 'J', Key::Enter, kListWaits, Key::Enter, Key::Esc});
        TTbe(app());
        return testsupport::fileText(tekst + (withClasses ? "T_Inschrijving Aantallen per showgroep per ras per kleur en klasse.rtf"
                                                          : "T_Inschrijving Aantallen per showgroep per ras en kleur.rtf"));
    }
    std::string line(std::initializer_list<std::string> columns) {
        std::string text = p().rtf_begin + RTFOPMAAK(app().user.r.r_tekst);
        bool first = true;
        for (const std::string& c : columns) {
            text += (first ? "" : p().rtf_tab) + c;
            first = false;
        }
        return text;
    }
    std::string total(const std::string& label, const std::string& flags, int count, int tabs = 4) {
        std::string text = p().rtf_begin + RTFOPMAAK(app().user.r.r_tekst + flags) + label;
        for (int t = 0; t < tabs; ++t) text += p().rtf_tab;
        return text + std::to_string(count) + p().rtf_eind;
    }
    const RtfPieces& p() { return app().rtf; }
    std::string tekst;
};

}  // namespace zandor::showtest
