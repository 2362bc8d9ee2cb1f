// The lists of the money prizes: the counts per prize code and amount, the bank control list
// with its remarks, the payment list as a workbook, and the menu that offers them.
#include "moneyprizes_fixture.hpp"
#include "support/libreoffice.hpp"
#include "support/textruns.hpp"

namespace zandor::prizetest {
namespace {

using MoneyLists = MoneyPrizeTest;

const std::string kMoneyCountsTitle = "EP Lijst geldprijzen";
const std::string kMoneyControlTitle = "EP Controlelijst uitbetaling";

std::string moneyCountsLine(const RtfPieces& p, const RtfSettings& r, const std::string& code, const std::string& group,
                       const std::string& amount, const std::string& count, const std::string& total) {
    return p.rtf_begin + RTFOPMAAK(r.r_TekstSmall) + code + p.rtf_tab + "BP" + p.rtf_tab + group + p.rtf_tab +
           "Beste dier" + p.rtf_tab + "Geld" + p.rtf_tab + "G" + p.rtf_tab + amount + p.rtf_tab + count + p.rtf_tab +
           total + p.rtf_eind;
}

// One line per prize code, animal group and amount; a prize the show does not pay, or not
// awarded, is not counted. In the order by group every group has its heading.
TEST_F(MoneyLists, CountsOneLinePerCodeGroupAndAmount) {
    moneyPrize("    1 ", "    1", "10.00", "   101");
    moneyPrize("    1 ", "    2", "10.00", "   102");
    moneyPrize("    1 ", "    3", "5.00", "   103");  // the same code with another amount
    moneyPrize("    2 ", "    3", "2.50", "   104", {{"GROEPCD", "03"}});
    moneyPrize("    3 ", "    1", "9.00", "   105", {{"UITKEREN", "N"}});
    moneyPrize("    4 ", "    1", "9.00", "   106", {{"GELD", "N"}});
    moneyPrize("    5 ", "    1", "9.00", "NT    ");
    struct Case {
        const char* order;
        bool headings;
    };
    for (const Case& c : {Case{"C", false}, Case{"E", true}}) {
        SCOPED_TRACE(c.order);
        enter(c.order);
        con().keys({Key::PgDn});
        acceptAndFinish();
        EPebc(app());
        EXPECT_EQ(con().pendingKeys(), 0u) << con().snapshot();
        const std::string doc = document(kMoneyCountsTitle);
        EXPECT_THAT(doc, HasSubstr(moneyCountsLine(p(), r(), "1", "GH", "10.00", "2", "20.00")));
        EXPECT_THAT(doc, HasSubstr(moneyCountsLine(p(), r(), "1", "GH", "5.00", "1", "5.00")));
        EXPECT_THAT(doc, HasSubstr(moneyCountsLine(p(), r(), "2", "SD", "2.50", "1", "2.50")));
        EXPECT_THAT(doc, Not(HasSubstr("9.00")));
        EXPECT_THAT(doc, HasSubstr("Totaal " + p().rtf_tab + "4" + p().rtf_tab + "27.50" + p().rtf_eind));
        EXPECT_EQ(occurrences(doc, "Grote hoenders"), c.headings ? 1 : 0);
        EXPECT_EQ(occurrences(doc, "Sierduiven"), c.headings ? 1 : 0);
        EXPECT_EQ(app().db.area(kEpiArea).orderCount(), 4);
    }
}

// Some groups: only the prizes of the groups listed, the selection named in the heading.
TEST_F(MoneyLists, CountsOfSomeGroups) {
    moneyPrize("    1 ", "    1", "10.00", "   101");
    moneyPrize("    2 ", "    3", "2.50", "   104", {{"GROEPCD", "03"}});
    moneyPrize("    3 ", "    3", "4.00", "   105", {{"GROEPCD", "  "}});
    con().keys({Key::Enter});
    enter("E");
    con().type("L,03");
    con().keys({Key::PgDn});
    con().keys({Key::Enter});  // the warning about prizes without a group
    acceptAndFinish();
    EPebc(app());
    EXPECT_EQ(con().pendingKeys(), 0u) << con().snapshot();
    const std::string doc = document(kMoneyCountsTitle);
    EXPECT_THAT(doc, HasSubstr("Kleindiershow 2026 16-12-26 / Selectie Groep(en) L,03"));
    EXPECT_THAT(doc, Not(HasSubstr("10.00")));
    EXPECT_THAT(doc, HasSubstr("Totaal " + p().rtf_tab + "2" + p().rtf_tab + "6.50"));
}

// The control list: a block per winner with the remark on his bank details, his prizes and his
// total; the selection of right or wrong accounts; the grand total is the sum of the blocks.
TEST_F(MoneyLists, ControlListShowsWhatIsMissingInTheBankDetails) {
    add(kInzArea, {{"INZCD", "    7"}, {"NAAM", "Visser, H."}, {"PLAATS", "Ede"}, {"BGNR", "NL91ABNA0417164301"}});
    moneyPrize("    1 ", "    1", "12.50", "   101");
    moneyPrize("    2 ", "    1", "2.50", "   102");
    moneyPrize("    3 ", "    2", "7.00", "   103");
    moneyPrize("    4 ", "    5", "3.00", "   104");
    moneyPrize("    5 ", "    7", "4.00", "   105");
    moneyPrize("    6 ", "    7", "9.00", "   106", {{"GELD", "N"}});
    struct Case {
        const char* which;
        std::vector<std::pair<std::string, std::string>> blocks;  // winner, remark
        const char* total;
    };
    const Case cases[] = {
        // A missing BIC is no lack: the bank finds the winner's bank by the IBAN.
        {"A", {{"Bakker, P.", ""}, {"M\x81ller", ""}, {"Visser, H.", "Fout IBANnummer"}, {"Zomer, W.", "Iban invullen"}},
         "Totaal 5 regels \\'80 29.00"},
        {"J", {{"Bakker, P.", ""}, {"M\x81ller", ""}}, "Totaal 3 regels \\'80 22.00"},
        {"F", {{"Visser, H.", "Fout IBANnummer"}, {"Zomer, W.", "Iban invullen"}},
         "Totaal 2 regels \\'80 7.00"},
    };
    fromTheMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.which);
        con().keys({Key::Enter});
        enter(c.which);
        acceptAndFinish();
        EPecb(app());
        EXPECT_EQ(con().pendingKeys(), 0u) << con().snapshot();
        const std::string doc = document(kMoneyControlTitle);
        std::size_t at = 0;
        for (const auto& [name, remark] : c.blocks) {
            const std::size_t found = doc.find(RTFCONVERT(name), at);
            ASSERT_NE(found, std::string::npos) << name;
            at = found;
            // The exhibitor's line and the line of his first prize, which holds the remark.
            const std::size_t end = doc.find("\\par}", doc.find("\\par}", at) + 1);
            const std::string line = doc.substr(at, end - at);
            if (remark.empty()) EXPECT_THAT(line, Not(HasSubstr("invullen"))) << name;
            else EXPECT_THAT(line, HasSubstr(p().rtf_tab + RTFOPMAAK("18JNNN") + remark)) << name;
        }
        EXPECT_EQ(occurrences(doc, "Iban: "), static_cast<int>(c.blocks.size()));
        EXPECT_EQ(occurrences(doc, "Totaal: "), static_cast<int>(c.blocks.size()));
        EXPECT_THAT(doc, HasSubstr(c.total));
    }
    const std::string all = document(kMoneyControlTitle);  // the last: "F"
    EXPECT_THAT(all, HasSubstr("Iban: . . . . . . . . . . . . . . . . .  /  BIC: . . . . . . . . ."));
    EXPECT_THAT(all, HasSubstr("Totaal: \\'80 4.00"));
    EXPECT_THAT(all, HasSubstr("Totaal: \\'80 3.00"));
}

