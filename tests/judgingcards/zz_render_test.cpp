// scratch: documents for looking at (not committed)
#include <filesystem>
#include "cardruns_fixture.hpp"

namespace zandor::cardstest {
namespace {
// Writes judging cards in many layouts to a folder where they can be opened and looked at, and
// measures how large the files of a big run become. Both tests add entries, set up a CardRun and
// hand it to the card writers; one fills the settings by hand for each layout, the other leaves
// that to started(). Key presses are queued before the call that reads them. The catalogue's
// filter is cleared after each run, since the next run in the same test uses the same entries.
struct ZzRender : CardRuns {};

TEST_F(ZzRender, Cards) {
    const std::string out = "/tmp/render/cards/";
    std::filesystem::create_directories(out);
    menu.cBeoordelingsKaartShowNaam = PADRIGHT("Kleindierenver. Ons Genoegen Zo" "\x89" "terwoude", 30);
    menu.cBeoordelingsKaartPlaats = PADRIGHT("Zo" "\x89" "terwoude", 25);
    menu.cBeoordelingsKaartDatum = PADRIGHT("27 t/m 28 december 2026", 25);
    // Cages 101 to 104 go to judge 12 and 105 to 108 to judge 13, so each run also passes from one
    // judge to the next.
    for (int cage = 101; cage <= 108; ++cage) add(std::to_string(cage), cage < 105 ? "12" : "13", "11");
    // The logo is optional: without ZZLOGO in the environment the path stays empty and no picture
    // is read.
    const std::string logo = getenv("ZZLOGO") ? getenv("ZZLOGO") : "";
    // The pairs in a are setting numbers with their answers; name becomes setting 20 and with that
    // part of the file name.
    struct Case { const char* name; bool portrait; const char* kind; std::vector<std::pair<int,std::string>> a; bool stacked; };
    std::vector<Case> cases = {
        {"L2", false, "normaal", {{14, "2"}}, false},
        {"L3", false, "normaal", {{14, "3"}}, false},
        {"L3ink", false, "normaal", {{14, "3"}, {18, "J"}}, false},
        {"L3las", false, "normaal", {{14, "3"}, {17, "J"}}, false},
        {"P", true, "normaal", {{14, "0"}}, false},
        {"P15", true, "normaal", {{14, "15"}, {15, "E"}}, false},
        {"L3A", false, "normaal", {{14, "3"}, {15, "A"}}, false},
        {"DuifL3", false, "sierduif", {{14, "3"}, {2, "11"}}, false},
        {"DuifL2", false, "sierduif", {{14, "2"}, {2, "11"}}, false},
        {"DuifP", true, "sierduif", {{14, "0"}, {2, "11"}}, false},
        {"DuifL3S", false, "sierduif", {{14, "3"}, {12, "S"}, {2, "11"}}, false},
        {"LiefL3", false, "liefhebbers", {{14, "3"}, {12, "K"}}, false},
        {"StackL3", false, "normaal", {{14, "3"}}, true},
        {"StackP", true, "normaal", {{14, "0"}}, true},
        {"DuifL3SA", false, "sierduif", {{14, "3"}, {12, "S"}, {2, "11"}, {15, "A"}}, false},
        {"DuifPSA15", true, "sierduif", {{14, "15"}, {12, "S"}, {2, "11"}, {15, "A"}}, false},
        {"L2E", false, "normaal", {{14, "2"}, {12, "E"}, {15, "B"}}, false},
    };
    for (const auto& c : cases) {
        menu.lPortrait = c.portrait;
        menu.cKaartTypeKaart = c.kind;
        std::initializer_list<std::pair<int, std::string>> none{};
        (void)none;
        auto run = std::make_unique<CardRun>(app(), menu);
        std::vector<std::pair<int,std::string>> answers = c.a;
        answers.push_back({20, c.name});
        if (!logo.empty()) answers.push_back({13, logo});
        // replicate started() with vector answers
        CardSettings& s = run->settings;
        const std::pair<int, const char*> defaults[] = {
            {1, "  "}, {2, "01,03,11,12"}, {3, "    1 "}, {4, "99999 "}, {5, "A"}, {6, "    "}, {10, "N"},
            {11, "J"}, {12, "T"}, {13, ""}, {14, "2"}, {15, "C"}, {16, "25"}, {17, "N"}, {18, "N"}, {19, "3"},
            {20, "Kaart"}};
        // The defaults go in first so that the answers of the case overwrite them: L3ink turns
        // setting 14 from 2 into 3 and setting 18 from N into J.
        for (const auto& [n, value] : defaults) s[n] = value;
        for (const auto& [n, value] : answers) s[n] = value;
        ASSERT_TRUE(entriesInJudgeOrder(*run));
        // The selection is built from the settings, so it has to wait until the answers are in;
        // the filter and the move to the first entry depend on it in turn.
        run->selection = CardSelection(s);
        cat().setFilter(run->selection.filter());
        ASSERT_TRUE(cat().goTop().ok());
        if (!logo.empty()) run->logo = readRtfPicture(logo).value();
        // A value that differs from the judge codes used here, 12 and 13.
        run->cKeurmCd = "~";
        // In portrait setting 14 does not give the cards across, so the number is fixed at 2. The
        // limit for one file follows from it: 25 * 3 = 75 cards for L3 and 25 * 2 = 50 for P.
        run->nKaartAantalNaastElkaar = menu.lPortrait ? 2 : s.number(14);
        run->nKaartMaxInBestand = s.number(16) * run->nKaartAantalNaastElkaar;
        con().keys({Key::Enter});
        ASSERT_TRUE(TTdcPrepairRtf(*run, "init"));
        con().keys({kLater, Key::Enter});
        // One side is made a std::string so that the texts are compared and not the addresses of
        // two literals.
        if (c.stacked) writeStackedCards(*run, kStandardRules);
        else writeCardsInRunOrder(*run, c.kind == std::string("normaal") ? kStandardRules : kPigeonRules);
        const std::string name = std::string("T_Beoordelingskaart ") + c.name + " 001.rtf";
        std::filesystem::copy_file(tekst + name, out + c.name + ".rtf", std::filesystem::copy_options::overwrite_existing);
        cat().clearFilter();
    }
}
}  // namespace
}  // namespace zandor::cardstest
namespace zandor::cardstest {
namespace {
TEST_F(ZzRender, Size5000) {
    for (int cage = 1; cage <= 5000; ++cage) add(std::to_string(cage), cage <= 2500 ? "12" : "13", "01");
    for (const bool logo : {false, true}) {
        menu.lPortrait = false;
        // The two runs get their own file names; with one name the count below could take in parts
        // left by the run before.
        auto run = started({{14, "3"}, {16, "150"}, {20, logo ? "Met" : "Zonder"}}, logo ? "logokln.jpg" : "");
        writeCardsInRunOrder(*run, kStandardRules);
        long total = 0;
        int parts = 0;
        // Parts are numbered from 1 without gaps, so the first missing file ends the count.
        for (int n = 1; n <= 999; ++n) {
            const std::string path = partPath(logo ? "Met" : "Zonder", n);
            if (!std::filesystem::exists(path)) break;
            total += std::filesystem::file_size(path);
            ++parts;
        }
        std::printf("logo %d: %d parts, %ld bytes\n", logo, parts, total);
        cat().clearFilter();
        (void)cat().goTop();
    }
}
}  // namespace
}  // namespace zandor::cardstest
