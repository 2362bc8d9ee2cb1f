// The card documents in numbered parts: their names, the erasing of an earlier run's parts,
// the opening of each part with the page set-up of its layout.
#include <filesystem>

#include "cards_fixture.hpp"
#include "support/scratch.hpp"

namespace zandor::cardstest {
namespace {

TEST(CardPartNames, ShowLetterTitleNameAndThreeDigits) {
    const struct {
        const char* letter;
        const char* name;
        int part;
        const char* file;
    } cases[] = {
        {"A", "Kaart", 1, "A_Beoordelingskaart Kaart 001.rtf"},
        {"A", "Kaart", 2, "A_Beoordelingskaart Kaart 002.rtf"},
        {"T", "  Ronde 2                ", 12, "T_Beoordelingskaart Ronde 2 012.rtf"},
        {"Z", "Hoenders", 999, "Z_Beoordelingskaart Hoenders 999.rtf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cardPartFileName(cardDocumentStem(c.letter, c.name), c.part), c.file) << c.name << " " << c.part;
    }
}

TEST(CardPartNames, OnlyAPlainFileNameNamesTheParts) {
    const struct {
        const char* name;
        bool plain;
    } cases[] = {
        {"Kaart", true},       {"Ronde 2 hoenders   ", true}, {"", false},      {"    ", false},
        {"../Kaart", false},   {"..", false},                 {"a/b", false},   {"a\\b", false},
        {"/etc/passwd", false}, {"C:Kaart", false},           {"Kaart..", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isPlainDocumentName(c.name), c.plain) << "'" << c.name << "'";
}

TEST(CardPageSetup, ThePaperColumnsAndRightTabStopOfEachLayout) {
    const struct {
        bool portrait;
        const char* columns;
        bool laser;
        bool inkjet;
        const char* piece;  // what tells the layout apart
        const char* right;
    } cases[] = {
        {false, "3", true, true, "\\headery140 \\cols3\\colsx425\\endnhere\\colno1\\colw4655\\colsr800", "4650"},
        {false, "3", true, false, "\\headery140 \\cols3\\colsx317\\endnhere", "5100"},
        {false, "3", false, false, "\\margb495\\widowctrl\\hyphhotz673\\landscape \\sectd \\headery140 \\cols3\\colsx425", "5100"},
        {false, "2", true, true, "\\margl567\\margr567\\margt567\\margb425\\widowctrl\\hyphhotz673\\landscape", "7225"},
        {true, "9 ", true, false, "}\\paperw11907\\paperh16839\\margl567\\margr567\\margt850\\margb850", "5100"},
    };
    for (const auto& c : cases) {
        CardSettings s;
        s.columns = c.columns;
        s.widerForLaser = c.laser;
        s.inkjet = c.inkjet;
        const CardPageSetup setup = cardPageSetup(c.portrait, s);
        EXPECT_NE(setup.rtf.find(c.piece), std::string::npos) << c.piece;
        EXPECT_EQ(setup.rightMargin, c.right) << c.piece;
        EXPECT_EQ(setup.rtf.front(), '}');
        EXPECT_EQ(setup.rtf.back(), '\n');
    }
}

class CardParts : public CardsTest {
protected:
    // A run as the settings screen leaves it: landscape, 3 columns, 25 pages a part.
    void settle(CardRun& run, const std::string& name) {
        menu.lPortrait = false;
        run.settings.columns = "3";
        run.settings.pagesPerPart = 25;
        run.settings.widerForLaser = true;
        run.settings.inkjet = false;
        run.settings.documentName = PADRIGHT(name, 50);
    }
};

TEST_F(CardParts, OldPartsOfTheNameAreAllErasedAlsoPastAGapOthersStay) {
    for (int part : {1, 2, 3, 5, 120, 999}) touch(partPath("Kaart", part));
    touch(partPath("Ander", 1));
    CardRun run(app(), menu);
    settle(run, "Kaart");
    con().keys({Key::Enter});  // the notice about the parts
    ASSERT_TRUE(TTdcPrepairRtf(run, "init"));
    EXPECT_TRUE(con().showed("Oude bestanden van de kaarten worden eerst verwijderd!"));
    con().keys({Key::Enter});  // where the document is
    run.finish();
    EXPECT_TRUE(std::filesystem::exists(partPath("Kaart", 1)));
    for (int part : {2, 3, 5, 120, 999}) EXPECT_FALSE(std::filesystem::exists(partPath("Kaart", part))) << part;
    EXPECT_TRUE(std::filesystem::exists(partPath("Ander", 1)));
}

// An old part that could not be replaced or removed would be printed with the new ones: the
// run does not start, says which part it is, and leaves the earlier parts as they were.
TEST_F(CardParts, AnOldPartThatCannotBeErasedStopsTheRun) {
    touch(partPath("Kaart", 1));
    std::filesystem::create_directories(partPath("Kaart", 2) + "/in-gebruik");
    CardRun run(app(), menu);
    settle(run, "Kaart");
    con().keys({Key::Enter, Key::Enter});  // the notice about the parts, the message
    EXPECT_FALSE(TTdcPrepairRtf(run, "init"));
    EXPECT_TRUE(con().showed("T_Beoordelingskaart Kaart 002.rtf"));
    EXPECT_TRUE(con().showed("Er zijn geen kaarten gemaakt."));
    EXPECT_FALSE(run.out.isOpen());
    EXPECT_EQ(contentOf(partPath("Kaart", 1)), "x");  // the earlier run's parts as they were
}

// The parts of a run replace those of an earlier run as a set: while the run writes, and
// after it failed half-way, the earlier parts stand as they were and no temporary file is
// left; only a finished run puts its parts in place and removes the earlier ones it has no
// part for.
TEST_F(CardParts, PartsAreReplacedAsASetWhenTheRunIsComplete) {
    const auto earlier = [this] {
        for (int part = 1; part <= 5; ++part) testsupport::writeFile(partPath("Kaart", part), "oud " + std::to_string(part));
    };
    // The earlier parts as they were; once the run has ended, nothing beside them.
    const auto unchanged = [this](bool ended) {
        for (int part = 1; part <= 5; ++part) EXPECT_EQ(contentOf(partPath("Kaart", part)), "oud " + std::to_string(part));
        if (!ended) return;
        for (const auto& f : std::filesystem::directory_iterator(tekst)) {
            EXPECT_TRUE(f.path().filename().string().starts_with("T_Beoordelingskaart Kaart 00")) << f.path();
        }
    };
    // Fails the run's first disk call after `after` writes of cards: a full disk.
    const auto run = [&](int after, FaultyIo& io) {
        CardRun r(app(), menu);
        settle(r, "Kaart");
        r.out.useIo(io);
        con().keys({Key::Enter});  // the notice about the parts
        EXPECT_TRUE(TTdcPrepairRtf(r, "init"));
        for (int card = 1; card <= 3; ++card) {
            if (card == after + 1) {
                const std::uint64_t n = io.calls() + 1;
                io.failAt(n);
                io.onCall([&io, n](std::string_view, const std::string&) {
                    if (io.calls() >= n) io.disarm();  // the disk fails once
                });
            }
            if (!r.write("kaart " + std::to_string(card)) || !r.nextPart()) {
                con().keys({Key::Enter});  // the message
                r.abandon();
                return false;
            }
            unchanged(false);  // while the run writes
        }
        con().keys({Key::Enter});  // where the document is
        r.finish();
        return true;
    };
    for (int after = 0; after < 3; ++after) {
        SCOPED_TRACE(after);
        earlier();
        FaultyIo io;
        con().forget();
        EXPECT_FALSE(run(after, io));
        EXPECT_TRUE(con().showed("Er zijn geen kaarten gemaakt."));
        EXPECT_TRUE(con().showed("De kaarten van een eerdere run zijn niet veranderd."));
        unchanged(true);
    }
    earlier();
    FaultyIo io;
    ASSERT_TRUE(run(3, io));  // three cards, each in a part of its own, and an empty fourth part
    EXPECT_NE(contentOf(partPath("Kaart", 3)).find("kaart 3"), std::string::npos);
    EXPECT_EQ(contentOf(partPath("Kaart", 4)).find("oud"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(partPath("Kaart", 5)));
}

// The document name names files that are erased: one that reaches outside the text folder
// is refused before anything is touched.
TEST_F(CardParts, ADocumentNameWithAFolderErasesAndMakesNothing) {
    const std::string outside = folder + "T_Beoordelingskaart  001.rtf";
    touch(outside);
    CardRun run(app(), menu);
    settle(run, "../");
    con().keys({Key::Enter});
    EXPECT_FALSE(TTdcPrepairRtf(run, "init"));
    EXPECT_TRUE(con().showed("zonder map"));
    EXPECT_EQ(contentOf(outside), "x");
    EXPECT_TRUE(std::filesystem::is_empty(tekst));
}

TEST_F(CardParts, EscAtTheNoticeTouchesNoFile) {
    touch(partPath("Kaart", 1));
    CardRun run(app(), menu);
    settle(run, "Kaart");
    con().keys({Key::Esc});
    EXPECT_FALSE(TTdcPrepairRtf(run, "init"));
    EXPECT_FALSE(run.out.isOpen());
    EXPECT_EQ(contentOf(partPath("Kaart", 1)), "x");
}

TEST_F(CardParts, EachPartIsAWholeDocumentWithTheLayoutsPageSetUp) {
    CardRun run(app(), menu);
    settle(run, "Ronde 1");
    con().keys({Key::Enter});
    ASSERT_TRUE(TTdcPrepairRtf(run, "init"));
    // The names as the files are named: one blank before the number.
    EXPECT_TRUE(con().showed("max. 25 pagina's met de namen T_Beoordelingskaart Ronde 1 001 -"));
    EXPECT_TRUE(con().showed("T_Beoordelingskaart Ronde 1 999."));
    EXPECT_FALSE(con().showed("Ronde 1  "));
    EXPECT_FALSE(con().showed("Oude bestanden"));
    EXPECT_EQ(run.nTellerDocumenten, 1);
    EXPECT_EQ(run.cKaartRechterKantlijn, "5100");
    run.nTellerKaarten = 40;
    ASSERT_TRUE(run.write("kaart"));
    ASSERT_TRUE(run.nextPart());
    EXPECT_EQ(run.nTellerDocumenten, 2);
    EXPECT_EQ(run.nTellerKaarten, 1);
    con().keys({Key::Enter});  // where the document is
    run.finish();

    const std::string expected = app().rtf.rtf_header1 + app().user.r.r_lettertype2 + app().rtf.rtf_header2 +
                                 cardPageSetup(false, run.settings).rtf;
    EXPECT_EQ(contentOf(partPath("Ronde 1", 1)), expected + "kaart" + app().rtf.rtf_enddoc);
    EXPECT_EQ(contentOf(partPath("Ronde 1", 2)), expected + app().rtf.rtf_enddoc);
    EXPECT_FALSE(std::filesystem::exists(partPath("Ronde 1", 3)));
}

}  // namespace
}  // namespace zandor::cardstest
