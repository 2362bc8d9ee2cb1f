// The sale forms: one page per number for sale with a chosen animal, the coupled group in
// three columns, the prices of the sales record, the seller's block, the two commission
// systems, the order, and every way out of the run leaving the sales table unlocked.
#include <gmock/gmock.h>

#include "manual_fixture.hpp"
#include "support/failing_call.hpp"
#include "support/libreoffice.hpp"
#include "support/rtf_text.hpp"
#include "show/show.hpp"
#include "startup/startup.hpp"
#include "support/workstation.hpp"

namespace zandor::manualtest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testsupport::occurrences;

class SaleForms : public ManualSales {
protected:
    // The form answered: the order, the groups typed over the proposal, confirmed, the file
    // name accepted and the message where the document went.
    void runForms(const std::string& order = "K", const std::string& groups = "01,03") {
        con().type(order);
        con().keys({Key::Enter});
        con().type(groups);
        con().keys({Key::PgDn, 'J', Key::Enter, kLater, Key::Enter});
        prepare();
        TThaa(app());
    }
    std::string forms() { return readDocument(kFormsDocument); }
    // The text of the line that begins with `label`, up to its end.
    static std::string lineOf(const std::string& doc, const std::string& label) {
        const auto at = doc.find(label);
        if (at == std::string::npos) return {};
        return doc.substr(at, doc.find("\\par}", at) - at);
    }
};

TEST_F(SaleForms, APageForEachNumberWithAChosenAnimalTheGroupInThreeColumns) {
    runForms();
    const std::string doc = forms();
    EXPECT_EQ(occurrences(doc, "Verkoopformulier "), 2);  // the record of cage 90 gives no page
    EXPECT_EQ(occurrences(doc, app().rtf.rtf_hpg), 1);    // between the two, none after the last
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    // The single Sebright: two columns' stops, no coupling anywhere.
    EXPECT_THAT(doc, HasSubstr("Verkoopformulier DWERGHOENDERS" + tab() + " Kooi: 12\\par}"));
    EXPECT_THAT(doc, HasSubstr("\\tx0\\tx2268\\tx5950"));
    // The group: three columns, each price with the other cages, the title too.
    EXPECT_THAT(doc, HasSubstr("Verkoopformulier GROTE HOENDERS" + tab() + " Kooi: 20 met 21, 22\\par}"));
    EXPECT_THAT(doc, HasSubstr("\\tx0\\tx1134\\tx3967\\tx6799"));
    EXPECT_THAT(doc, HasSubstr("Kooi:" + tab() + "20" + tab() + "21" + tab() + "22\\par}"));
    EXPECT_THAT(doc, HasSubstr("Prijs:" + tab() + "\\'80 40.00 met 21, 22" + tab() + "\\'80 50.00 met 20, 22" + tab() +
                               "\\'80 60.00 met 20, 21\\par}"));
    EXPECT_THAT(doc, HasSubstr("Klasse:" + tab() + "OH" + " " + tab()));
    // What the buyer pays and the seller gets: the record's price, the 40.00 of cage 20, not
    // the 60.00 of the last column; 10 % commission.
    const std::size_t groupPage = doc.find("Kooi: 20 met");
    const std::string admin = doc.substr(groupPage);
    EXPECT_THAT(lineOf(admin, "Betaald:"), HasSubstr("\\'80 40.00  Ja  /  Nee"));
    EXPECT_THAT(lineOf(admin, "Verkoopprijs"), HasSubstr("40.00" + tab()));
    EXPECT_THAT(lineOf(admin, "Verkoopprijs"), Not(HasSubstr("inclusief provisie")));
    EXPECT_THAT(lineOf(admin, "Provisie "), HasSubstr("Provisie 10.00%" + tab() + "\\'80" + tab() + "4.00"));
    EXPECT_THAT(lineOf(admin, "Uitbetaald"), HasSubstr("\\b  36.00"));
    // Nothing was changed, the sales table is free and in exhibitor order.
    EXPECT_FALSE(vrk().fileLocked());
    EXPECT_TRUE(vrk().inOrder(kVrkByExhibitor));
    EXPECT_TRUE(cat().inOrder(kCatByCage));

    auto docs = testsupport::readDocuments({tekst + kFormsDocument});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    ASSERT_EQ(docs[0].pages.size(), 2u) << docs[0].text;
    EXPECT_TRUE(docs[0].pageSizes[0].is(testsupport::PageSize::A4Portrait()));
    EXPECT_THAT(docs[0].pages[0], HasSubstr("Kooi: 12"));
    EXPECT_THAT(docs[0].pages[1], HasSubstr("€ 60.00 met 20, 21"));
    EXPECT_THAT(docs[0].pages[1], HasSubstr("€ 40.00 Ja / Nee"));
    EXPECT_THAT(docs[0].pages[1], HasSubstr("Legitimatiebewijs:"));
}

