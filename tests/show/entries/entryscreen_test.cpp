// The entry screen driven by keys: the exhibitor panel, a row typed and saved, the checks on
// screen, the key actions of the row.
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/zandor/app/users.hpp"
#include "show/entries/entryinput.hpp"
#include "show/tables/showtables.hpp"
#include "support/screen_picture.hpp"
#include "entry_fixture.hpp"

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

// The whole screen with a row typed up to its class: the row beside its pane of names.
TEST_F(EntryScreenTest, HalfTypedRowShowsItsPane) {
    chooseExhibitor("1");
    typeRowUpToClass("12", "12");
    try {
        TTba(app());
        ADD_FAILURE() << "the screen ended";
    } catch (const ScriptExhausted&) {
    }
    EXPECT_TRUE(testsupport::matchesPicture(con().screen(), "show/entries/pictures/half_typed_row"));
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
    ASSERT_TRUE(cat.setOrder(1).ok() && cat.goTo(1).ok());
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
