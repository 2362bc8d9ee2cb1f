// The two recodings of every exhibitor: in a random order from a start number, and by the
// breeder number of a federation.
#include "../selectionruns_fixture.hpp"

#include <set>
#include <string>
#include <vector>

#include "members/bulk/bulk.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "support/tablecheck.hpp"

namespace zandor::memberstest {
namespace {

class RecodingTest : public SelectionRunFixture {
protected:
    // Every exhibitor in record order: "*" for a deleted one, the code trimmed, "/" and the
    // work field; INZ opened again after the recoding closed it.
    std::vector<std::string> recodeRows() {
        st->openTables();
        WorkArea& inz = app().db.area(kInzArea);
        ShowDeleted all(app().db);
        std::vector<std::string> rows;
        for (std::uint32_t r = 1; r <= inz.lastRec(); ++r) {
            EXPECT_TRUE(inz.goTo(r).ok());
            rows.push_back((inz.deleted() ? "*" : "") + AllTrim(inz.text("INZCD")) + "/" + inz.text("SYSSELECT"));
        }
        EXPECT_EQ(testsupport::indexDisagreement(inz), "");
        EXPECT_TRUE(app().db.closeAll().ok());
        return rows;
    }
    std::vector<std::string> wholeInz() {
        st->openTables();
        auto image = testsupport::tableImage(app().db.area(kInzArea));
        EXPECT_TRUE(app().db.closeAll().ok());
        return image;
    }
    // The random recoding from `start`, through to "Klaar!".
    void randomFrom(const std::string& start) {
        ASSERT_TRUE(app().db.closeAll().ok());
        con().type(start);
        con().keys({Key::Enter});
        con().type("JJgeheim");
        con().keys({Key::Enter, Key::Enter});
        SYSe_b(app());
    }
    // The recoding by federation number in the order "12" or "21", through to "Klaar.".
    void byFederation(const std::string& order) {
        ASSERT_TRUE(app().db.closeAll().ok());
        con().type(order);
        con().keys({Key::Enter});
        con().type("Jgeheim");
        con().keys({Key::Enter, Key::Enter});
        syse_c(app());
    }
    void finished() {
        EXPECT_EQ(con().pendingKeys(), 0u);
        EXPECT_FALSE(app().db.area(kInzArea).used());  // every table closed
        EXPECT_FALSE(app().db.area(kCatArea).used());
        EXPECT_FALSE(app().db.area(kMutArea).used());
    }
};

// 60 live exhibitors and 5 deleted ones from 500: every live one a code from 500 to 559, each
// once, in an order that is not the old one; the deleted ones 560 to 564 in the order of their
// work field; every record stamped, the live work fields back to "N".
TEST_F(RecodingTest, RandomRecodingNumbersTheLiveExhibitorsFirstThenTheDeletedOnes) {
    for (int i = 1; i <= 65; ++i) {
        const bool deleted = i > 60;
        const std::string mark = deleted ? std::string(1, static_cast<char>('A' + 65 - i)) : "J";  // E D C B A
        st->exhibitor(std::to_string(i), "Lid " + std::to_string(i), {{"SYSSELECT", mark}, {"CHECK", kOld}}, deleted);
    }
    app().random = Random(2026);
    randomFrom("500");
    EXPECT_TRUE(con().showed("Klaar!"));
    finished();

    const std::vector<std::string> rows = recodeRows();
    ASSERT_EQ(rows.size(), 65u);
    std::set<std::string> live;
    int inPlace = 0;
    for (int i = 0; i < 60; ++i) {
        live.insert(rows[i]);
        inPlace += rows[i] == std::to_string(500 + i) + "/N";
    }
    std::set<std::string> wanted;
    for (int code = 500; code < 560; ++code) wanted.insert(std::to_string(code) + "/N");
    EXPECT_EQ(live, wanted);
    EXPECT_LT(inPlace, 10);  // drawn, not kept in record order
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 60, rows.end()),
              (std::vector<std::string>{"*564/E", "*563/D", "*562/C", "*561/B", "*560/A"}));
    st->openTables();
    ShowDeleted all(app().db);
    WorkArea& inz = app().db.area(kInzArea);
    for (std::uint32_t r = 1; r <= 65; ++r) {
        ASSERT_TRUE(inz.goTo(r).ok());
        EXPECT_EQ(inz.text("CHECK"), STAMP(app())) << r;
    }
}

