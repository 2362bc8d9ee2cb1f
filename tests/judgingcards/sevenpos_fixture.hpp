#pragma once
// The seven-position cards on the card show: rabbit breeds with points groups (the breed
// related to its group as the card branch relates it), a European-class rabbit, a serama and
// a free-class breed; and the pieces of a card looked up by what they hold.
#include <string>

#include "cardruns_fixture.hpp"
#include "judgingcards/sevenpos.hpp"

namespace zandor::cardstest {

class SevenPosRuns : public CardRuns {
protected:
    void SetUp() override {
        CardRuns::SetUp();
        menu.cKaartTypeKaart = "konijn";
        ASSERT_TRUE(app().db.area(kRasArea)
                        .setRelation(kGroepArea, [](const WorkArea& ras) { return ras.text("GROEPCD"); }, "RAS->groepcd")
                        .ok());
        // Points groups: 101 of judging group 3 naming three positions, 107 of the special hair
        // structure (group 7), 160 whose fourth position has a remark line less.
        pointsGroup("101", "3", {{"Gewicht", "10"}, {"Type", "20"}, {"Pels", "25"}});
        pointsGroup("107", "7", {{"Gewicht", "15"}, {"Bouw", "20"}, {"Rex-pels", "20"}});
        pointsGroup("160", "2", {});
        breed("01   2", "Hollander", "101");
        breed("01   3", "Rex", "107");
        breed("01   4", "Vlaamse reus", "160");
        breed("02   1", "Deilenaar", "101");
        breed("13   1", "Serama", "");
        breed("14   1", "Kuifeend", "");
        for (const char* colour : {"01   2", "01   3", "01   4", "02   1", "13   1", "14   1"})
            one().append(kKleurArea, {{"KLEURCD", colour}, {"KLEUR", "Zwart"}});
        app().show.aDiergroep[1] = "Konijnen EE";
        app().show.aDiergroep[12] = "Serama's";
        app().show.aDiergroep[13] = "Vrije klasse";
    }

    void pointsGroup(const std::string& code, const std::string& groep,
                     std::initializer_list<std::pair<const char*, const char*>> positions) {
        FieldValues fields{{"GROEPCD", code}, {"GROEP", groep}};
        static const char* const kNames[] = {"NMPOS1", "NMPOS2", "NMPOS3", "NMPOS4", "NMPOS5", "NMPOS6", "NMPOS7"};
        static const char* const kPoints[] = {"PTPOS1", "PTPOS2", "PTPOS3", "PTPOS4", "PTPOS5", "PTPOS6", "PTPOS7"};
        int n = 0;
        for (const auto& [name, points] : positions) {
            fields.push_back({kNames[n], name});
            fields.push_back({kPoints[n++], points});
        }
        one().append(kGroepArea, fields);
    }
    void breed(const std::string& code, const std::string& name, const std::string& group) {
        one().append(kRasArea, {{"RASCD", code}, {"RAS", name}, {"GROEPCD", group}});
    }
    // An entry of breed `rascd` in cage `kooi`, judge `judge`.
    std::uint32_t animal(const std::string& kooi, const std::string& judge, const std::string& rascd) {
        return entry("1", rascd, PADLEFT(kooi, 5) + " ",
                     {{"KLEURCD", rascd}, {"KLASCD", "  10"}, {"KEURMCD", PADLEFT(judge, 4)}});
    }

    // A dotted line of a card: a full stop and dots to the right edge.
    std::string dottedLine() { return p().rtf_begin + RTFOPMAAK("24NNNN") + "." + p().rtf_tab + p().rtf_eind; }
};

// The text from `from` up to (not including) `to`, both looked up from `at` on.
inline std::string between(const std::string& text, const std::string& from, const std::string& to,
                           std::size_t at = 0) {
    const std::size_t begin = text.find(from, at);
    if (begin == std::string::npos) return {};
    const std::size_t end = text.find(to, begin + from.size());
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

}  // namespace zandor::cardstest
