// Relations between work areas, and filters that read related fields.
#include "tablefixture.hpp"

namespace zandor::testing {
namespace {

// INZ (exhibitors) -> RAS (breeds) on RASCD -> GROEP (groups) on GROEPCD: a chain.
class Relations : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        makeCodeTable(2, "groep.dat", "groep", {{"G1", "Hoenders"}, {"G2", "Duiven"}});
        makeCodeTable(3, "ras.dat", "ras", {{"R1", "Barnevelder", "G1"}, {"R2", "Kingduif", "G2"}, {"R3", "Onbekend", "G9"}});
        ASSERT_TRUE(db.create(file("inz.dat"), {{"INZCD", 'C', 4}, {"RASCD", 'C', 2}}).ok());
        ASSERT_TRUE(db.use(1, file("inz.dat"), "INZ", {.exclusive = true}).ok());
        for (auto [inz, ras] : std::vector<std::pair<const char*, const char*>>{{"0001", "R2"}, {"0002", "R1"}, {"0003", "R3"}, {"0004", "XX"}}) {
            ASSERT_TRUE(db.area(1).appendBlank().ok());
            ASSERT_TRUE(db.area(1).putText("INZCD", inz).ok());
            ASSERT_TRUE(db.area(1).putText("RASCD", ras).ok());
        }
        ASSERT_TRUE(db.area(1).goTop().ok());
    }

    void makeCodeTable(int n, const std::string& name, const std::string& stem,
                       const std::vector<std::vector<std::string>>& rows) {
        std::vector<FieldDef> fields = {{"CODE", 'C', 2}, {"OMS", 'C', 20}, {"GROEPCD", 'C', 2}};
        ASSERT_TRUE(db.create(file(name), fields).ok());
        ASSERT_TRUE(db.use(n, file(name), Upper(stem), {.exclusive = true}).ok());
        WorkArea& a = db.area(n);
        ASSERT_TRUE(a.setOrderList({{file(stem + ".i"), "code", [](const WorkArea& w) { return w.text("CODE"); }, 2}}).ok());
        for (const auto& row : rows) {
            ASSERT_TRUE(a.appendBlank().ok());
            ASSERT_TRUE(a.putText("CODE", row[0]).ok());
            ASSERT_TRUE(a.putText("OMS", row[1]).ok());
            if (row.size() > 2) {
                ASSERT_TRUE(a.putText("GROEPCD", row[2]).ok());
            }
        }
        ASSERT_TRUE(a.commit().ok());
    }

    Database db;
};

TEST_F(Relations, ChildrenFollowEveryMoveThroughTheChain) {
    WorkArea& inz = db.area("INZ");
    ASSERT_TRUE(db.area("RAS").setRelation("GROEP", [](const WorkArea& r) { return r.text("GROEPCD"); }, "groepcd").ok());
    ASSERT_TRUE(inz.setRelation("RAS", [](const WorkArea& i) { return i.text("RASCD"); }, "rascd").ok());
    EXPECT_EQ(inz.relationText(1), "rascd");

    struct Case {
        std::uint32_t recno;
        const char* ras;    // "" when the child has no match: empty fields, end of file
        const char* groep;
    } cases[] = {{1, "Kingduif", "Duiven"}, {2, "Barnevelder", "Hoenders"}, {3, "Onbekend", ""}, {4, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recno);
        ASSERT_TRUE(inz.goTo(c.recno).ok());
        EXPECT_EQ(Trim(db.area("RAS").text("OMS")), c.ras);
        EXPECT_EQ(Trim(db.area("GROEP").text("OMS")), c.groep);
        EXPECT_EQ(db.area("RAS").eof(), std::string(c.ras).empty());
    }
    // Skips move the children too.
    ASSERT_TRUE(inz.goTop().ok());
    ASSERT_TRUE(inz.skip(1).ok());
    EXPECT_EQ(Trim(db.area("GROEP").text("OMS")), "Hoenders");
    ASSERT_TRUE(inz.skip(5).ok());
    EXPECT_TRUE(db.area("RAS").eof());
}

// A temporary index over every record, built with the relations set aside: its walk leaves
// the child where it stood, the index is whole, and afterwards the child follows the parent's
// record again.
TEST_F(Relations, ARunWithoutTheRelationsLeavesTheChildrenAndTheyFollowAfterwards) {
    WorkArea& inz = db.area("INZ");
    WorkArea& ras = db.area("RAS");
    ASSERT_TRUE(inz.setRelation("RAS", [](const WorkArea& i) { return i.text("RASCD"); }, "rascd").ok());
    ASSERT_TRUE(inz.goTo(2).ok());
    ASSERT_EQ(Trim(ras.text("OMS")), "Barnevelder");
    std::vector<std::string> childDuringTheWalk;
    const IndexDef byBreed{file("inzras.i"), "rascd", [&](const WorkArea& i) {
                               childDuringTheWalk.push_back(Trim(ras.text("OMS")));
                               return i.text("RASCD");
                           }, 2};
    ASSERT_TRUE(inz.withoutRelations([&] { return inz.addOrder(byBreed, true).status(); }).ok());
    EXPECT_EQ(childDuringTheWalk, std::vector<std::string>(4, "Barnevelder"));
    EXPECT_EQ(inz.relationCount(), 1);
    ASSERT_TRUE(inz.setOrderAt(inz.orderCount()).ok());
    std::string walked;
    for (Status s = inz.goTop(); s.ok() && !inz.eof(); s = inz.skip(1)) walked += inz.text("INZCD") + "/" + Trim(ras.text("OMS")) + " ";
    EXPECT_EQ(walked, "0002/Barnevelder 0001/Kingduif 0003/Onbekend 0004/ ");

    // The relations hold again when the run fails, and the child follows the current record.
    ras.goToOrEnd(3);
    ASSERT_TRUE(inz.goTo(1).ok());
    const Status refused = inz.withoutRelations([&] {
        ras.goToOrEnd(3);
        return tableError(TableErrc::ioFailed, "inz.dat");
    });
    EXPECT_EQ(refused.code(), TableErrc::ioFailed);
    EXPECT_EQ(Trim(ras.text("OMS")), "Kingduif");
}

