// The entry screen driven by keys: the exhibitor panel, a row typed and saved, the checks on
// screen, the key actions of the row.
#include <map>
#include <sstream>

#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/zandor/app/users.hpp"
#include "show/entries/entryinput.hpp"
#include "show/entries/entryscreen.hpp"
#include "show/tables/showtables.hpp"
#include "entry_fixture.hpp"
#include "support/screen_picture.hpp"

namespace zandor::showtest {
namespace {

class EntryScreenTest : public EntryTest {
protected:
    // The exhibitor panel (short variant): code, consent, no follow-up screens, confirmed.
    void chooseExhibitor(const std::string& code, const std::string& consent = "N") {
        enter(code);
        enter(consent);
        enter("N");
        enter("N");
        one().keys({'J'});
    }
    // A row begun: show group 10, animal group 03.
    void startRow() {
        enter("10");
        enter("3");
    }
    // A row of group 03 typed field by field up to its class (5), no variety.
    void typeRowUpToClass(const std::string& breed, const std::string& colour) {
        startRow();
        enter(breed);
        enter("");
        enter(colour);
        enter("5");
    }
    // The same up to the price.
    void typeRow(const std::string& breed, const std::string& colour, const std::string& mark,
                 const std::string& forSale = "N", const std::string& price = "") {
        typeRowUpToClass(breed, colour);
        enter(mark);
        enter(forSale);
        if (forSale == "J") enter(price);
    }
    std::vector<std::string> entries() {
        return rows(kCatArea, {"INZCD", "SUBSHOWCD", "RASCD", "KLEURCD", "KLASCD", "MERK", "KOOP", "PRYS", "NUMMER"});
    }
};

TEST_F(EntryScreenTest, RowTypedAndSavedIsStoredWithCountersAndSalesRecord) {
    chooseExhibitor("1", "J");
    typeRow("12", "12", "NL-1", "J", "25");
    one().keys({'J'});      // "Zijn de ingevoerde gegevens juist"
    one().keys({Key::Esc});  // leave on the next row
    TTba(app());
    EXPECT_EQ(entries(), std::vector<std::string>{"    1|10|03  12|03  12|03 5|NL-1           |J|  25.00|!!!\""});
    EXPECT_EQ(field(kInzArea, 1, "AANTAL"), "   1");
    EXPECT_EQ(field(kInzArea, 1, "INVOER3"), "   1");
    EXPECT_EQ(field(kInzArea, 1, "AVG_TT"), "J");
    EXPECT_EQ(field(kCatArea, 1, "CHECK"), STAMP(app()));
    EXPECT_EQ(rows(kVrkArea, {"SAMEN", "SAMEN1", "INZCD"}), std::vector<std::string>{"!!!\"|!!!\"|    1"});
    EXPECT_TRUE(con().showed("(1) P. Jansen  1 inschrijvingen"));
}

TEST_F(EntryScreenTest, EscapeInTheFirstExhibitorPanelEndsTheScreen) {
    one().keys({Key::Esc});
    TTba(app());
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(field(kInzArea, 1, "AVG_TT"), " ");
}

// An unknown exhibitor code left with PgDn is not taken: the panel reads its fields again.
TEST_F(EntryScreenTest, UnknownExhibitorCodeLeftWithPgDnIsNotTaken) {
    one().type("77");
    one().keys({Key::PgDn, Key::Esc});
    TTba(app());
    EXPECT_FALSE(con().showed("(77)"));
    EXPECT_EQ(field(kInzArea, 1, "AVG_TT"), " ");
}

// F10 proposes the show's collection mark, F11 refuses a group other than 2, Alt+O gives the
// row a cage number that the save writes.
TEST_F(EntryScreenTest, MarksAndCageNumberOfTheRowAreSaved) {
    app().show.mm_cCollectieMarkering = "K";
    chooseExhibitor("1");
    typeRowUpToClass("12", "12");
    one().keys({Key::F11, Key::Enter});      // "Viertal alleen bij diergroep 2 (konijnen EE) toegestaan"
    one().keys({Key::F10, Key::Enter});      // the proposal K taken
    one().keys({Key::AltO});
    enter("123");
    enter("A");
    one().keys({'J', Key::Enter});           // "Is dit kooinummer juist", "Vergeet niet ..."
    enter("NL-5");
    enter("N");
    one().keys({'J', Key::Esc});
    TTba(app());
    EXPECT_TRUE(con().showed("Viertal alleen bij diergroep 2 (konijnen EE) toegestaan"));
    EXPECT_TRUE(con().showed("Kooi: 123A"));
    EXPECT_EQ(rows(kCatArea, {"KOOI", "MARKCOLL", "VIERTAL", "MERK"}), std::vector<std::string>{"  123A|K| |NL-5           "});
}

// Regression: the cage-number window (Alt+O) showed " leur" and " lasse": the names of the
// breed and the colour ran on past the window's edge over the labels below. Names are cut to
// the room the window has.
TEST_F(EntryScreenTest, CageNumberWindowKeepsItsLabels) {
    add(3, {{"RASCD", "03  15"}, {"RAS", "Nederlandse baardkuifhoenders met witte kuif"}, {"VARNODIG", "N"}});
    add(4, {{"KLEURCD", "03  16"}, {"KLEUR", "Zilverpel met zwarte staart en zwarte halsveer"}});
    chooseExhibitor("1");
    typeRowUpToClass("15", "16");
    one().keys({Key::AltO});
    EXPECT_THROW(TTba(app()), ScriptExhausted);  // at the cage number
    EXPECT_TRUE(testsupport::matchesPicture(con().shown().back(), "show/entries/pictures/cage_number_window"));
}

// Regression: a refused F11 on a row whose animal group was changed from 02 to 1 left the row
// without its running number and show group on the screen (the values were kept).
TEST_F(EntryScreenTest, RefusedQuartetNumberLeavesTheRowAsItWas) {
    chooseExhibitor("1");
    for (const char* typed : {"30", "2", "1", "", "7", "1", "NL-1", "N"}) enter(typed);
    one().keys({'J'});  // saved; the next row proposes show group 30 and group 02
    enter("");
    enter("1");
    one().keys({Key::F11, Key::Enter});  // "Viertal alleen bij diergroep 2 (konijnen EE) toegestaan"
    EXPECT_THROW(TTba(app()), ScriptExhausted);  // at the breed
    EXPECT_TRUE(con().showed("Viertal alleen bij diergroep 2"));
    EXPECT_TRUE(testsupport::matchesPicture(con().shown().back(), "show/entries/pictures/refused_quartet"));
}

// Where the show asks the direct debit at entry, the choice is stored with the exhibitor by
// the rules the exhibitor form keeps: a mandate always has its identifier and date, a new
// recurring one starts at its first collection, no mandate has neither and a count of 0.
// Regression: kind D was stored without identifier or date, its count as it was.
TEST_F(EntryScreenTest, DebitPanelStoresTheChoiceByTheExhibitorsDebitRules) {
    app().show.mm_IncassoInvullenBijInschrijven = "J";
    add(kInzArea, {{"INZCD", "    4"}, {"NAAM", "Smit, A."}, {"INCMACHT", "N"}, {"INCAANTAL", "3"},
                   {"BGNR", "NL91ABNA0417164300"}});
    add(kInzArea, {{"INZCD", "    5"}, {"NAAM", "Bos, B."}, {"INCMACHT", "E"}, {"MANDAAT", "5-20260101"},
                   {"INCDATUM", "20260101"}, {"INCAANTAL", "1"}, {"BGNR", "NL91ABNA0417164300"}});
    const struct {
        const char* name;
        const char* code;
        std::vector<std::string> typed;  // from the debit kind on, up to the follow-up questions
        const char* stored;              // INCMACHT|MANDAAT|INCDATUM|INCAANTAL|BGNR|BIC
    } cases[] = {
        {"one-off", "1", {"E", "", "NL91ABNA0417164300", "ABNANL2A"},
         "E|1-20261216                         |20261216|   0|NL91ABNA0417164300    |ABNANL2A   "},
        {"recurring, new", "4", {"D", "", "", "ABNANL2A"},
         "D|4-20261216                         |20261216|   0|NL91ABNA0417164300    |ABNANL2A   "},
        {"none, after a one-off", "5", {"N"},
         "N|                                   |        |   0|NL91ABNA0417164300    |           "},
    };
    for (const auto& c : cases) {
        enter(c.code);
        enter("J");
        for (const std::string& t : c.typed) enter(t);
        enter("N");
        enter("N");
        one().keys({'J', Key::Esc});
        TTba(app());
        EXPECT_EQ(con().pendingKeys(), 0u) << c.name;
        std::string stored;
        for (const std::string& r : rows(kInzArea, {"INZCD", "AVG_TT", "INCMACHT", "MANDAAT", "INCDATUM", "INCAANTAL", "BGNR", "BIC"}))
            if (r.starts_with(PADLEFT(c.code, 5) + "|")) stored = r.substr(8);
        EXPECT_EQ(stored, c.stored) << c.name;
    }
}

// The clerk typed the consent, and in the debit panel the kind, IBAN and BIC, went Up to the
// exhibitor code and passed it with Enter: the code loaded the stored exhibitor's consent and
// debit data over what he typed (the screen emptied them), and N without an account was stored.
// A code passed unchanged changes nothing typed; another exhibitor's code typed loads his.
TEST_F(EntryScreenTest, TheExhibitorPanelKeepsWhatWasTypedWhenTheCodeIsPassedUnchanged) {
    add(kInzArea, {{"INZCD", "   12"}, {"NAAM", "Smit, A."}, {"INCMACHT", "N"}});
    add(kInzArea, {{"INZCD", "   13"}, {"NAAM", "Bos, B."}, {"AVG_TT", "J"}, {"INCMACHT", "N"}});
    const std::string none = "N|" + std::string(22, ' ') + "|" + std::string(11, ' ');
    const std::string typedDebit = "E|NL91ABNA0417164300    |ABNANL2A   ";
    const struct {
        const char* name;
        bool debit;
        std::vector<std::string> typed;  // after the code, up to the follow-up questions
        int ups;                         // from there back to the code
        const char* codeAgain;           // typed over the code, or nullptr: passed with Enter
        std::string stored12, stored13;  // AVG_TT|INCMACHT|BGNR|BIC
    } cases[] = {  // one after another: what a case stored stands in the next
        {"consent, code passed", false, {"J"}, 2, nullptr, "J|" + none, "J|" + none},
        {"consent, another code", false, {"N"}, 2, "13", "J|" + none, "J|" + none},
        {"debit, code passed", true, {"J", "E", "", "NL91ABNA0417164300", "ABNANL2A"}, 6, nullptr, "J|" + typedDebit,
         "J|" + none},
        {"debit, another code", true, {"N", "E", "", "NL91ABNA0417164300", "ABNANL2A"}, 6, "13", "J|" + typedDebit,
         "J|" + none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app().show.mm_IncassoInvullenBijInschrijven = c.debit ? "J" : "N";
        enter("12");
        for (const std::string& t : c.typed) enter(t);
        for (int i = 0; i < c.ups; ++i) one().keys({Key::Up});
        if (c.codeAgain) enter(c.codeAgain);
        else one().keys({Key::Enter});
        one().keys({Key::PgDn, 'J', Key::Esc});  // "Is dit de juiste inzender", out of the entry screen
        TTba(app());
        EXPECT_EQ(con().pendingKeys(), 0u);
        std::map<std::string, std::string> stored;
        for (const std::string& r : rows(kInzArea, {"INZCD", "AVG_TT", "INCMACHT", "BGNR", "BIC"}))
            stored[r.substr(0, 5)] = r.substr(6);
        EXPECT_EQ(stored["   12"], c.stored12);
        EXPECT_EQ(stored["   13"], c.stored13);
    }
}

// The exhibitor's code, typed and left with PgDn, brings his consent and debit data onto the
// panel: when the clerk confirms, the panel shows what the exhibitor's record then holds.
TEST_F(EntryScreenTest, TheExhibitorPanelShowsAtItsQuestionWhatIsStored) {
    app().show.mm_IncassoInvullenBijInschrijven = "J";
    add(kInzArea, {{"INZCD", "   13"}, {"NAAM", "Bos, B."}, {"AVG_TT", "J"}, {"INCMACHT", "E"}, {"INCDATUM", "20260101"},
                   {"MANDAAT", "13-20260101"}, {"BGNR", "NL91ABNA0417164300"}, {"BIC", "ABNANL2A"}});
    con().type("13");
    one().keys({Key::PgDn, 'J', Key::Esc});  // "Is dit de juiste inzender", out of the entry screen
    TTba(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    const std::string asked = testsupport::firstScreenWith(con().shown(), "Is dit de juiste inzender?");
    ASSERT_FALSE(asked.empty());
    const auto shown = [&asked](const std::string& label, std::size_t width) {
        std::istringstream rows(asked);
        for (std::string row; std::getline(rows, row);) {
            const std::size_t at = row.find(label);
            if (at == std::string::npos) continue;
            std::string value = row.substr(row.find(':', at) + 1, width);
            value.erase(0, value.find_first_not_of(' '));
            return value.erase(value.find_last_not_of(' ') + 1);
        }
        return std::string("(no " + label + ")");
    };
    EXPECT_EQ(shown("Toestemming AVG", 2) + "|" + shown("Incasso (N)ee", 2) + "|" + shown("Datum incassomachtiging", 9) +
                  "|" + shown("IBAN nummer", 33) + "|" + shown("BIC", 13),
              "J|E|01-01-26|NL91 ABNA 0417 1643 00|ABNANL2A")
        << asked;
    std::string stored;
    for (const std::string& r : rows(kInzArea, {"INZCD", "AVG_TT", "INCMACHT", "INCDATUM", "BGNR", "BIC"}))
        if (r.starts_with("   13|")) stored = r.substr(6);
    EXPECT_EQ(stored, "J|E|20260101|NL91ABNA0417164300    |ABNANL2A   ");
}

// A breed that needs a variety keeps the cursor in the empty variety; the price of an animal
// not for sale is passed by.
TEST_F(EntryScreenTest, BreedThatNeedsAVarietyKeepsTheCursorThere) {
    chooseExhibitor("1");
    startRow();
    enter("13");
    enter("");
    one().keys({Key::Enter});            // "Bij dit ras moet verplicht een variëteit worden ingevuld"
    enter("5");
    enter("12");
    enter("5");
    enter("NL-1");
    enter("N");
    one().keys({'J', Key::Esc});
    TTba(app());
    EXPECT_TRUE(con().showed("Bij dit ras moet verplicht een vari"));
    EXPECT_EQ(rows(kCatArea, {"RASCD", "SUBRASCD", "KOOP"}), std::vector<std::string>{"03  13|03 5|N"});
    EXPECT_EQ(con().pendingKeys(), 0u);
}

// A stored account that its check refuses is not confirmed, whatever key ended the panel:
// PgDn stops in the IBAN, and only the account typed there is stored.
TEST_F(EntryScreenTest, DebitPanelChecksTheStoredAccountBeforeItIsConfirmed) {
    app().show.mm_IncassoInvullenBijInschrijven = "J";
    add(kInzArea, {{"INZCD", "    3"}, {"NAAM", "Smit, A."}, {"INCMACHT", "E"}, {"BGNR", "NL91ABNA0417164399"}});
    one().type("3");
    one().keys({Key::PgDn, Key::Enter});  // the account's fault told
    one().type("NL91ABNA0417164300");
    one().keys({Key::PgDn, 'J', Key::Esc});
    TTba(app());
    EXPECT_EQ(rows(kInzArea, {"INZCD", "INCMACHT", "BGNR"}).back(), "    3|E|NL91ABNA0417164300    ");
    EXPECT_EQ(con().pendingKeys(), 0u);
}

// A cage number in use is refused before the question; another one is taken.
TEST_F(EntryScreenTest, CageNumberInUseIsRefused) {
    add(kCatArea, {{"INZCD", "    2"}, {"KOOI", "  123A"}});
    chooseExhibitor("1");
    one().keys({Key::AltO});
    enter("123");
    enter("A");
    one().keys({Key::Enter});            // "Kooinummer al in gebruik!": the window again
    one().type("124");
    one().keys({Key::PgDn, 'J', Key::Enter, Key::Esc});
    TTba(app());
    EXPECT_TRUE(con().showed("Kooinummer al in gebruik!"));
    EXPECT_TRUE(con().showed("Kooi: 124A"));
    EXPECT_EQ(con().pendingKeys(), 0u);
}

// The cage window asks the cage order or nothing: with the entries opened without it, a
// number typed is refused as not checked, never taken as free.
TEST_F(EntryScreenTest, ACageNumberThatCannotBeCheckedIsRefusedInTheWindow) {
    add(kCatArea, {{"INZCD", "    2"}, {"KOOI", "  123A"}});
    ASSERT_TRUE(setShowOrders(app(), kCatArea, {kCatByExhibitor, kCatByBreed, kCatByJudge}).ok());
    EntryScreen screen(app(), EntryMode::invoeren, false);
    screen.row = goodRow();
    one().keys({Key::Enter});  // the refusal
    EXPECT_FALSE(screen.cageNumberFree("  123A"));
    EXPECT_TRUE(con().showed("nagegaan of kooinummer 123A"));
    EXPECT_EQ(con().pendingKeys(), 0u);
}

// Typed letters open the pick list of the animal group's breeds, on the first name that begins
// with them; Enter puts that breed's number in the field.
TEST_F(EntryScreenTest, PickListShowsTheAnimalGroupsBreedsByName) {
    chooseExhibitor("1");
    startRow();
    enter("BARN");
    one().keys({Key::Enter});  // Barnevelder, where the list opened
    enter("");
    enter("12");
    enter("5");
    enter("NL-2");
    enter("N");
    one().keys({'J', Key::Esc});
    TTba(app());
    EXPECT_TRUE(con().showed("Barbu d'Anvers"));
    EXPECT_FALSE(con().showed("Vlaamse Reus"));
    EXPECT_EQ(rows(kCatArea, {"RASCD"}), std::vector<std::string>{"03  12"});
}

// A refusal at the save reads the row again from the field it names: what is typed next goes
// there (a price typed after "Svp de verkoopprijs nog invullen!" once became the show group).
TEST_F(EntryScreenTest, RefusalAtTheSaveReadsOnFromTheFieldItNames) {
    const struct {
        const char* name;
        const char* breed;  // letters: the pick list and the search window left with Esc
        const char* price;
        const char* message;
        std::vector<std::string> then;  // typed from the field named to the end of the row
    } cases[] = {
        {"no price", "12", "", "Svp de verkoopprijs nog invullen!", {"25"}},
        {"price too high", "12", "9500", "De verkoopprijs mag maximaal", {"25"}},
        {"breed left as letters", "ZZ", "25", "Ras onbekend", {"12", "", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SetUp();
        chooseExhibitor("1");
        startRow();
        enter(c.breed);
        if (IsAlpha(c.breed[0])) one().keys({Key::Esc, Key::Esc});
        for (const char* typed : {"", "12", "5", "NL-1", "J", c.price}) enter(typed);
        one().keys({Key::Enter});  // the refusal
        for (const std::string& t : c.then) enter(t);
        one().keys({'J', Key::Esc});
        TTba(app());
        EXPECT_TRUE(con().showed(c.message)) << c.name;
        EXPECT_EQ(rows(kCatArea, {"SUBSHOWCD", "RASCD", "PRYS"}), std::vector<std::string>{"10|03  12|  25.00"}) << c.name;
        EXPECT_EQ(con().pendingKeys(), 0u) << c.name;
    }
}

// A code refused names itself and its table; while the table is empty, the field and its
// pick list say so and where codes are added.
TEST_F(EntryScreenTest, RefusedCodesNameTheirTableAndEmptyTablesSaySo) {
    const struct {
        const char* name;
        bool noShowGroups;
        std::vector<int> keys;  // after the exhibitor panel
        const char* shown;
    } cases[] = {
        {"unknown show group", false, {'7', '7', Key::Enter}, "Showgroep 77 staat niet in de tabel Showgroepen."},
        {"unknown breed", false, {'1', '0', Key::Enter, '3', Key::Enter, '9', '9', Key::Enter},
         "Ras 99 van diergroep 03 staat niet in de tabel Rassen."},
        {"unknown class", false, {'1', '0', Key::Enter, '3', Key::Enter, '1', '2', Key::Enter, Key::Enter, '1', '2', Key::Enter, '9', Key::Enter},
         "Klasse 9 van diergroep 03 staat niet in de tabel Klassen."},
        {"no show groups", true, {'1', '0', Key::Enter, Key::Enter}, "De tabel Showgroepen is nog leeg."},
        {"no show groups, F4", true, {Key::F4}, "De tabel Showgroepen is leeg. Codes voegt u toe bij Rassen, kleuren,"},
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.noShowGroups) {
            WorkArea& groups = app().db.area(kSubshowArea);
            for (std::uint32_t r = 1; r <= groups.lastRec(); ++r)
                ASSERT_TRUE(groups.goTo(r).ok() && groups.lockRecord(r).ok() && groups.deleteRecord().ok() && groups.unlock().ok());
        }
        chooseExhibitor("1");
        for (int k : c.keys) one().keys({k});
        EXPECT_THROW(TTba(app()), ScriptExhausted) << c.name;
        EXPECT_TRUE(con().showed(c.shown)) << c.name << "\n" << con().shown().back();
        EXPECT_TRUE(entries().empty()) << c.name;
    }
}

// Regression: a price corrected through Alt+C still showed as it was in the rows saved above
// the entry row.
TEST_F(EntryScreenTest, PriceCorrectedThroughAltCShowsAtOnce) {
    chooseExhibitor("1");
    typeRow("12", "12", "NL-1", "J", "15");
    one().keys({'J', Key::AltC, Key::Enter});  // saved; the list of the exhibitor's entries; the first
    for (int k = 0; k < 8; ++k) one().keys({Key::Enter});  // from the show group to the price
    enter("28");
    one().keys({'J', Key::Esc});  // "Zijn de gewijzigde gegevens juist"; the list left
    EXPECT_THROW(TTba(app()), ScriptExhausted);  // the entry screen again
    EXPECT_EQ(rows(kCatArea, {"PRYS"}), std::vector<std::string>{"  28.00"});
    EXPECT_TRUE(testsupport::matchesPicture(con().snapshot(), "show/entries/pictures/corrected_price"));
}

// A breed left as letters (the pick list abandoned) is refused when the row is saved.
TEST_F(EntryScreenTest, CodeTypedAsLettersIsRefusedAtSave) {
    chooseExhibitor("1");
    startRow();
    enter("ZZ");
    one().keys({Key::Esc, Key::Esc});  // the list, then the search window
    enter("");
    enter("12");
    enter("5");
    enter("NL-2");
    enter("N");
    one().keys({Key::Enter});  // "Ras onbekend"
    one().keys({Key::Esc});
    TTba(app());
    EXPECT_TRUE(con().showed("Ras onbekend"));
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(field(kInzArea, 1, "AANTAL"), "    ");
}

TEST_F(EntryScreenTest, CouplingNeedsTwoEntriesOfTheExhibitor) {
    chooseExhibitor("1");
    one().keys({Key::AltV, Key::Enter, Key::Esc});
    TTba(app());
    EXPECT_TRUE(con().showed("U moet minimaal 2 dieren invoeren!"));
}

// Three animals coupled while the third is entered; then, changing the first, the second is
// removed from the coupling. The sale records follow each save.
TEST_F(EntryScreenTest, CouplingOfThreeMadeAndChanged) {
    chooseExhibitor("1");
    typeRow("12", "12", "A");
    one().keys({'J'});
    typeRow("12", "14", "B");
    one().keys({'J'});
    typeRowUpToClass("12", "12");
    one().keys({Key::AltV});
    one().keys({Key::Enter, 'J', 'N'});  // A, couple it, not done yet
    one().keys({Key::Enter, 'J'});       // B, couple it
    one().keys({'J'});                   // "Zijn deze gegevens juist"
    enter("30");                         // the price
    enter("C");                          // the mark, read again
    enter("J");
    enter("30.00");
    one().keys({'J', Key::Esc});
    TTba(app());
    const std::string a = std::string("!!!") + '"', b = "!!!#", c = "!!!$";
    EXPECT_EQ(rows(kCatArea, {"NUMMER", "KOOP", "PRYS", "SAMEN"}),
              (std::vector<std::string>{a + "|J|  30.00|" + c, b + "|J|  30.00|" + c, c + "|J|  30.00|" + c}));
    EXPECT_EQ(rows(kVrkArea, {"SAMEN", "SAMEN1", "SAMEN2", "SAMEN3"}), std::vector<std::string>{c + "|" + c + "|" + a + "|" + b});

    // Changing A: B (the first member that may be chosen) is removed with DEL.
    WorkArea& cat = app().db.area(kCatArea);
    ASSERT_TRUE(cat.setOrder(kCatByExhibitor).ok() && cat.goTo(1).ok());
    one().keys({Key::AltV, Key::Del, 'J', 'J'});
    one().keys({Key::Enter});             // "Eerst bij het bewaren ..."
    one().keys({Key::PgDn, 'J'});
    TTbaEdit(app(), EntryMode::wijzigen);
    EXPECT_EQ(rows(kCatArea, {"NUMMER", "KOOP", "PRYS", "SAMEN"}),
              (std::vector<std::string>{a + "|J|  30.00|" + c, b + "|N|   0.00|    ", c + "|J|  30.00|" + c}));
    EXPECT_EQ(rows(kVrkArea, {"SAMEN", "SAMEN1", "SAMEN2", "SAMEN3"}), std::vector<std::string>{c + "|" + a + "|    |" + c});
}

}  // namespace
}  // namespace zandor::showtest
