// The semi-posting of the daybooks into the copies: the mutations with their marks, signs and
// numbers, the balances and payments of the copies, rejected lines named, the memorial warning,
// the missing contra account; the show's files and the daybooks stay byte for byte as they were.
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "semiposting_fixture.hpp"

namespace zandor::testing {
namespace {

class SemiPostingRun : public SemiPostingTest {
protected:
    // The records of the open table of area n in record order, the fields trimmed and joined
    // by '|'.
    std::vector<std::string> trimmedRows(int n, std::initializer_list<const char*> fields) {
        std::vector<std::string> out;
        WorkArea& area = app().db.area(n);
        for (std::uint32_t r = 1; r <= area.lastRec(); ++r) {
            EXPECT_TRUE(area.goTo(r).ok());
            std::string row;
            for (const char* f : fields) row += (row.empty() ? "" : "|") + AllTrim(area.text(f));
            out.push_back(row);
        }
        return out;
    }
    std::string balance(const std::string& account) {
        WorkArea& rek = app().db.area(kRekArea);
        EXPECT_TRUE(rek.setOrder(kRekByNumber).ok());
        return rek.seek(account) ? rek.money("BEDRAGLJ").toString() : "-";
    }
};

TEST_F(SemiPostingRun, EveryValidLineIsPostedIntoTheCopiesOnly) {
    fill(kMutArea, {{{"REKNR", "8000"}, {"OMSCHR", "Geboekt"}, {"BEDRAG", "-50.00"}, {"VERWNR", "00041"}}});
    fill(kInzArea, {{{"INZCD", "   12"}, {"NAAM", "Bakker, J."}}});
    fill(kFinArea, {{{"INZCD", "   12"}, {"TOTAAL", "200.00"}, {"ONVERWERK", "121.00"}}});
    // A receipt with VAT whose description fills the field, in cash book 1.
    line(1, "8000", "121.00", {{"OMSCHR", "Entree zaterdag en zondag"}, {"BTWCD", "4"}, {"BTWBEDRAG", "21.00"}});
    // A payment of an exhibitor in bank book 3.
    line(3, "1100", "50.00", {{"INZCD", "   12"}, {"STUKNR", "007"}});
    // Two lines that cannot be posted in book 5: an account not in the chart, VAT without code.
    line(5, "7777", "10.00");
    line(5, "4000", "-20.00", {{"BTWBEDRAG", "-3.47"}, {"OMSCHR", "Zaalhuur"}});
    // A memorial book that does not come to zero.
    line(9, "4000", "12.50");
    const auto before = showFiles();

    con().keys({Key::Enter, Key::Enter});  // the messages of book 5 and book 9
    semipost::LedgerCopies copies(app());
    ASSERT_TRUE(copies.make());
    bool warned = false;
    ASSERT_TRUE(semipost::semiPostDaybooks(app(), warned));
    EXPECT_TRUE(warned);  // the box after the run follows the warnings

    EXPECT_TRUE(con().showedTogether("2 regel(s) kunnen wegens fouten niet worden verwerkt.", "Fout"));
    EXPECT_TRUE(con().showed("rekening 7777 staat niet in het rekeningschema"));
    EXPECT_TRUE(con().showed("btw-bedrag zonder btw-code"));
    EXPECT_EQ(con().row(13), "   " + PADRIGHT("Dagboek 5 is verwerkt", 77));
    EXPECT_EQ(con().row(8), "   " + PADRIGHT("Dagboek 0 geen mutaties", 77));
    EXPECT_TRUE(con().showedTogether("Het dagboek 9 (type memoriaal) loopt niet op nul.", "Attentie"));
    EXPECT_TRUE(con().showed("12.50"));

    EXPECT_EQ(trimmedRows(kMutArea, {"REKNR", "OMSCHR", "BEDRAG", "BTWCD", "BTWBEDRAG", "INZCD", "JOURNAAL", "VERWNR"}),
              (std::vector<std::string>{
                  "8000|Geboekt|-50.00|||||00041",
                  "8000|* Entree zaterdag en zond|-100.00|4|-21.00||1|00042",
                  "1944|* Entree zaterdag en zond|-21.00|4|0.00||1|00042",
                  "1010|* Entree zaterdag en zond|121.00||0.00||1|00042",
                  "1100|* Regel|-50.00||0.00|12|3|00043",
                  "1030|* Regel|50.00||0.00||3|00043",
                  "4000|* Regel|12.50||0.00||9|00044",
                  "1090|* Regel|-12.50||0.00||9|00044",
              }));
    for (const auto& [account, amount] : std::vector<std::pair<std::string, std::string>>{
             {"8000", "-100.00"}, {"1944", "-21.00"}, {"1010", "121.00"}, {"1100", "-50.00"},
             {"1030", "50.00"}, {"4000", "12.50"}, {"1090", "-12.50"}, {"1050", "0.00"}})
        EXPECT_EQ(balance(account), amount) << account;
    EXPECT_EQ(trimmedRows(kFinArea, {"INZCD", "ONVERWERK", "BETAALD"}), std::vector<std::string>{"12|71.00|50.00"});

    copies.close();
    EXPECT_TRUE(tempFiles().empty());
    // Nothing written into the show's FIN, REK, MUT or the daybooks (not even a mark).
    EXPECT_EQ(showFiles(), before);
}

TEST_F(SemiPostingRun, WithoutLinesEveryDaybookSaysSoAndTheCopiesHoldThePostedLedger) {
    fill(kMutArea, {{{"REKNR", "8000"}, {"BEDRAG", "-5.00"}, {"VERWNR", "00001"}}});
    semipost::LedgerCopies copies(app());
    ASSERT_TRUE(copies.make());
    bool warned = false;
    ASSERT_TRUE(semipost::semiPostDaybooks(app(), warned));
    EXPECT_FALSE(warned);
    for (int d = 0; d < 10; ++d)
        EXPECT_EQ(con().row(8 + d), "   " + PADRIGHT("Dagboek " + std::to_string(d) + " geen mutaties", 77));
    EXPECT_EQ(app().db.area(kMutArea).lastRec(), 1u);
}

TEST_F(SemiPostingRun, AfterTheLastProcessingNumberEveryDaybookGetsItAgain) {
    fill(kMutArea, {{{"REKNR", "8000"}, {"BEDRAG", "-5.00"}, {"VERWNR", "99999"}}});
    line(0, "8000", "10.00");
    line(3, "8000", "20.00");
    semipost::LedgerCopies copies(app());
    ASSERT_TRUE(copies.make());
    bool warned = false;
    ASSERT_TRUE(semipost::semiPostDaybooks(app(), warned));
    for (const std::string& row : trimmedRows(kMutArea, {"VERWNR"})) EXPECT_EQ(row, "99999");
    EXPECT_EQ(app().db.area(kMutArea).lastRec(), 5u);
}

TEST_F(SemiPostingRun, AMissingContraAccountStopsThePreparationAlsoForAnEmptyDaybook) {
    ASSERT_TRUE(openShowTable(app(), kRekArea, false, 0).ok());
    WorkArea& rek = app().db.area(kRekArea);
    ASSERT_TRUE(rek.seek("1080"));
    ASSERT_TRUE(rek.lockRecord(rek.recNo()).ok());
    ASSERT_TRUE(rek.deleteRecord().ok());
    ASSERT_TRUE(app().db.closeArea(kRekArea).ok());
    line(9, "4000", "0.00");
    con().keys({Key::Enter});
    GRBv(app());
    EXPECT_TRUE(con().showed("Grootboekrekening 1080 is niet aanwezig. Deze eerst aanmaken!"));
    EXPECT_FALSE(con().showed("Dagboek 9"));
    EXPECT_FALSE(con().showed("Druk op OK om door te gaan."));
    EXPECT_TRUE(tempFiles().empty());
}

TEST_F(SemiPostingRun, EscAndJaDuringThePreparationRemoveEverythingAndShowNoMenu) {
    line(2, "8000", "10.00");
    const auto before = showFiles();
    con().keysOnlyForWaits(false);
    con().keys({Key::Esc, 'J', Key::Enter});
    GRBv(app());
    EXPECT_TRUE(con().showed("Wilt u stoppen met semiverwerking"));
    EXPECT_TRUE(con().showedReading("De voorbereiding is niet afgemaakt: de kopiebestanden gaan weg"));
    EXPECT_FALSE(con().showed("Druk op OK om door te gaan."));
    EXPECT_TRUE(tempFiles().empty());
    EXPECT_EQ(showFiles(), before);
}

}  // namespace
}  // namespace zandor::testing
