// Re-indexing and reorganising the show's tables, and the demo show.
#include <sys/stat.h>

#include <filesystem>

#include "administration/otherappends.hpp"
#include "startup_fixture.hpp"
#include "support/recording_console.hpp"

namespace zandor::testing {
namespace {

namespace fs = std::filesystem;

ino_t inodeOf(const std::string& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

class Maintenance : public ShowFixture {
protected:
    void SetUp() override {
        ShowFixture::SetUp();
        // Breeds typed out of code order; one of them deleted.
        ASSERT_TRUE(openShowTable(app(), 3, false, 0).ok());
        for (const char* code : {"060003", "060002", "060001"}) {
            ASSERT_TRUE(TOEVOEGENRECORD(app(), app().db.area(3)));
            ASSERT_TRUE(app().db.area(3).putText("RASCD", code).ok());
            if (std::string(code) == "060002") {
                ASSERT_TRUE(app().db.area(3).deleteRecord().ok());
            }
            ASSERT_TRUE(app().db.area(3).commit().ok());
        }
        ASSERT_TRUE(app().db.closeAll().ok());
    }
    std::string file(int n, int k = 0) { return DBFBESTAND(app(), n, k); }
    // The breed codes in record order, deleted ones marked with "*".
    std::vector<std::string> breedsOnDisk() {
        std::vector<std::string> codes;
        Station reader{folder};
        activateShow(reader.app, 'A');
        EXPECT_TRUE(reader.app.db.use(3, file(3), "RAS").ok());
        WorkArea& ras = reader.app.db.area(3);
        for (std::uint32_t r = 1; r <= ras.lastRec(); ++r) {
            EXPECT_TRUE(ras.goTo(r).ok());
            codes.push_back((ras.deleted() ? "*" : "") + ras.text("RASCD"));
        }
        return codes;
    }
    // `after`: the keys of what the run ends with, by default Enter on "Klaar!".
    void reorganiseAll(std::initializer_list<int> after = {Key::Enter}) {
        ws.type("J");
        ws.type("geheim");
        ws.keys({Key::Enter, Key::End, Key::Up, Key::Enter});
        ws.type("J");
        ws.keys(after);
        SYSab(app());
    }
    // Makes the demo show from show A, as the administrator does; its folder.
    std::string makeDemoShow() {
        ws.type("J");
        ws.keys({Key::Enter});
        ws.type("J");
        ws.keys({Key::Enter});  // "Klaar!"
        SYSb_a(app());
        EXPECT_TRUE(fs::exists(app().folders.showFolder('Z') + "ras.dat"));
        return app().folders.showFolder('Z');
    }
    int countSeen(std::string_view text) {
        int n = 0;
        for (const std::string& s : ws.backend.seen) n += s.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(Maintenance, ReindexingOneTableReturnsToTheListOnThatTable) {
    ASSERT_TRUE(fs::remove(file(3, 1)));
    ws.keys({Key::Down, Key::Down, Key::Enter});
    ws.type("J");
    ws.keys({Key::Enter});  // "Klaar!"
    ws.keys({Key::Enter});  // the bar is still on "Rassen"
    ws.type("N");
    ws.keys({Key::Esc});
    SYSaa(app());
    expectAllKeysUsed();
    EXPECT_TRUE(fs::exists(file(3, 1)));
    EXPECT_TRUE(ws.saw("Uw keuze: Rassen"));
    EXPECT_TRUE(ws.saw("Het bestand Rassen is opnieuw ge\xC3\xAFndexeerd."));
    EXPECT_EQ(countSeen("Rassen herindexeren"), 2);
    EXPECT_FALSE(ws.saw("mislukt"));
}

TEST_F(Maintenance, ReindexListHasThirtyTablesThenAllAndEndAndAllLeavesTheScreen) {
    ws.keys({Key::End, Key::Up, Key::Enter});
    ws.type("N");
    SYSaa(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Alle bestanden herindexeren"));
    EXPECT_FALSE(ws.saw("opnieuw ge\xC3\xAFndexeerd"));
    // Ja: the run over all tables says it is done.
    ws.keys({Key::End, Key::Up, Key::Enter});
    ws.type("J");
    ws.keys({Key::Enter});
    SYSaa(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Alle bestanden zijn opnieuw ge\xC3\xAFndexeerd."));
    EXPECT_TRUE(ws.saw("V\xE2\x94\x82"));   // table 30
    // The list showed "Groepen voor puntenkeuring p", cut at its frame: every name fits.
    EXPECT_TRUE(ws.saw("T\xE2\x94\x82Puntenkeuring pelsdieren"));
    EXPECT_FALSE(ws.saw("Groepen voor puntenkeuring p"));
    EXPECT_FALSE(ws.saw("W\xE2\x94\x82"));  // table 31 is not offered alone
}

// Regression: refused because another workstation had the table open, the re-index told
// "Rassen: bestand in gebruik: " and the table's full path in a box "Fout"; later only
// "Herindexeren is mislukt." and that the table is in use, though after all tables every other
// one was done and nothing was touched. It says which tables it left, that nothing of them
// changed, what was done and when to re-index them; never that it failed. "De andere bestanden
// zijn opnieuw geïndexeerd. Aan die bestanden ... is niets veranderd" read as said of the
// tables re-indexed: the tables left are named again where they are said to be unchanged.
TEST_F(Maintenance, AReindexLeavesATableOpenElsewhereAndSaysWhatItDidAndThatNothingIsDamaged) {
    struct Case {
        const char* name;
        int open;  // the table the other workstation has open (1: Inzenders)
        std::initializer_list<int> choose;
        std::initializer_list<int> after;  // the box, and what leaves the list
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"one table, then back in the list", 3, {Key::Down, Key::Down, Key::Enter}, {Key::Enter, Key::Esc},
         {"Het bestand Rassen is niet opnieuw ge\xC3\xAFndexeerd:", "in gebruik bij een",
          "Het bestand Rassen en de indexen ervan zijn niet", "beschadigd.",
          "Herindexeer het als het op geen"}},
        {"all tables", 1, {Key::End, Key::Up, Key::Enter}, {Key::Enter},
         {"Het bestand Inzenders is niet opnieuw ge\xC3\xAFndexeerd:", "Het bestand Inzenders en de indexen",
          "beschadigd.", "Alle andere bestanden zijn wel opnieuw"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ws.backend.seen.clear();
        const bool all = c.open != 3;
        if (all) {
            ASSERT_TRUE(fs::remove(file(3, 1)));  // the run over all tables builds it again
        }
        Station other{folder};
        activateShow(other.app, 'A');
        ASSERT_TRUE(openShowTable(other.app, c.open, false, 0).ok());
        const std::string held = testsupport::readFile(file(c.open, 1));
        ws.keys(c.choose);
        ws.type("J");
        ws.keys(c.after);
        SYSaa(app());
        expectAllKeysUsed();
        for (const std::string& told : c.told) EXPECT_TRUE(ws.saw(told)) << told;
        EXPECT_TRUE(ws.saw("Attentie"));
        for (const char* never : {"mislukt", "Klaar!", "ras.dat", "inz.dat", "bestand in gebruik", "Aan die bestanden"})
            EXPECT_FALSE(ws.saw(never)) << never;
        EXPECT_EQ(testsupport::readFile(file(c.open, 1)), held);
        if (all) {
            EXPECT_TRUE(fs::exists(file(3, 1)));
        }
    }
}

// A re-index that left a table another workstation has open, and a reorganisation that stopped
// at one, tell what the run did: the Enter typed with the J that started it goes with a beep,
// told as too soon, and the box stands until his Enter after reading it.
TEST_F(Maintenance, TheBoxOfARunThatLeftATableIsReadBeforeAKeyClosesIt) {
    const struct {
        const char* name;
        const char* box;
        void (*run)(App&);
        std::function<void(testsupport::RecordingConsole&)> upToTheJ;
        std::initializer_list<int> after;  // what leaves the list
    } runs[] = {
        {"the re-index of Rassen", "Het bestand Rassen is niet opnieuw ge", SYSaa,
         [](testsupport::RecordingConsole& con) {
             con.keys({Key::Down, Key::Down, Key::Enter});
             con.type("J");
         },
         {Key::Esc}},
        {"the reorganisation of all tables", "Reorganiseren is afgebroken bij Rassen", SYSab,
         [](testsupport::RecordingConsole& con) {
             con.type("Jgeheim");
             con.keys({Key::Enter, Key::End, Key::Up, Key::Enter});
             con.type("J");
         },
         {}},
    };
    Station other{folder};
    activateShow(other.app, 'A');
    ASSERT_TRUE(openShowTable(other.app, 3, false, 0).ok());
    for (const auto& r : runs) {
        SCOPED_TRACE(r.name);
        testsupport::BasicStation<testsupport::RecordingConsole> clerk(folder);
        activateShow(clerk.app, 'A');
        r.upToTheJ(clerk.con);
        clerk.con.typeBlind(0, {"\r"});
        clerk.con.keys({Key::Enter});
        clerk.con.keys(r.after);
        r.run(clerk.app);
        EXPECT_EQ(clerk.con.pendingKeys(), 0u);
        EXPECT_EQ(clerk.con.beeps(), 1);
        EXPECT_TRUE(clerk.con.showedTogether(r.box, "Te snel, telt niet")) << clerk.con.shown().back();
    }
}

TEST_F(Maintenance, ReorganisingAllPutsRecordsInCodeOrderKeepsDeletedOnesAndFillsCatcode) {
    reorganiseAll();
    expectAllKeysUsed();
    const std::vector<std::string> expected = {"060001", "*060002", "060003"};
    EXPECT_EQ(breedsOnDisk(), expected);
    EXPECT_TRUE(fs::exists(file(3, 1)));

    ASSERT_TRUE(app().db.use(31, file(31), "CATCODE").ok());
    WorkArea& catcode = app().db.area(31);
    ASSERT_EQ(catcode.lastRec(), 2u);
    for (std::uint32_t r = 1; r <= 2; ++r) {
        ASSERT_TRUE(catcode.goTo(r).ok());
        EXPECT_EQ(catcode.text("NUMMER"), "!!!") << r;
    }
}

// Reorganising ended without a word: the run says it is done, of all tables or of the one
// chosen, and says nothing of the kind when it stopped.
TEST_F(Maintenance, ReorganisingSaysItIsDone) {
    ws.type("J");
    ws.type("geheim");
    ws.keys({Key::Enter, Key::Down, Key::Down, Key::Enter});
    ws.type("J");
    ws.keys({Key::Enter, Key::Esc});  // "Klaar!"; the list, on Rassen still
    SYSab(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Het bestand Rassen is gereorganiseerd."));
    EXPECT_EQ(breedsOnDisk(), (std::vector<std::string>{"060001", "*060002", "060003"}));
    EXPECT_FALSE(ws.saw("Alle bestanden zijn gereorganiseerd."));

    reorganiseAll();
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Alle bestanden zijn gereorganiseerd."));
}

// Another tool, killed after it wrote two exhibitors but before its header and its index
// pages, left them past the count. The reorganise rewrote the exhibitors from the records
// counted and they were gone, without a word. It now stops at the exhibitors before it wrote
// anything, says why and what to do, and the file is as the other tool left it.
TEST_F(Maintenance, ReorganisingStopsAtRecordsAnotherToolLeftPastTheCount) {
    ASSERT_TRUE(otherToolAppendsExhibitorsAndDies(app(),
                                                  {{{"INZCD", "  104"}, {"NAAM", "Maes"}},
                                                   {{"INZCD", "  105"}, {"NAAM", "Peeters"}}},
                                                  0, OtherKeys::notWritten));
    const std::string left = INLEZENFILE(file(1));
    const ino_t before = inodeOf(file(1));
    reorganiseAll({Key::Enter});
    expectAllKeysUsed();
    EXPECT_EQ(INLEZENFILE(file(1)), left) << "the other tool's exhibitors were dropped";
    EXPECT_EQ(inodeOf(file(1)), before);
    EXPECT_FALSE(ws.saw("Alle bestanden zijn gereorganiseerd."));
    for (const char* told : {"Reorganiseren is afgebroken bij Inzenders",
                             "De kop van het bestand Inzenders telt minder records dan het",
                             "Het schrijven van een ander programma is afgebroken", "Herindexeer niet",
                             "Hulpprogramma's, Telling in de kop herstellen"})
        EXPECT_TRUE(ws.saw(told)) << told << "\n" << ws.lastSeen();
}

TEST_F(Maintenance, CatcodeRepairAddsOnlyWhatIsMissing) {
    for (std::uint32_t existing : {1u, 3u}) {
        SCOPED_TRACE(existing);
        ASSERT_TRUE(SHOWCREATEDBF(app(), 31, true, app().folders.cMapDataShow).ok());
        ASSERT_TRUE(app().db.use(31, file(31), "CATCODE", {.exclusive = true}).ok());
        for (std::uint32_t i = 0; i < existing; ++i) {
            ASSERT_TRUE(app().db.area(31).appendBlank().ok());
            ASSERT_TRUE(app().db.area(31).putText("NUMMER", "123").ok());
        }
        ASSERT_TRUE(app().db.closeAll().ok());
        reorganiseAll();
        expectAllKeysUsed();
        ASSERT_TRUE(app().db.use(31, file(31), "CATCODE").ok());
        EXPECT_EQ(app().db.area(31).lastRec(), std::max(existing, 2u));
        ASSERT_TRUE(app().db.closeAll().ok());
    }
}

TEST_F(Maintenance, ReorganisingStopsAtATableInUseSaysWhichAndStillRepairsCatcode) {
    Station other{folder};
    activateShow(other.app, 'A');
    ASSERT_TRUE(openShowTable(other.app, 12, false, 0).ok());
    const ino_t before11 = inodeOf(file(11)), before13 = inodeOf(file(13));
    reorganiseAll({Key::Enter});
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Reorganiseren is afgebroken bij Medewerkers"));
    EXPECT_FALSE(ws.saw("Alle bestanden zijn gereorganiseerd."));
    EXPECT_NE(inodeOf(file(11)), before11);
    EXPECT_EQ(inodeOf(file(13)), before13);
    ASSERT_TRUE(app().db.use(31, file(31), "CATCODE").ok());
    EXPECT_EQ(app().db.area(31).lastRec(), 2u);
}

TEST_F(Maintenance, DemoShowIsCopiedReplacedAndRemoved) {
    const std::string demo = app().folders.showFolder('Z');
    ws.type("J");
    ws.keys({Key::Enter});
    ws.type("J");
    ws.keys({Key::Enter});  // "Klaar!"
    SYSb_a(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Klaar!"));
    EXPECT_EQ(fs::file_size(demo + "ras.dat"), fs::file_size(file(3)));
    EXPECT_TRUE(fs::exists(demo + "showinf.inf"));
    EXPECT_FALSE(fs::exists(demo + "ras1.i"));

    // Old demo files: asked before they are replaced.
    ws.backend.seen.clear();
    ws.type("J");
    ws.keys({Key::Enter});
    ws.type("JJ");
    ws.keys({Key::Enter});
    SYSb_a(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Er zijn oude demonstratiebestanden aanwezig. Verwijderen"));
    EXPECT_TRUE(ws.saw("Klaar!"));

    // Removing: the gate, the answer, two confirmations.
    ws.type("geheim");
    ws.keys({Key::Enter});
    ws.type("J");
    ws.keys({Key::Enter});
    ws.type("JJ");
    SYSb_b(app());
    expectAllKeysUsed();
    EXPECT_FALSE(fs::exists(demo));
}

// Regression: making the demo show opened each table exclusively as the test that nobody used
// it, and closed it again before the copy: another workstation could open and change a table in
// between, and the demo got half a change. Every table stays held until the copy is done.
TEST_F(Maintenance, NoWorkstationOpensATableWhileTheDemoShowIsMade) {
    testsupport::DoorStation<RecordingConsole> maker(folder);
    activateShow(maker.app, 'A');
    Station other{folder};
    activateShow(other.app, 'A');
    bool tried = false;
    Status meanwhile;
    maker.io.onCall([&](std::string_view call, const std::string& path) {
        // When the last table of the show is tested, another workstation opens the first.
        if (tried || call != "open" || path != file(Session::nMaxDbfShow)) return;
        tried = true;
        meanwhile = openShowTable(other.app, 1, false, 0);
    });
    RecordingBackend& keys = static_cast<RecordingBackend&>(maker.con.backend());
    keys.keys = {'J', Key::Enter, 'J', Key::Enter};  // "aanmaken?", "U wilt ...", "Klaar!"
    SYSb_a(maker.app);
    EXPECT_TRUE(keys.keys.empty());
    ASSERT_TRUE(tried);
    EXPECT_EQ(meanwhile.code(), TableErrc::inUse) << meanwhile.message();
    EXPECT_TRUE(openShowTable(other.app, 1, false, 0).ok()) << "a table stayed held after the copy";
}

// The question about old demo files stood while the settings lock and the old files were held:
// no workstation could save its settings meanwhile. Now it is asked before either is taken.
TEST_F(Maintenance, TheQuestionAboutOldDemoFilesWaitsWithNothingHeld) {
    const std::string demo = makeDemoShow();

    testsupport::BasicStation<testsupport::RecordingConsole> maker(folder);
    activateShow(maker.app, 'A');
    bool settingsFree = false, oldFilesFree = false;
    maker.con.type("J");
    maker.con.keys({Key::Enter, 'J', 'J'});
    maker.con.then([&] {  // while "Er zijn oude demonstratiebestanden aanwezig" stands
        Station other{folder};
        settingsFree = SettingsLock(other.app).held();
        oldFilesFree = other.app.db.use(3, demo + "ras.dat", "RAS", {}).ok();
        other.app.db.closeQuietly(3);
    });
    maker.con.keys({Key::Enter});  // "Klaar!"
    SYSb_a(maker.app);
    EXPECT_TRUE(maker.con.showed("Er zijn oude demonstratiebestanden aanwezig. Verwijderen"));
    EXPECT_TRUE(maker.con.showed("Klaar!"));
    EXPECT_TRUE(settingsFree);
    EXPECT_TRUE(oldFilesFree);
}

// A table in use elsewhere stopped the making or the removal of the demo show without a word:
// a workstation working in the demo show, or in the show to copy. Now it is told, naming the
// table, and nothing changes.
TEST_F(Maintenance, ATableInUseElsewhereStopsTheDemoShowSayingWhich) {
    const std::string demo = makeDemoShow();
    const ino_t copied = inodeOf(demo + "ras.dat");  // neither removed nor copied anew

    struct Case {
        const char* name;
        char show;  // whose table another workstation has open
        int table;
        void (*routine)(App&);
        std::vector<int> keys;
        const char* told;
    };
    const std::vector<int> makeKeys = {'J', Key::Enter, 'J', 'J', Key::Enter};
    const std::vector<int> removeKeys = {'g', 'e', 'h', 'e', 'i', 'm', Key::Enter, 'J', Key::Enter, 'J', 'J', Key::Enter};
    const Case cases[] = {
        {"making, a workstation in the demo show", 'Z', 3, SYSb_a, makeKeys, "De demonstratiebestanden zijn niet aangemaakt."},
        {"making, a workstation in the show to copy", 'A', 1, SYSb_a, makeKeys, "De demonstratiebestanden zijn niet aangemaakt."},
        {"removing, a workstation in the demo show", 'Z', 3, SYSb_b, removeKeys, "De demonstratiebestanden zijn niet verwijderd."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Station other{folder};
        activateShow(other.app, c.show);
        ASSERT_TRUE(openShowTable(other.app, c.table, false, 0).ok());
        const std::string caption = DBFBESTANDNAAM(app(), true, true, c.table);
        testsupport::DoorStation<RecordingConsole> maker(folder);  // its waits for the tables pass at once
        activateShow(maker.app, 'A');
        RecordingBackend& keys = static_cast<RecordingBackend&>(maker.con.backend());
        keys.keys.assign(c.keys.begin(), c.keys.end());
        c.routine(maker.app);
        EXPECT_TRUE(keys.keys.empty());
        const std::string told = keys.seen.empty() ? std::string() : keys.seen.back();
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        EXPECT_NE(told.find("Het bestand " + caption + " is in gebruik bij een andere gebruiker."), std::string::npos) << told;
        EXPECT_EQ(inodeOf(demo + "ras.dat"), copied);
    }
}

// Once made, the demo show is offered in the list of shows and can be chosen.
TEST_F(Maintenance, TheDemoShowIsOfferedInTheListOfShowsOnceMade) {
    ws.type("J");
    ws.keys({Key::Enter});
    ws.type("J");
    ws.keys({Key::Enter});  // "Klaar!"
    SYSb_a(app());
    ws.keys({Key::End, Key::Enter});
    ASSERT_TRUE(LOADSHOW(app()));
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Z \u2502 Demonstratiebestand")) << ws.lastSeen();
    EXPECT_EQ(app().session.cActiveShowLetter, "Z");
    EXPECT_EQ(app().folders.cMapDataShow, app().folders.showFolder('Z'));
}

TEST_F(Maintenance, DemoCopyThatFailsNamesTheFileAndSaysNoKlaar) {
    ASSERT_TRUE(fs::remove(file(32, 9)));
    ws.type("J");
    ws.keys({Key::Enter});
    ws.type("J");
    ws.keys({Key::Enter});
    SYSb_a(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("showinf.inf"));
    EXPECT_FALSE(ws.saw("Klaar!"));
}

TEST_F(Maintenance, DemoShowCannotBeMadeOrRemovedFromInsideIt) {
    activateShow(app(), 'Z');
    ws.keys({Key::Enter});
    SYSb_a(app());
    ws.type("geheim");
    ws.keys({Key::Enter, Key::Enter});
    SYSb_b(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Aanmaken van demonstratiebestanden mag niet in het demonstratiebestand"));
    EXPECT_TRUE(ws.saw("U zit nu in het demobestand."));
    EXPECT_FALSE(fs::exists(app().folders.showFolder('Z') + "ras.dat"));
}

TEST_F(Maintenance, AnswerNeeEscOrCloseRequestLeavesTheDemoAlone) {
    ws.keys({Key::Enter});  // the proposed "N"
    SYSb_a(app());
    ws.keys({Key::Esc});
    SYSb_a(app());
    expectAllKeysUsed();
    EXPECT_FALSE(fs::exists(app().folders.showFolder('Z')));

    ws.keys({Key::CtrlQ});
    SYSb_a(app());
    expectAllKeysUsed();
    EXPECT_TRUE(closeRequested(app()));
    EXPECT_FALSE(fs::exists(app().folders.showFolder('Z')));
}

// The answer is J or N: another letter is refused, saying so, and read again.
TEST_F(Maintenance, TheDemoAnswerIsJOrN) {
    ws.type("X");
    ws.keys({Key::Enter, Key::Esc});
    SYSb_a(app());
    expectAllKeysUsed();
    EXPECT_TRUE(ws.saw("Toegestaan: J of N"));
    EXPECT_FALSE(fs::exists(app().folders.showFolder('Z')));
}

}  // namespace
}  // namespace zandor::testing
