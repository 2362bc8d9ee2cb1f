// Emptying the show files: what is emptied, packed, reset and kept; the balance of 1100 moved
// to 1110 as a document of its own; and a run that stops, fails or is killed half-way leaves
// the show as it was.
#include <filesystem>
#include <map>

#include "administration/otherappends.hpp"
#include "support/damagedindex.hpp"
#include "platform/zandor/tablekit/showsnapshot.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "support/failing_call.hpp"
#include "yearend/yearend_fixture.hpp"
#include "support/records.hpp"
#include "yearend/yearend.hpp"

namespace zandor::testing {
namespace {

using testsupport::FieldValues;

constexpr int kDaybook3 = 21, kDaybook9 = 27;

class Emptying : public ShowFixture {
protected:
    void SetUp() override {
        ShowFixture::SetUp();
        app().show.mm_KooiNummerToegekend = "J";
        app().show.cKooiNummerVolgende = "  57 ";
        {
            SettingsLock lock(app());
            ASSERT_TRUE(INSTELLINGENSHOWBEWAREN(app()));
        }
        add(kInzArea, {{"INZCD", "  101"}, {"CATBON", "1"}, {"INVOER3", "2"}, {"INVOER18", "1"}, {"AANTAL", "3"},
                       {"JAAR0", "J"}, {"JAAR1", "J"}, {"SELECTVP", "J"}, {"BONDSNR1", "AB12"}, {"DOORLOOP", " 2"},
                       {"INCMACHT", "E"}, {"INCAANTAL", "1"}, {"MANDAAT", "M-101"}, {"INCDATUM", "20260301"}});
        add(kInzArea, {{"INZCD", "  102"}, {"CATBON", "0"}, {"INCMACHT", "D"}, {"INCAANTAL", "4"},
                       {"MANDAAT", "M-102"}, {"INCDATUM", "20250101"}});
        add(kInzArea, {{"INZCD", "  103"}}, true);
        add(kCatArea, {{"NUMMER", "0001"}, {"INZCD", "  101"}});
        add(kCatArea, {{"NUMMER", "0002"}, {"INZCD", "  101"}});
        add(kVrkArea, {{"SAMEN1", "  101"}});
        add(kFinArea, {{"INZCD", "  101"}, {"TOTAAL", "12.50"}});
        add(kEpiArea, {{"INZCD", "  101"}});
        add(kKopArea, {{"REKNR", "8100"}, {"BEDRAG", "12.50"}});
        add(kRasArea, {{"RASCD", "020001"}});
        add(kRasArea, {{"RASCD", "020002"}}, true);
        add(kSubshowArea, {{"SUBSHOWCD", " 1"}});
        add(kSubshowArea, {{"SUBSHOWCD", " 2"}}, true);
        add(kVarieteitArea, {{"SUBRASCD", "0201"}});
        add(kVarieteitArea, {{"SUBRASCD", "0202"}}, true);
        add(kMeewArea, {{"RELACD", "0001"}}, true);
        add(kCatCodeArea, {{"NUMMER", "123"}});
        add(kRekArea, {{"REKNR", "1100"}, {"NAAM", "Inzenders"}, {"BR", "B"}, {"BEDRAGLJ", "250.00"}});
        add(kRekArea, {{"REKNR", "8100"}, {"NAAM", "Inschrijfgeld"}, {"BR", "R"}, {"BEDRAGLJ", "-80.00"}});
        add(kMutArea, {{"REKNR", "1100"}, {"JOURNAAL", "9"}, {"STUKNR", "004"}, {"VERWNR", "00006"}});
        add(kMutArea, {{"REKNR", "8100"}, {"JOURNAAL", "3"}, {"STUKNR", "010"}, {"VERWNR", "00007"}});
        add(kDaybook9, {{"REKNR", "1100"}, {"JOURNAAL", "9"}}, true);  // only a deleted line
    }

    void add(int table, const FieldValues& fields, bool deleted = false) {
        ASSERT_TRUE(openShowTable(app(), table, true, 0).ok());
        testsupport::appendRecord(app(), table, fields);
        if (deleted) {
            ASSERT_TRUE(app().db.area(table).deleteRecord().ok());
        }
        ASSERT_TRUE(app().db.closeAll().ok());
    }

