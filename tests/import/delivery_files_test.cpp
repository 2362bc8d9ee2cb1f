// The delivered files: their folders and names, the fields the check and the import need, the
// refusal of a file that is missing, not a table or lacking a field, and the marks that let a
// record into the import.
#include <filesystem>

#include "check_fixture.hpp"

namespace zandor::testing {
namespace {

class DeliveryFiles : public ImportTest {};

TEST_F(DeliveryFiles, FourteenFilesInTheirFoldersWithTheShowTablesAliases) {
    ASSERT_EQ(deliveredFiles().size(), static_cast<std::size_t>(kDeliveredFileCount));
    EXPECT_EQ(path(Delivered::inz), app().folders.cMapImportAO + "inz.dat");
    EXPECT_EQ(path(Delivered::subshow), app().folders.cMapImportAO + "subshow.dat");
    EXPECT_EQ(path(Delivered::groep), app().folders.cMapImportData + "groep.dat");
    EXPECT_EQ(path(Delivered::tgrbrek), app().folders.cMapImportData + "tgrbrek.dat");
    EXPECT_EQ(deliveredAlias(Delivered::subras), "VARIETEIT");
    EXPECT_EQ(deliveredAlias(Delivered::epvast), "EPV");
    int tested = 0, imported = 0, removed = 0;
    for (const DeliveredFile& f : deliveredFiles()) {
        tested += f.testedByCheck;
        imported += f.requiredByImport;
        removed += f.removedAfterImport;
    }
    EXPECT_EQ(tested, 9);
    EXPECT_EQ(imported, 12);
    EXPECT_EQ(removed, 8);
}

TEST_F(DeliveryFiles, ASoundDeliveryOpensExclusivelyUnderTheShowAlias) {
    deliver(importtest::smallDelivery());
    std::vector<Delivered> all;
    for (const DeliveredFile& f : deliveredFiles()) all.push_back(f.which);
    const Status valid = validateDelivered(app(), all);
    EXPECT_TRUE(valid.ok()) << valid.message();
    ASSERT_TRUE(openDelivered(app(), Delivered::cat, 2, true).ok());
    EXPECT_EQ(app().db.area(2).alias(), "CAT");
    EXPECT_EQ(app().db.area(2).lastRec(), 5u);
    // Held exclusively: another workstation cannot open it.
    auto other = another();
    const Status refused = openDelivered(other->app, Delivered::cat, 2, false, "", 0);
    EXPECT_EQ(refused.code(), TableErrc::inUse);
    EXPECT_NE(refused.message().find(path(Delivered::cat)), std::string::npos);
    EXPECT_FALSE(other->app.db.area(2).used());
}

// Every refusal names the file (and the field), and leaves the work area closed.
TEST_F(DeliveryFiles, AMissingFileAForeignFileAndAMissingFieldAreRefusedNamingThem) {
    importtest::Delivery d = importtest::smallDelivery();
    d.leaveOut = {Delivered::ras};
    d.dropFields[Delivered::cat] = {"prys"};
    deliver(d);
    testsupport::writeFile(path(Delivered::kleur), "Dit is geen tabel maar een briefje.\n");
    {
        // "inz.dat" with `totaal` as text: the fee must be a number.
        importtest::Delivery t = importtest::smallDelivery();
        Database db;
        auto fields = importtest::deliveredStructure(Delivered::inz, t);
        for (FieldDef& f : fields)
            if (f.name == "totaal") f = {"totaal", 'C', 8, 0};
        ASSERT_TRUE(db.create(path(Delivered::inz), fields).ok());
    }
    struct Case {
        Delivered which;
        TableErrc code;
        std::string text;
    };
    const std::vector<Case> cases = {
        {Delivered::ras, TableErrc::notFound, "Dit bestand is niet aanwezig: " + name(Delivered::ras)},
        {Delivered::kleur, TableErrc::damaged, "Het bestand " + name(Delivered::kleur) + " is geen leesbare tabel."},
        {Delivered::cat, TableErrc::badStructure, "Het bestand " + name(Delivered::cat) + " mist het veld prys."},
        {Delivered::inz, TableErrc::badStructure,
         "Het veld totaal in het bestand " + name(Delivered::inz) + " is geen getal."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Status opened = openDelivered(app(), c.which, 7, true);
        EXPECT_EQ(opened.code(), c.code);
        // Named by its name; its path goes to the error log.
        EXPECT_EQ(opened.context().substr(0, c.text.size()), c.text);
        EXPECT_NE(opened.message().find(path(c.which)), std::string::npos) << opened.message();
        EXPECT_FALSE(app().db.area(7).used());
        const Status validated = validateDelivered(app(), {Delivered::subshow, c.which});
        EXPECT_EQ(validated.message(), opened.message());
        EXPECT_FALSE(app().db.area(kDeliveredArea).used());
    }
}

TEST_F(DeliveryFiles, OnlyTheMarksZeroAndOneLetARecordIn) {
    for (const char* yes : {"0", "1"}) EXPECT_TRUE(markAccepts(yes)) << yes;
    for (const char* no : {"", " ", "2", "9", "X", "01"}) EXPECT_FALSE(markAccepts(no)) << no;
}

}  // namespace
}  // namespace zandor::testing