TEST_F(RecodingTest, RandomRecodingTwiceGivesAnotherOrderAndCodeOneIsRightAligned) {
    for (int i = 1; i <= 30; ++i) st->exhibitor(std::to_string(i), "Lid");
    randomFrom("1");
    const std::vector<std::string> first = recodeRows();
    randomFrom("1");
    EXPECT_NE(recodeRows(), first);
    st->openTables();
    EXPECT_EQ(st->find("1").text("INZCD"), "    1");
}

// The start number: 80001 passes, 0 and 80002 are refused by the field, Esc leaves.
TEST_F(RecodingTest, TheStartNumberRunsFromOneTo80001) {
    st->exhibitor("7", "Lid");
    ASSERT_TRUE(app().db.closeAll().ok());
    con().type("0");
    con().keys({Key::Enter});
    con().type("80002");
    con().keys({Key::Enter});
    con().keys({Key::Esc});
    SYSe_b(app());
    EXPECT_TRUE(con().showed("1 - 80001"));
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_EQ(recodeRows(), std::vector<std::string>{"7/ "});

    randomFrom("80001");
    EXPECT_TRUE(con().showed("Klaar!"));
    EXPECT_EQ(recodeRows(), std::vector<std::string>{"80001/N"});
}

// From the highest start number, 19,999 exhibitors (one deleted) would reach 99999, which is no
// exhibitor code: refused before anything changes; one fewer fits.
TEST_F(RecodingTest, RandomRecodingRefusesToNumberPast99998) {
    for (const int count : {19'999, 19'998}) {
        SetUp();
        // Appended alone and without indexes, which are built once afterwards: quicker.
        ASSERT_TRUE(app().db.closeAll().ok());
        ASSERT_TRUE(openShowTable(app(), kInzArea, true, 0, 0).ok());
        WorkArea& inz = app().db.area(kInzArea);
        for (int i = 1; i <= count; ++i) {
            ASSERT_TRUE(inz.appendBlank().ok());
            ASSERT_TRUE(inz.putText("INZCD", PadL(std::to_string(i), 5)).ok());
        }
        ASSERT_TRUE(inz.deleteRecord().ok());
        ASSERT_TRUE(app().db.closeAll().ok());
        ASSERT_TRUE(herindexeren(app(), kInzArea).ok());
        randomFrom("80001");
        finished();
        st->openTables();
        ShowDeleted all(app().db);
        ASSERT_TRUE(inz.goTo(static_cast<std::uint32_t>(count)).ok());
        if (count == 19'999) {
            EXPECT_TRUE(con().showed("99999 worden; hoger dan 99998 kan niet. Er is niets gewijzigd.")) << count;
            EXPECT_EQ(inz.text("INZCD"), "19999");
        } else {
            EXPECT_TRUE(con().showed("Klaar!")) << count;
            EXPECT_EQ(inz.text("INZCD"), "99998");  // the deleted one, last
        }
    }
}

