// The letter announcing a collection: which debtors get one before and after the file is made,
// the breakdown of the claim, the collection sentence of each purpose, the layout choices,
// and the collection date the form refuses.
#include "sepadocs_fixture.hpp"
#include "support/screen_picture.hpp"

namespace zandor::sepadocstest {
namespace {

class SepaLetter : public SepaDocsTest {
protected:
    void SetUp() override {
        SepaDocsTest::SetUp();
        ShowSettings& show = app().show;
        show.mm_cShowSecretaris = "Jong, A. de";
        show.mm_cShowAdres = "Kerkweg 4";
        show.mm_cShowPostcode = "3881 AB";
        show.mm_cShowPlaatsSecretaris = "Putten";
        show.mm_cShowTelefoon = "0341-123456";
    }
    // The form as proposed (PgDn), confirmed, the file name as offered, the message that says
    // where the letters went.
    void asProposed(std::string_view moment) {
        con().keys({Key::PgDn, 'J', Key::Enter, Key::Enter});
        GRBacidb(app(), moment);
    }
    static constexpr const char* kLetters = "INC Brief aankondiging incasso";
};

TEST_F(SepaLetter, AfterTheFileEveryItemInAFileGetsALetterWithItsClaim) {
    everyStatus();
    asProposed("na");
    EXPECT_EQ(con().pendingKeys(), 0u);
    ASSERT_TRUE(documentMade(kLetters));
    const std::string doc = document(kLetters);
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    EXPECT_EQ(testsupport::occurrences(doc, "\\page "), 3);
    EXPECT_EQ(testsupport::occurrences(doc, "Kleindiershow"), 3);
    EXPECT_THAT(doc, HasSubstr("A. de Jong"));
    EXPECT_THAT(doc, HasSubstr("3881 AB Putten"));
    EXPECT_THAT(doc, HasSubstr("Tel: 0341-123456"));
    EXPECT_THAT(doc, HasSubstr("Putten, 16-12-2026"));
    EXPECT_THAT(doc, HasSubstr("Betreft: \\tab Incasso"));
    EXPECT_THAT(doc, HasSubstr("Hieronder treft u een specificatie aan van onze vordering over 2026 op u. \\par}"));
    const auto bakker = doc.find("A. Bakker");
    const auto smit = doc.find("K. Smit");
    const auto vries = doc.find("J. de Vries");
    ASSERT_NE(bakker, std::string::npos);
    ASSERT_NE(smit, std::string::npos);
    ASSERT_NE(vries, std::string::npos);
    EXPECT_LT(bakker, smit);
    EXPECT_LT(smit, vries);
    for (const char* absent : {"Jansen", "Kok", "Mol"}) EXPECT_THAT(doc, Not(HasSubstr(absent)));
    // Smit paid more than he owes; his claim and what is collected differ.
    const std::string smitLetter = doc.substr(smit, vries - smit);
    EXPECT_THAT(smitLetter, HasSubstr("\\tab Inschrijfgeld\\tab 25.00\\par}"));
    EXPECT_THAT(smitLetter, HasSubstr("\\tab \\tab ______\\par}"));
    EXPECT_THAT(smitLetter, HasSubstr("\\tab Betalingen (verwerkt)\\tab -30.00\\par}"));
    EXPECT_THAT(smitLetter, Not(HasSubstr("onverwerkt")));
    EXPECT_THAT(smitLetter, HasSubstr("\\tab Totaal van onze vordering op u\\tab -5.00\\par}"));
    EXPECT_THAT(smitLetter, HasSubstr("Wij incasseren op 18-12-2026 \\'80 7.25 van bank GB29NWBK60161331926819.\\par}"));
    EXPECT_THAT(smitLetter, HasSubstr("incassodatum kenbaar maken. Ons emailadres is: secretaris@kleindiershow.nl. \\par}"));
    EXPECT_THAT(doc, HasSubstr("\\tab Betalingen (verwerkt)\\tab 0.00\\par}"));
}

// A show without an e-mail address and without the secretary's place: the warning names both
// before the form, which proposes no "Ons emailadres is:"; the sender's postcode stays off.
TEST_F(SepaLetter, WhatTheShowLacksIsWarnedOfAndLeftOut) {
    everyStatus();
    app().show.mm_cShowEmail = "";
    app().show.mm_cShowPlaatsSecretaris = "";
    con().keys({Key::Enter});  // the warning
    asProposed("na");
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_TRUE(con().showed("het e-mailadres (de brief noemt geen e-mailadres)"));
    EXPECT_TRUE(con().showed("de woonplaats van de secretaris"));
    const std::string doc = document(kLetters);
    EXPECT_THAT(doc, Not(HasSubstr("emailadres")));
    EXPECT_THAT(doc, Not(HasSubstr("3881 AB")));
    EXPECT_THAT(doc, HasSubstr("Kerkweg 4"));
}

TEST_F(SepaLetter, BeforeTheFileOnlyCollectableSelectedItemsGetOne) {
    everyStatus();
    debtor({.code = "4", .name = "Hoek, F.", .status = "S", .amount = "3.00", .mandate = "N"});
    // Order by name, contribution, address at the right, no letterhead.
    enter("N");
    enter("C");
    for (int i = 3; i <= 11; ++i) con().keys({Key::Down});
    enter("R");
    enter("N");
    con().keys({Key::Enter, 'J', Key::Enter, Key::Enter});
    con().keys({Key::Enter});  // the items left out, by member
    GRBacidb(app(), "voor");
    EXPECT_EQ(con().pendingKeys(), 0u);
    // A selected item the control list calls faulty gets no letter, and the user is told so.
    EXPECT_TRUE(con().showedTogether("en krijgen geen brief:", "Let op"));
    EXPECT_TRUE(con().showed("4 Hoek, F.: Geen machtiging aanwezig."));
    ASSERT_TRUE(documentMade(kLetters));
    const std::string doc = document(kLetters);
    EXPECT_EQ(testsupport::occurrences(doc, "\\page "), 1);
    EXPECT_THAT(doc, HasSubstr("\\tab P. Jansen"));
    for (const char* absent : {"Hoek", "Bakker", "Smit", "Vries", "Kleindiershow", "Tel:"})
        EXPECT_THAT(doc, Not(HasSubstr(absent)));
    EXPECT_THAT(doc, HasSubstr("Wij incasseren op 18-12-2026 \\'80 15.00 (contributie){"));
    EXPECT_THAT(doc, HasSubstr("van bank NL91 ABNA 0417 1643 00.\\par}"));
    EXPECT_THAT(doc, HasSubstr("\\tab Hoogachtend,"));
    EXPECT_THAT(doc, HasSubstr("\\tab A. de Jong\\par}"));
}

// The collection date the letter announces is one the banks settle on, as the file's: after
// the next bank day, not on a weekend or a closing day (it used to take a Saturday or Christmas).
TEST_F(SepaLetter, RefusesACollectionDateTheBanksDoNotSettleOnAndMakesNothingOnEsc) {
    everyStatus();
    con().keys({Key::Down, Key::Down});
    for (const char* date : {"15122026", "19122026", "25122026"}) {
        con().type(date);
        con().keys({Key::Enter, Key::Enter});  // refused: the message closed
    }
    con().keys({Key::Esc});
    GRBacidb(app(), "na");
    EXPECT_TRUE(con().showed("15-12-2026 ligt voor 17-12-2026."));
    EXPECT_TRUE(con().showed("19-12-2026 is zaterdag: dan verrekenen de banken niet."));
    EXPECT_TRUE(con().showed("25-12-2026 is eerste kerstdag: dan verrekenen de banken niet."));
    EXPECT_TRUE(con().showed("een werkdag van de banken op of na 17-12-2026"));
    EXPECT_FALSE(documentMade(kLetters));
    EXPECT_EQ(con().pendingKeys(), 0u);
}

// The fourteen fields of the form with their proposals, as a whole screen.
TEST_F(SepaLetter, FormShowsItsProposals) {
    app().show.mm_cShowJaar = "2026";
    std::string shown;
    con().keyboard().setKey(Key::F12, [&] { shown = con().snapshot(); });
    con().keys({Key::F12, Key::Esc});
    GRBacidb(app(), "voor");
    con().keyboard().setKey(Key::F12, {});
    EXPECT_TRUE(testsupport::matchesPicture(shown, "finance/sepa/pictures/letter_form"));
}

TEST_F(SepaLetter, DataTextsAreEscaped) {
    debtor({.code = "9", .name = "Brouwer & {Zn}, B.", .status = "Vd", .amount = "1.00", .place = "Ede\\Oost"});
    asProposed("na");
    const std::string doc = document(kLetters);
    EXPECT_THAT(doc, HasSubstr("B. Brouwer & \\{Zn\\}"));
    EXPECT_THAT(doc, HasSubstr("Ede\\\\Oost"));
}

}  // namespace
}  // namespace zandor::sepadocstest
