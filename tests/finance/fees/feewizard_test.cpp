// "Automatisch berekenen van inschrijfgelden" as the user goes through it: the rights, the
// eight screens of settings and the run; Esc on a screen, two cost items on one fee column,
// and a class the class table does not hold.
#include "feecalc_fixture.hpp"
#include "finance/fees/feescreens.hpp"
#include "finance/finance.hpp"
#include "finance/finance_fixture.hpp"

namespace zandor::testing {
namespace {

class FeeWizard : public FinanceTest {
protected:
    void SetUp() override {
        FinanceTest::SetUp();
        makeShowTables();
        fillFeeCalcShow(app());
        std::vector<testsupport::FieldValues> classes;
        for (const char* code : classCodes()) classes.push_back({{"KLASCD", code}, {"KLAS", std::string("Klasse ") + code}});
        fill(kKlasArea, classes);
        ShowSettings& s = app().show;
        s.aFinancieelGeld[5].senior = amount("2.50");
        s.aFinancieelGeld[6].senior = amount("2.00");
        s.aFinancieelGeld[18].senior = amount("1.50");  // fee column 2: administration
        s.mm_ParenInschrijfgeldBerekenen = "J";
        s.mm_ParenInschrijfgeldExtraSr = amount("0.40");
        s.mm_KortingKolom = 9;
        ASSERT_TRUE(GRBaOpenDbf(app()));
        becomeUser(8);
    }
    // The classes of the class table: those the extra fees propose.
    virtual std::vector<const char*> classCodes() const { return {"11 5", "12 7", "06 5", "12 8", "06 6", "12 6", "05 7"}; }
    // Ja to the question, user 8's password.
    void start() {
        con().keys({Key::Enter});
        password(kUser8Password);
    }
    Money column1Of(const char* code) {
        const FeeLookup found = lookupFeeRecord(app(), code);
        EXPECT_TRUE(found.ok() && found.live != 0);
        return app().db.area(kFinArea).money("BEDRAG1");
    }
};

TEST_F(FeeWizard, ThroughTheEightScreensEveryExhibitorIsCalculated) {
    start();
    con().keys({Key::PgDn, Key::PgDn, Key::PgDn, Key::PgDn, Key::PgDn, Key::PgDn, Key::PgDn});
    // Screen 8: the discount from 10 animals on (the settings held 0), then twice Ja.
    con().keys({Key::Enter});
    con().type("10");
    con().keys({Key::PgDn});
    con().type("J");
    con().type("J");
    con().keys({testsupport::RecordingBackend::kWhenWaiting, Key::Enter});  // "Klaar!"
    GRBaad(app());
    EXPECT_TRUE(con().showed("Scherm 8 van 8"));
    // Screen 3 names the menus that lead to the amounts it shows.
    EXPECT_TRUE(con().showedTogether("Hoofdmenu / Beheer en instellingen / Showinstellingen /",
                                     "Financi\u00eble instellingen / Omschrijving en overige bedragen inschrijfgeld."));
    // Fowl 2 x 2.50, a bantam 2.00 and two pairs (fowl and bantams) of 0.40.
    EXPECT_EQ(column1Of("   12"), amount("7.80"));
    EXPECT_EQ(app().db.area(kFinArea).money("BEDRAG2"), amount("1.50"));
    EXPECT_TRUE(app().db.area(kFinArea).used());
    EXPECT_FALSE(app().db.area(kCatArea).used());
    // The run says it is done: how many exhibitors, and the total of their fee records.
    Money total;
    for (const char* exhibitor : {"   12", "   14", "   15"}) {  // those with entries
        column1Of(exhibitor);
        total += app().db.area(kFinArea).money("TOTAAL");
    }
    EXPECT_TRUE(con().showedTogether("Klaar!", "Het inschrijfgeld van 3 inzender(s) is berekend."));
    EXPECT_TRUE(con().showed("Totaal berekend: " + total.toString() + "."));
}

TEST_F(FeeWizard, ANegativeDiscountIsAnExtraCharge) {
    start();
    con().keys({Key::PgDn, Key::PgDn, Key::PgDn, Key::PgDn, Key::PgDn, Key::PgDn, Key::PgDn});
    // Screen 8: on, from 1 animal, over all animals, column 9, minus 1.00 for seniors.
    for (const char* typed : {"J", "1", "A"}) {
        con().type(typed);
        con().keys({Key::Enter});
    }
    con().keys({Key::Enter});
    con().type("-1.00");
    con().keys({Key::PgDn});
    con().type("J");
    con().type("J");
    con().keys({testsupport::RecordingBackend::kWhenWaiting, Key::Enter});  // "Klaar!"
    GRBaad(app());
    column1Of("   12");
    EXPECT_EQ(app().db.area(kFinArea).money("BEDRAG9"), amount("3.00"));  // 3 animals
}

TEST_F(FeeWizard, EscOnAScreenCalculatesNothing) {
    const auto before = testsupport::rows(app(), kFinArea, {"INZCD", "BEDRAG1", "TOTAAL"});
    start();
    con().keys({Key::PgDn, Key::PgDn, Key::PgDn, Key::PgDn, Key::Esc});
    GRBaad(app());
    EXPECT_TRUE(con().showed("Scherm 5 van 8"));
    EXPECT_EQ(testsupport::rows(app(), kFinArea, {"INZCD", "BEDRAG1", "TOTAAL"}), before);
}

TEST_F(FeeWizard, OnlyUsersEightAndNineMayCalculate) {
    becomeUser(7);
    con().keys({Key::Enter, Key::Enter});
    GRBaad(app());
    EXPECT_TRUE(con().showed("U bent niet bevoegd voor dit onderdeel"));
    EXPECT_FALSE(con().showed("Scherm 1 van 8"));
}

TEST_F(FeeWizard, TwoCostItemsOnOneColumnAreRefused) {
    start();
    con().keys({Key::PgDn, Key::PgDn, Key::PgDn});
    // The catalogue on column 2, the administration's.
    con().keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter});
    con().type("2");
    con().keys({Key::PgDn, Key::Enter, Key::Esc});
    GRBaad(app());
    EXPECT_TRUE(con().showed("Er zijn velden meerdere keren gebruikt. Herstel dat."));
    EXPECT_FALSE(con().showed("Scherm 5 van 8"));
}