// Either recoding is refused, before anything changes, while any table that names exhibitors
// holds a record with a code (a deleted one too), when INZ or such a table is in use, for
// another user than the administrator and after Nee; a ledger line without an exhibitor does
// not stop it.
TEST_F(RecodingTest, RecodingsAreRefusedWhileAnotherTableNamesExhibitors) {
    struct Case {
        const char* why;
        int table;          // a record there (0: none)
        const char* code;   // its exhibitor code
        bool deleted;
        const char* randomSays;      // "" when it runs
        const char* federationSays;
    };
    const Case cases[] = {
        {"deleted entry", kCatArea, "1", true, "Er zijn (verwijderde) inschrijvingen aanwezig.",
         "Er zijn inschrijvingen, doe hernummeren"},
        {"fee", kFinArea, "2", false, "Er zijn (verwijderde) inschrijfgelden (financieel) aanwezig.",
         "Er zijn inschrijfgelden (financieel), doe hernummeren"},
        {"sale", kVrkArea, "1", false, "Er zijn (verwijderde) verkopen aanwezig.", "Er zijn verkopen, doe"},
        {"honour prize", kEpiArea, "2", false, "ereprijzen met een inzenderscode aanwezig", "ereprijzen met een"},
        {"ledger line", kMutArea, "1", false, "mutaties grootboek met een inzenderscode", "mutaties grootboek met"},
        {"daybook line", 22, "2", true, "dagboekregels met een inzenderscode", "dagboekregels met een"},
        {"ledger line without exhibitor", kMutArea, "", false, "", ""},
    };
    for (const Case& c : cases) {
        for (const bool random : {true, false}) {
            SetUp();
            st->exhibitor("1", "Een", {{"BONDSNR1", "9100"}});
            st->exhibitor("2", "Twee", {{"BONDSNR1", "9200"}});
            st->append(c.table, {{"INZCD", Value(c.code[0] ? PadL(c.code, 5) : std::string())}}, c.deleted);
            const std::vector<std::string> before = wholeInz();
            random ? randomFrom("100") : byFederation("12");
            const char* says = random ? c.randomSays : c.federationSays;
            finished();
            if (*says) {
                EXPECT_TRUE(con().showed(says)) << c.why << random;
                EXPECT_EQ(wholeInz(), before) << c.why << random;
            } else {
                EXPECT_TRUE(con().showed(random ? "Klaar!" : "Klaar.")) << c.why;
                EXPECT_NE(wholeInz(), before) << c.why << random;
            }
        }
    }
}

TEST_F(RecodingTest, NothingChangesForAnotherUserAWrongPasswordNeeOrInzInUse) {
    struct Case {
        const char* why;
        const char* user;
        const char* keys;
        bool inzInUse;
        const char* shows;
    } cases[] = {
        {"user 3", "3", "100\rJJ\r", false, "U bent niet bevoegd!"},
        {"wrong password", "9", "100\rJJfout\r\r", false, "Fout wachtwoord. U bent niet bevoegd!"},
        {"not begun", "9", "100\rN", false, ""},
        {"not sure", "9", "100\rJN", false, ""},
        {"INZ in use", "9", "100\rJJgeheim\r\r", true, "is in gebruik"},
        {"federation: user 3", "3", "12\rJ\r", false, "U bent niet bevoegd!"},
        {"federation: INZ in use", "9", "21\rJgeheim\r\r", true, "is in gebruik"},
    };
    for (const Case& c : cases) {
        SetUp();
        st->exhibitor("1", "Een", {{"BONDSNR1", "9100"}});
        const std::vector<std::string> before = wholeInz();
        std::unique_ptr<Station> other;
        if (c.inzInUse) {
            other = std::make_unique<Station>(folder);
            other->openTables();
        }
        app().session.cUserNummer = c.user;
        con().type(c.keys);
        std::string(c.why).starts_with("federation") ? syse_c(app()) : SYSe_b(app());
        if (*c.shows) {
            EXPECT_TRUE(con().showed(c.shows)) << c.why;
        }
        EXPECT_FALSE(con().showed("Klaar!") || con().showed("Klaar.")) << c.why;
        finished();
        other.reset();
        EXPECT_EQ(wholeInz(), before) << c.why;
    }
}

