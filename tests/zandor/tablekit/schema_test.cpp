// A new show from the schema: every table with its fields and index files, file names that
// the code files and backups rely on, and tables another DBF reader can read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <vector>

#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/systemfiles.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "showtables_fixture.hpp"
#include "support/recording_console.hpp"

namespace zandor {
namespace {

using testing::ShowTest;

TEST_F(ShowTest, NewShowHoldsEveryTableWithItsIndexes) {
    for (const SchemaTable& table : showTables()) {
        SCOPED_TRACE("table " + std::to_string(table.number) + " " + table.alias);
        EXPECT_TRUE(std::filesystem::exists(DBFBESTAND(app(), table.number)));
        WorkArea& area = open(table.number);
        EXPECT_EQ(area.alias(), table.alias);
        EXPECT_EQ(area.lastRec(), table.number == kLastShowTable ? 1u : 0u);
        ASSERT_EQ(area.structure().size(), table.fields.size());
        for (std::size_t i = 0; i < table.fields.size(); ++i) {
            FieldDef expected = table.fields[i];
            expected.name = Upper(expected.name);
            EXPECT_EQ(area.structure()[i], expected) << "field " << i + 1;
        }
        ASSERT_EQ(area.orderCount(), static_cast<int>(table.indexes.size()));
        for (std::size_t k = 1; k <= table.indexes.size(); ++k) {
            EXPECT_TRUE(std::filesystem::exists(DBFBESTAND(app(), table.number, static_cast<int>(k))));
            EXPECT_EQ(area.orderNumber(OrderName{table.indexes[k - 1].keyText}), static_cast<int>(k));
        }
        (void)app().db.closeArea(table.number);
    }
    EXPECT_TRUE(std::filesystem::exists(DBFBESTAND(app(), 32, 9)));
}

TEST_F(ShowTest, FileNamesAndMasks) {
    // The names the code files of the DATA folder and the Animal Office delivery use.
    const std::pair<int, const char*> fixed[] = {
        {3, "ras.dat"},    {30, "subras.dat"}, {4, "kleur.dat"},  {5, "klas.dat"},
        {6, "keurm.dat"},  {7, "epvast.dat"},  {9, "speccl.dat"}, {11, "land.dat"},
        {28, "groep.dat"}, {29, "subshow.dat"}, {1, "inz.dat"},   {2, "cat.dat"},
    };
    for (const auto& [n, name] : fixed) EXPECT_EQ(DBFBESTAND(app(), n, 0, false), name) << n;

    std::set<std::string> names;
    for (const SchemaTable& table : showTables()) {
        const std::string data = DBFBESTAND(app(), table.number, 0, false);
        EXPECT_EQ(data.substr(data.size() - 4, 2), ".d") << data;   // "*.d??"
        EXPECT_TRUE(names.insert(data).second) << data;
        for (int k = 1; k <= static_cast<int>(table.indexes.size()); ++k) {
            const std::string index = DBFBESTAND(app(), table.number, k, false);
            EXPECT_EQ(index.substr(index.size() - 2), ".i") << index;  // "*.i"
            EXPECT_TRUE(names.insert(index).second) << index;
        }
        EXPECT_EQ(DBFBESTAND(app(), table.number, static_cast<int>(table.indexes.size()) + 1), "");
    }
    const std::string companion = DBFBESTAND(app(), 32, 9, false);
    EXPECT_TRUE(names.insert(companion).second);
    EXPECT_NE(companion.substr(companion.size() - 2), ".i");

    EXPECT_EQ(DBFBESTAND(app(), 2, 3), showFolder() + "cat3.i");
    EXPECT_EQ(DBFBESTAND(app(), 32, 9), showFolder() + companion);
    EXPECT_EQ(DBFBESTAND(app(), 33), "");
    EXPECT_EQ(DBFBESTAND(app(), 1, 4), "");
    // The demo show is reached by shadowing the letter.
    app().session.cActiveShowLetter = "Z";
    EXPECT_EQ(DBFBESTAND(app(), 3), app().folders.showFolder('Z') + "ras.dat");
}

TEST_F(ShowTest, CaptionsByNumber) {
    EXPECT_EQ(tableCaption(29), "Showgroepen");
    EXPECT_EQ(DBFBESTANDNAAM(app(), false, true, 29), "Showgroepen");
    EXPECT_EQ(DBFBESTANDNAAM(app(), true, true, 29), "Showgroepen");
    EXPECT_EQ(tableCaption(21), "Dagboek 3");  // also while the area is closed
    EXPECT_EQ(tableCaption(kDeliveredArea), "Animal Office bestand");
    EXPECT_EQ(DBFBESTANDNAAM(app(), true, true, 30), "Variëteiten"_cp);
    for (int n = 1; n <= 31; ++n) EXPECT_FALSE(DBFBESTANDNAAM(app(), true, true, n).empty()) << n;
}

// A write computes no key of an index whose key fields it left as they were
// (IndexDef::keyFields), and a seek takes a record only where it holds the key sought in an
// index whose key fields are named (no index entry naming another code's record is shown or
// written as that code's), so every index must name every field its key reads. For each index of
// each table, on records of blanks, of digits and of letters: a field it does not name,
// changed, leaves its key as it was; a field it names changes it on some record.
TEST_F(ShowTest, EveryIndexKeyReadsTheFieldsItNamesAndNoOther) {
    // A value of each kind for a field of each type, cut to the field's width when put.
    const std::vector<Value> texts = {std::string(), std::string("0123456789012345678901234567890123456789"),
                                      std::string("AbcdefghijKlmnopqrstUvwxyzabcdEfghijklmnopqrstuvwxyz"),
                                      std::string(" 7"), std::string("98765432109876543210")};
    const std::vector<Value> numbers = {0.0, 7.0, 123.25};
    const std::vector<Value> dates = {Date(), Date::fromYmd(2026, 3, 4), Date::fromYmd(1999, 12, 31)};
    auto valuesOf = [&](const FieldDef& f) -> const std::vector<Value>& {
        return f.type == 'N' ? numbers : f.type == 'D' ? dates : texts;
    };
    for (const SchemaTable& table : showTables()) {
        if (table.indexes.empty()) continue;
        SCOPED_TRACE(table.alias + " " + std::to_string(table.number));
        WorkArea& area = open(table.number);
        ASSERT_TRUE(TOEVOEGENRECORD(app(), area));
        const std::vector<FieldDef> fields = area.structure();
        auto fillWith = [&](std::size_t base) {
            for (const FieldDef& f : fields) {
                if (f.type != 'C' && f.type != 'N' && f.type != 'D') continue;
                ASSERT_TRUE(area.put(f.name, valuesOf(f)[base % valuesOf(f).size()]).ok()) << f.name;
            }
        };
        const std::vector<IndexDef> defs = schemaIndexDefs(app(), table.number, showFolder());
        ASSERT_EQ(defs.size(), table.indexes.size());
        for (const IndexDef& def : defs) {
            SCOPED_TRACE(def.keyText);
            ASSERT_FALSE(def.keyFields.empty());
            for (const std::string& name : def.keyFields) EXPECT_GT(area.fieldPos(name), 0) << name << " is no field";
            for (const FieldDef& f : fields) {
                if (f.type != 'C' && f.type != 'N' && f.type != 'D') continue;
                const bool named = std::any_of(def.keyFields.begin(), def.keyFields.end(),
                                               [&](const std::string& n) { return Upper(n) == f.name; });
                bool moved = false;
                for (std::size_t base = 0; base < 3; ++base) {
                    for (const Value& other : valuesOf(f)) {
                        fillWith(base);
                        const std::string before = def.key(area);
                        ASSERT_TRUE(area.put(f.name, other).ok()) << f.name;
                        const bool changed = def.key(area) != before;
                        if (!named) {
                            EXPECT_FALSE(changed) << f.name << " changes the key, but the index does not name it";
                        }
                        moved = moved || changed;
                    }
                }
                if (named) {
                    EXPECT_TRUE(moved) << f.name << " is named, but changes no key";
                }
            }
        }
        area.release();
        (void)app().db.closeArea(table.number);
    }
}

// The named orders the screens set are the index files the schema opens in that place: a
// reordered index list would otherwise send a seek to the wrong key.
TEST_F(ShowTest, NamedOrdersAreTheSchemasIndexes) {
    const struct {
        int table;
        OrderName order;
        const char* keyText;
    } cases[] = {
        {kInzArea, kInzByCode, "INZCD"},
        {kInzArea, kInzByName, "UPPER(NAAM)"},
        {kInzArea, kInzByPostcode, "LAND+POSTCD"},
        {kCatArea, kCatByExhibitor, "INZCD+RASCD"},
        {kCatArea, kCatByCage, "KOOI"},
        {kEpvArea, kEpvByCode, "EPCD"},
        {kEpvArea, kEpvByGroup, "GROEPCD+EPCD"},
        {kEpvArea, kEpvByKind, "EPSOORT+EPCD"},
        {kEpiArea, kEpiByCode, "EPCD"},
        {kEpiArea, kEpiByJudge, "KEURMCD+EPCD"},
        {kEpiArea, kEpiByExhibitor, "INZCD"},
        {kEpiArea, kEpiByCage, "KOOI"},
        {kVrkArea, kVrkByExhibitor, "INZCD"},
        {kVrkArea, kVrkByCoupling, "SAMEN"},
        {kVrkArea, kVrkByCage, "KOOI"},
        {kRasArea, kCodeOrder, "RASCD"},
        {kKeurmArea, kCodeOrder, "KEURMCD"},
        {kKeurmArea, kNameOrder, "UPPER(NAAM)"},
        {kLandArea, kCodeOrder, "LANDCD"},
        {kLandArea, kNameOrder, "UPPER(LAND)"},
    };
    for (const auto& c : cases) {
        const SchemaTable* table = showTable(c.table);
        ASSERT_NE(table, nullptr) << c.table;
        const auto k = static_cast<std::size_t>(c.order.place);
        ASSERT_LE(k, table->indexes.size()) << table->alias << " " << k;
        EXPECT_EQ(table->indexes[k - 1].keyText, c.keyText) << table->alias;
    }
    const SchemaTable* cat = showTable(kCatArea);
    EXPECT_EQ(cat->indexes[static_cast<std::size_t>(kCatByBreed.place) - 1].keyText.rfind("DIERGROEPVOLGORDECAT", 0), 0u);
    EXPECT_EQ(cat->indexes[static_cast<std::size_t>(kCatByJudge.place) - 1].keyText.rfind("KEURMCD+", 0), 0u);
}

// Every order name of a table resolves, by its key, at its place when the table is opened with
// all its index files, and in the open the exhibitor branch makes of MUT (its exhibitor index
// alone) at the place that open gives it.
TEST_F(ShowTest, EveryOrderNameResolvesInTheOpensItIsPairedWith) {
    for (const SchemaTable& table : showTables()) {
        SCOPED_TRACE(table.alias + " " + std::to_string(table.number));
        const std::vector<OrderName> names = schemaOrderNames(table.number);
        ASSERT_EQ(names.size(), table.indexes.size());
        WorkArea& area = open(table.number);
        for (std::size_t k = 0; k < names.size(); ++k) {
            EXPECT_EQ(names[k].place, static_cast<int>(k) + 1);
            EXPECT_EQ(area.orderNumber(names[k]), names[k].place);
            if (!names[k].key.empty()) {
                EXPECT_EQ(names[k].key, table.indexes[k].keyText);
            }
        }
        EXPECT_EQ(area.orderNumber(kRecordOrder), 0);
        (void)app().db.closeArea(table.number);
    }
    ASSERT_TRUE(openShowTable(app(), kMutArea, false, 0, 0).ok());
    WorkArea& mut = app().db.area(kMutArea);
    ASSERT_TRUE(setShowOrders(app(), kMutArea, {kMutByExhibitor}).ok());
    EXPECT_EQ(mut.orderNumber(kMutByExhibitor), 1);
    EXPECT_TRUE(mut.setOrder(kMutByExhibitor).ok());
    EXPECT_TRUE(mut.inOrder(kMutByExhibitor));
}

// A name the open lacks is refused, naming the table and the order, and useOrder tells it
// instead of keeping the order in silence; the order stays as it was.
TEST_F(ShowTest, AnOrderTheOpenLacksIsToldNotKept) {
    std::vector<std::string> faults;
    app().db.setFaultHandler([&faults](const Status& failure) { faults.push_back(failure.message().logText()); });
    ASSERT_TRUE(openShowTable(app(), kInzArea, false, 0, 1).ok());  // the code index alone
    ASSERT_TRUE(openShowTable(app(), kGroepArea, false, 0).ok());
    const struct {
        int table;
        OrderName name;
        const char* told;
    } cases[] = {
        {kInzArea, kInzByName, "volgorde op UPPER(NAAM)"},
        {kInzArea, kCatByCage, "volgorde op KOOI"},     // another table's order
        {kGroepArea, kNameOrder, "volgorde 2"},         // GROEP has its code order alone
    };
    for (const auto& c : cases) {
        WorkArea& area = app().db.area(c.table);
        SCOPED_TRACE(area.alias() + " " + c.told);
        ASSERT_TRUE(area.setOrder(kCodeOrder).ok());
        const Status refused = area.setOrder(c.name);
        EXPECT_EQ(refused.code(), TableErrc::noSuchOrder);
        EXPECT_NE(refused.message().find(c.told), std::string::npos) << refused.message();
        // The table by its name, not by the place of its file.
        EXPECT_NE(refused.message().find(tableCaption(c.table)), std::string::npos) << refused.message();
        EXPECT_EQ(refused.message().find(area.fileName()), std::string::npos) << refused.message();
        faults.clear();
        area.useOrder(c.name);
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults[0].find(c.told), std::string::npos) << faults[0];
        EXPECT_TRUE(area.inOrder(kCodeOrder));
    }
}

// An order the open lacks is the program's own fault: wherever it is told (a list that stopped,
// a table that could not be used, a save, useOrder), the user is not sent to re-index or to put
// an older backup over sound files, and the table is named, not the place of its file.
TEST_F(ShowTest, ARefusedOrderIsToldAsAFaultOfTheProgram) {
    // A workstation whose boxes are kept, with the exhibitors open on their code index alone.
    testsupport::BasicStation<testsupport::RecordingConsole> ws2(folder);
    testsupport::workOnShowT(ws2.app);
    App& app = ws2.app;
    testsupport::RecordingConsole& con = ws2.con;
    ASSERT_TRUE(openShowTable(app, kInzArea, false, 0, 1).ok());
    WorkArea& inz = app.db.area(kInzArea);
    const Status refused = inz.setOrder(kInzByName);
    ASSERT_EQ(refused.code(), TableErrc::noSuchOrder);
    const std::function<void()> tellings[] = {
        [&] { reportReadFailure(app, refused); },
        [&] { reportShowTableFailure(app, kInzArea, refused); },
        [&] { reportNotStored(app, inz, "Inzender 0001", refused); },
        [&] { EXPECT_FALSE(inz.useOrder(kInzByName)); },
    };
    for (const auto& tell : tellings) {
        const std::string log = SYSTEMFILE(app, 7);
        std::filesystem::remove(log);
        con.forget();
        con.keys({Key::Enter});
        tell();
        EXPECT_EQ(con.pendingKeys(), 0u) << "nothing was shown";
        EXPECT_TRUE(con.showed("fout in het programma"));
        EXPECT_FALSE(con.showed("Herindexeer"));
        EXPECT_FALSE(con.showed("backup van de show terug"));
        // The table by its name: its file's full path showed in the box. The log keeps the
        // order that was refused.
        EXPECT_TRUE(con.showed("Inzenders"));
        EXPECT_FALSE(con.showed("inz.dat"));
        EXPECT_NE(INLEZENFILE(log).find("UPPER(NAAM)"), std::string::npos) << INLEZENFILE(log);
    }
}

// Another DBF reader (python3-dbfread) reads every table of a new show, with a record in
// each, field names and values as written.
TEST_F(ShowTest, IndependentReaderReadsEveryTable) {
    std::string python;
    for (const char* candidate : {"python3", "/usr/bin/python3"})
        if (python.empty() && std::system((std::string(candidate) + " -c 'import dbfread' >/dev/null 2>&1").c_str()) == 0)
            python = candidate;
    if (python.empty()) GTEST_SKIP() << "python3 with dbfread is not installed";
    for (const SchemaTable& table : showTables()) {
        WorkArea& area = open(table.number);
        ASSERT_TRUE(TOEVOEGENRECORD(app(), area));
        ASSERT_TRUE(area.putText(table.fields[0].type == 'C' ? table.fields[0].name : table.fields[1].name, "x").ok());
        ASSERT_TRUE(VEILIG(app()));
        ASSERT_TRUE(app().db.closeArea(table.number).ok());  // the daybooks share one alias
    }

    const std::string script = folder + "read.py";
    std::ofstream(script) << "import sys, glob, os\n"
                             "from dbfread import DBF\n"
                             "for path in sorted(glob.glob(sys.argv[1] + '*.dat')):\n"
                             "    t = DBF(path, encoding='cp850', char_decode_errors='strict')\n"
                             "    rows = list(t)\n"
                             "    print(os.path.basename(path), len(t.field_names), len(rows), ','.join(t.field_names))\n";
    const std::string out = folder + "read.txt";
    ASSERT_EQ(std::system((python + " " + script + " " + showFolder() + " >" + out + " 2>&1").c_str()), 0)
        << std::ifstream(out).rdbuf();
    std::ifstream in(out);
    std::string line;
    int tables = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string name, fieldNames;
        std::size_t fields = 0, rows = 0;
        words >> name >> fields >> rows >> fieldNames;
        const SchemaTable* table = nullptr;
        for (const auto& t : showTables())
            if (t.baseName + ".dat" == name) table = &t;
        ASSERT_NE(table, nullptr) << line;
        EXPECT_EQ(fields, table->fields.size()) << line;
        EXPECT_EQ(rows, table->number == kLastShowTable ? 2u : 1u) << line;
        EXPECT_EQ(fieldNames.substr(0, fieldNames.find(',')), Upper(table->fields[0].name)) << line;
        ++tables;
    }
    EXPECT_EQ(tables, kLastShowTable);
}

}  // namespace
}  // namespace zandor
