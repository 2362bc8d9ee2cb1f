// The removal run and the undo of the last removal.
#include "../selectionruns_fixture.hpp"

#include <string>

#include "members/bulk/bulk.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace zandor::memberstest {
namespace {

class RemovalRunTest : public SelectionRunFixture {
protected:
    void SetUp() override {
        SelectionRunFixture::SetUp();
        st->exhibitor("1", "Vrij, V.", {{"VERWYDER", "J"}});
        st->exhibitor("2", "Geld, G.", {{"VERWYDER", "J"}});
        st->exhibitor("3", "Koop, K.", {{"VERWYDER", "J"}});
        st->exhibitor("4", "Inzend, I.", {{"VERWYDER", "J"}, {"AANTAL", 3.0}});
        st->exhibitor("5", "Dit jaar, D.", {{"VERWYDER", "J"}, {"JAAR0", "J"}});
        st->exhibitor("6", "Blijft, B.", {{"VERWYDER", "N"}});
        st->exhibitor("7", "Eerder, E.", {{"VERWYDER", "J"}}, true);  // removed by an earlier run
        st->append(kFinArea, {{"INZCD", exhibitorKey("2")}});
        st->append(kVrkArea, {{"INZCD", exhibitorKey("3")}});
        ASSERT_TRUE(app().db.closeAll().ok());
    }
    // "d" for a deleted exhibitor, then its mark, for exhibitors 1 to 7.
    std::string states() {
        st->openTables();
        std::string s;
        for (int i = 1; i <= 7; ++i) {
            WorkArea& inz = st->find(std::to_string(i));
            s += (inz.deleted() ? "d" : "-") + inz.text("VERWYDER") + " ";
        }
        EXPECT_TRUE(app().db.closeAll().ok());
        return s;
    }
    void removeOrUndo(bool undo) {
        con().type("JJgeheim");
        con().keys({Key::Enter, Key::Enter});
        undo ? SYSe_af(app()) : SYSe_ae(app());
        EXPECT_EQ(con().pendingKeys(), 0u);
        EXPECT_FALSE(app().db.area(kInzArea).used());
    }
};

// Only the exhibitor that nothing else names is removed; one with a fee record, one with a
// sale and the protected ones lose their mark and are counted; the undo brings back exactly
// the one removed, not the one of an earlier run.
TEST_F(RemovalRunTest, RemovesOnlyFreeExhibitorsAndTheUndoBringsBackThatRunOnly) {
    removeOrUndo(false);
    EXPECT_EQ(states(), "dJ -N -N -N -N -N dN ");
    EXPECT_TRUE(con().showed("Klaar! 2 geselecteerde inzenders zijn niet verwijderd"));

    removeOrUndo(true);
    EXPECT_EQ(states(), "-J -N -N -N -N -N dN ");
    EXPECT_TRUE(con().showed("Klaar!"));

    // Removed again with the same selection.
    removeOrUndo(false);
    EXPECT_EQ(states(), "dJ -N -N -N -N -N dN ");
}

TEST_F(RemovalRunTest, NothingChangesWhenRefusedOrWhenInzIsInUse) {
    for (const bool inUse : {false, true}) {
        SetUp();
        std::unique_ptr<Station> other;
        if (inUse) {
            other = std::make_unique<Station>(folder);
            other->openTables();
            con().type("JJgeheim");
            con().keys({Key::Enter, Key::Enter});
        } else {
            con().type("JN");  // not sure
        }
        SYSe_ae(app());
        EXPECT_EQ(con().pendingKeys(), 0u);
        other.reset();
        EXPECT_EQ(states(), "-J -J -J -J -J -N dJ ") << inUse;
    }
}

}  // namespace
}  // namespace zandor::memberstest