// Breeder numbers to codes, in both orders of the federations: the ranges of each federation,
// the number after a dash, numbers that give nothing, a deleted exhibitor taking part, and
// the second and further holders of one code numbered in the series above the highest code.
TEST_F(RecodingTest, FederationNumbersBecomeCodesAndDoublesGetTheSeries) {
    struct Person {
        const char* code;
        const char* bondsnr1;
        const char* bondsnr2;
        bool deleted;
        const char* with12;  // code and work field afterwards
        const char* with21;
    };
    const std::vector<std::vector<Person>> shows = {
        {
            {"1", "9123", "9850", false, "9123/J", "9850/J"},
            {"2", "12345", "31000", false, "31000/J", "31000/J"},
            {"3", "AB-45678X", "", false, "45678/J", "45678/J"},
            {"4", "", "12-3456", false, "4/N", "4/N"},
            {"5", "Verwijder", "", false, "5/N", "5/N"},
            {"6", "", "30000", false, "6/N", "6/N"},
            {"7", "", "30001", false, "30001/J", "30001/J"},
            {"8", "", "38999", false, "38999/J", "38999/J"},
            {"9", "", "39000", false, "9/N", "9/N"},
            {"10", "9799", "", false, "9799/J", "9799/J"},
            {"11", "9800", "", false, "11/N", "11/N"},
            {"12", "45000", "", false, "45000/J", "45000/J"},
            {"13", "45000", "", false, "70001/J", "70000/J"},
            {"14", "45000", "", false, "70002/J", "70001/J"},
            {"15", "40001", "", true, "*40001/J", "*40001/J"},
            {"16", "9.123", "", false, "70000/J", "9123/J"},
        },
        {
            {"71234", "", "", false, "71234/N", "71234/N"},
            {"20", "45000", "", true, "*45000/J", "*45000/J"},
            {"21", "45000", "", false, "71235/J", "71235/J"},
        },
    };
    for (const auto& people : shows) {
        for (const char* order : {"12", "21"}) {
            SetUp();
            for (const Person& p : people)
                st->exhibitor(p.code, "Lid", {{"BONDSNR1", p.bondsnr1}, {"BONDSNR2", p.bondsnr2}}, p.deleted);
            byFederation(order);
            EXPECT_TRUE(con().showed("Klaar.")) << order;
            finished();
            std::vector<std::string> wanted;
            for (const Person& p : people) wanted.push_back(order[0] == '1' ? p.with12 : p.with21);
            EXPECT_EQ(recodeRows(), wanted) << order;
        }
    }
}

// Two exhibitors that keep the code 99998: the second would get 99999, which is no code, so
// the run is refused before anything changes. A live code from 99500 up warns first; Esc
// there stops.
TEST_F(RecodingTest, FederationRecodingRefusesCodesAbove99998AndWarnsFrom99500) {
    st->exhibitor("99998", "Een");
    st->exhibitor("99998", "Twee");
    const std::vector<std::string> before = wholeInz();
    con().type("12\rJgeheim\r");
    con().keys({Key::Enter, Key::Enter});  // the warning, the refusal
    syse_c(app());
    EXPECT_TRUE(con().showed("U hebt inzendernummers van 99.500 of hoger."));
    EXPECT_TRUE(con().showed("Het hoogste nummer zou 99999 worden"));
    EXPECT_TRUE(con().showed("Er is niets gewijzigd."));
    finished();
    EXPECT_EQ(wholeInz(), before);

    con().type("12\rJgeheim\r");
    con().keys({Key::Esc});  // the warning left with Esc
    syse_c(app());
    EXPECT_FALSE(con().showed("Klaar."));
    finished();
    EXPECT_EQ(wholeInz(), before);
}

TEST_F(RecodingTest, TheOrderOfTheFederationsIsTwelveOrTwentyOne) {
    st->exhibitor("1", "Een", {{"BONDSNR2", "9900"}});
    ASSERT_TRUE(app().db.closeAll().ok());
    con().keys({Key::CtrlY});
    con().type("1\r");
    con().keys({Key::Enter});  // "Geef 12 of 21 op!"
    con().type("21\rN");       // not right: the form again
    con().keys({Key::Esc});
    syse_c(app());
    EXPECT_TRUE(con().showedTogether("Geef 12 of 21 op!", "Waarschuwing"));
    EXPECT_TRUE(con().showed("Volgorde van welke bond eerst te gebruiken...................: 12"));
    finished();
    EXPECT_EQ(recodeRows(), std::vector<std::string>{"1/ "});
}

TEST_F(RecodingTest, TheBulkMenuLeadsToBothRecodings) {
    con().keys({'2', Key::Esc});  // random: the start number left
    con().keys({'3', Key::Esc});  // federation: the order left
    con().keys({'0'});
    SYSe(app());
    EXPECT_TRUE(con().showed("Nieuwe codenummers toekennen te beginnen met nummer"));
    EXPECT_TRUE(con().showed("Inzenderscode vervangen door bondsnummer (laatste 5 cijfers)."));
    EXPECT_FALSE(con().showed("nog niet beschikbaar"));
    EXPECT_EQ(con().pendingKeys(), 0u);
}

}  // namespace
}  // namespace zandor::memberstest
