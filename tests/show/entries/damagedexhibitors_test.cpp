// The entry screens tried from the main menu on a show whose exhibitors' code index names
// another record for code 7 (exhibitor 41's, or one past the file): nothing of another exhibitor
// is shown or written as 7's, the damage is told, and after the re-index 7 works as on a sound
// show. The same for the fee table's, the judges' and the entries' indexes where the entry
// screen and the judges' cage ranges look a code up.
#include "damagedexhibitors.hpp"

#include <string>
#include <vector>

namespace zandor::testing {
namespace {

// The exhibitor panel of the entry screen for code 7: consent J, no follow-up screens, confirmed;
// `box`: the key that closes a box after the code.
void panelForSeven(Station& ws, bool box, const std::string& consent = "J", const std::string& fees = "N") {
    ws.type("7").keys({Key::Enter});
    if (box) ws.keys({Key::Enter});
    ws.type(consent).keys({Key::Enter});
    ws.type("N").keys({Key::Enter});
    ws.type(fees).keys({Key::Enter});
    ws.type("J");
}

// One row of group 03 (breed 12, colour 12, class 5), not for sale, saved.
void oneRow(Station& ws) {
    for (const char* value : {"10", "3", "12", "", "12", "5", "NL-1", "N"}) ws.type(value).keys({Key::Enter});
    ws.type("J");
}

class SevenNamesAnotherRecord : public DamagedExhibitorsShow, public ::testing::WithParamInterface<unsigned> {};

// Regression: code 7 typed in the exhibitor panel showed exhibitor 41's name, address and
// consent; the consent typed was written on record 41 and the entry saved under 7 raised the
// counters of 41. With an entry past the file the panel said only "Deze invoer is niet
// toegestaan". Now the panel tells the damage and the re-index and takes no code 7: the keys of
// his consent and his confirmation change nothing, no row for 7 is begun; after the re-index
// the consent and the counters of his entry go onto record 7.
TEST_P(SevenNamesAnotherRecord, InTheEntryScreenShowsAndStoresNothingUntilReindexed) {
    repointSeven(GetParam());
    const auto before = showFiles();
    ws.type("211");
    panelForSeven(ws, true);
    ws.keys({Key::Esc});
    clerk(2);
    EXPECT_EQ(changedSince(before), std::vector<std::string>{});
    EXPECT_EQ(screensWith(kExhibitorsDamaged, true), 1) << ws.lastSeen();
    EXPECT_GE(screensWith(kExhibitorsDamaged, false), 1);
    for (const char* shown : {"Eenenveertig", "Veldweg 41", "Is dit de juiste inzender", "Verklaring codes", "niet toegestaan"})
        EXPECT_FALSE(ws.saw(shown)) << shown;

    const std::string anna = recordBytes(kInzArea, 41);
    reindex();
    ws.backend.seen.clear();
    ws.type("211");
    panelForSeven(ws, false);
    oneRow(ws);
    ws.keys({Key::Esc});
    clerk(2);
    EXPECT_FALSE(ws.saw(kExhibitorsDamaged)) << ws.lastSeen();
    EXPECT_TRUE(ws.saw("(7) A. Inzender 7  1 inschrijvingen"));
    EXPECT_EQ(recordBytes(kInzArea, 41), anna);
    const std::vector<std::string> seven = {fieldOf(kInzArea, 7, "AVG_TT"), AllTrim(fieldOf(kInzArea, 7, "AANTAL")),
                                            AllTrim(fieldOf(kInzArea, 7, "INVOER3")), fieldOf(kInzArea, 7, "JAAR0")};
    EXPECT_EQ(seven, (std::vector<std::string>{"J", "1", "1", "J"}));
    EXPECT_EQ(fieldOf(kCatArea, 1, "INZCD"), "    7");
}

INSTANTIATE_TEST_SUITE_P(Exhibitors, SevenNamesAnotherRecord, ::testing::Values(41u, 900u),
                         [](const auto& info) { return info.param == 41u ? "OfAnotherExhibitor" : "PastTheFile"; });

// Regression: with the fee table's index entry for exhibitor 7 naming exhibitor 41's record, the
// fee panel that the exhibitor panel opens ("EPgeld etc. voor inschrijfgeld invoeren" J) showed 7
// without fees and offered to store a new record for him beside his own. Now it tells the damage
// and opens no panel; the fee table stays as it was.
TEST_F(DamagedExhibitorsShow, TheFeePanelOfADamagedFeeIndexShowsNoAmountsAndStoresNothing) {
    testsupport::fillShowTable(app(), kFinArea, {{{"INZCD", "    7"}, {"NAAM", "Inzend"}, {"BEDRAG4", "12.50"}},
                                                 {{"INZCD", "   41"}, {"NAAM", "Eenenv"}, {"BEDRAG4", "30.00"}}});
    testsupport::repointEntry(DBFBESTAND(app(), kFinArea, 1), PadL("7", 5), 1, 2);
    const std::string fees = INLEZENFILE(DBFBESTAND(app(), kFinArea));
    const std::string index = INLEZENFILE(DBFBESTAND(app(), kFinArea, 1));
    ws.type("211");
    panelForSeven(ws, false, "N", "J");
    ws.keys({Key::Enter, Key::Esc});  // the box; the entry row that follows
    clerk(2);
    EXPECT_TRUE(ws.saw("Een index van het bestand Inschrijfgelden is beschadigd.")) << ws.lastSeen();
    EXPECT_FALSE(ws.saw("Inschrijfgelden - niet aan automatische berekening gekoppeld"));
    EXPECT_EQ(INLEZENFILE(DBFBESTAND(app(), kFinArea)), fees);
    EXPECT_EQ(INLEZENFILE(DBFBESTAND(app(), kFinArea, 1)), index);
}

// Regression: judge 2's entry in the judges' code index named judge 3's record. Choosing judge 2
// for the cage ranges (2 3 1) was told every time in a box as a table that could not be read,
// then "kon niet worden opgezocht". Now the damage and its re-index are told once in a box, then
// on the status line, and judge 3 is never shown as 2.
TEST_F(DamagedExhibitorsShow, AJudgeChosenForTheCagesIsNeverAnotherJudge) {
    testsupport::fillShowTable(app(), kKeurmArea, {{{"KEURMCD", "   1"}, {"NAAM", "Vries, J. de"}},
                                                   {{"KEURMCD", "   2"}, {"NAAM", "Bakker, A."}},
                                                   {{"KEURMCD", "   3"}, {"NAAM", "Smit, K."}}});
    testsupport::repointEntry(DBFBESTAND(app(), kKeurmArea, 1), "   2", 2, 3);
    const std::string judges = INLEZENFILE(DBFBESTAND(app(), kKeurmArea));
    ws.type("231");
    ws.keys({Key::Enter});  // the notice on A-numbers
    ws.type("2").keys({Key::Enter, Key::Enter});  // the box
    ws.type("2").keys({Key::Enter, Key::Esc});
    clerk(2);
    const std::string damaged = "Een index van het bestand Keurmeesters is beschadigd.";
    EXPECT_EQ(screensWith(damaged, true), 1) << ws.lastSeen();
    EXPECT_GE(screensWith(damaged, false), 1);
    EXPECT_FALSE(ws.saw("Smit")) << "judge 3 shown as 2";
    EXPECT_FALSE(ws.saw("opgezocht"));
    EXPECT_EQ(INLEZENFILE(DBFBESTAND(app(), kKeurmArea)), judges);
}

// Regression: with the entries' index by exhibitor naming a record past the file for exhibitor
// 7's entry, Alt+V on his next row said "Geen inschrijvingen gevonden." though he has one. Now the
// damage is told and the coupling stays as it was.
TEST_F(DamagedExhibitorsShow, TheCouplingScreenOfADamagedEntriesIndexTellsTheDamage) {
    sevenHasAnEntry();
    testsupport::repointEntry(DBFBESTAND(app(), kCatArea, 1), "    703  12", 1, 900);
    const std::string entries = INLEZENFILE(DBFBESTAND(app(), kCatArea));
    const std::string sales = INLEZENFILE(DBFBESTAND(app(), kVrkArea));
    ws.type("211");
    panelForSeven(ws, false, "N");
    for (const char* value : {"10", "3", "12", "", "12", "5"}) ws.type(value).keys({Key::Enter});
    ws.keys({Key::AltV, Key::Enter, Key::Esc});  // the coupling screen, its box; the row left
    clerk(2);
    EXPECT_TRUE(ws.saw("Een index van het bestand Inschrijvingen is beschadigd.")) << ws.lastSeen();
    EXPECT_FALSE(ws.saw("Geen inschrijvingen gevonden"));
    EXPECT_EQ(INLEZENFILE(DBFBESTAND(app(), kCatArea)), entries);
    EXPECT_EQ(INLEZENFILE(DBFBESTAND(app(), kVrkArea)), sales);
}

// The entries browse (2 1 2) and the browse of deleted entries (2 1 7) on exhibitor 7's entry,
// in exhibitor order, and Del there: a deletion, or its undoing.
struct BrowseWay {
    const char* name;
    const char* menu;
    bool deleted;                     // the entry browsed is a deleted one
    std::vector<int> afterYes;        // the keys after his J once the index is mended
    std::vector<std::string> seven;   // AANTAL, INVOER3 and JAAR0 of record 7 after that
};

class SevensEntryBrowsed : public DamagedExhibitorsShow, public ::testing::WithParamInterface<BrowseWay> {
protected:
    // From the main menu into the browse of 7's entry, which the search puts first.
    void browse() {
        ws.type(GetParam().menu).type("1");
        ws.keys({Key::Enter});
    }
    std::vector<std::string> counters() {
        return {AllTrim(fieldOf(kInzArea, 7, "AANTAL")), AllTrim(fieldOf(kInzArea, 7, "INVOER3")),
                fieldOf(kInzArea, 7, "JAAR0")};
    }
};

// Regression: exhibitor 7's entries were listed under another exhibitor's name (as the relation
// found record 41 for code 7); with the engine's check the name stayed empty, yet Enter said
// "De inzender 7 van deze inschrijving bestaat niet." and Del deleted the entry all the same,
// leaving 7 counted with an entry he no longer had ("er waren geen tellers van de inzender bij
// te werken"). Now the browse shows no name for the entry and tells the damage, Enter opens
// nothing, Del writes nothing; after the re-index Del changes 7's counters.
TEST_P(SevensEntryBrowsed, ShowsNoOtherNameAndChangesNothingUntilReindexed) {
    sevenHasAnEntry(GetParam().deleted);
    repointSeven(41);
    const auto before = showFiles();
    browse();
    ws.keys({Key::Enter});   // the box the browse tells the damage in
    ws.keys({Key::F10});     // the detail pane, with the exhibitor's box
    ws.keys({Key::Enter});   // the entry screen on the entry
    ws.keys({Key::Del});
    ws.type("J");
    ws.keys({Key::Esc, Key::Esc});  // the browse, its search
    clerk(3);
    EXPECT_EQ(changedSince(before), std::vector<std::string>{});
    for (const char* shown : {"Eenenveertig", "bestaat niet", "ontbreekt", "Verklaring codes"})
        EXPECT_FALSE(ws.saw(shown)) << shown;
    EXPECT_TRUE(ws.saw("Barnevelder")) << ws.lastSeen();
    EXPECT_EQ(screensWith(kExhibitorsDamaged, true), 1);
    EXPECT_GE(screensWith(kExhibitorsDamaged, false), 2);  // after Enter, after his J

    const std::string anna = recordBytes(kInzArea, 41);
    reindex();
    ws.backend.seen.clear();
    browse();
    ws.keys({Key::Del});
    ws.type("J");
    for (int key : GetParam().afterYes) ws.keys({key});
    ws.keys({Key::Esc, Key::Esc});
    clerk(3);
    EXPECT_FALSE(ws.saw(kExhibitorsDamaged)) << ws.lastSeen();
    EXPECT_EQ(counters(), GetParam().seven);
    EXPECT_EQ(recordBytes(kInzArea, 41), anna);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, SevensEntryBrowsed,
    ::testing::Values(BrowseWay{"Deletion", "212", false, {}, {"0", "0", "N"}},
                      BrowseWay{"Restore", "217", true, {Key::Enter}, {"1", "1", "J"}}),  // "Kooinummer wordt leeggemaakt."
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandor::testing
