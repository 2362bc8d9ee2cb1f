// The three fee overviews on a small fee table: the breakdown per exhibitor, the column totals with
// their check and the list of one column, with their exact amounts; a run broken off leaves
// no document, a refused lock is told, and the one-column form refuses what it cannot take.
#include "feelists_fixture.hpp"
#include "support/failing_call.hpp"

namespace zandor::feeliststest {
namespace {

// Texts joined by the tab of the documents.
std::string tabs(std::initializer_list<std::string> texts) {
    std::string joined;
    for (const std::string& t : texts) joined += (joined.empty() ? "" : "\\tab ") + t;
    return joined;
}

class FeeLists : public FeeListTest {
protected:
    // Jansen with a discount in column 7, Bakker with a contribution, Zwart with nothing owed.
    void threeRecords() {
        exhibitor("12", "Jansen, P.");
        exhibitor("3", "Bakker, A.", "Putten");
        exhibitor("1", "Zwart, K.");
        fee("12", "Jansen", {"20.00", "5.00", "0", "10.00", "0", "0", "-2.50"}, "32.50");
        fee("3", "Bakker", {"7.50", "0", "0", "0", "0", "0", "0", "0", "0", "15.00"}, "22.50");
        fee("1", "Zwart", {}, "0");
    }
    // The breakdown in `order` with zero mark `zero`.
    void breakdown(const std::string& order, const std::string& zero) {
        enter(order);
        enter(zero);
        acceptAndFinish();
        con().keys({Key::Enter});  // the tip
        GRBaaca(app());
    }
    // The one-column list: order, column, layout and minimum as typed.
    void columnList(const std::string& order, const std::string& column, const std::string& layout,
                    const std::string& minimum) {
        enter(order);
        enter(column);
        enter(layout);
        enter(minimum);
        acceptAndFinish();
        GRBaace(app());
    }
    static constexpr const char* kBreakdown = "FIN Specificatie inschrijfgelden";
    static constexpr const char* kTotals = "FIN Totaallijst inschrijfgeld";  // no blank at the end
};

TEST_F(FeeLists, BreakdownListsEveryRecordWithItsColumnsAndTheTotals) {
    threeRecords();
    breakdown("N", "2");
    ASSERT_TRUE(documentMade(kBreakdown));
    const std::string doc = document(kBreakdown);
    // In name order, every column of 0 as "-", the discount with its sign.
    const auto bakker = doc.find(tabs({"3", "Bakker, A.", "22.50", "7.50", "-", "-", "-", "-", "-", "-", "-", "-",
                                       "15.00", "-\\par}"}));
    const auto jansen = doc.find(tabs({"12", "Jansen, P.", "32.50", "20.00", "5.00", "-", "10.00", "-", "-", "-2.50",
                                       "-", "-", "-", "-\\par}"}));
    const auto zwart = doc.find(tabs({"1", "Zwart, K.", "0.00", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-",
                                      "-\\par}"}));
    ASSERT_NE(bakker, std::string::npos) << doc;
    ASSERT_NE(jansen, std::string::npos) << doc;
    ASSERT_NE(zwart, std::string::npos) << doc;
    EXPECT_LT(bakker, jansen);
    EXPECT_LT(jansen, zwart);
    // The total of the records and of the even columns, then of the odd columns.
    EXPECT_THAT(doc, HasSubstr(tabs({"", "Totaal", "55.00", "5.00", "10.00", "0.00", "0.00", "15.00\\par}"})));
    EXPECT_THAT(doc, HasSubstr(tabs({"", "", "27.50", "0.00", "0.00", "-2.50", "0.00", "0.00\\par}"})));
    // The headings: the even columns' titles on the first line, the odd ones' on the second.
    EXPECT_THAT(doc, HasSubstr(tabs({"Code ", "Naam", "Totaal", "Catalogus", "Ereprijzen", "Porto", "Kavels",
                                     "Contributie\\par}"})));
    EXPECT_THAT(doc, HasSubstr(tabs({"", "", "Inschrijfgeld", "Kooihuur", "Kleindier", "Entree", "Animal Office",
                                     "Verschillen\\par}"})));
    EXPECT_TRUE(con().showed("U kunt in Word alles selecteren"));
}

TEST_F(FeeLists, BreakdownPrintsAZeroColumnAsChosenAndListsInTheChosenOrder) {
    threeRecords();
    const struct {
        const char* order;
        const char* zero;
        const char* mark;
    } cases[] = {{"N", "1", "0,00"}, {"I", "2", "-"}, {"I", "3", " "}};
    for (const auto& c : cases) {
        breakdown(c.order, c.zero);
        const std::string doc = document(kBreakdown);
        std::string zwart = tabs({"1", "Zwart, K.", "0.00"});
        for (int i = 0; i < 11; ++i) zwart += "\\tab " + std::string(c.mark);
        EXPECT_THAT(doc, HasSubstr(zwart + "\\par}")) << c.zero;
        const auto bakker = doc.find("3\\tab Bakker");
        ASSERT_NE(bakker, std::string::npos);
        EXPECT_EQ(std::string(c.order) == "I", doc.find("1\\tab Zwart") < bakker) << c.order;
    }
}

TEST_F(FeeLists, EscInTheFormMakesNoDocument) {
    threeRecords();
    con().keys({Key::Esc});
    GRBaaca(app());
    enter("I");
    con().keys({Key::Esc});
    GRBaace(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_FALSE(documentMade(kBreakdown));
    EXPECT_FALSE(documentMade("FIN overzicht specifieke kolom Ereprijzen"));
}

TEST_F(FeeLists, TotalsAddUpEveryColumnWithoutADifferenceLineWhenTheRecordsAgree) {
    threeRecords();
    acceptAndFinish();
    con().keys({Key::Enter});  // "Klaar!"
    GRBaacb(app());
    ASSERT_TRUE(documentMade(kTotals));
    const std::string doc = document(kTotals);
    EXPECT_THAT(doc, HasSubstr(tabs({"", "Inschrijfgeld", "27.50\\par}"})));
    EXPECT_THAT(doc, HasSubstr(tabs({"", "Catalogus", "5.00\\par}"})));
    EXPECT_THAT(doc, HasSubstr(tabs({"", "Ereprijzen", "10.00\\par}"})));
    EXPECT_THAT(doc, HasSubstr(tabs({"", "Entree", "-2.50\\par}"})));
    EXPECT_THAT(doc, HasSubstr(tabs({"", "Contributie", "15.00\\par}"})));
    EXPECT_THAT(doc, HasSubstr(tabs({"", "Verschillen", "0.00\\par}"})));
    EXPECT_THAT(doc, HasSubstr(tabs({"Totaal", "55.00\\par}"})));
    EXPECT_THAT(doc, Not(HasSubstr("Verschil geconstateerd")));
    // The screen: column 11 as the differences of payments, the sums where the run ended.
    EXPECT_THAT(con().row(15), HasSubstr("Betalingsverschillen"));
    EXPECT_THAT(con().row(5), HasSubstr("27.50"));
    EXPECT_THAT(con().row(11), HasSubstr("-2.50"));
    EXPECT_THAT(con().row(17), HasSubstr("55.00"));
    EXPECT_TRUE(con().showed("Klaar!"));
}

TEST_F(FeeLists, TotalsNameTheColumnSumWhenARecordsTotalDisagrees) {
    exhibitor("7", "Visser, M.");
    fee("7", "Visser", {"90.00", "0", "0", "0", "0", "0", "0", "0", "0", "0", "5.00"}, "100.00");
    acceptAndFinish();
    con().keys({Key::Enter});
    GRBaacb(app());
    const std::string doc = document(kTotals);
    EXPECT_THAT(doc, HasSubstr(tabs({"Totaal", "100.00\\par}"})));
    EXPECT_THAT(doc, HasSubstr("Verschil geconstateerd. Totaal kolommen is 95.00."));
}

TEST_F(FeeLists, TotalsOfAnEmptyTableAreZero) {
    acceptAndFinish();
    con().keys({Key::Enter});
    GRBaacb(app());
    const std::string doc = document(kTotals);
    EXPECT_EQ(testsupport::occurrences(doc, "0.00\\par}"), 12);
    EXPECT_THAT(doc, Not(HasSubstr("Verschil geconstateerd")));
}

// Through the entry-fee menu: "Overzichten van inschrijfgelden", then each list by its digit.
TEST_F(FeeLists, TheOverviewsMenuRunsTheLists) {
    threeRecords();
    app().db.area(kFinArea).clearRelations();  // the entry-fee menu relates FIN to INZ itself
    app().user.m_LockBestand = "J";             // each list locks FIN; the lock goes with it
    con().keys({'4', '2'});
    acceptAndFinish();
    con().keys({Key::Enter});  // "Klaar!"
    con().keys({'3'});
    con().keys({Key::PgDn});
    acceptAndFinish();
    con().keys({'0', '0'});
    GRBaa(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_THAT(document(kTotals), HasSubstr(tabs({"Totaal", "55.00\\par}"})));
    EXPECT_THAT(document("FIN overzicht specifieke kolom Ereprijzen"), HasSubstr(tabs({"P. Jansen", "10.00\\par}"})));
    EXPECT_FALSE(app().db.area(kFinArea).fileLocked());
}

TEST_F(FeeLists, NeeAtTheStartOfTheTotalsMakesNothing) {
    con().keys({'N'});
    GRBaacb(app());
    EXPECT_FALSE(documentMade(kTotals));
}

TEST_F(FeeLists, ColumnListTakesAmountsFromTheMinimumOnAndNeverAZero) {
    exhibitor("1", "Aalbers, B.");
    exhibitor("2", "Boer, C. de", "Lunteren", "Kerkweg 4", "6741 BB");
    exhibitor("3", "Claassen, D.");
    exhibitor("4", "Dekker, E.");
    fee("1", "Aalber", {"0", "0", "0", "3.00"}, "3.00");    // the minimum itself: listed
    fee("2", "Boer", {"0", "0", "0", "12.50"}, "12.50");
    fee("3", "Claass", {"0", "0", "0", "2.99"}, "2.99");    // a cent below: not listed
    fee("4", "Dekker", {"5.00"}, "5.00");                     // column 4 is 0: never listed
    columnList("N", "4", "N", "3.00");
    const std::string title = "FIN overzicht specifieke kolom Ereprijzen";
    ASSERT_TRUE(documentMade(title));
    std::string doc = document(title);
    EXPECT_THAT(doc, HasSubstr("Opgave ereprijzen"));
    EXPECT_THAT(doc, HasSubstr(tabs({"B. Aalbers", "3.00\\par}"})));
    EXPECT_THAT(doc, HasSubstr(tabs({"C. de Boer", "12.50\\par}"})));
    EXPECT_THAT(doc, Not(HasSubstr("Claassen")));
    EXPECT_THAT(doc, Not(HasSubstr("Dekker")));
    EXPECT_THAT(doc, HasSubstr("Totaalbedrag (van de selectie): \\'80 15.50"));

    // "04" is column 4 alike; a negative minimum still leaves out the zeros; the place layout
    // prints no amounts but sums them.
    columnList("I", "04", "P", "-99999.99");
    doc = document(title);
    EXPECT_THAT(doc, HasSubstr("C. de Boer, Lunteren\\par}"));
    EXPECT_THAT(doc, HasSubstr("D. Claassen, Ede\\par}"));
    EXPECT_THAT(doc, Not(HasSubstr("Dekker")));
    EXPECT_LT(doc.find("Aalbers"), doc.find("Boer"));
    EXPECT_THAT(doc, HasSubstr("Totaalbedrag (van de selectie): \\'80 18.49"));

    // Every address field and the amount as plain decimal text.
    columnList("I", "4", "A", "10");
    doc = document(title);
    EXPECT_THAT(doc, HasSubstr(tabs({"2", "C. de Boer", "Kerkweg 4", "6741 BB", "Lunteren", "12.50\\par}"})));
    EXPECT_THAT(doc, Not(HasSubstr("Aalbers")));
}

TEST_F(FeeLists, ColumnListOfADiscountColumnWithANegativeMinimum) {
    exhibitor("1", "Aalbers, B.");
    exhibitor("2", "Boer, C.");
    fee("1", "Aalber", {"10.00", "0", "0", "0", "0", "0", "-2.50"}, "7.50");
    fee("2", "Boer", {"10.00", "0", "0", "0", "0", "0", "-7.50"}, "2.50");
    columnList("N", "7", "N", "-5.00");
    const std::string doc = document("FIN overzicht specifieke kolom Entree");
    EXPECT_THAT(doc, HasSubstr(tabs({"B. Aalbers", "-2.50\\par}"})));
    EXPECT_THAT(doc, Not(HasSubstr("Boer")));
    EXPECT_THAT(doc, HasSubstr("\\'80 -2.50"));
}

// What the one-column form refuses, and the words that say what it takes.
TEST_F(FeeLists, ColumnFormRefusesAColumnOutsideOneToTenAndAMinimumThatIsNoAmount) {
    const struct {
        const char* column;
        const char* minimum;
        const char* message;
    } cases[] = {
        {"0", "3", "Toegestaan: een kolomnummer van 1 tot en met 10"},
        {"11", "3", "Toegestaan: een kolomnummer van 1 tot en met 10"},
        {"4", "1-2", "Geen geldig bedrag; toegestaan: een bedrag, zoals 3.00, of bij korting -3.00"},
        {"4", "--", "Geen geldig bedrag; toegestaan: een bedrag, zoals 3.00, of bij korting -3.00"},
    };
    for (const auto& c : cases) {
        con().forget();
        enter("N");
        enter(c.column);
        if (std::string(c.column) == "4") {
            enter("N");
            enter(c.minimum);
        }
        con().keys({Key::Esc});
        GRBaace(app());
        EXPECT_TRUE(con().showed(c.message)) << c.column << " " << c.minimum << "\n" << con().snapshot();
        EXPECT_EQ(con().pendingKeys(), 0u);
    }
    EXPECT_FALSE(documentMade("FIN overzicht specifieke kolom Ereprijzen"));
}

// Esc during the run and "Ja" to the question: no document at all, for each of the three.
TEST_F(FeeLists, ABrokenOffRunLeavesNoDocument) {
    threeRecords();
    con().keysOnlyForWaits(false);
    const auto breakOff = [this] { con().keys({Key::Esc, 'J', Key::Enter}); };  // how far: nothing made
    con().keys({Key::PgDn, 'J', Key::Enter});
    breakOff();
    GRBaaca(app());
    EXPECT_TRUE(con().showed("Wilt u stoppen met specificatie inschrijfgeld"));
    con().keys({'J', Key::Enter});
    breakOff();
    GRBaacb(app());
    con().keys({Key::PgDn, 'J', Key::Enter});
    breakOff();
    GRBaace(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_TRUE(con().showedReading("Er is geen document gemaakt. Kies het opnieuw om het te maken."));
    EXPECT_FALSE(documentMade(kBreakdown));
    EXPECT_FALSE(documentMade(kTotals));
    EXPECT_FALSE(documentMade("FIN overzicht specifieke kolom Ereprijzen"));
    EXPECT_EQ(app().db.area(kFinArea).fileLocked(), false);
}

// The disk refuses the document's writes: the user is told it was not made, and there is none.
TEST_F(FeeLists, AFailedWriteIsToldAndLeavesNoDocument) {
    threeRecords();
    testsupport::DoorStation<testsupport::RecordingConsole> full(folder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600));
    testsupport::workOnShowT(full.app);
    configure(full.app);
    enterFeeOverviews(full.app);
    testsupport::failNthWrite(full.io, testsupport::pathHolds("Specificatie"));
    full.con.keysOnlyForWaits();
    full.con.keys({Key::PgDn, 'J', Key::Enter, Key::Enter});  // the form, the name, the message
    GRBaaca(full.app);
    // The message names the file with its folder, wrapped where the folder's length puts it.
    EXPECT_TRUE(full.con.showedTogether("Het bestand", "gemaakt"));
    EXPECT_TRUE(full.con.showedTogether("Het bestand", "inschrijfgelden.rtf"));
    EXPECT_FALSE(full.con.showed("U kunt in Word alles selecteren"));
    EXPECT_EQ(full.con.pendingKeys(), 0u);
    EXPECT_FALSE(documentMade(kBreakdown));
}

// Another workstation holds FIN: with the setting to lock, the list is not made and the user
// is told which table is in use.
TEST_F(FeeLists, ARefusedLockIsToldNamingTheTable) {
    threeRecords();
    Station other(folder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600));
    testsupport::workOnShowT(other.app);
    configure(other.app);
    enterFeeOverviews(other.app);
    ASSERT_TRUE(LOCKFILE(other.app, other.app.db.area(kFinArea), 0));
    app().user.m_LockBestand = "J";
    con().keys({Key::PgDn, 'J', Key::Enter, Key::Enter});  // confirmed; the name; the message
    GRBaace(app());
    EXPECT_TRUE(con().showed("Het bestand Inschrijfgelden is in gebruik bij een andere gebruiker")) << con().snapshot();
    EXPECT_FALSE(documentMade("FIN overzicht specifieke kolom Ereprijzen"));
    EXPECT_EQ(con().pendingKeys(), 0u);
}

}  // namespace
}  // namespace zandor::feeliststest
