// The list of the numbers still for sale: per cage number and per exhibitor, the animal groups
// chosen as whole codes, the totals, and a run broken off.
#include <filesystem>

#include <gmock/gmock.h>

#include "platform/zandor/zandor.hpp"
#include "sales/salebrowse.hpp"
#include "sales_fixture.hpp"
#include "support/boxdelays.hpp"
#include "support/libreoffice.hpp"
#include "support/rtf_text.hpp"
#include "support/textfolder.hpp"

namespace zandor::salestest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
constexpr int kLater = testsupport::RecordingBackend::kWhenWaiting;

class StillForSale : public SalesTest {
protected:
    void SetUp() override {
        SalesTest::SetUp();
        tekst = testsupport::useTextFolder(app(), folder);
        // A number of group 10, for sale on its own at 8.00.
        entry("1", "10   2", "   30 ", {{"NUMMER", "!!!e"}, {"KOOP", "J"}, {"PRYS", "8.00"}});
        one().append(kVrkArea, {{"SAMEN", "!!!e"}, {"SAMEN1", "!!!e"}, {"KOOI", "   30 "}, {"KOOI1", "   30 "},
                                {"INZCD", "    1"}});
    }
    // The form: order, address, groups; "Zijn deze gegevens juist", the file name.
    void choose(const std::string& order, const std::string& address, const std::string& groups) {
        con().type(order);
        con().keys({Key::Enter});
        con().type(address);
        con().keys({Key::Enter});
        con().type(groups);
        con().keys({Key::Enter, 'J', Key::Enter});
    }
    std::string document() { return testsupport::fileText(tekst + "T_Verkoop Overzicht nu nog te koop.rtf"); }
    std::string tab() { return app().rtf.rtf_tab; }

    std::string tekst;
};

TEST_F(StillForSale, PerCageListsTheUnsoldNumbersOfTheGroupsWithTheirTotals) {
    store(single, {{"VERKOCHT", "J"}});
    con().keysOnlyForWaits();
    choose("K", "N", "01,03");
    con().keys({kLater, Key::Enter});  // where the document went
    TThvtb(app());
    const std::string doc = document();
    // The group of three is one line with its three cages, counted once; 30.00 less 10 %.
    EXPECT_THAT(doc, HasSubstr("20" + tab() + "21" + tab() + "22" + tab() + "Wyandotte" + tab() + tab() + tab() + tab() +
                               "Jansen, P." + tab() + "30.00" + tab() + "27.00"));
    EXPECT_THAT(doc, HasSubstr("Totaal" + tab() + "30.00" + tab() + "27.00"));
    EXPECT_THAT(doc, Not(HasSubstr("12" + tab())));  // sold
    EXPECT_THAT(doc, Not(HasSubstr("30" + tab())));  // group 10
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    EXPECT_TRUE(con().showed("Totaal netto       :       27.00"));
    EXPECT_TRUE(vrk().filterText().empty());
    EXPECT_TRUE(vrk().inOrder(kVrkByExhibitor));
}

// "Zijn deze gegevens juist" follows the form's last key every time: a J typed with that key
// answers it at once, and the file name is asked.
TEST_F(StillForSale, TheFormsQuestionTakesTheJTypedWithItsLastKey) {
    con().keysOnlyForWaits();
    con().typeBlind(testsupport::kQuickPaceMs, {"K\rN\r01,03\r"});
    con().typeBlind(0, {"J"});
    EXPECT_EQ(testsupport::fateOfBox(con(), "Zijn deze gegevens juist", [&] { TThvtb(app()); }),
              testsupport::BoxFate::went);
    EXPECT_EQ(con().beeps(), 0);
}

// Symptom: the group list "0103", typed without commas, also listed group 10, because the
// groups were tested as a substring. Fix: the list is split into whole group codes.
TEST_F(StillForSale, PerExhibitorComparesWholeGroupCodesAndShowsTheAddress) {
    con().keysOnlyForWaits();
    choose("C", "J", "0103");
    con().keys({kLater, Key::Enter});
    TThvtb(app());
    const std::string doc = document();
    EXPECT_THAT(doc, Not(HasSubstr("1 - Jansen")));
    EXPECT_THAT(doc, HasSubstr("Totaal" + tab() + "0.00" + tab() + "0.00"));

    choose("C", "J", "01,10");
    con().keys({kLater, Key::Enter});
    TThvtb(app());
    const std::string again = document();
    EXPECT_THAT(again, HasSubstr("1 - Jansen, P., Dorpsstraat 1, Epe"));
    EXPECT_THAT(again, HasSubstr(tab() + "30" + tab() + tab() + tab() + tab() + tab() + tab() + tab() + "8.00" + tab() + "7.00"));
    // Each net amount rounded to 0.50: 18.00 + 27.00 + 7.00.
    EXPECT_THAT(again, HasSubstr("Totaal" + tab() + "58.00" + tab() + "52.00"));
}

