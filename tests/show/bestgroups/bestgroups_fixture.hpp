#pragma once
// The catalogue's small show with the classes 01 to 04 of the best quartets, and helpers that
// add scored entries and run a list from its menu.
#include <gmock/gmock.h>

#include <string>

#include "show/bestgroups/bestgroups.hpp"
#include "show/bestgroups/bestgroups_run.hpp"
#include "show/catalogue/catalogue_fixture.hpp"

namespace zandor::showtest {

class BestGroupsTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        app().user.m_DefaultGroepen = "06";
        const char* names[] = {"oude man", "oude vrouw", "jonge man", "jonge vrouw", "fokpaar"};
        for (int c = 1; c <= 5; ++c) {
            one().append(kKlasArea, {{"KLASCD", PADLEFT(std::to_string(c), 4)}, {"KLAS", names[c - 1]},
                                     {"KLASKORT", "K" + std::to_string(c)}});
        }
    }

    // A scored entry of exhibitor `inzcd` (group 06, Wyandotte, white unless given) in class
    // `klas` (1 to 5).
    void scored(const std::string& inzcd, int klas, const std::string& punten, FieldValues more = {}) {
        ++cage_;
        more.push_back({"INZCD", inzcd});
        more.push_back({"KLASCD", PADLEFT(std::to_string(klas), 4)});
        more.push_back({"PUNTEN", punten});
        more.push_back({"PRED", "ZG"});
        add(std::to_string(cage_), more);
    }

    // Runs a best-quartet list from its menu item (`item` "1" or "2"): `formKeys` typed into
    // the form before PgDn, then "Ja", the file name accepted and the closing message. The
    // document, "" when none was made.
    std::string runQuartetMenu(char item, const std::string& formKeys, const std::string& title) {
        con().keys({item});
        one().type(formKeys);
        con().keys({Key::PgDn, 'J', Key::Enter, kLater, Key::Enter, Key::Esc});
        TTgk(app());
        const std::string path = tekst + "T_" + title + ".rtf";
        return std::filesystem::exists(path) ? readDocument("T_" + title + ".rtf") : std::string();
    }

    // The total and exhibitor line of a printed quartet.
    std::string quartetLine(const std::string& total, const std::string& exhibitor, bool verySmall = false) {
        return p().rtf_begin + RTFOPMAAK(verySmall ? r().r_TekstVerrySmall : r().r_TekstSmall) + total + p().rtf_tab +
               exhibitor + p().rtf_eind;
    }

    int cage_ = 0;
};

}  // namespace zandor::showtest