// Symptom: the remark on what the bank details lack stood at the end of the winner's line,
// which a long name and place had already filled: it wrapped under the line. Fix: the remark
// stands under "Opmerkingen" on the line of the winner's first prize.
TEST_F(MoneyLists, ControlListPrintsTheRemarkUnderItsHeading) {
    add(kInzArea, {{"INZCD", "    7"}, {"NAAM", "Oosterhuis-van der Wijngaarden"}, {"PLAATS", "Zoeterwoude-Rijndijk"},
                   {"BGNR", "NL91ABNA0417164301"}});
    moneyPrize("    5 ", "    7", "4.00", "   105");
    fromTheMenu();
    con().keys({Key::Enter});
    enter("F");
    acceptAndFinish();
    EPecb(app());
    const auto docs = testsupport::readDocuments({tekst + "T_" + kMoneyControlTitle + ".rtf"});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const auto& page = docs[0].lines[0];
    const auto row = testsupport::rowOf(page, "105");  // the prize's line: its cage first
    ASSERT_FALSE(row.empty());
    const auto remark = testsupport::cellOf(row, "Fout IBANnummer");
    testsupport::expectUnder(page, "Opmerkingen", remark, true);
    const auto winner = testsupport::rowOf(page, "7");
    ASSERT_FALSE(winner.empty());
    for (const auto& run : winner) EXPECT_EQ(run.text.find("invullen"), std::string::npos) << run.text;
    for (const auto& line : page) {  // the remark once, whole, on the prize's line
        if (line.text.find("invullen") != std::string::npos) {
            EXPECT_NEAR(line.area.top, remark.area.top, 1.0);
        }
    }
}

