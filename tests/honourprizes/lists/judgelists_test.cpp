// The fill-in prize lists for the judges: a section per judge and show group, a subheading per
// kind and animal group, the fill-in blank or the consultation, and the selection of the form.
#include "honourprizes/lists/preparationlists.hpp"
#include "prizelists_fixture.hpp"

namespace zandor::prizetest {
namespace {

const std::string kTitle = "EP Invulijsten keurmeesters";
// Starts the page numbers of a new section at 1 again. The first section opens with a plain \sectd
// instead, so a document of four sections holds this break three times.
const std::string kSectionBreak = "\\sect \\sectd \\pgnstarts1\\pgnrestart";
const std::string kNote = "Bij *OVERLEG* MOET de (of een van de) ANDERE keurmeester(s) de winnaar invullen!";

// Two judges and two show groups in the tables, to which a test adds its prizes with row(), queues
// the keys of the form and calls run(). Codes are stored padded with spaces on the left, so "  10"
// is printed as 10.
class JudgeLists : public PrizeListTest {
protected:
    void SetUp() override {
        PrizeListTest::SetUp();
        add(kKeurmArea, {{"KEURMCD", "  10"}, {"NAAM", "Vries, J. de"}});
        add(kKeurmArea, {{"KEURMCD", "  11"}, {"NAAM", "Bakker, P."}});
        add(kSubshowArea, {{"SUBSHOWCD", " 1"}, {"NAAM", "Standaard"}});
        add(kSubshowArea, {{"SUBSHOWCD", " 2"}, {"NAAM", "Jeugd"}});
        EPRelatie(app(), 2);
    }
    // The name is made from the trimmed code: "    5 " gives "Prijs 5", the text that prize()
    // expects and the selection test looks for. Consulted judges go in through `more`, as K1 to
    // K5.
    void row(const std::string& judge, const std::string& showGroup, const std::string& kind, const std::string& group,
             const std::string& epcd, const std::string& toeken, const std::string& overleg,
             const testsupport::FieldValues& more = {}) {
        testsupport::FieldValues values = {{"KEURMCD", judge}, {"SUBSHOWCD", showGroup}, {"EPSOORT", kind},
                                           {"GROEPCD", group}, {"EPCD", epcd}, {"NAAM", "Prijs " + AllTrim(epcd)},
                                           {"MINPRED", "ZG"}, {"TOEKEN", toeken}, {"OVERLEG", overleg}};
        values.insert(values.end(), more.begin(), more.end());
        add(kEpiArea, values);
    }
    // The expected line of a prize, left open at the end so that consultation() or an end of line
    // can follow. The name takes what comes after the last space of the number: "GH 12A" gives
    // "Prijs 12A". In "3" there is no space, rfind gives npos, npos + 1 wraps to 0 and the whole
    // number is used.
    std::string prize(const std::string& cage, const std::string& number) {
        return p().rtf_begin + RTFOPMAAK(r().r_tekst) + cage + p().rtf_tab + number + p().rtf_tab + "Prijs " +
               AllTrim(number.substr(number.rfind(' ') + 1)) + p().rtf_tab + "ZG";
    }
    // Completes the line that prize() left open and puts the names in a paragraph of their own,
    // against a right tab at 9917. A space follows each name, the last one too, so `names` has to
    // end in one.
    std::string consultation(const std::string& names) {
        return p().rtf_tab + "Overleg met" + p().rtf_eind + "\\pard\\sl360\\tx0\\tqr\\tx9917" + p().rtf_begin +
               RTFOPMAAK(r().r_tekst + "NJNN") + p().rtf_tab + names + p().rtf_eind;
    }
    // The keys that accept the form are queued behind those of the test, so a test queues its own
    // keys before calling this. No key may be left over: that would mean the form asked less than
    // the test answered.
    std::string run() {
        acceptAndFinish();
        EPbd(app());
        EXPECT_EQ(con().pendingKeys(), 0u);
        return document(kTitle);
    }
};

TEST_F(JudgeLists, OneSectionPerJudgeAndShowGroup) {
    row("  10", " 1", "02", "01", "    5 ", "J", "N");
    // Code 99 has no judge in the table and must come out as a question mark: "P. Bakker ? ".
    row("  10", " 1", "02", "01", "    3 ", "J", "J", {{"K1", "  11"}, {"K2", "  99"}});
    // The same prize 3 for the other judge: not his to award, but under consultation, so his list
    // shows *OVERLEG* where judge 10 gets a blank.
    row("  11", " 1", "02", "01", "    3 ", "N", "J", {{"K1", "  10"}});
    // Neither awarded nor under consultation, which prints "N.v.t" in place of the blank.
    row("  10", " 2", "04", "03", "    7 ", "N", "N");
    row("  10", "  ", "02", "01", "    8 ", "J", "N");
    con().keys({Key::PgDn});
    const std::string doc = run();

    EXPECT_THAT(doc, HasSubstr("}\\paperw11907\\paperh16839\\margl849\\margr902\\margt1416\\margb567\\widowctrl"
                               "\\hyphhotz673\\ftnbj\\ftnrestart \\sectd {\\header "));
    EXPECT_EQ(occurrences(doc, "{\\header "), 4);
    EXPECT_EQ(occurrences(doc, kSectionBreak + "{\\header "), 3);
    // The name is stored as "Vries, J. de" and printed with the surname last.
    const std::string judge10 = "Invullijst ereprijzen: " + p().rtf_tab + "J. de Vries" + p().rtf_tab +
                                "Code: 10 Blad: " + p().rtf_pagina_secties;
    const std::string show = p().rtf_begin + RTFOPMAAK(r().r_tekst) + "Kleindiershow 2026";
    // Judge 10 without show group, in show group 1 and in show group 2, then judge 11.
    const auto noGroup = doc.find(judge10 + p().rtf_eind + show + p().rtf_eind);
    const auto standard = doc.find(judge10 + p().rtf_eind + show + " / Standaard" + p().rtf_eind);
    const auto youth = doc.find(judge10 + p().rtf_eind + show + " / Jeugd" + p().rtf_eind);
    const auto judge11 = doc.find("P. Bakker" + p().rtf_tab + "Code: 11 Blad: ");
    ASSERT_NE(noGroup, std::string::npos);
    EXPECT_LT(noGroup, standard);
    EXPECT_LT(standard, youth);
    EXPECT_LT(youth, judge11);
    // npos is the largest value there is, so a missing heading of judge 11 would pass the
    // comparison above. For the other headings a miss already fails one of the comparisons.
    ASSERT_NE(judge11, std::string::npos);

    const std::string blank = "_________";
    // Prize 3 comes before 5 although it was added later. The names brought their own tab stops,
    // so those of the prize lines must be set again before prize 5.
    EXPECT_THAT(doc, HasSubstr(p().rtf_begin + RTFOPMAAK(r().r_tekst + "JNJN") + "Bondsprijs grote hoenders" +
                               p().rtf_eind + prize(blank, "3") + consultation("P. Bakker ? ") +
                               "\\pard\\sl360\\tx0\\tx1417\\tx2267\\tx7933\\tqr\\tx9917" + prize(blank, "5") +
                               p().rtf_eind));
    EXPECT_THAT(doc, HasSubstr("Clubprijs sierduiven" + p().rtf_eind + prize("N.v.t", "7") + p().rtf_eind));
    EXPECT_THAT(doc, HasSubstr(prize("*OVERLEG*", "3") + consultation("J. de Vries ")));
    // The note only in the section of the judge who does not fill in the prize himself.
    EXPECT_EQ(occurrences(doc, kNote), 1);
    EXPECT_GT(doc.find(kNote), judge11);
    // The list has to leave EPI with its four orders and without a filter, or a selection made
    // here would still hold for whatever uses the table next.
    EXPECT_EQ(app().db.area(kEpiArea).orderCount(), 4);
    EXPECT_TRUE(app().db.area(kEpiArea).filterText().empty());
}

// A show group typed with a leading zero, some animal groups and one judge.
TEST_F(JudgeLists, OnlyTheRowsAsked) {
    row("  10", " 1", "02", "01", "    5 ", "J", "N");
    // This row and the two below each differ from prize 5 in one field: animal group, show group,
    // judge. A part of the selection that is ignored therefore lets exactly one wrong prize
    // through.
    row("  10", " 1", "02", "03", "    6 ", "J", "N");
    row("  10", " 2", "02", "01", "    7 ", "J", "N");
    row("  11", " 1", "02", "01", "    8 ", "J", "N");
    enter("01");
    // Both choices are made first; then come the codes they ask for, animal group 01 and judge 10.
    enter("E");
    enter("E");
    enter("01");
    enter("10");
    const std::string doc = run();
    EXPECT_THAT(doc, HasSubstr("Prijs 5"));
    for (const char* other : {"Prijs 6", "Prijs 7", "Prijs 8"}) EXPECT_THAT(doc, Not(HasSubstr(other)));
}

// The names of five consultation judges run on a new line once a line holds more than 65
// characters; with abbreviations the prize number carries the group's.
TEST_F(JudgeLists, LongConsultationLinesAndAbbreviations) {
    app().show.mm_EpAfkortingAan = "J";
    // code + 2 skips the padding, so "  21" makes the surname Langenaamsma21.
    for (const char* code : {"  21", "  22", "  23", "  24", "  25"})
        add(kKeurmArea, {{"KEURMCD", code}, {"NAAM", "Langenaamsma" + std::string(code + 2) + ", Pieter-Jan"}});
    row("  10", " 1", "02", "01", "   12A", "J", "J",
        {{"K1", "  21"}, {"K2", "  22"}, {"K3", "  23"}, {"K4", "  24"}, {"K5", "  25"}});
    con().keys({Key::PgDn});
    const std::string doc = run();
    // A further line of names keeps the tab stop of the first, so no \pard comes between them.
    const std::string next = p().rtf_eind + p().rtf_begin + RTFOPMAAK(r().r_tekst + "NJNN") + p().rtf_tab;
    EXPECT_THAT(doc, HasSubstr(prize("_________", "GH 12A") + p().rtf_tab + "Overleg met"));
    // A name with its space takes 26 characters: two make 52, which leaves room for another, and
    // three make 78, past 65, so the fourth starts the new line.
    EXPECT_THAT(doc, HasSubstr("Pieter-Jan Langenaamsma21 Pieter-Jan Langenaamsma22 Pieter-Jan Langenaamsma23 " + next +
                               "Pieter-Jan Langenaamsma24 Pieter-Jan Langenaamsma25 " + p().rtf_eind));
}

// Code 99 is refused in the form and Esc leaves it, so EPbd is called directly: run() would queue
// the accepting keys and expect a document.
TEST_F(JudgeLists, UnknownJudgeIsRefused) {
    con().keys({Key::Enter, Key::Enter});
    enter("E");
    enter("99");
    con().keys({Key::Esc});
    EPbd(app());
    EXPECT_TRUE(con().showed("de code van een keurmeester"));
    EXPECT_FALSE(documentMade(kTitle));
}

}  // namespace
}  // namespace zandor::prizetest
