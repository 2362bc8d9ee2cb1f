// Texts of codes, sale prices and the helpers that read the current entry, and the validators
// that read the show or show their message.
#include <gtest/gtest.h>

#include "platform/console/keys.hpp"
#include "platform/text/xbase.hpp"
#include "showtables_fixture.hpp"

namespace zandor {
namespace {

using testing::ShowTest;

// NAAMNORMAAL splits at the first comma and puts what follows it in front, so a second comma stays
// inside the moved part: "Berg, A. van den, jr." gives "A. van den, jr. Berg". Padding from a
// fixed-width field is dropped, and a comma with nothing behind it leaves the bare surname.
TEST(Codes, NamesInReadingOrder) {
    const std::pair<const char*, const char*> cases[] = {
        {"Vries, J. de", "J. de Vries"},
        {"Jansen, P.                    ", "P. Jansen"},
        {"Jansen", "Jansen"},
        {"Jansen,", "Jansen"},
        {"", ""},
        {"Berg, A. van den, jr.", "A. van den, jr. Berg"},
    };
    for (const auto& [name, normal] : cases) EXPECT_EQ(NAAMNORMAAL(name), normal) << name;
    EXPECT_EQ(FKNRNAAM(1), "KLN");
    EXPECT_EQ(FKNRNAAM(2), "NBS");
    EXPECT_EQ(FKNRNAAM(3), "");
    // The width asked for is kept: 12.5 in 8 places gets three leading blanks, and 123456, too
    // wide for 4, becomes asterisks rather than a cut number.
    EXPECT_EQ(ESTR(12.5, 8, 2), "   12.50");
    EXPECT_EQ(ESTR(-3, 4), "  -3");
    EXPECT_EQ(ESTR(123456, 4), "****");
    EXPECT_EQ(POSITIEGROEP("3", true), "Groep 3");
    EXPECT_EQ(POSITIEGROEP("8"), "");
}

class CodesTest : public ShowTest {
protected:
    ScriptedConsole& con() { return ws->con; }
};

TEST_F(CodesTest, AnimalGroupsAsCallersPassThem) {
    // Codes count from 1 and the arrays from 0, so group 5 is index 4 and bond "2" is aBond[1].
    app().show.aDiergroepAfkorting[4] = "Sier";
    app().show.aDiergroepBond[4] = "2";
    app().show.aBond[1].naam = "NBS bond";
    for (const char* g : {"05", " 5", "5"}) {
        EXPECT_EQ(GROEP(app(), g, 4), "Sier") << g;
        EXPECT_EQ(BONDCODE(app(), g), "2") << g;
    }
    // The last argument is a width: "Konijnen" is cut to 4 characters or padded to 10.
    EXPECT_EQ(GROEP(app(), "01", 3, 4), "Koni");
    EXPECT_EQ(GROEP(app(), "01", 3, 10), "Konijnen  ");
    // 19 lies past the last group, 18, and "0103" is longer than a group code; both give an empty
    // text instead of being read as group 1.
    EXPECT_EQ(GROEP(app(), "19", 3), "");
    EXPECT_EQ(GROEP(app(), "0103", 3), "");
    EXPECT_EQ(BOND(app(), "2"), "NBS bond");
    EXPECT_EQ(EPCODE(app(), "2", 2), "Bondsprijs");
    EXPECT_EQ(EPCODE(app(), "02", 3), "BP");
    EXPECT_EQ(DIERGROEPVOLGORDECAT(app(), "4"), DIERGROEPVOLGORDECAT(app(), "04"));
    // A blank may stand on either side of a single digit, but not between two; a number outside 1
    // to 18 or a stray character gives 0.
    const std::pair<const char*, int> numbers[] = {{"01", 1}, {" 1", 1}, {"1 ", 1}, {"18", 18}, {"19", 0},
                                                   {"00", 0}, {"", 0},   {"  ", 0}, {"1a", 0},  {"-1", 0},
                                                   {"123", 0}, {" 1 2", 0}};
    for (const auto& [text, number] : numbers) EXPECT_EQ(animalGroupNumber(text), number) << '"' << text << '"';
    app().show.aCatPunten[2] = "J";
    // The third argument counts from 1, so 3 reads the "J" put at index 2; 19 gets "N".
    EXPECT_EQ(CATINSTELLINGPUNTENPRED(app(), 1, 3), "J");
    EXPECT_EQ(CATINSTELLINGPUNTENPRED(app(), 1, 19), "N");

    // Dwarf fowl use the colours of large fowl, unless the show works with Animal Office.
    EXPECT_EQ(KleurCodeGroep(app(), "07"), "06");
    EXPECT_EQ(KleurCodeGroep(app(), " 7"), "06");
    EXPECT_EQ(KleurCodeGroep(app(), "12"), "12");
    app().show.mm_cAnimalOffice = "J";
    // The setting was written straight into the show, so the derived values are rebuilt before the
    // next look-up. "7" then stays its own group, still returned as two digits.
    app().show.rebuildDerived();
    EXPECT_EQ(KLEURCODEGROEP(app(), "7"), "07");
}

// Regression: a rounding step of 0 (a show whose sale settings were never filled in) made the
// price computation divide by zero. Now a step of 0 or less means no rounding.
TEST_F(CodesTest, SalePricesNeverDivideByAZeroStep) {
    // With "K" the commission comes on top of the price and the seller gets the price itself;
    // otherwise the buyer pays the price and the commission goes off the seller's share. Rounding
    // touches just the amount that carries the commission: with a step of 50, the 1234 on the
    // other side stays 1234.
    struct Case {
        const char* system;
        const char* percent;
        std::int64_t stepCents;
        std::int64_t prysCents;
        std::int64_t grossCents;
        std::int64_t netCents;
    } cases[] = {
        {"K", "10", 50, 2000, 2200, 2000},
        {"K", "10", 50, 1234, 1350, 1234},   // 12.34 + 1.23 = 13.57, to the half euro
        {"V", "10", 50, 1234, 1234, 1100},   // 12.34 - 1.23 = 11.11
        {"V", "10", 0, 1234, 1234, 1111},    // no step: no rounding (and no division by it)
        {"K", "12.5", 5, 1000, 1125, 1000},
        {"", "10", 100, 1000, 1000, 900},    // anything but "K": the seller pays
    };
    // One show serves all rows, so each row sets all three settings and inherits nothing from the
    // row before.
    for (const auto& c : cases) {
        app().show.mm_VrkPrijsSysteem = c.system;
        app().show.mm_VrkPrijsProvisie = *Rate::parse(c.percent);
        app().show.mm_VrkPrijsAfronden = Money::cents(c.stepCents);
        const Money prys = Money::cents(c.prysCents);
        // Argument 4 asks what the buyer pays, 5 what the seller receives.
        EXPECT_EQ(VERKOOPPRIJS(app(), 4, prys).cents(), c.grossCents) << c.system << " " << c.prysCents;
        EXPECT_EQ(VERKOOPPRIJS(app(), 5, prys).cents(), c.netCents) << c.system << " " << c.prysCents;
    }
    // This rests on the last row above, which left the system empty: an empty setting reads as
    // "V". Adding a "K" row at the end would change the answer.
    EXPECT_EQ(VERKOOPPRIJSSYSTEEM(app()), "V");
}

// The codes in these records link them: the entry in table 2 names its breed, sub-breed and judge
// by the same padded codes as tables 3, 30 and 6. It is appended last, which leaves table 2
// selected for the texts that start from the current entry.
TEST_F(CodesTest, TextsOfTheCurrentEntry) {
    open(3);
    append(3, {{"RASCD", std::string("03  12")}, {"RAS", std::string("Vlaamse reus")}, {"RAS2", std::string("Flandres")}});
    open(30);
    append(30, {{"SUBRASCD", std::string("03 1")}, {"NAAM", std::string("Klein")}, {"NAAM2", std::string("Petit")}});
    open(6);
    append(6, {{"KEURMCD", std::string("  15")}, {"BEVOEGD3", std::string("B")}});
    open(11);
    append(11, {{"LANDCD", std::string("D")}, {"TAAL", std::string("D")}});
    append(11, {{"LANDCD", std::string("NL")}, {"TAAL", std::string("N")}});
    open(1);
    append(1, {{"INZCD", std::string("    1")}, {"BONDSNR2", std::string("N07-4567")}});
    open(10);
    // The sale joins two animals. The entry's number is SAMEN1, so its partner is SAMEN2 in cage
    // 14A; no entry is stored for that partner, so the expected "14A" can come only from KOOI2
    // here.
    append(10, {{"SAMEN", std::string("!!!\"")}, {"SAMEN1", std::string("!!!\"")}, {"SAMEN2", std::string("!!!#")},
                {"KOOI", std::string("   12 ")}, {"KOOI1", std::string("   12 ")}, {"KOOI2", std::string("   14A")}});
    open(2);
    append(2, {{"KOOI", std::string("   12 ")}, {"RASCD", std::string("03  12")}, {"SUBRASCD", std::string("03 1")},
               {"KEURMCD", std::string("  15")}, {"NUMMER", std::string("!!!\"")}, {"SAMEN", std::string("!!!\"")},
               {"PRED", std::string("ZG")}});
    ASSERT_TRUE(app().db.area(2).goTop().ok());
    ASSERT_TRUE(app().db.area(1).goTop().ok());

    EXPECT_EQ(RASNAAM(app()), "Vlaamse reus/Klein");
    EXPECT_EQ(RASNAAM2(app()), "Flandres/Petit");
    EXPECT_EQ(KEURBEVOEGDHEID(app()), " (B)");
    EXPECT_EQ(ZOEKVERKOOP(app()), "14A");
    EXPECT_EQ(ZOEKSAMENVANUITVERKOOP(app(), "/"), "12/14A");
    EXPECT_EQ(Predikaat(app(), 9), "ZG       ");
    // The number argument picks the bond: BONDSNR2 is filled and comes back padded to 10, while
    // bond 1 has no number and gives an empty text.
    EXPECT_EQ(FOKKERSKAART(app(), 2, 10), "N07-4567  ");
    EXPECT_EQ(FOKKERSKAART(app(), 1), "");
    EXPECT_EQ(TAALCODE(app(), "d"), "D");
    EXPECT_EQ(TAALCODE(app(), "NL"), "N");
    // An unknown country falls back to "N" instead of an empty language.
    EXPECT_EQ(TAALCODE(app(), "XX"), "N");
    // TAALTEKST has no code argument and reads the current record, so LAND is put on its first
    // one, "D".
    ASSERT_TRUE(app().db.area(11).goTop().ok());
    EXPECT_EQ(TAALTEKST(app()), "Duits");
    EXPECT_EQ(FINOMSCHRIJVINGKOLOM(app(), 1), "Inschrijfgeld");
    EXPECT_EQ(FINOMSCHRIJVINGKOLOM(app(), 2), app().show.aFinancieelGeld[18].titel);
    EXPECT_EQ(BTWCODETEKST(app(), "4"), app().show.aBtw[3]);
    EXPECT_EQ(BTWCODETEKST(app(), " "), "");
    EXPECT_EQ(FINJOURNAAL(app(), "0").size(), 4u);

    // ZoekLand reads LAND where it is open, and the show's file where it is not.
    EXPECT_TRUE(ZoekLand(app(), "nl", 1));
    EXPECT_TRUE(ZoekLand(app(), "   ", 1));
    ASSERT_TRUE(app().db.closeArea(11).ok());
    EXPECT_TRUE(ZoekLand(app(), "D", 1));
    EXPECT_FALSE(ZoekLand(app(), "XX", 0));
    // Looking up a country while LAND is closed must leave the other work areas open.
    EXPECT_TRUE(app().db.area(2).used());
}

TEST_F(CodesTest, ValidatorsShowTheirFaultAndEmptyPasses) {
    EXPECT_TRUE(GoedBankNummer(app(), "                      "));
    EXPECT_TRUE(GoodMail(app(), ""));
    EXPECT_TRUE(GoedFokkersNummer(app(), "A12-1234", 1));
    EXPECT_EQ(con().pendingKeys(), 0u);

    // The scripted Enter answers the message a rejected value shows. The queue is shared by all
    // calls, so a key left over would answer a later message; an empty queue proves that the
    // message really came.
    con().keys({Key::Enter});
    EXPECT_FALSE(GoedBankNummer(app(), "NL91ABNA0417164301"));
    EXPECT_EQ(con().pendingKeys(), 0u);                     // a message waited for the key
    con().keys({Key::Enter});
    EXPECT_FALSE(GoedBic(app(), "ING BNL2A"));
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_TRUE(GoedBic(app(), "           "));              // an empty BIC passes
    con().keys({Key::Enter});
    EXPECT_FALSE(GoodMail(app(), "jan@voorbeeld"));
    con().keys({Key::Enter});
    // With 1 as last argument an unknown country shows a message and uses up a key; the same
    // look-up with 0 elsewhere in these tests is given none.
    EXPECT_FALSE(ZoekLand(app(), "XX", 1));
    EXPECT_EQ(con().pendingKeys(), 0u);
}

TEST_F(CodesTest, DebitItemsAreCompleteEnoughToCollect) {
    // A row changes one field of an otherwise collectable pair of records, so a refusal can be put
    // down to that field. The amount limit is exact: 12.51 against 12.50 open is refused.
    struct Case {
        const char* what;
        const char* field;
        Value value;
        bool collectable;
    } cases[] = {
        {"complete", "NAAM", std::string("Jansen, P."), true},
        {"no amount", "INCBEDRAG", 0.0, false},
        {"more than is open", "INCBEDRAG", 12.51, false},  // the control list's "Te hoog incassobedrag"
        {"no mandate", "INCMACHT", std::string("N"), false},
        {"one-off mandate", "INCMACHT", std::string("E"), true},
        {"no mandate id", "MANDAAT", std::string(""), false},
        {"no mandate date", "INCDATUM", Date(), false},
        {"wrong IBAN", "BGNR", std::string("NL91ABNA0417164301"), false},
        {"old number", "BGNR", std::string("417164300"), false},
        {"no BIC (the bank finds the debtor's bank by the IBAN)", "BIC", std::string(""), true},
        {"BIC of the wrong form", "BIC", std::string("ABNA"), false},
        {"BIC with its branch", "BIC", std::string("ABNANL2A000"), true},
        {"a name without a letter the bank takes", "NAAM", std::string("***"), false},
    };
    open(1);
    open(13);
    for (const auto& c : cases) {
        append(1, {{"INZCD", std::string("    7")}, {"NAAM", std::string("Jansen, P.")}, {"INCMACHT", std::string("D")},
                   {"MANDAAT", std::string("7-20260101")}, {"INCDATUM", Date::fromYmd(2026, 1, 1)},
                   {"BGNR", std::string("NL91ABNA0417164300")}, {"BIC", std::string("ABNANL2A")}});
        append(13, {{"INZCD", std::string("    7")}, {"TOTAAL", 12.5}, {"INCBEDRAG", 12.5}});
        // The amount is in table 13, the other fields in table 1. The string_view makes this a
        // comparison of text; two plain char pointers would compare addresses.
        WorkArea& table = app().db.area(std::string_view(c.field) == "INCBEDRAG" ? 13 : 1);
        // append() has already released its locks, so the record is locked again before the
        // change.
        ASSERT_TRUE(LOCKRECORD(app(), table));
        ASSERT_TRUE(table.put(c.field, c.value).ok()) << c.what;
        DBUNLOCKALL(app());
        EXPECT_EQ(INCBETAALREGELGOED(app()), c.collectable) << c.what;
        // Next case on fresh records: delete these.
        for (int n : {1, 13}) {
            // Both records carry code 7 in all cases, so a pair left behind could be found in
            // place of the next one.
            ASSERT_TRUE(LOCKRECORD(app(), app().db.area(n)));
            ASSERT_TRUE(app().db.area(n).deleteRecord().ok());
            DBUNLOCKALL(app());
        }
    }
}

}  // namespace
}  // namespace zandor
