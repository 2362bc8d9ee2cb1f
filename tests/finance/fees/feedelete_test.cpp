// Del in the fee browse: the refusals, deleting and undoing with what each writes, and two
// workstations on one fee record.
#include "feebrowse_fixture.hpp"

#include "platform/zandor/app/stamps.hpp"

namespace zandor::testing {
namespace {

class FeeDelete : public FeeBrowseTest {
protected:
    // Del on record `recno` (the keys queued before), from a browse that went there (or, with
    // `stay`, that stands there since it last read it); nRet afterwards.
    int del(std::uint32_t recno, Station* on = nullptr, bool stay = false) {
        Station& station = on ? *on : one;
        WorkArea& fin = stay ? station.app.db.area(kFinArea) : feeRecord(station.app, recno);
        EXPECT_EQ(fin.recNo(), recno);
        Browser browser(station.con, fin);
        feeLayoutType1(station.app, browser);
        GRBaabDelete(station.app, browser);
        return browser.nRet;
    }
    // Answers the question, then closes the message that follows.
    void answerThenMessage(const char* answer) {
        con().type(answer);
        con().keys({Key::Enter});
    }
    std::string fields(std::uint32_t recno) {
        WorkArea& fin = feeRecord(recno);
        std::string all;
        for (const char* f : {"BEDRAG1", "BEDRAG10", "TOTAAL", "BETAALD", "ONVERWERK"})
            all += std::string(f) + "=" + fin.money(f).toString() + ";";
        return all + "INCSTATUS=" + fin.text("INCSTATUS") + ";CHECK=" + fin.text("CHECK");
    }
};

TEST_F(FeeDelete, PaymentsADebitOrAPostedLineRefuseTheFirstRuleThatHolds) {
    const std::string refused = "toegestaan.";  // the end of every refusal, wherever the box breaks it
    struct Case {
        const char* code;
        testsupport::FieldValues values;
        bool posted;  // a posted mutation line of the exhibitor
        const char* told;  // nullptr: deleted
        const char* notTold;
    };
    const Case cases[] = {
        {"1", {{"BETAALD", "5.00"}}, false, "Op deze inschrijving zijn betalingen geboekt.", "cyclus"},
        {"2", {{"ONVERWERK", "-2.50"}}, false, "Op deze inschrijving zijn onverwerkte betalingen geboekt.", nullptr},
        {"3", {{"INCSTATUS", "S"}}, false, "Deze post zit in een incassocyclus.", nullptr},
        {"4", {{"INCSTATUS", "XX"}}, false, "Deze post zit in een incassocyclus.", nullptr},
        {"5", {}, true, "Op deze inschrijving zijn betalingen geboekt.", nullptr},
        {"6", {{"BETAALD", "1.00"}, {"INCSTATUS", "Ve"}}, false, "Op deze inschrijving zijn betalingen geboekt.",
         "incassocyclus"},
        {"7", {{"BEDRAG1", "12.50"}, {"TOTAAL", "12.50"}}, false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        exhibitor(c.code, "Inzender " + std::string(c.code));
        const std::uint32_t recno = fee(c.code, c.values);
        if (c.posted) postedLine(c.code);
        const std::string before = fields(recno);
        con().forget();
        if (c.told) answerThenMessage("J");
        else con().type("J");
        const int nRet = del(recno);
        EXPECT_EQ(feeRecord(recno).deleted(), c.told == nullptr) << c.code;
        if (c.told) {
            EXPECT_TRUE(con().showedTogether(c.told, "Attentie")) << c.code;
            EXPECT_TRUE(con().showed(refused)) << c.code;
            if (c.notTold) {
                EXPECT_FALSE(con().showed(c.notTold)) << c.code;
            }
            EXPECT_EQ(fields(recno), before) << c.code;
            EXPECT_EQ(nRet, 1) << c.code;
        } else {
            EXPECT_EQ(nRet, 2);
        }
    }
}

TEST_F(FeeDelete, DeletingMarksAndStampsOnlyUndoingClearsThePaidAmount) {
    exhibitor("12", "Jansen, J.");
    const std::uint32_t live = fee("12", {{"BEDRAG1", "12.50"}, {"BEDRAG10", "7.50"}, {"TOTAAL", "20.00"}});
    con().type("NJ");  // Nee: nothing happens; then Ja
    EXPECT_EQ(del(live), 1);
    EXPECT_FALSE(feeRecord(live).deleted());
    EXPECT_EQ(del(live), 2);
    EXPECT_TRUE(feeRecord(live).deleted());
    EXPECT_EQ(fields(live), "BEDRAG1=12.50;BEDRAG10=7.50;TOTAAL=20.00;BETAALD=0.00;ONVERWERK=0.00;INCSTATUS=  ;CHECK=" +
                                STAMP(app()));

    exhibitor("13", "Smit, S.");
    const std::uint32_t gone = fee("13", {{"BEDRAG4", "3.00"}, {"TOTAAL", "3.00"}, {"BETAALD", "3.00"},
                                          {"ONVERWERK", "1.25"}, {"INCSTATUS", "S"}}, true);
    con().type("NJ");  // Nee to the undo; then Ja
    EXPECT_EQ(del(gone), 1);
    EXPECT_TRUE(feeRecord(gone).deleted());
    EXPECT_EQ(del(gone), 2);
    WorkArea& fin = feeRecord(gone);
    EXPECT_FALSE(fin.deleted());
    EXPECT_EQ(fin.money("BETAALD"), Money());
    EXPECT_EQ(fin.money("ONVERWERK"), Money::cents(125));
    EXPECT_EQ(fin.money("BEDRAG4"), Money::cents(300));
    EXPECT_EQ(fin.money("TOTAAL"), Money::cents(300));
    EXPECT_EQ(fin.text("INCSTATUS"), "S ");
    EXPECT_EQ(fin.text("CHECK"), STAMP(app()));
}

TEST_F(FeeDelete, UndoIsRefusedWhileTheExhibitorHasALiveFeeRecord) {
    exhibitor("20", "Visser, V.");
    const std::uint32_t gone = fee("20", {{"BEDRAG1", "4.00"}, {"TOTAAL", "4.00"}}, true);
    const std::uint32_t live = fee("20", {{"BEDRAG1", "9.00"}, {"TOTAAL", "9.00"}});
    const std::string before = fields(gone);
    answerThenMessage("J");
    EXPECT_EQ(del(gone), 1);
    EXPECT_TRUE(con().showedTogether("Deze inzender heeft al een inschrijfgeld. Herstellen is niet mogelijk.", "Attentie"));
    EXPECT_TRUE(feeRecord(gone).deleted());
    EXPECT_FALSE(feeRecord(live).deleted());
    EXPECT_EQ(fields(gone), before);
}

TEST_F(FeeDelete, TwoWorkstationsOnOneFeeRecord) {
    exhibitor("30", "Bos, B.");
    exhibitor("31", "Berg, B.");
    exhibitor("32", "Dijk, D.");
    const std::uint32_t both = fee("30", {{"BEDRAG1", "5.00"}, {"TOTAAL", "5.00"}});
    const std::uint32_t paid = fee("31", {{"BEDRAG1", "6.00"}, {"TOTAAL", "6.00"}});
    const std::uint32_t held = fee("32", {{"BEDRAG1", "7.00"}, {"TOTAAL", "7.00"}});
    auto two = secondStation();

    // The other deleted it first: this one, still showing it, is told and writes nothing.
    EXPECT_EQ(feeRecord(both).text("INZCD"), "   30");  // this workstation shows it
    two->con.type("J");
    EXPECT_EQ(del(both, two.get()), 2);
    answerThenMessage("J");
    EXPECT_EQ(del(both, nullptr, true), 2);
    const std::string stamped = fields(both);
    EXPECT_TRUE(con().showed("Dit inschrijfgeld is zojuist door een ander verwijderd."));
    EXPECT_TRUE(feeRecord(both).deleted());
    EXPECT_EQ(stamped, "BEDRAG1=5.00;BEDRAG10=0.00;TOTAAL=5.00;BETAALD=0.00;ONVERWERK=0.00;INCSTATUS=  ;CHECK=" +
                           STAMP(two->app));

    // A payment the other posted meanwhile counts: the record read under the lock refuses.
    EXPECT_EQ(feeRecord(paid).money("BETAALD"), Money());  // as this workstation shows it
    {
        WorkArea& fin = feeRecord(two->app, paid);
        ASSERT_TRUE(fin.lockRecord(paid).ok());
        ASSERT_TRUE(fin.putMoney("BETAALD", Money::cents(600)).ok());
        ASSERT_TRUE(fin.unlock().ok());
    }
    answerThenMessage("J");
    EXPECT_EQ(del(paid, nullptr, true), 1);
    EXPECT_TRUE(con().showed("Op deze inschrijving zijn betalingen geboekt."));
    EXPECT_FALSE(feeRecord(paid).deleted());

    // The other holds the record: the user is told which table, nothing is written.
    ASSERT_TRUE(feeRecord(two->app, held).lockRecord(held).ok());
    const std::string before = fields(held);
    answerThenMessage("J");
    EXPECT_EQ(del(held), 1);
    EXPECT_TRUE(con().showed("De verwijdering van het inschrijfgeld van inzender 32 is niet opgeslagen"));
    EXPECT_TRUE(con().showed("Inschrijfgelden is in gebruik bij een andere gebruiker."));
    EXPECT_FALSE(feeRecord(held).deleted());
    EXPECT_EQ(fields(held), before);
}

TEST_F(FeeDelete, AWriteThatFailsIsToldNamingTheTableAndLeavesTheRecord) {
    exhibitor("50", "Kok, K.");
    const std::uint32_t recno = fee("50", {{"BEDRAG1", "8.00"}, {"TOTAAL", "8.00"}});
    testsupport::DoorStation<testsupport::RecordingConsole> door(folder);
    activateShow(door.app, 'A');
    openFeeBrowseTables(door.app);
    WorkArea& fin = feeRecord(door.app, recno);
    // The disk refuses from the first write of the fee table on.
    door.io.onCall([&door](std::string_view call, const std::string& path) {
        if (call == "write" && path.ends_with("fin.dat") && !door.io.failing()) door.io.failAt(door.io.calls() + 1);
    });
    door.con.type("J");
    door.con.keys({Key::Enter});  // the message
    Browser browser(door.con, fin);
    GRBaabDelete(door.app, browser);
    door.io.onCall({});
    door.io.disarm();
    EXPECT_EQ(browser.nRet, 1);
    EXPECT_TRUE(door.con.showedTogether("De verwijdering van het inschrijfgeld van inzender 50 is niet opgeslagen", "Fout"));
    EXPECT_TRUE(door.con.showed("in het bestand Inschrijfgelden"));
    EXPECT_FALSE(feeRecord(recno).deleted());
}

}  // namespace
}  // namespace zandor::testing
