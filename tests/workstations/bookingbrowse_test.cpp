// The booking browse of the real program in a terminal: Enter on a line opens it in the entry
// form and the change is written back in place, in a bank daybook and in a memorial one; Ins adds
// a line. While one workstation has a daybook open, another that chooses it is told so, and
// stores nothing there; once the first has left it, the other's change stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clerks.hpp"
#include "support/scratch.hpp"

namespace zandor::workstationstest {
namespace {

// A line dated 10-03-2026 in daybook d.
FieldValues bookingLine(int d, const std::string& account, const std::string& amount, const std::string& voucher,
                        const std::string& code = "") {
    return {{"DATUM", "20260310"}, {"REKNR", account}, {"OMSCHR", "Regel " + voucher}, {"BEDRAG", amount},
            {"INZCD", code}, {"JOURNAAL", std::to_string(d)}, {"STUKNR", voucher}};
}

// The lines of bank daybook 2 and memorial daybook 8, exhibitor 1's fee record with the memorial
// line's effect (a memorial line of -40.00 on him counts +40.00).
void daybooksWithLines(const std::string& folder) {
    testsupport::Station station(folder, FixedClock(Date::fromYmd(2026, 12, 19), 8 * 3600));
    ASSERT_TRUE(activateShow(station.app, 'A'));
    testsupport::fillShowTable(station.app, 18 + 2, {bookingLine(2, "4100", "12.00", "001")});
    testsupport::fillShowTable(station.app, 18 + 8,
                               {bookingLine(8, "1100", "-40.00", "001", PadL("1", 5)), bookingLine(8, "0800", "40.00", "002")});
    testsupport::fillShowTable(station.app, kFinArea, {{{"INZCD", PadL("1", 5)}, {"ONVERWERK", "40.00"}}});
    DBCLOSEALL(station.app);
}

// Every live line of daybook d as account|amount|exhibitor|voucher.
std::vector<std::string> linesOf(const std::string& folder, int d) {
    testsupport::Station station(folder);
    std::vector<std::string> lines;
    if (!activateShow(station.app, 'A') || !openShowTable(station.app, 18 + d, false, 0).ok()) return {"(niet geopend)"};
    WorkArea& daybook = station.app.db.area(18 + d);
    for (Status st = daybook.goTop(); st.ok() && !daybook.eof(); st = daybook.skip(1))
        lines.push_back(daybook.text("REKNR") + "|" + daybook.money("BEDRAG").toString() + "|" + AllTrim(daybook.text("INZCD")) +
                        "|" + daybook.text("STUKNR"));
    DBCLOSEALL(station.app);
    return lines;
}

std::string unpostedOf(const std::string& folder, int code) {
    testsupport::Station station(folder);
    if (!activateShow(station.app, 'A') || !openShowTable(station.app, kFinArea, false, 0).ok()) return {};
    WorkArea& fin = station.app.db.area(kFinArea);
    std::string unposted = "-";
    if (fin.seek(PadL(std::to_string(code), 5))) unposted = fin.money("ONVERWERK").toString();
    DBCLOSEALL(station.app);
    return unposted;
}

// The browse of daybook d from the main menu, in voucher order, at voucher `voucher`.
bool toTheBrowse(Clerk& clerk, int d, const std::string& voucher) {
    ProgramTerminal& t = clerk.terminal();
    if (!clerk.menu({{"4", "Inschrijfgelden, contributies"}, {"2", "password"}, {"2", "Bladeren in boekingen"},
                     {std::to_string(d), "Bladeren zonder automatisch zoeken"}, {"3", "In volgorde van boekingstuknummer"},
                     {"3", "Boekingstuknummer"}}))
        return false;
    t.type(voucher);
    t.keys("Enter");
    return clerk.expect("ENTER=Wijzigen");
}

// Back to the main menu from the browse.
bool toTheMainMenu(Clerk& clerk) {
    ProgramTerminal& t = clerk.terminal();
    t.keys("Escape");
    if (!clerk.expect("Boekingstuknummer")) return false;
    t.keys("Escape");
    if (!clerk.expect("In volgorde van datum")) return false;
    for (const char* key : {"0", "E", "0", "0"}) t.keys(key);
    return clerk.expect("Hoofdmenu");
}

// A changed amount in the bank daybook, a changed exhibitor in the memorial one and a line added
// there with Ins, each stored in place or once, with the exhibitor's amount moved along.
TEST(BookingBrowse, EnterChangesALineAndInsAddsOneInTheRealProgram) {
    if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    const std::string folder = testsupport::uniqueFolder("bookingbrowse");
    prepareFolder(folder);
    daybooksWithLines(folder);
    Clerk clerk(folder, "penningmeester");
    ProgramTerminal& t = clerk.terminal();
    ASSERT_TRUE(clerk.start() && toTheBrowse(clerk, 2, "1")) << clerk.trouble();
    t.keys("Enter");
    ASSERT_TRUE(clerk.expect("Wijzigen")) << clerk.trouble();
    t.keys("Enter Enter Enter");  // date, account, description
    t.type("20");
    t.keys("Enter Enter");  // the amount, the VAT code (none: no VAT amount)
    ASSERT_TRUE(clerk.expect("gewijzigde gegevens juist") && clerk.answerAsked("J")) << clerk.trouble();
    ASSERT_TRUE(clerk.expect("Mutaties   :                20.00")) << clerk.trouble();
    t.keys("Escape");
    ASSERT_TRUE(clerk.expect("001 10-03-26 4100 Regel 001                         20.00")) << clerk.trouble();
    ASSERT_TRUE(toTheMainMenu(clerk) && toTheBrowse(clerk, 8, "1")) << clerk.trouble();

    t.keys("Enter");
    ASSERT_TRUE(clerk.expect("Wijzigen")) << clerk.trouble();
    t.keys("Enter Enter");  // date, account
    t.type("2");            // exhibitor 2 in place of 1
    t.keys("Enter Enter Enter");
    ASSERT_TRUE(clerk.expect("gewijzigde gegevens juist") && clerk.answerAsked("J")) << clerk.trouble();
    t.keys("Escape");
    ASSERT_TRUE(clerk.expect("Vast, 2")) << clerk.trouble();
    t.keys("Insert");
    ASSERT_TRUE(clerk.expect("Boekingstuk")) << clerk.trouble();
    t.type("3");
    t.keys("Enter");
    ASSERT_TRUE(clerk.expect("boekingstuknummer juist") && clerk.answerAsked("J")) << clerk.trouble();
    t.keys("Enter Enter Enter");  // date, account (1100), the exhibitor
    ASSERT_TRUE(clerk.expect("Geen inzenderscode ingevuld")) << clerk.trouble();
    ASSERT_TRUE(clerk.dismiss(t.screen())) << clerk.trouble();
    ASSERT_TRUE(clerk.expect("Code alsnog invullen") && clerk.answerBox("J")) << clerk.trouble();
    t.type("3");
    t.keys("Enter Enter");
    t.type("-10");
    t.keys("Enter");
    ASSERT_TRUE(clerk.expect("ingevoerde gegevens juist") && clerk.answerAsked("J")) << clerk.trouble();
    t.keys("Escape");
    ASSERT_TRUE(clerk.expect("003 10-03-26 1100")) << clerk.trouble();
    // The memorial daybook no longer comes to zero: it is not left before it does.
    t.keys("Escape");
    ASSERT_TRUE(clerk.expect("Boekingstuknummer")) << clerk.trouble();
    t.keys("Escape");
    ASSERT_TRUE(clerk.expect("eerst op nul lopen")) << clerk.trouble();
    t.keys("C-q");
    EXPECT_EQ(t.waitForEnd(30), 0) << t.screen();

    EXPECT_EQ(linesOf(folder, 2), std::vector<std::string>{"4100|20.00||001"});
    EXPECT_EQ(linesOf(folder, 8), (std::vector<std::string>{"1100|-40.00|2|001", "0800|40.00||002", "1100|-10.00|3|003"}));
    EXPECT_EQ(unpostedOf(folder, 1), "0.00");
    EXPECT_EQ(unpostedOf(folder, 2), "40.00");
    EXPECT_EQ(unpostedOf(folder, 3), "10.00");
}

// The line of `amount` on the screen: its VAT code and VAT amount as the form shows them.
std::string vatShownFor(const std::string& screen, const std::string& amount) {
    for (const std::string& row : rowsOf(screen))
        if (row.size() >= 79 && AllTrim(row.substr(41, 12)) == amount)
            return row.substr(63, 1) + "|" + AllTrim(row.substr(67, 12));
    return "(niet getoond)";
}

// A line added with Ins and a line changed in bank daybook 1, on an account whose VAT code is 4
// (21 %): the VAT code 2 (9 %) typed after the amount brings its VAT, shown at the question and
// stored so. The voucher offered for the line added is asked without a word of a voucher in
// use, under status lines that say what is asked and that Esc goes back.
TEST(BookingBrowse, ALineAddedOrChangedTakesTheVatOfTheCodeTypedInTheRealProgram) {
    if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    const std::string folder = testsupport::uniqueFolder("bookingbrowsevat");
    prepareFolder(folder);
    {
        testsupport::Station station(folder, FixedClock(Date::fromYmd(2026, 12, 19), 8 * 3600));
        ASSERT_TRUE(activateShow(station.app, 'A'));
        testsupport::fillShowTable(station.app, kRekArea, {{{"REKNR", "4000"}, {"NAAM", "Zaalhuur"}, {"BR", "R"}, {"BTWCD", "4"}}});
        FieldValues line = bookingLine(1, "4000", "121.00", "001");
        line.push_back({"BTWCD", "4"});
        line.push_back({"BTWBEDRAG", "21.00"});
        testsupport::fillShowTable(station.app, 18 + 1, {line});
        DBCLOSEALL(station.app);
    }
    Clerk clerk(folder, "penningmeester");
    ProgramTerminal& t = clerk.terminal();
    // Through date, account and description, the amount, VAT code 2, on to the question; the
    // line of the amount as the question finds it.
    const auto amountAndCode = [&clerk, &t](const std::string& amount, const std::string& question) {
        t.keys("Enter Enter Enter");
        t.type(amount);
        t.keys("Enter");
        t.type("2");
        t.keys("Enter Enter");
        if (!clerk.expect(question)) return std::string("(geen vraag)");
        return vatShownFor(t.screen(), amount + ".00");
    };
    ASSERT_TRUE(clerk.start() && toTheBrowse(clerk, 1, "1")) << clerk.trouble();
    t.keys("Insert");
    ASSERT_TRUE(clerk.expect("Esc=Terug naar bladeren")) << clerk.trouble();
    const std::vector<std::string> asked = rowsOf(t.screen());
    EXPECT_EQ(AllTrim(asked[23]), "Boekingstuknummer van de toe te voegen boeking invullen s.v.p.");
    EXPECT_EQ(AllTrim(asked[24]), "Enter=Akkoord  Esc=Terug naar bladeren");
    t.keys("Enter");  // the voucher offered, 001
    ASSERT_TRUE(clerk.expect("boekingstuknummer juist")) << clerk.trouble();
    EXPECT_EQ(t.screen().find("in gebruik"), std::string::npos) << t.screen();
    ASSERT_TRUE(clerk.answerAsked("J")) << clerk.trouble();
    EXPECT_EQ(amountAndCode("109", "ingevoerde gegevens juist"), "2|9.00") << t.screen();  // from the line it joins
    ASSERT_TRUE(clerk.answerAsked("J")) << clerk.trouble();
    t.keys("Escape");
    ASSERT_TRUE(clerk.expect("ENTER=Wijzigen")) << clerk.trouble();

    t.keys("Escape");  // the search window: voucher 001, its first line
    ASSERT_TRUE(clerk.expect("Boekingstuknummer")) << clerk.trouble();
    t.type("1");
    t.keys("Enter");
    ASSERT_TRUE(clerk.expect("ENTER=Wijzigen")) << clerk.trouble();
    t.keys("Enter");
    ASSERT_TRUE(clerk.expect("Wijzigen")) << clerk.trouble();
    EXPECT_EQ(amountAndCode("218", "gewijzigde gegevens juist"), "2|18.00") << t.screen();
    ASSERT_TRUE(clerk.answerAsked("J")) << clerk.trouble();
    t.keys("Escape");
    ASSERT_TRUE(clerk.expect("ENTER=Wijzigen")) << clerk.trouble();
    t.keys("C-q");
    EXPECT_EQ(t.waitForEnd(30), 0) << t.screen();

    testsupport::Station station(folder);
    ASSERT_TRUE(activateShow(station.app, 'A') && openShowTable(station.app, 18 + 1, false, 0).ok());
    WorkArea& daybook = station.app.db.area(18 + 1);
    std::vector<std::string> lines;
    for (Status st = daybook.goTop(); st.ok() && !daybook.eof(); st = daybook.skip(1))
        lines.push_back(daybook.money("BEDRAG").toString() + "|" + daybook.text("BTWCD") + "|" +
                        daybook.money("BTWBEDRAG").toString() + "|" + daybook.text("STUKNR"));
    DBCLOSEALL(station.app);
    EXPECT_EQ(lines, (std::vector<std::string>{"218.00|2|18.00|001", "109.00|2|9.00|001"}));
}

// While the first treasurer has a line of daybook 2 open in the form, the second who chooses the
// same daybook is told that another workstation has it (a daybook is open on one workstation at
// a time) and can change nothing there; the first's change is stored, and once he has left the
// daybook, the second's change stands.
TEST(BookingBrowse, ADaybookOpenOnOneWorkstationIsToldAtTheOtherAndItsLinesStayAsTheFirstStoredThem) {
    if (!testsupport::haveTmux()) GTEST_SKIP() << "tmux is not installed";
    const std::string folder = testsupport::uniqueFolder("bookingbrowsetwo");
    prepareFolder(folder);
    daybooksWithLines(folder);
    Clerk first(folder, "eerste");
    Clerk second(folder, "tweede");
    ASSERT_TRUE(first.start() && toTheBrowse(first, 2, "1")) << first.trouble();
    first.terminal().keys("Enter");
    ASSERT_TRUE(first.expect("Wijzigen")) << first.trouble();

    ASSERT_TRUE(second.start() && second.menu({{"4", "Inschrijfgelden, contributies"}, {"2", "password"},
                                               {"2", "Bladeren in boekingen"}, {"2", "Bladeren zonder automatisch zoeken"}}))
        << second.trouble();
    second.terminal().keys("3");
    ASSERT_TRUE(second.expect("Het bestand Dagboek 2 is in gebruik bij een andere gebruiker.")) << second.trouble();
    ASSERT_TRUE(second.dismiss(second.terminal().screen())) << second.trouble();

    ProgramTerminal& t = first.terminal();
    t.keys("Enter Enter Enter");
    t.type("20");
    t.keys("Enter Enter");
    ASSERT_TRUE(first.expect("gewijzigde gegevens juist") && first.answerAsked("J")) << first.trouble();
    t.keys("Escape");
    ASSERT_TRUE(first.expect("ENTER=Wijzigen") && toTheMainMenu(first)) << first.trouble();
    EXPECT_EQ(linesOf(folder, 2), std::vector<std::string>{"4100|20.00||001"});

    ASSERT_TRUE(second.menu({{"2", "Bladeren in boekingen"}, {"2", "Bladeren zonder automatisch zoeken"},
                             {"3", "In volgorde van boekingstuknummer"},
                             {"3", "Boekingstuknummer"}}))
        << second.trouble();
    ProgramTerminal& s = second.terminal();
    s.type("1");
    s.keys("Enter");
    ASSERT_TRUE(second.expect("ENTER=Wijzigen")) << second.trouble();
    s.keys("Enter");
    ASSERT_TRUE(second.expect("Wijzigen")) << second.trouble();
    s.keys("Enter Enter Enter");
    s.type("25");
    s.keys("Enter Enter");
    ASSERT_TRUE(second.expect("gewijzigde gegevens juist") && second.answerAsked("J")) << second.trouble();
    s.keys("Escape");
    ASSERT_TRUE(second.expect("ENTER=Wijzigen")) << second.trouble();
    for (Clerk* clerk : {&first, &second}) {
        clerk->terminal().keys("C-q");
        EXPECT_EQ(clerk->terminal().waitForEnd(30), 0) << clerk->name() << ":\n" << clerk->terminal().screen();
    }
    EXPECT_EQ(linesOf(folder, 2), std::vector<std::string>{"4100|25.00||001"});
}

}  // namespace
}  // namespace zandor::workstationstest
