#pragma once
// A show with entries of several animal groups, cages and judges, the entry tables open, a
// text folder for the card documents and the federations' logos in the program folder; and the
// keys that take the two settings screens of a card run as they are offered.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "judgingcards/cardrun.hpp"
#include "show/show_fixture.hpp"
#include "support/paths.hpp"
#include "support/textfolder.hpp"

namespace zandor::cardstest {

using showtest::ShowTest;

class CardsTest : public ShowTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        tekst = testsupport::useTextFolder(app(), folder);
        app().show.mm_cShowNaam = "Kleindierenshow Ede";
        app().show.mm_cShowJaar = "2027";
        app().show.mm_cShowPlaats = "Ede";
        app().show.mm_KoppelInKlasse = "30";
        for (const char* logo : {"logokln.jpg", "logonbs.jpg"}) installLogo(logo);
        openTables();
        one().append(kSubshowArea, {{"SUBSHOWCD", " 1"}, {"NAAM", "Standaard"}});
        one().append(kSubshowArea, {{"SUBSHOWCD", " 5"}, {"NAAM", "Jeugd"}});
        one().append(kKeurmArea, {{"KEURMCD", "  12"}, {"NAAM", "Vries, J. de"}});
        one().append(kKeurmArea, {{"KEURMCD", "  13"}, {"NAAM", "Bakker, K."}});
        menu = cardMenuState(app());
        con().keysOnlyForWaits();
    }

    static void touch(const std::string& path) { std::ofstream(path) << "x"; }
    // The stand-in logo the installation delivers, under `name` in the program folder.
    void installLogo(const std::string& name) {
        std::filesystem::copy_file(std::string(testsupport::sourceDir()) + "/install/logokln.jpg", HUIDIGPAD(app()) + name,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // An entry of animal group `group` in cage `kooi` ("20A"), show group 1, judge 12.
    std::uint32_t cage(const std::string& kooi, const std::string& group = "06", const std::string& judge = "12",
                       const std::string& showGroup = " 1") {
        const char letter = kooi.back() >= 'A' ? kooi.back() : ' ';
        const std::string number = letter == ' ' ? kooi : kooi.substr(0, kooi.size() - 1);
        return entry("1", group + "   1", PADLEFT(number, 5) + letter,
                     {{"KEURMCD", PADLEFT(judge, 4)}, {"SUBSHOWCD", showGroup}});
    }

    // The cages the entries table shows, in its order, under the run's filter.
    std::vector<std::string> selectedCages() {
        std::vector<std::string> cages;
        WorkArea& c = cat();
        for (Status s = c.goTop(); s.ok() && !c.eof(); s = c.skip()) cages.push_back(AllTrim(c.text("KOOI")));
        return cages;
    }

    // Keys: screen 1 as offered (PgDn), screen 2 as offered, the warning on the name "Kaart",
    // "Ja" to the confirmation and the notice about the parts.
    void acceptScreens() {
        con().keys({Key::PgDn, Key::PgDn, Key::Enter});
        one().type("J");
        con().keys({Key::Enter});
    }

    std::string partPath(const std::string& name, int part) {
        return tekst + cardPartFileName(cardDocumentStem("T", name), part);
    }
    static std::string contentOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::string tekst;
    CardMenuState menu;
};

}  // namespace zandor::cardstest
