// The counts of assigned prizes per prize code: one line per code (and group, and in the order
// by kind per money flag), five counts per line and the totals of the list.
#include "honourprizes/lists/preparationlists.hpp"
#include "prizelists_fixture.hpp"

namespace zandor::prizetest {
namespace {

const std::string kCountsTitle = "EP Lijst toegewezen aantallen voorbereiding";

class PrizeCounts : public PrizeListTest {
protected:
    // A row of EPI: code, group, judge, and the flags handed out, awarded, consultation, money.
    void row(const std::string& epcd, const std::string& group, const std::string& judge, const std::string& uitkeren,
             const std::string& toeken, const std::string& overleg, const std::string& geld = "N",
             const std::string& bedrag = "0") {
        add(kEpiArea, {{"EPCD", epcd}, {"NAAM", "Beste dier"}, {"WAARDE", "Beker"}, {"GROEPCD", group},
                       {"EPSOORT", "02"}, {"KEURMCD", judge}, {"UITKEREN", uitkeren}, {"TOEKEN", toeken},
                       {"OVERLEG", overleg}, {"GELD", geld}, {"BEDRAG", bedrag}});
    }
    // The counts of a line, as the document writes them after the amount.
    std::string counts(std::initializer_list<const char*> five) {
        std::string text;
        for (const char* c : five) text += p().rtf_tab + c;
        return text + p().rtf_eind;
    }
    std::string line(const std::string& code, const std::string& group, const std::string& money) {
        return p().rtf_begin + RTFOPMAAK(r().r_TekstSmall) + code + p().rtf_tab + "BP" + p().rtf_tab + group +
               p().rtf_tab + "Beste dier" + p().rtf_tab + "Beker" + p().rtf_tab + money;
    }
    std::string totals(const std::string& number, std::initializer_list<const char*> five) {
        return "Totaal   (" + number + " stuks EP)" + counts(five) + p().rtf_enddoc;
    }
    // Both questions with their defaults unless typed otherwise, then the run to its end.
    std::string run(const std::string& order = "", const std::string& groups = "") {
        if (!order.empty()) enter(order);
        else con().keys({Key::Enter});
        if (!groups.empty()) {
            enter("E");
            con().type(groups);
        }
        con().keys({Key::PgDn});
        acceptAndFinish();
        EPbF(app());
        EXPECT_EQ(con().pendingKeys(), 0u);
        return document(kCountsTitle);
    }
    void fourCodes() {
        row("    1 ", "01", "  10", "J", "J", "N", "J", "12.50");  // the first row of code 1: a money prize
        row("    1 ", "01", "  11", "J", "N", "J");                // no money on the second row
        row("    1 ", "01", "  12", "N", "N", "N");
        row("    2 ", "01", "  10", "J", " ", "J");                // awarding flag empty
        row("    2 ", "03", "  10", "N", "J", "N");
    }
};

// Also with the table locked for the run: the lock ends with it.
TEST_F(PrizeCounts, EmptyTableGivesTheHeadingAndZeroTotals) {
    app().user.m_LockBestand = "J";
    const std::string doc = run();
    EXPECT_FALSE(app().db.area(kEpiArea).fileLocked());
    EXPECT_THAT(doc, HasSubstr("}\\paperw16839\\paperh11907\\margl567\\margr850\\margt567\\margb567\\widowctrl"
                               "\\hyphhotz77\\landscape \\sectd " + p().rtf_voettekst));
    EXPECT_THAT(doc, HasSubstr("Overzicht van aantallen toegewezen ereprijzen"));
    EXPECT_THAT(doc, HasSubstr("Kleindiershow 2026 16-12-26" + p().rtf_eind));
    EXPECT_THAT(doc, HasSubstr(totals("0", {"0", "0", "0", "0", "0"})));
    EXPECT_THAT(doc, Not(HasSubstr("Beste dier")));
    EXPECT_EQ(app().db.area(kEpiArea).orderCount(), 4);
    EXPECT_TRUE(std::filesystem::is_empty(app().folders.cMapTemp));
}

// By code: one line per code and group, the money of its first row; "-" for a count of 0 in a
// line and "0" in the totals; a row whose awarding flag is empty counts in neither of its columns.
TEST_F(PrizeCounts, ByCodeOneLinePerCodeAndGroup) {
    fourCodes();
    const std::string doc = run();
    EXPECT_THAT(doc, HasSubstr(line("1", "GH", "Ja" + p().rtf_tab + "12.50") + counts({"1", "2", "1", "1", "1"})));
    EXPECT_THAT(doc, HasSubstr(line("2", "GH", "-" + p().rtf_tab + "-") + counts({"-", "-", "-", "-", "-"})));
    EXPECT_THAT(doc, HasSubstr(line("2", "SD", "-" + p().rtf_tab + "-") + counts({"-", "1", "1", "-", "-"})));
    EXPECT_THAT(doc, HasSubstr(totals("4", {"1", "3", "2", "1", "1"})));
}

// By kind the money flag belongs to the line: code 1 gives a line with and one without money.
TEST_F(PrizeCounts, ByKindTheMoneyFlagSplitsACode) {
    fourCodes();
    const std::string doc = run("S");
    EXPECT_THAT(doc, HasSubstr(line("1", "GH", "Ja" + p().rtf_tab + "12.50") + counts({"1", "-", "1", "-", "-"})));
    EXPECT_THAT(doc, HasSubstr(line("1", "GH", "-" + p().rtf_tab + "-") + counts({"-", "2", "-", "1", "1"})));
}

// Some groups: a lower-case "l" is taken as "L" wherever it is typed, and the heading names the
// groups listed.
TEST_F(PrizeCounts, SomeGroupsAreNamedInTheHeading) {
    fourCodes();
    row("    3 ", "  ", "  10", "J", "J", "N");
    const std::string doc = run("", "03,l");
    EXPECT_THAT(doc, HasSubstr("Kleindiershow 2026 16-12-26 / diergroepen 03,L" + p().rtf_eind));
    EXPECT_THAT(doc, HasSubstr(line("2", "SD", "-" + p().rtf_tab + "-")));
    EXPECT_THAT(doc, HasSubstr(line("3", "", "-" + p().rtf_tab + "-")));
    EXPECT_THAT(doc, Not(HasSubstr(line("1", "GH", "Ja"))));
    EXPECT_THAT(doc, HasSubstr(totals("2", {"1", "1", "2", "0", "0"})));
    EXPECT_TRUE(app().db.area(kEpiArea).filterText().empty());
}

}  // namespace
}  // namespace zandor::prizetest