TEST_F(SaleForms, TheSellerBlockShowsAddressBreederNumberAndBankAccount) {
    runForms();
    const std::string doc = forms();
    const std::string jansen = doc.substr(doc.find("Kooi: 20 met"));
    const std::string vries = doc.substr(0, doc.find("Kooi: 20 met"));
    // An 18-character account in groups of four; no country: no parentheses.
    EXPECT_THAT(lineOf(jansen, "Bank:"), HasSubstr(tab() + "NL91 ABNA 0417 1643 00"));
    EXPECT_EQ(lineOf(jansen, "Plaats:"), "Plaats:" + tab() + "6711 AA Epe");
    EXPECT_EQ(lineOf(jansen, "Fokkersnummer:"), "Fokkersnummer:" + tab() + "NBS AB12");
    EXPECT_THAT(lineOf(jansen, "Naam:"), HasSubstr("P. Jansen"));
    // No account: "?"; a country code in parentheses.
    EXPECT_EQ(lineOf(vries, "Bank:"), "Bank:" + tab() + "?");
    EXPECT_EQ(lineOf(vries, "Plaats:"), "Plaats:" + tab() + "2000 Antwerpen (B)");
    EXPECT_EQ(lineOf(vries, "Fokkersnummer:"), "Fokkersnummer:");
}

TEST_F(SaleForms, TheBankAccountAsPrinted) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "?"},
        {"NL91ABNA0417164300", "NL91 ABNA 0417 1643 00"},
        {"1234567", "1234 567"},
        {"BE68539007547034", "BE68 5390 0754 7034"},
        {"DE89370400440532013000", "DE89370400440532013000"},  // longer: whole, in one block
        {"MT84MALT011000012345MTLCAST001S", "MT84MALT011000012345MTLCAST001S"},  // never cut
    };
    for (const auto& [stored, printed] : cases) EXPECT_EQ(bankAccountText(stored), printed) << stored;
}

TEST_F(SaleForms, UnderTheBuyersCommissionThePriceIncludesIt) {
    app().show.mm_VrkPrijsSysteem = "K";
    runForms("K", "01");
    const std::string doc = forms();
    EXPECT_EQ(occurrences(doc, "Verkoopformulier "), 1);
    // The buyer pays 40.00 and 10 %, the seller gets the 40.00.
    EXPECT_THAT(lineOf(doc, "Betaald:"), HasSubstr("\\'80 44.00  Ja  /  Nee"));
    EXPECT_THAT(lineOf(doc, "Verkoopprijs"), HasSubstr("44.00" + tab() + " (inclusief provisie)"));
    EXPECT_THAT(lineOf(doc, "Uitbetaald"), HasSubstr("\\b  40.00"));
}

TEST_F(SaleForms, ByExhibitorCodeOrByCage) {
    runForms("I");
    std::string doc = forms();
    EXPECT_LT(doc.find("Kooi: 20"), doc.find("Kooi: 12"));  // exhibitor 1 before exhibitor 2
    runForms("K");
    doc = forms();
    EXPECT_LT(doc.find("Kooi: 12"), doc.find("Kooi: 20"));
}

// The title and seller come from the first entry found, even of a group not chosen; the
// animals shown are the chosen ones only.
TEST_F(SaleForms, TheTitleComesFromTheFirstEntryFoundTheColumnsFromTheChosen) {
    store(group, "KOOI2", cage("30"));  // the rabbit of group 10 in the middle of the group
    store(group, "KOOI3", cage("22"));
    ASSERT_TRUE(cat().goTop().ok());
    runForms("K", "10");
    const std::string doc = forms();
    EXPECT_EQ(occurrences(doc, "Verkoopformulier "), 2);  // the group's form and the rabbit's own
    EXPECT_THAT(doc, HasSubstr("Verkoopformulier GROTE HOENDERS" + tab() + " Kooi: 20"));
    EXPECT_THAT(doc, HasSubstr("Kooi:" + tab() + "30\\par}"));
}