    // The keys up to the password: "Doorgaan?", the option, the three questions.
    static void startKeys(std::deque<int>& keys, char option) {
        for (int k : {int(Key::Enter), int(option), int(Key::Enter), int(Key::Enter), int('J'), int('J')})
            keys.push_back(k);
        for (char c : std::string("geheim")) keys.push_back(c);
        keys.push_back(Key::Enter);
    }
    void empty(char option) {
        startKeys(ws.backend.keys, option);
        ws.keys({Key::Enter, Key::Esc});  // "Klaar!", the code files menu
        SYSdbb(app());
        expectAllKeysUsed();
    }

    // The live records of a table as another workstation reads them through its first index
    // (all are rebuilt), each as the fields asked.
    std::vector<std::string> rows(int table, const std::vector<std::string>& fields) {
        Station reader{folder};
        activateShow(reader.app, 'A');
        EXPECT_TRUE(openShowTable(reader.app, table, false, 0, showTable(table)->indexes.empty() ? 0 : 1).ok());
        WorkArea& area = reader.app.db.area(table);
        std::vector<std::string> out;
        for (Status st = area.goTop(); st.ok() && !area.eof(); st = area.skip()) {
            std::string row;
            for (const std::string& f : fields) row += (row.empty() ? "" : "|") + area.text(f);
            out.push_back(row);
        }
        EXPECT_EQ(area.lastRec(), out.size()) << "records marked as deleted left in table " << table;
        return out;
    }
    std::map<std::string, std::string> folderBytes() { return yearEndFolderBytes(app()); }
};

using Rows = std::vector<std::string>;

TEST_F(Emptying, EmptiesResetsAndPacksTheShowAndMovesTheExhibitorsBalance) {
    empty('N');
    EXPECT_TRUE(ws.saw("- Catalogusbon op 0* gezet"));
    EXPECT_TRUE(ws.saw("- Grootboek is aangepast"));
    for (int table : std::initializer_list<int>{kCatArea, kVrkArea, kFinArea, kEpiArea, kDaybook9})
        EXPECT_EQ(rows(table, {}), Rows{}) << table;
    EXPECT_EQ(rows(kInzArea, {"INZCD", "CATBON", "INVOER3", "INVOER18", "AANTAL", "JAAR0", "JAAR1", "SELECTVP",
                              "BONDSNR1", "DOORLOOP", "INCMACHT", "INCAANTAL", "MANDAAT", "INCDATUM"}),
              (Rows{"  101|0|   0|   0|   0|N|J|J|AB12     | 0|N|   0|" + std::string(35, ' ') + "|        ",
                    "  102|0|   0|   0|   0|N| | |         | 0|D|   4|" + PADRIGHT("M-102", 35) + "|20250101"}));
    // Every code table is packed, as the closing of the year packs them.
    EXPECT_EQ(rows(kRasArea, {"RASCD"}), Rows{"020001"});
    EXPECT_EQ(rows(kSubshowArea, {"SUBSHOWCD"}), Rows{" 1"});
    EXPECT_EQ(rows(kVarieteitArea, {"SUBRASCD"}), Rows{"0201"});
    EXPECT_EQ(rows(kKopArea, {"REKNR", "BEDRAG"}), Rows{"8100|        0.00"});
    EXPECT_EQ(rows(kCatCodeArea, {"NUMMER"}), (Rows{"!!!", "!!!"}));
    EXPECT_EQ(rows(kRekArea, {"REKNR", "NAAM", "BR", "BEDRAGLJ"}),
              (Rows{"1100|" + PADRIGHT("Inzenders", 25) + "|B|         0.00",
                    "1110|" + PADRIGHT("Onbekende inzenders", 25) + "|B|       250.00",
                    "8100|" + PADRIGHT("Inschrijfgeld", 25) + "|R|       -80.00"}));
    // The move is a document of its own: the next processing number, the next number of daybook 9.
    const std::string today = DTOS(app().clock.today());
    EXPECT_EQ(rows(kMutArea, {"REKNR", "OMSCHR", "BEDRAG", "JOURNAAL", "STUKNR", "VERWNR", "DATUM"}),
              (Rows{"1100|" + PADRIGHT("", 25) + "|            |9|004|00006|        ",
                    "1100|" + PADRIGHT("** Leegmaken bestand **", 25) + "|     -250.00|9|005|00008|" + today,
                    "1110|" + PADRIGHT("** Leegmaken bestand **", 25) + "|      250.00|9|005|00008|" + today,
                    "8100|" + PADRIGHT("", 25) + "|            |3|010|00007|        "}));
    // Not touched: the records marked as deleted of the fellow exhibitors stay.
    Station reader{folder};
    activateShow(reader.app, 'A');
    ASSERT_TRUE(openShowTable(reader.app, kMeewArea, false, 0, 0).ok());
    EXPECT_EQ(reader.app.db.area(kMeewArea).lastRec(), 1u);
    ASSERT_TRUE(reader.app.db.closeAll().ok());
    const ShowSettings stored = loadShowSettings(app().folders.cMapDataShow);
    EXPECT_EQ(stored.mm_KooiNummerToegekend, "N");
    EXPECT_EQ(stored.cKooiNummerVolgende, "1    ");
    for (const auto& [name, bytes] : folderBytes()) EXPECT_FALSE(name.ends_with(".zsn") || name.ends_with(".zsm")) << name;
}

TEST_F(Emptying, TheCatalogueVoucherOptionAndAnAccountWithNothingToMove) {
    struct Case {
        char option;
        const char* line;
        Rows vouchers;
    };
    const Case cases[] = {
        {'O', "- Catalogusbon is niet gewijzigd", {"1", "0"}},
        {'j', "- Catalogusbon op 1* gezet", {"1", "1"}},  // a small letter is taken as a capital
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        ws.backend.seen.clear();
        empty(c.option);
        EXPECT_TRUE(ws.saw(c.line));
        EXPECT_EQ(rows(kInzArea, {"CATBON"}), c.vouchers);
    }
    // The second run found 1100 at 0: nothing moved, no lines written.
    EXPECT_FALSE(ws.saw("- Grootboek is aangepast"));
    EXPECT_EQ(rows(kMutArea, {"STUKNR"}).size(), 4u);
}

TEST_F(Emptying, AMissingExhibitorsAccountIsMadeAndNothingMoved) {
    ASSERT_TRUE(openShowTable(app(), kRekArea, true, 0).ok());
    ASSERT_TRUE(app().db.area(kRekArea).zap().ok());
    ASSERT_TRUE(app().db.closeAll().ok());
    empty('O');
    EXPECT_FALSE(ws.saw("- Grootboek is aangepast"));
    EXPECT_EQ(rows(kRekArea, {"REKNR", "NAAM", "BR", "BEDRAGLJ"}),
              (Rows{"1100|" + PADRIGHT("Inzenders", 25) + "|B|" + Space(13),
                    "1110|" + PADRIGHT("Onbekende inzenders", 25) + "|B|" + Space(13)}));
    EXPECT_EQ(rows(kMutArea, {"STUKNR"}).size(), 2u);
}

TEST_F(Emptying, RefusedBeforeAnyChange) {
    // A live line in daybook 3: not even the daybooks are packed.
    add(kDaybook3, {{"REKNR", "8100"}, {"JOURNAAL", "3"}});
    const auto before = folderBytes();
    startKeys(ws.backend.keys, 'O');
    ws.keys({Key::Enter, Key::Enter});  // "onverwerkte boekingen", "afgebroken"
    SYSdbb(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("In de financiële administratie zijn onverwerkte boekingen aangetroffen."));
    EXPECT_TRUE(ws.saw("Het voorbereiden van het leegmaken is afgebroken. U dient het leegmaken"));
    EXPECT_EQ(folderBytes(), before);

    // Another workstation working in the show (the run's waits pass on a pretend clock).
    {
        Station other{folder};
        activateShow(other.app, 'A');
        ASSERT_TRUE(openShowTable(other.app, kCatArea, false, 0).ok());
        FailingStation door(folder);
        startKeys(door.keys().keys, 'O');
        for (int i = 0; i < 2; ++i) door.keys().keys.push_back(Key::Enter);  // in use, "afgebroken"
        SYSdbb(door.app);
        EXPECT_TRUE(door.keys().keys.empty());
        EXPECT_TRUE(door.saw("afgebroken"));
        ASSERT_TRUE(other.app.db.closeAll().ok());
        EXPECT_EQ(folderBytes(), before);
    }

    // Another workstation saving settings at this moment.
    {
        Station other{folder};
        activateShow(other.app, 'A');
        SettingsLock held(other.app);
        ASSERT_TRUE(held);
        ws.backend.seen.clear();
        startKeys(ws.backend.keys, 'O');
        ws.keys({Key::Enter, Key::Enter});  // in use, "afgebroken"
        SYSdbb(app());
        expectAllKeysUsed();
        EXPECT_TRUE(ws.saw("afgebroken"));
        EXPECT_EQ(folderBytes(), before);
    }

    // Another user, asked after all the questions; Nee to the last question.
    actAs(3);
    for (int k : {int(Key::Enter), int('O'), int(Key::Enter), int(Key::Enter), int('J'), int('J'), int(Key::Enter)})
        ws.keys({k});
    SYSdbb(app());
    EXPECT_TRUE(ws.saw("U bent niet bevoegd!"));
    actAs(9);
    for (int k : {int(Key::Enter), int('O'), int(Key::Enter), int(Key::Enter), int('J'), int('N')}) ws.keys({k});
    SYSdbb(app());
    expectAllKeysUsed();
    EXPECT_EQ(folderBytes(), before);
}

TEST_F(Emptying, AWriteThatFailsHalfWayLeavesTheShowAsItWasAndSaysSo) {
    // The first exhibitor written, the first booking line, the indexes rebuilt once the
    // settings were saved.
    const std::pair<const char*, int> cases[] = {{"/inz.dat", 1}, {"/mut.dat", 1}, {"/inz2.i", 1}};
    const auto before = folderBytes();
    for (const auto& [file, nth] : cases) {
        SCOPED_TRACE(file);
        FailingStation door(folder);
        const auto failed = testsupport::failNthWrite(door.io, testsupport::pathEndsWith(file), nth);
        startKeys(door.keys().keys, 'N');
        for (int i = 0; i < 3; ++i) door.keys().keys.push_back(Key::Enter);
        SYSdbb(door.app);
        ASSERT_TRUE(*failed);
        EXPECT_TRUE(door.saw("De show is teruggezet zoals hij was; er is niets gewijzigd."));
        EXPECT_TRUE(door.saw("Het voorbereiden van het leegmaken is afgebroken."));
        EXPECT_FALSE(door.saw("Klaar!"));
        EXPECT_EQ(folderBytes(), before);
        EXPECT_EQ(door.app.show.cKooiNummerVolgende, "  57 ");
    }
}

// The index naming 8100's record for 1100: the balance that the emptying moves to 1110 is
// neither 8100's nor written on it. The run stops at the damage and puts the show back.
TEST_F(Emptying, AnExhibitorsAccountTheIndexNamesWronglyStopsTheRun) {
    testsupport::repointEntry(DBFBESTAND(app(), kRekArea, 1), "1100", 1, 2);
    const auto before = folderBytes();
    startKeys(ws.backend.keys, 'N');
    ws.keys({Key::Enter, Key::Enter});  // the box that tells why, the one that says the run stopped
    SYSdbb(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Een index van het bestand Grootboekrekeningen is beschadigd.")) << ws.lastSeen();
    EXPECT_TRUE(ws.saw("De show is teruggezet zoals hij was; er is niets gewijzigd."));
    EXPECT_FALSE(ws.saw("Klaar!"));
    EXPECT_EQ(folderBytes(), before);
}

// Another tool, killed after it wrote two exhibitors but before its header and its index
// pages, left them past the count. The emptying packed the exhibitors and they were gone,
// without a word. It now stops at the pack, puts the show back as it was, the two exhibitors
// with it, and says why and what to do.
TEST_F(Emptying, RecordsAnotherToolLeftPastTheCountStopTheRunAndStay) {
    ASSERT_TRUE(otherToolAppendsExhibitorsAndDies(app(),
                                                  {{{"INZCD", "  104"}, {"NAAM", "Maes"}},
                                                   {{"INZCD", "  105"}, {"NAAM", "Peeters"}}},
                                                  0, OtherKeys::notWritten));
    const auto before = folderBytes();
    startKeys(ws.backend.keys, 'N');
    ws.keys({Key::Enter, Key::Enter});  // the failure, "afgebroken"
    SYSdbb(app());
    expectAllKeysUsed();
    EXPECT_EQ(folderBytes(), before);
    EXPECT_FALSE(ws.saw("Klaar!"));
    EXPECT_TRUE(ws.saw("Het voorbereiden van het leegmaken is afgebroken."));
    const std::string log = INLEZENFILE(SYSTEMFILE(app(), 7));
    for (const char* told : {"Het leegmaken is mislukt. / De kop van het bestand Inzenders telt minder records dan het bestand bevat.",
                             "de kop telt 3 records, het bestand bevat er 5", "Herindexeer niet",
                             "Hulpprogramma's, Telling in de kop herstellen",
                             "De show is teruggezet zoals hij was; er is niets gewijzigd."})
        EXPECT_NE(log.find(told), std::string::npos) << told << "\n" << log;
}

TEST_F(Emptying, ASnapshotThatCannotBeLetGoPutsTheShowBackAtOnce) {
    // Left behind, the snapshot would put the show back when it is next opened: the run may
    // not say "Klaar!".
    const auto before = folderBytes();
    FailingStation door(folder);
    door.failOnce("remove", "/momentopname.zsm");
    startKeys(door.keys().keys, 'N');
    for (int i = 0; i < 2; ++i) door.keys().keys.push_back(Key::Enter);  // the failure, "afgebroken"
    SYSdbb(door.app);
    ASSERT_TRUE(door.failed());
    EXPECT_TRUE(door.keys().keys.empty());
    EXPECT_TRUE(door.saw("opgeruimd"));
    EXPECT_TRUE(door.saw("De show is teruggezet zoals hij was; er is niets gewijzigd."));
    EXPECT_TRUE(door.saw("Het voorbereiden van het leegmaken is afgebroken."));
    EXPECT_FALSE(door.saw("Klaar!"));
    EXPECT_EQ(folderBytes(), before);
    EXPECT_EQ(door.app.show.cKooiNummerVolgende, "  57 ");
}

TEST_F(Emptying, AFeeColumnMarkedAsDeletedLosesItsAmountToo) {
    add(kKopArea, {{"REKNR", "8200"}, {"BEDRAG", "7.50"}}, true);
    empty('O');
    Station reader{folder};
    activateShow(reader.app, 'A');
    ASSERT_TRUE(openShowTable(reader.app, kKopArea, false, 0, 0).ok());
    WorkArea& kop = reader.app.db.area(kKopArea);
    ASSERT_EQ(kop.lastRec(), 2u);
    ASSERT_TRUE(kop.goTo(2).ok());
    EXPECT_TRUE(kop.deleted());
    EXPECT_EQ(kop.text("REKNR"), "8200");
    EXPECT_TRUE(kop.money("BEDRAG").isZero());
    ASSERT_TRUE(reader.app.db.closeAll().ok());
}

TEST_F(Emptying, AKilledRunIsPutBackWhenTheShowIsNextOpened) {
    const auto before = folderBytes();
    // Killed as it packs the exhibitors, and again as it books the move.
    for (const char* file : {"/inz.dat", "/mut.dat"}) {
        SCOPED_TRACE(file);
        {
            testsupport::DoorStation<RecordingConsole> door(folder);
            door.io.skipSyncs();  // the program dies, the system keeps its writes
            activateShow(door.app, 'A');
            bool died = false;
            door.io.onCall([&, file = std::string(file)](std::string_view call, const std::string& path) {
                if (!died && call == "write" && path.ends_with(file)) {
                    door.io.failAt(door.io.calls() + 1);  // from here on every call fails
                    died = true;
                }
            });
            auto& keys = static_cast<RecordingBackend&>(door.con.backend());
            startKeys(keys.keys, 'N');
            try {
                SYSdbb(door.app);
            } catch (const ScriptExhausted&) {
                // the dead program waits for a key no one gives
            }
            ASSERT_TRUE(died);
        }
        EXPECT_NE(folderBytes(), before);  // the copies and the half-done change are there

        // The show opened again: put back, and the user told.
        Station next{folder};
        next.keys({Key::Enter, Key::Enter});
        activateShow(next.app, 'A');
        ASSERT_TRUE(openShowTable(next.app, kInzArea, false, 0).ok());
        ASSERT_TRUE(next.app.db.closeAll().ok());
        EXPECT_EQ(folderBytes(), before);
    }
}

}  // namespace
}  // namespace zandor::testing