// The payment list: a row per prize the bank can pay (a Dutch IBAN needs no BIC), a foreign IBAN
// whole, in the order of the winners' names.
TEST_F(MoneyLists, PaymentListHoldsThePrizesTheBankCanPay) {
    moneyPrize("    1 ", "    1", "12.50", "   101");
    moneyPrize("    2 ", "    2", "7.00", "  102 ");
    moneyPrize("    3 ", "    3", "25.00", "   103");
    moneyPrize("    4 ", "    6", "0.00", "   104");
    moneyPrize("    5 ", "    4", "5.00", "   105");
    moneyPrize("    6 ", "    5", "5.00", "   106");
    fromTheMenu();
    con().keys({Key::PgDn});
    con().type("J");
    con().keys({Key::Enter, Key::Enter, Key::Enter});  // the file name, where it went, "Klaar."
    EPecc(app());
    EXPECT_EQ(con().pendingKeys(), 0u) << con().snapshot();
    EXPECT_TRUE(con().showed("verstuur hem niet met gewone"));
    const auto books = testsupport::readWorkbooks({tekst + "T_Uitbetalingslijst in Excel.xlsx"});
    ASSERT_TRUE(books[0].opened) << books[0].problem;
    const auto& cells = books[0].cells;
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0], (std::vector<std::string>{"Inzender", "Bank", "BIC", "Bedrag", "Omschrijving betaling"}));
    EXPECT_EQ(cells[1], (std::vector<std::string>{"Bakker, P.", "NL02ABNA0123456789", "", "7.00",
                                                  "Kleindiershow EP 2 kooi 102"}));
    EXPECT_EQ(cells[2][0], "M\xc3\xbcller & Zn");
    EXPECT_EQ(cells[3][1], "DE89370400440532013000");
    EXPECT_EQ(cells[3][2], "COBADEFFXXX");
    EXPECT_EQ(app().db.area(kEpiArea).orderCount(), 4);
}

// The menu: the warning of a show that pays in cash, its items, and no table left locked.
TEST_F(MoneyLists, TheMenuWarnsAShowThatPaysInCash) {
    app().show.mm_EpPerKasUitbetalen = "J";
    app().user.m_LockBestand = "J";
    // The warning, the counts as proposed, "Einde".
    con().keys({Key::Enter, '1', Key::PgDn});
    acceptAndFinish();
    con().keys({'0'});
    EPec(app());
    EXPECT_EQ(con().pendingKeys(), 0u) << con().snapshot();
    EXPECT_TRUE(con().showed("Volgens uw instellingen worden de geldprijzen op de show uitbetaald!"));
    for (const char* item : {"Aantallen en totaalbedrag per geldprijs", "Controlelijst uitbetaling geldprijzen",
                             "Uitbetalingslijst in Excel", "XML Uitbetalingslijst"})
        EXPECT_TRUE(con().showed(item)) << item;
    EXPECT_TRUE(documentMade(kMoneyCountsTitle));
    EXPECT_FALSE(app().db.area(kEpiArea).fileLocked());
}

}  // namespace
}  // namespace zandor::prizetest
