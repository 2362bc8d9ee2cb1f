// The historical journal of a daybook: the booking documents of each posting run apart, the
// opening balance with the year's memorial bookings on the daybook's account, every closing
// balance the next opening balance, and MUT's own orders back afterwards.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "reports_fixture.hpp"
#include "support/libreoffice.hpp"
#include "support/scratch.hpp"

namespace zandor::testing {
namespace {

using ::testing::HasSubstr;

// Each test starts from the same twelve mutations. Two of them go through the menu with journal().
// The other two open the tables themselves and call GRBdd directly, so that MUT is still open
// afterwards and its orders can be checked.
class HistoricalJournal : public LedgerReportsTest {
protected:
    void SetUp() override {
        LedgerReportsTest::SetUp();
        // Takes `more` by value, so the three posting fields can be appended to the row's own
        // fields before mutation() builds the record.
        const auto on = [](const std::string& account, const std::string& amount, const char* daybook,
                           const char* run, const char* voucher, testsupport::FieldValues more = {}) {
            more.insert(more.end(), {{"JOURNAAL", daybook}, {"VERWNR", run}, {"STUKNR", voucher}});
            return mutation(account, amount, more);
        };
        // Voucher 004 occurs in runs 00003 and 00004 of daybook 2 and in run 00002 of daybook 0,
        // so grouping on the voucher number alone would mix them. The 7.00 on 1080 has no
        // counter-entry: if it were counted, the debit total of daybook 8 would be 507.00 instead
        // of 500.00.
        mutations({
            on("1020", "500.00", "8", "00001", "001", {{"OMSCHR", "Beginbalans"}}),
            on("0800", "-500.00", "8", "00001", "001"),
            on("1080", "7.00", "8", "00001", "001", {{"OMSCHR", "Eigen rekening"}}),
            on("4000", "30.00", "2", "00003", "003", {{"OMSCHR", "Huur"}}),
            on("1020", "-30.00", "2", "00003", "003", {{"OMSCHR", "Huur"}}),
            on("8000", "-50.00", "2", "00003", "004", {{"OMSCHR", "Entree eerste"}}),
            on("1020", "50.00", "2", "00003", "004", {{"OMSCHR", "Entree eerste"}}),
            on("8000", "-20.00", "2", "00004", "004", {{"OMSCHR", "Entree tweede"}, {"INZCD", "   12"}}),
            on("1020", "20.00", "2", "00004", "004", {{"OMSCHR", "Entree tweede"}}),
            on("4000", "10.00", "2", "00004", "005", {{"OMSCHR", "Zaal"}, {"BTWCD", "2"}, {"BTWBEDRAG", "1.74"}}),
            on("1020", "-10.00", "2", "00004", "005", {{"OMSCHR", "Zaal"}}),
            on("1000", "99.00", "0", "00002", "004", {{"OMSCHR", "Ander dagboek"}}),
        });
    }
    // The journal of `daybook` over the whole range, each line naming its account or not.
    void journal(const std::string& daybook, const std::string& names) {
        // The whole script is queued before menu({}) runs it. The three Enters close the daybook
        // field and keep the range as offered, which the document then shows as 00000 t/m 99999.
        con().keys({'4'});
        con().type(daybook);
        con().keys({Key::Enter, Key::Enter, Key::Enter});
        con().type(names);
        con().keys({Key::Enter});
        con().type("J");
        con().keys({Key::Enter, Key::Enter});
        menu({});
    }
    // The figure after each `label`, in the order of the text.
    static std::vector<std::string> after(const std::string& text, const std::string& label) {
        std::vector<std::string> out;
        // The search is case-sensitive and takes the first word after each hit, so of two figures
        // on a total line only the left one is returned. Some text must follow every label,
        // because substr throws when only blanks are left.
        for (std::size_t at = text.find(label); at != std::string::npos; at = text.find(label, at + 1)) {
            const std::size_t begin = text.find_first_not_of(" \t\n", at + label.size());
            out.push_back(text.substr(begin, text.find_first_of(" \t\n", begin) - begin));
        }
        return out;
    }
};

TEST_F(HistoricalJournal, TheDocumentsOfEachRunStandApartAndEachClosingBalanceOpensTheNext) {
    journal("2", "N");
    const auto docs = testsupport::readDocuments({rtf("GRB Historisch journaal van dagboek 2")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const std::string& text = docs[0].text;
    EXPECT_THAT(text, HasSubstr("Nummer: 00000 t/m 99999"));
    EXPECT_THAT(text, HasSubstr("Info *: kas- en bankmutaties"));
    EXPECT_THAT(text, HasSubstr("zijn verwerkt in het 1e beginsaldo"));
    // Run 00003 and run 00004 each hold a document 004: four documents, each with its totals.
    EXPECT_EQ(after(text, "Boekingstuk:"), (std::vector<std::string>{"003", "004", "004", "005"}));
    // The 500.00 comes from the memorial booking on 1020. The four documents then move it by
    // -30.00, +50.00, +20.00 and -10.00, giving 470.00, 520.00, 540.00 and 530.00.
    EXPECT_EQ(after(text, "Beginsaldo:"), (std::vector<std::string>{"500.00", "470.00", "520.00", "540.00"}));
    EXPECT_EQ(after(text, "Eindsaldo:"), (std::vector<std::string>{"470.00", "520.00", "540.00", "530.00"}));
    // These are the receipts only. The payments of 30.00 and 10.00 stand in the second figure, so
    // documents 003 and 005 show 0.00 here. The grand total has another word inside its label and
    // is not matched.
    EXPECT_EQ(after(text, "Totaal ontvangsten resp. uitgaven"),
              (std::vector<std::string>{"0.00", "50.00", "20.00", "0.00"}));
    EXPECT_THAT(text, HasSubstr("Totaal generaal ontvangsten resp. uitgaven"));
    // 50.00 + 20.00 received. The single element also proves that the grand total is printed once.
    EXPECT_EQ(after(text, "Totaal generaal ontvangsten resp. uitgaven"), (std::vector<std::string>{"70.00"}));
    EXPECT_THAT(text, HasSubstr("Jansen, J."));
    EXPECT_THAT(text, HasSubstr("Btw"));
    EXPECT_EQ(text.find("Ander dagboek"), std::string::npos);
    // The opening booking belongs to daybook 8: its amount counts in the first balance, but its
    // line must not be printed.
    EXPECT_EQ(text.find("Beginbalans"), std::string::npos);
    EXPECT_TRUE(tempFiles().empty());
}

TEST_F(HistoricalJournal, AMemorialDaybookLeavesOutItsOwnAccountAndHasNoBalances) {
    journal("8", "J");
    const auto docs = testsupport::readDocuments({rtf("GRB Historisch journaal van dagboek 8")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const std::string& text = docs[0].text;
    EXPECT_THAT(text, HasSubstr("Info Btw/inzender/Rekening"));
    EXPECT_THAT(text, HasSubstr("Totaal debet resp. credit"));
    EXPECT_EQ(text.find("Beginsaldo"), std::string::npos);
    // Searched apart from the capitalised label above, since find distinguishes case.
    EXPECT_EQ(text.find("1e beginsaldo"), std::string::npos);
    EXPECT_EQ(text.find("Info *"), std::string::npos);
    EXPECT_EQ(text.find("1080"), std::string::npos);
    EXPECT_EQ(text.find("Eigen rekening"), std::string::npos);
    EXPECT_THAT(text, HasSubstr("0800"));
    EXPECT_THAT(text, HasSubstr("Dagboek 2"));  // the account of a line named on its line
    // Only the 500.00 on 1020 counts as debit; the 7.00 on the daybook's own account 1080 is left
    // out of the total as well as the lines.
    EXPECT_EQ(after(text, "Totaal generaal debet resp. credit"), (std::vector<std::string>{"500.00"}));
}

TEST_F(HistoricalJournal, MutGetsItsOwnOrdersBackWhetherTheDocumentIsMadeOrNot) {
    ASSERT_TRUE(openShowTable(app(), kInzArea, false, 0, 2).ok());
    ASSERT_TRUE(openShowTable(app(), kRekArea, false, 0, 3).ok());
    ASSERT_TRUE(openShowTable(app(), kMutArea, false, 0, 4).ok());
    WorkArea& mut = app().db.area(kMutArea);
    // The refused run must come first: a document left by the other pass would make the exists
    // check fail. The second pass also shows that the orders put back by the first are good enough
    // to make a journal with.
    for (bool made : {false, true}) {
        con().type("2");
        con().keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter});
        con().type("J");
        if (made) con().keys({Key::Enter, Key::Enter});  // the file name; where it went
        else con().keys({Key::Esc});
        GRBdd(app());
        EXPECT_EQ(std::filesystem::exists(rtf("GRB Historisch journaal van dagboek 2")), made);
        EXPECT_EQ(mut.orderCount(), 4);
        // Four orders could still include a foreign one, so the leading order and the presence of
        // the daybook order are checked by name.
        EXPECT_TRUE(mut.inOrder(kMutByAccount));
        EXPECT_GT(mut.orderNumber(kMutByDaybook), 0);
        EXPECT_TRUE(mut.used());
        EXPECT_TRUE(tempFiles().empty());
    }
}

TEST_F(HistoricalJournal, ABreakOffEndsTheDocumentWholeAndSaysSoNamingTheFile) {
    ASSERT_TRUE(openShowTable(app(), kInzArea, false, 0, 2).ok());
    ASSERT_TRUE(openShowTable(app(), kRekArea, false, 0, 3).ok());
    ASSERT_TRUE(openShowTable(app(), kMutArea, false, 0, 4).ok());
    // Must be set before GRBdd starts; the Esc is meant for the running journal, not for a field
    // that waits for input.
    con().keysOnlyForWaits(false);  // the run sees the Esc typed ahead
    con().type("2");
    con().keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter});
    con().type("J");
    con().keys({Key::Enter, Key::Esc, 'J', Key::Enter});  // the file name; Esc and stop; the message
    GRBdd(app());
    EXPECT_TRUE(con().showedTogether("Afgebroken: het bestand A_GRB Historisch journaal van dagboek 2.rtf bevat",
                                     "het journaal tot het moment van afbreken"));
    const std::string doc = testsupport::readFile(rtf("GRB Historisch journaal van dagboek 2"));
    EXPECT_TRUE(doc.ends_with("}")) << doc.substr(doc.size() - 40);
    // The grand total would cover documents that were never reached, so a journal that is broken
    // off must end without it.
    EXPECT_EQ(doc.find("Totaal generaal"), std::string::npos);
    EXPECT_EQ(app().db.area(kMutArea).orderCount(), 4);
    EXPECT_TRUE(tempFiles().empty());
    // A closing brace alone does not prove that the file can be read, so it is opened as a
    // document too, and text written before the break must be in it.
    const auto docs = testsupport::readDocuments({rtf("GRB Historisch journaal van dagboek 2")});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    EXPECT_THAT(docs[0].text, HasSubstr("Verwerkingsverslag"));
}

}  // namespace
}  // namespace zandor::testing