// Symptom: a list broken off with Esc was left without the brace that closes the document, so
// word processors would not open what had been written. Fix: it is closed as a document, and
// the close of the sales lists leaves the table as every list leaves it: unlocked, without
// filter, in exhibitor order.
TEST_F(StillForSale, BrokenOffListIsAValidDocument) {
    app().user.m_LockBestand = Session::ja;
    choose("K", "N", "01,10");
    con().keys({Key::Esc, Key::Enter});  // Esc during the run: held, it stops at once; how far it came
    TThvtb(app());
    EXPECT_TRUE(con().showedReading("bevat de nummers tot het moment van afbreken."));
    const std::string doc = document();
    EXPECT_THAT(doc, Not(HasSubstr("Totaal")));
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    EXPECT_FALSE(vrk().fileLocked());
    EXPECT_TRUE(vrk().filterText().empty());
    EXPECT_TRUE(vrk().inOrder(kVrkByExhibitor));
    EXPECT_TRUE(vrk().used());
}

// As the word processor shows the list: each column heading over its column (the one heading
// of the three cage columns leaves room for the breed's), and the page numbers of the footer
// in the footer's own type.
TEST_F(StillForSale, LibreOfficeShowsTheHeadingsOverTheirColumns) {
    con().keysOnlyForWaits();
    choose("K", "N", "01");
    con().keys({kLater, Key::Enter});
    TThvtb(app());
    const auto docs = testsupport::readDocuments({tekst + "T_Verkoop Overzicht nu nog te koop.rtf"});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const auto& lines = docs[0].lines.at(0);
    const auto find = [&](std::string_view text) -> const testsupport::TextLine* {
        for (const auto& line : lines)
            if (line.text.find(text) != std::string::npos) return &line;
        return nullptr;
    };
    const auto* cages = find("Kooinummer(s)");
    const auto* breedHeading = find("Ras (bij 1e kooinr)");
    const auto* breed = find("Wyandotte");
    ASSERT_TRUE(cages && breedHeading && breed);
    EXPECT_EQ(cages->text.find("Ras"), std::string::npos) << cages->text;  // apart from the next heading
    EXPECT_NEAR(breedHeading->area.left, breed->area.left, 1.0);
    EXPECT_NE(find("Pagina 1 van 1"), nullptr) << "the page numbers in another type than the words";
}

// Symptom: cage numbers and exhibitor codes went into the list as typed, so a brace or a
// backslash in one opened or closed a group and the word processor lost text or refused the
// document. Fix: every text of the data is escaped by the document writer.
TEST_F(StillForSale, CodesAndNamesWithBracesAndBackslashesShowAsTyped) {
    exhibitor("2", "De {Wit}\\B", {{"PLAATS", "{Epe}"}});
    store(single, {{"INZCD", "{9}\\"}});
    store(group, {{"INZCD", "    2"}, {"KOOI3", "{3}\\"}});
    relate(app());
    con().keysOnlyForWaits();
    choose("K", "J", "01");
    con().keys({kLater, Key::Enter});
    TThvtb(app());
    const std::string perCage = tekst + "per kooi.rtf";
    std::filesystem::copy_file(tekst + "T_Verkoop Overzicht nu nog te koop.rtf", perCage);
    choose("C", "J", "01");
    con().keys({kLater, Key::Enter});
    TThvtb(app());
    const auto docs = testsupport::readDocuments({perCage, tekst + "T_Verkoop Overzicht nu nog te koop.rtf"});
    for (const auto& doc : docs) {
        ASSERT_TRUE(doc.opened) << doc.problem;
        EXPECT_THAT(doc.text, HasSubstr("{3}\\")) << "the cage";
        EXPECT_THAT(doc.text, HasSubstr("Totaal")) << "nothing after the cage lost";
    }
    EXPECT_THAT(docs[0].text, HasSubstr("De {Wit}\\B"));
    EXPECT_THAT(docs[0].text, HasSubstr("{Epe}"));
    EXPECT_THAT(docs[1].text, HasSubstr("{9}\\ - "));
    EXPECT_THAT(docs[1].text, HasSubstr("2 - De {Wit}\\B,"));
}

}  // namespace
}  // namespace zandor::salestest