TEST_F(FeeWizard, AClassTheClassTableDoesNotHoldIsRefusedWhileItsFeeIsCharged) {
    start();
    con().keys({Key::PgDn, Key::PgDn, Key::PgDn, Key::PgDn});
    // Screen 5: past the transport's five fields and the couples' charge (not charged), to their
    // class: taken. Back to the charge, switched on: the class is refused before the screen ends.
    con().keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter});
    con().type("9");
    con().keys({Key::Enter, Key::Up, Key::Up});
    con().type("J");
    con().keys({Key::PgDn, Key::Esc});
    GRBaad(app());
    EXPECT_TRUE(con().showed("een klasse van diergroep 11 uit het klassenbestand"));
    EXPECT_FALSE(con().showed("Scherm 6 van 8"));
}

TEST_F(FeeWizard, F6PicksAClassOfTheFieldsAnimalGroup) {
    start();
    con().keys({Key::PgDn, Key::PgDn, Key::PgDn, Key::PgDn});
    con().keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter});
    con().type("9");
    con().keys({Key::F6, Key::Enter, Key::PgDn, Key::Esc});
    GRBaad(app());
    EXPECT_TRUE(con().showed("Klasse 11 5"));
    EXPECT_TRUE(con().showed("Scherm 6 van 8"));
}

// A club that shows no waterfowl, fowl or pigeons could not start the calculation: screens 5
// to 7 refused the proposed classes, missing from its class table, of extra fees it does not
// charge, and screen 8 refused the discount threshold 0 while no discount is given. A value
// is checked only where it is used: the extra fees off, the discount off, the run goes through.
class FeeWizardForRabbitsOnly : public FeeWizard {
protected:
    std::vector<const char*> classCodes() const override { return {}; }
};

TEST_F(FeeWizardForRabbitsOnly, ExtraFeesAndTheDiscountThatAreOffAskNothing) {
    app().show.mm_ParenInschrijfgeldBerekenen = "N";
    start();
    con().keys({Key::PgDn, Key::PgDn, Key::PgDn, Key::PgDn, Key::PgDn, Key::PgDn, Key::PgDn});
    con().keys({Key::PgDn});  // screen 8: no discount, its threshold 0 as the settings hold it
    con().type("J");
    con().type("J");
    con().keys({testsupport::RecordingBackend::kWhenWaiting, Key::Enter});  // "Klaar!"
    GRBaad(app());
    EXPECT_TRUE(con().showed("Scherm 8 van 8"));
    EXPECT_FALSE(con().showed("uit het klassenbestand"));
    EXPECT_EQ(column1Of("   12"), amount("7.00"));  // fowl 2 x 2.50, a bantam 2.00, no pairs

    // The discount switched on: then its threshold must be an animal count.
    con().forget();
    start();
    con().keys({Key::PgDn, Key::PgDn, Key::PgDn, Key::PgDn, Key::PgDn, Key::PgDn, Key::PgDn});
    con().type("J");
    con().keys({Key::PgDn, Key::Esc});
    GRBaad(app());
    EXPECT_TRUE(con().showed("een aantal dieren van 1 tot en met 99"));
}

}  // namespace
}  // namespace zandor::testing