TEST_F(SaleForms, NoSalesRecordsGiveADocumentWithItsStartAndEndOnly) {
    for (std::uint32_t r = 1; r <= vrk().lastRec(); ++r) {
        ASSERT_TRUE(vrk().goTo(r).ok() && vrk().lockRecord(r).ok() && vrk().deleteRecord().ok());
        ASSERT_TRUE(vrk().unlock().ok());
    }
    runForms();
    const std::string doc = forms();
    EXPECT_EQ(occurrences(doc, "Verkoopformulier"), 0);
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    EXPECT_FALSE(vrk().fileLocked());
}

TEST_F(SaleForms, EscInTheFormWritesNothingAndLocksNothing) {
    con().keys({Key::Esc});
    prepare();
    TThaa(app());
    EXPECT_FALSE(exists(kFormsDocument));
    EXPECT_FALSE(vrk().fileLocked());
}

// Esc during the run: the document ends with its closing piece, the user is told, the sales
// table is free. The forms hold the sales table, so Esc stops them at once, without a question.
TEST_F(SaleForms, ABreakOffEndsTheDocumentAndFreesTheSalesTable) {
    con().keysOnlyForWaits(false);
    con().type("K");
    con().keys({Key::Enter, Key::PgDn, 'J', Key::Enter, Key::Esc, Key::Enter});
    prepare();
    TThaa(app());
    EXPECT_FALSE(con().showed("Wilt u stoppen met aanmaken formulieren"));
    EXPECT_TRUE(con().showed("afgebroken"));
    const std::string doc = forms();
    EXPECT_EQ(occurrences(doc, "Verkoopformulier"), 0);
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    EXPECT_FALSE(vrk().fileLocked());
}

// The disk refuses the document: the user is told, there is no document, the sales table is
// free.
TEST_F(SaleForms, AFailedWriteIsToldLeavesNoDocumentAndFreesTheSalesTable) {
    testsupport::DoorStation<testsupport::RecordingConsole> full(folder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600));
    testsupport::workOnShowT(full.app);
    full.app.user.m_map_tekst = tekst;
    full.app.user.m_DefaultGroepen = "01,03";
    ASSERT_TRUE(openSalesTables(full.app));
    testsupport::failNthWrite(full.io, testsupport::pathHolds("Verkoopformulieren"));
    full.con.keysOnlyForWaits();
    full.con.keys({Key::PgDn, 'J', Key::Enter, kLater, Key::Enter});  // the form, the name, the message
    TThRelatie(full.app, 2);
    TThaa(full.app);
    EXPECT_EQ(full.con.pendingKeys(), 0u);
    EXPECT_TRUE(full.con.showedTogether("Het bestand", "gemaakt"));
    EXPECT_FALSE(exists(kFormsDocument));
    EXPECT_FALSE(full.app.db.area(kVrkArea).fileLocked());
}

// "Tentoonstelling", "Verkoop", "Afdrukken formulieren en etiketten": the menu says it is for
// sales without the tracking system each time it is shown, and leaves the sales table without
// relations.
TEST_F(SaleForms, TheShowMenuLeadsToTheManualSaleMenu) {
    auto station = another();
    station->con.keysOnlyForWaits();
    station->keys({'V', '1', Key::Enter, '2', Key::Esc, Key::Enter, Key::Esc, Key::Esc, Key::Esc});
    MainBranches::standard().TT(station->app);  // the show menu as the main menu opens it
    EXPECT_EQ(station->con.pendingKeys(), 0u);
    EXPECT_TRUE(station->con.showed("zijn ter ondersteuning bij handmatige"));
    EXPECT_TRUE(station->con.showed("Afhaaletiketten"));
    EXPECT_FALSE(station->con.showed("nog niet beschikbaar"));
}

}  // namespace
}  // namespace zandor::manualtest