TEST_F(Relations, SettingAgainReplacesAndClearingStops) {
    WorkArea& inz = db.area("INZ");
    for (int i = 0; i < 5; ++i) {  // a set-up run again must not pile up relations
        ASSERT_TRUE(inz.setRelation("RAS", [](const WorkArea& w) { return w.text("RASCD"); }, "rascd").ok());
    }
    EXPECT_EQ(inz.relationCount(), 1);
    // A relation from another area into the same child is a second one; relations add up.
    ASSERT_TRUE(inz.setRelation("GROEP", [](const WorkArea&) { return std::string("G2"); }, "\"G2\"").ok());
    EXPECT_EQ(inz.relationCount(), 2);
    ASSERT_TRUE(inz.goTo(2).ok());
    EXPECT_EQ(Trim(db.area("RAS").text("OMS")), "Barnevelder");
    EXPECT_EQ(Trim(db.area("GROEP").text("OMS")), "Duiven");
    // Cycles are refused.
    EXPECT_EQ(db.area("RAS").setRelation("INZ", [](const WorkArea&) { return std::string(); }, "x").code(),
              TableErrc::badStructure);
    inz.clearRelations();
    EXPECT_EQ(inz.relationCount(), 0);
    ASSERT_TRUE(inz.goTo(1).ok());
    EXPECT_EQ(Trim(db.area("RAS").text("OMS")), "Barnevelder");  // stays where it was
}

TEST_F(Relations, FilterOnRelatedFieldsAndIndexOnThem) {
    WorkArea& inz = db.area("INZ");
    ASSERT_TRUE(inz.setRelation("RAS", [](const WorkArea& w) { return w.text("RASCD"); }, "rascd").ok());
    const Database& d = db;
    inz.setFilter({"Left(RAS->groepcd,2) = \"G1\"",
                   [&d](const WorkArea&) { return d.area("RAS").text("GROEPCD") == "G1"; }});
    ASSERT_TRUE(inz.goTop().ok());
    EXPECT_EQ(inz.text("INZCD"), "0002");
    ASSERT_TRUE(inz.skip(1).ok());
    EXPECT_TRUE(inz.eof());
    inz.clearFilter();

    // A temporary index whose key reads the related breed name: every record indexed.
    IndexDef byBreed{file("tijd.i"), "RAS->oms+inzcd",
                     [&d](const WorkArea& w) { return d.area("RAS").text("OMS") + w.text("INZCD"); }, 24, false};
    ASSERT_TRUE(inz.addOrder(byBreed, true).ok());
    ASSERT_TRUE(inz.setOrderAt(1).ok());
    std::vector<std::string> order;
    ASSERT_TRUE(inz.goTop().ok());
    while (!inz.eof()) {
        order.push_back(inz.text("INZCD"));
        ASSERT_TRUE(inz.skip(1).ok());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"0004", "0002", "0001", "0003"}));
}

TEST_F(Relations, ChildWithoutOrderGoesToTheRecordNumber) {
    WorkArea& inz = db.area("INZ");
    ASSERT_TRUE(db.area("GROEP").setOrderAt(0).ok());
    ASSERT_TRUE(inz.setRelation("GROEP", [](const WorkArea& w) { return std::to_string(w.recNo()); }, "recno()").ok());
    ASSERT_TRUE(inz.goTo(2).ok());
    EXPECT_EQ(Trim(db.area("GROEP").text("OMS")), "Duiven");
    ASSERT_TRUE(inz.goTo(3).ok());
    EXPECT_TRUE(db.area("GROEP").eof());
}

// use() selects the area it opens, as USE does, also when the open fails; open() leaves the
// selection alone, so that code naming its areas does not move another screen's selection.
TEST_F(Relations, OpenLeavesTheSelectedAreaWhereUseSelectsIt) {
    ASSERT_TRUE(db.create(file("extra.dat"), {{"CODE", 'C', 2}}).ok());
    ASSERT_TRUE(db.select(2).ok());
    ASSERT_TRUE(db.open(5, file("extra.dat"), "EXTRA").ok());
    EXPECT_TRUE(db.area(5).used());
    EXPECT_FALSE(db.open(6, file("missing.dat"), "MISSING").ok());
    EXPECT_EQ(db.selected(), 2);

    EXPECT_FALSE(db.use(6, file("missing.dat"), "MISSING").ok());
    EXPECT_EQ(db.selected(), 6);
    db.closeQuietly(5);
    ASSERT_TRUE(db.use(7, file("extra.dat"), "EXTRA").ok());
    EXPECT_EQ(db.selected(), 7);
}

}  // namespace
}  // namespace zandor::testing
