// The exhibitor form through the scripted console: entering, the code check, the warnings,
// the bank window and two workstations saving the same exhibitor.
#include "members_fixture.hpp"

#include <functional>

#include "members/screens.hpp"
#include "support/blindtyping.hpp"
#include "platform/zandor/app/stamps.hpp"
#include "support/otherprocess.hpp"
#include "support/recording_console.hpp"
#include "support/screen_picture.hpp"

namespace zandor::memberstest {
namespace {

class ExhibitorFormTest : public MembersTest {
protected:
    // Leaves the inputs with PgDn and answers the save question with Ja.
    void saveWithPgDn(std::initializer_list<int> warnings = {}) {
        one().keys({Key::PgDn});
        one().keys(warnings);
        one().type("J");
    }
};

TEST_F(ExhibitorFormTest, NewExhibitorIsSavedWithCodeWarningsBreederNumberAndDebitData) {
    BasicWorkstation<testsupport::RecordingConsole> w(folder);  // keeps the screens for the picture
    w.openTables();
    w.exhibitor("4", "Bestaand, B.");
    w.keys({Key::Enter});            // the proposed code 5
    w.enter("Jansen J");             // no comma: a warning at the save
    w.enter("Dorpsstraat 1");
    w.enter("1234AB");
    w.enter("Ede");
    w.keys({Key::Enter});            // country
    w.enter("A12-1234");
    w.keys({Key::AltC});             // the bank window
    w.type("D");
    w.keys({Key::Enter, Key::Enter});  // kind, date
    w.enter("NL91ABNA0417164300");
    w.keys({Key::PgDn});
    w.keys({Key::Enter});            // nothing stored yet: new identifier needed
    w.type("J");                     // Zijn deze gegevens juist
    w.keys({Key::Enter});            // stored only with the exhibitor
    w.keys({Key::PgDn, Key::Enter});     // the comma warning
    w.type("J");
    w.keys({Key::Esc});              // the emptied form for the next one
    VPa(w.app);

    WorkArea& inz = w.find("5");
    EXPECT_EQ(AllTrim(inz.text("NAAM")), "Jansen J");
    EXPECT_EQ(AllTrim(inz.text("BONDSNR1")), "A12-1234");
    EXPECT_EQ(inz.text("INCMACHT"), "D");
    EXPECT_EQ(AllTrim(inz.text("BGNR")), "NL91ABNA0417164300");
    EXPECT_EQ(AllTrim(inz.text("MANDAAT")), "5-20261216");
    EXPECT_EQ(inz.number("INCAANTAL"), 0);
    EXPECT_EQ(inz.text("CHECK"), STAMP(w.app));
    EXPECT_EQ(w.con.pendingKeys(), 0u);
    EXPECT_TRUE(testsupport::matchesPicture(testsupport::firstScreenWith(w.con.shown(), "Naam juist (komma ontbreekt)", 1),
                                            "members/pictures/exhibitor_form"));
}

// "\u00c7elik, \u00d6mer" was stored as "elik, \u00d6mer" without a word, and the form took the
// mandate identifier "A&B//1/<x>", which a bank refuses. The capital C with cedilla is kept (byte
// 128 of the data); the identifier is refused saying what is allowed.
TEST_F(ExhibitorFormTest, ACapitalCedillaIsKeptAndAMandateABankRefusesIsNot) {
    BasicWorkstation<testsupport::RecordingConsole> w(folder);
    w.openTables();
    w.exhibitor("4", "Bestaand, B.");
    w.keys({Key::Enter});            // the proposed code 5
    w.enter("\u00c7elik, \u00d6mer");
    w.enter("Dorpsstraat 1");
    w.enter("1234AB");
    w.enter("Ede");
    w.keys({Key::Enter});            // country
    w.enter("A12-1234");
    w.keys({Key::AltC});             // the bank window
    w.type("D");
    w.keys({Key::Enter, Key::Enter});  // kind, date
    w.enter("NL91ABNA0417164300");
    w.keys({Key::Enter});            // the proposed BIC
    w.enter("A&B//1/<x>");          // refused
    w.enter("AB/1");                // the first key typed replaces it
    w.keys({Key::PgDn});
    w.keys({Key::Enter});            // nothing stored yet: new identifier needed
    w.type("J");                     // Zijn deze gegevens juist
    w.keys({Key::Enter});            // stored only with the exhibitor
    w.keys({Key::PgDn, Key::Enter});  // the warning of a name that does not begin with A to Z
    w.type("J");
    w.keys({Key::Esc});              // the emptied form for the next one
    VPa(w.app);

    WorkArea& inz = w.find("5");
    EXPECT_EQ(AllTrim(inz.text("NAAM")), "\x80" "elik, \x99mer");
    EXPECT_EQ(AllTrim(inz.text("MANDAAT")), "AB/1");
    EXPECT_TRUE(w.con.showed("Het teken & mag niet in een mandaat. Wel: a-z A-Z 0-9 / - ? : ( ) . , ' + spatie"));
    EXPECT_EQ(w.con.pendingKeys(), 0u);
}

TEST_F(ExhibitorFormTest, Code99999IsRefusedAndAnExistingCodeLoadsTheExhibitor) {
    one().exhibitor("12", "Pietersen, P.");
    one().enter("99999");
    one().keys({Key::Enter});            // "Nummer 99999 mag niet worden gebruikt!"
    one().keys({Key::Esc});
    VPa(app());
    EXPECT_EQ(liveCodes(), std::vector<std::string>{"12"});

    one().enter("00012");                // loads Pietersen
    one().keys({Key::Esc});
    VPa(app());
    EXPECT_NE(one().row(5).find("Pietersen, P."), std::string::npos);
}

// Code 00000 was refused without a word of what the code may be; the refusal says it.
TEST_F(ExhibitorFormTest, ARefusedCodeSaysWhatTheCodeMayBe) {
    BasicWorkstation<testsupport::RecordingConsole> w(folder);
    w.openTables();
    w.enter("00000");
    w.keys({Key::Esc});
    VPa(w.app);
    bool told = false;
    for (const std::string& shot : w.con.shown())
        told = told || shot.substr(shot.rfind('\n') + 1).find("Toegestaan: een code van 1 tot en met 99998") == 0;
    EXPECT_TRUE(told) << w.con.shown().back();
    EXPECT_EQ(w.con.pendingKeys(), 0u);
}

// A new exhibitor without a name, address or town is not saved: the form says which input is
// required and reads that input again.
TEST_F(ExhibitorFormTest, MissingNameAddressOrTownIsToldAndReadAgain) {
    struct Case {
        int missing;  // of the typed inputs below
        const char* told;
        const char* field;
    };
    const Case cases[] = {{0, "Svp de naam invullen!", "NAAM"},
                          {1, "Svp het adres invullen!", "ADRES"},
                          {3, "Svp de plaats invullen!", "PLAATS"}};
    const std::string typed[] = {"Jansen, J.", "Dorpsstraat 1", "1234AB", "Ede"};
    BasicWorkstation<testsupport::RecordingConsole> w(folder);
    w.openTables();
    int code = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        w.enter(std::to_string(++code));
        for (int k = 0; k < 4; ++k) {
            if (k == c.missing) w.keys({Key::Enter});
            else w.enter(typed[k]);
        }
        w.keys({Key::PgDn, Key::Enter});     // the message
        w.type(typed[c.missing]);            // where the cursor stands
        w.keys({Key::PgDn});
        w.type("J");
        w.keys({Key::Esc});                  // the emptied form for the next one
        VPa(w.app);
        EXPECT_TRUE(w.con.showed(c.told));
        EXPECT_EQ(AllTrim(w.find(std::to_string(code)).text(c.field)), typed[c.missing]);
        EXPECT_EQ(w.con.pendingKeys(), 0u);
    }
}

// PgDn in an input leaves it unchecked; the form checks every input before it saves.
TEST_F(ExhibitorFormTest, ValueLeftWithPgDnIsCheckedBeforeTheSave) {
    one().exhibitor("12", "Pietersen, P.");
    (void)one().find("12");
    for (int k = 0; k < 10; ++k) one().keys({Key::Down});  // from the name to "Jeugdlid (j/n)"
    one().type("X");
    one().keys({Key::PgDn});             // refused: the form reads the input again
    one().type("J");
    saveWithPgDn();
    EXPECT_TRUE(VPaEdit(app(), ExhibitorFormMode::wijzigen));
    EXPECT_EQ(one().find("12").text("JEUGD"), "J");
}

// Regression: an exhibitor typed at normal speed right after a save was stored shifted by
// fields, and one typed at once after Insert in the browse was thrown away. Keys typed ahead
// reach, in order, what they reach typed one at a time.
TEST_F(ExhibitorFormTest, KeysTypedAheadReachWhatTheyReachTypedOneAtATime) {
    const auto record = [this](bool ahead) {
        const auto typed = [this, ahead](const std::string& text) {
            if (ahead) one().con.typeAhead(text + "\r");
            else one().enter(text);
        };
        typed("");  // the proposed code
        for (const char* value : {"Visser, V.", "Rapenburg 8", "2311 EV", "Leiden"}) typed(value);
        // The question after PgDn takes no key typed before it appeared: "J" is typed while it
        // stands.
        if (ahead) one().con.typeAhead({Key::PgDn});
        else one().keys({Key::PgDn});
        one().keys({'J'});
    };
    const struct {
        const char* name;
        std::function<void(bool ahead)> run;
    } cases[] = {
        {"after a save", [&](bool ahead) {
             one().keys({Key::Enter});
             for (const char* value : {"Jansen, J.", "Dorpsstraat 1", "1234 AB", "Ede"}) one().enter(value);
             one().keys({Key::PgDn, 'J'});
             record(ahead);
             one().keys({Key::Esc});
             VPa(app());
         }},
        {"after Insert in the browse", [&](bool ahead) {
             one().keys({'1'});
             one().type("N");
             one().keys({Key::Enter, Key::Ins});
             record(ahead);
             one().keys({Key::Esc, Key::Esc, Key::Esc});  // the browse, the search, the orders
             VPb(app());
         }},
    };
    for (const auto& c : cases) {
        std::vector<std::string> stored;
        for (bool ahead : {false, true}) {
            SetUp();
            c.run(ahead);
            EXPECT_EQ(one().con.pendingKeys(), 0u) << c.name << (ahead ? ", typed ahead" : "");
            const std::vector<std::string> codes = liveCodes();
            ASSERT_FALSE(codes.empty()) << c.name << (ahead ? ", typed ahead" : "");
            WorkArea& inz = one().find(codes.back());
            stored.push_back(codes.back() + "|" + inz.text("NAAM") + "|" + inz.text("ADRES") + "|" + inz.text("POSTCD") + "|" +
                             inz.text("PLAATS"));
        }
        EXPECT_EQ(stored[1], stored[0]) << c.name;
        EXPECT_NE(stored[0].find("Visser, V."), std::string::npos) << c.name << ": " << stored[0];
    }
}

TEST_F(ExhibitorFormTest, ChangeModeKeepsWhatWasTypedWhenTheCodeIsLeftAgain) {
    one().exhibitor("12", "Pietersen, P.");
    (void)one().find("12");
    one().enter("Peters, P.");           // change mode starts at the name
    one().keys({Key::Up, Key::Enter});   // back to the code and on again: no reload
    saveWithPgDn();
    EXPECT_TRUE(VPaEdit(app(), ExhibitorFormMode::wijzigen));
    EXPECT_EQ(AllTrim(one().find("12").text("NAAM")), "Peters, P.");
}

// Alt+V in a club input adds a club in the record edit window; the form reads the input
// again, and the new club's code is accepted there.
// Regression: a new exhibitor with the club of the one saved before showed no club name, a
// long club name ran past the row's end into the next label ("     iging 2"), and the header
// bar left the end of the subtitle beside it ("...lidinfozenders").
TEST_F(ExhibitorFormTest, TheClubsNameStandsBesideItsCodeForEveryNewExhibitor) {
    one().append(kSpcArea, {{"SPECCD", "   5"}, {"NAAM", "Vogelvrienden van de Zuidelijke Provincies te Ede"}});
    for (const char* name : {"Jansen, J.", "Visser, V."}) {
        one().keys({Key::Enter});  // the proposed code
        for (const char* value : {name, "Dorpsstraat 1", "1234 AB", "Ede"}) one().enter(value);
        for (int k = 0; k < 15; ++k) one().keys({Key::Down});  // from the country to "Vereniging 1"
        one().enter("5");
        if (std::string(name) == "Jansen, J.") saveWithPgDn();
    }
    EXPECT_THROW(VPa(app()), ScriptExhausted);  // at "Vereniging 2" of the second
    EXPECT_TRUE(testsupport::matchesPicture(one().con.snapshot(), "members/pictures/second_exhibitor_with_a_club"));
}

TEST_F(ExhibitorFormTest, AltVAddsAClubThatTheClubInputThenAccepts) {
    one().exhibitor("12", "Pietersen, P.");
    (void)one().find("12");
    for (int k = 0; k < 19; ++k) one().keys({Key::Down});  // from the name to "Vereniging 1"
    one().keys({Key::AltV});
    one().enter("5");
    one().enter("Vogelvrienden");
    one().enter("Dorpsstraat 2");
    one().keys({Key::Enter});            // postcode
    one().enter("Ede");
    one().keys({Key::PgDn});
    one().type("J");                     // the window's question
    one().type("5");                     // Vereniging 1 again
    saveWithPgDn();
    EXPECT_TRUE(VPaEdit(app(), ExhibitorFormMode::wijzigen));
    EXPECT_EQ(one().find("12").text("SPC1"), "   5");
    WorkArea& spc = app().db.area(kSpcArea);
    ASSERT_TRUE(spc.seek("   5"));
    EXPECT_EQ(AllTrim(spc.text("NAAM")), "Vogelvrienden");
    EXPECT_EQ(one().con.pendingKeys(), 0u);
}

TEST_F(ExhibitorFormTest, SecondWorkstationSavingTheSameExhibitorIsToldAndSeesTheFirstChange) {
    one().exhibitor("12", "Pietersen, P.");
    auto two = another();
    (void)two->find("12");
    (void)one().find("12");
    one().enter("Eerste, E.");
    saveWithPgDn();
    ASSERT_TRUE(VPaEdit(app(), ExhibitorFormMode::wijzigen));

    two->enter("Tweede, T.");
    two->keys({Key::PgDn});
    two->type("J");
    two->keys({Key::Enter});             // changed by another: not stored, reloaded
    two->keys({Key::Esc});
    EXPECT_FALSE(VPaEdit(two->app, ExhibitorFormMode::wijzigen));
    EXPECT_EQ(AllTrim(one().find("12").text("NAAM")), "Eerste, E.");
}

// Another workstation, a program of its own on the folder, enters "Tweede, B." under `code`,
// typed as a clerk types the code on the exhibitor's paper; "" takes the code its form proposes.
bool anotherEnters(const std::string& folder, const std::string& code) {
    Workstation other(folder);
    if (!VPOpenDbf(other.app)) return false;
    if (code.empty()) other.keys({Key::Enter});  // the proposed code
    else other.enter(code);
    other.enter("Tweede, B.");
    other.enter("Kerkstraat 2");
    other.keys({Key::Enter});
    other.enter("Ede");
    other.keys({Key::PgDn});
    other.type("J");
    other.keys({Key::Esc});
    VPa(other.app);
    return other.con.pendingKeys() == 0;
}

// Show T of `base`'s folder with its tables and exhibitor 3000.
void showWithExhibitor3000(Workstation& base) {
    ASSERT_TRUE(SHOWCREATEDBF(base.app, kAllShowTables, true, base.app.folders.showFolder('T')).ok());
    base.openTables();
    base.exhibitor("3000", "Bestaand, B.");
}

// F11 at `app`: the other workstation enters "Tweede, B." meanwhile (anotherEnters).
void anotherEntersAtF11(App& app, const std::string& folder, const std::string& code) {
    app.con.keyboard().setKey(Key::F11, [folder, code] {
        EXPECT_TRUE(testsupport::inAnotherProcess([&] { return anotherEnters(folder, code); }));
    });
}

// Regression: a code proposed as free that another workstation took meanwhile (typed there by
// hand) opened that workstation's new exhibitor for a change, and the typed values replaced his.
TEST_F(ExhibitorFormTest, AProposedCodeTakenMeanwhileMakesWayForTheNextFreeOne) {
    struct Case {
        const char* name;
        bool beforeTheCodeIsLeft;  // else before the save
    };
    for (const Case& c : {Case{"the code not yet left", true}, Case{"the code left, the save to come", false}}) {
        SCOPED_TRACE(c.name);
        const std::string shared = testsupport::uniqueFolder("members");
        Workstation base(shared);
        ASSERT_NO_FATAL_FAILURE(showWithExhibitor3000(base));
        BasicWorkstation<testsupport::RecordingConsole> w(shared);
        w.openTables();
        anotherEntersAtF11(w.app, shared, "3001");
        if (c.beforeTheCodeIsLeft) w.keys({Key::F11});
        w.keys({Key::Enter});  // the proposed code
        if (c.beforeTheCodeIsLeft) w.keys({Key::Enter});  // told: the code was just taken
        w.enter("Eerste, A.");
        if (!c.beforeTheCodeIsLeft) w.keys({Key::F11});
        w.enter("Dorpsstraat 1");
        w.keys({Key::Enter});
        w.enter("Ede");
        w.keys({Key::PgDn});
        w.type("J");
        if (!c.beforeTheCodeIsLeft) {
            w.keys({Key::Enter});  // told: the code was just taken
            w.keys({Key::PgDn});   // the next free code stands in the form
            w.type("J");
        }
        w.keys({Key::Esc});
        VPa(w.app);
        w.app.con.keyboard().setKey(Key::F11, {});
        // Told which code went and which one the form filled in, not to try another itself.
        EXPECT_TRUE(w.con.showedTogether("Code 3001 is zojuist door een ander gebruikt.",
                                         "De volgende vrije code, 3002, is ingevuld."));
        EXPECT_EQ(w.con.showed("Druk opnieuw op PgDn om deze inzender te bewaren."), !c.beforeTheCodeIsLeft);
        EXPECT_FALSE(w.con.showed("Probeer een ander (hoger) nummer"));
        EXPECT_FALSE(w.con.showed("Zijn de gewijzigde gegevens juist")) << "another's exhibitor opened for a change";
        EXPECT_EQ(w.con.pendingKeys(), 0u);
        EXPECT_EQ(AllTrim(base.find("3001").text("NAAM")), "Tweede, B.");
        EXPECT_EQ(AllTrim(base.find("3001").text("ADRES")), "Kerkstraat 2");
        EXPECT_EQ(AllTrim(base.find("3002").text("NAAM")), "Eerste, A.");
        EXPECT_EQ(base.app.db.area(kInzArea).lastRec(), 3u) << "an exhibitor too many or too few";
    }
}

// Two clerks entering new exhibitors at once were both proposed the same code, and the one who
// saved second was refused ("Code 3001 is zojuist door een ander gebruikt."). The code a form
// proposes is held for it: the other form proposes the next one, and both are stored as shown.
TEST_F(ExhibitorFormTest, TwoFormsOpenAtOnceProposeTwoCodesAndBothAreStoredUnderThem) {
    const std::string shared = testsupport::uniqueFolder("members");
    Workstation base(shared);
    ASSERT_NO_FATAL_FAILURE(showWithExhibitor3000(base));
    BasicWorkstation<testsupport::RecordingConsole> w(shared);
    w.openTables();
    anotherEntersAtF11(w.app, shared, "");  // under the code his form proposes
    w.keys({Key::Enter});  // the proposed code
    w.enter("Eerste, A.");
    w.keys({Key::F11});
    w.enter("Dorpsstraat 1");
    w.keys({Key::Enter});
    w.enter("Ede");
    w.keys({Key::PgDn});
    w.type("J");
    w.keys({Key::Esc});
    VPa(w.app);
    w.app.con.keyboard().setKey(Key::F11, {});
    EXPECT_FALSE(w.con.showed("zojuist door een ander gebruikt"));
    EXPECT_EQ(w.con.pendingKeys(), 0u);
    EXPECT_EQ(AllTrim(base.find("3001").text("NAAM")), "Eerste, A.");
    EXPECT_EQ(AllTrim(base.find("3002").text("NAAM")), "Tweede, B.");
    EXPECT_EQ(base.app.db.area(kInzArea).lastRec(), 3u) << "an exhibitor too many or too few";
}

// A clerk types a new exhibitor from a form without looking at the screen, at any pace, while
// another workstation takes the code the form proposed (typed by hand): the message that the code was taken
// takes none of the keys typed while it stands (the first letter of the name answered it, and
// "Erste, A." was stored), nor does any of them land in a field; he looks up at the beeps, goes
// on past the message and types the exhibitor under the next free code.
TEST_F(ExhibitorFormTest, KeysTypedBlindAtAnyPaceAnswerNotTheCodeTakenMessage) {
    for (int pace : testsupport::kBlindPaces) {
        SCOPED_TRACE("a key every " + std::to_string(pace) + " ms");
        const std::string shared = testsupport::uniqueFolder("members");
        Workstation base(shared);
        ASSERT_TRUE(SHOWCREATEDBF(base.app, kAllShowTables, true, base.app.folders.showFolder('T')).ok());
        base.openTables();
        base.exhibitor("3000", "Bestaand, B.");

        Workstation w(shared);
        w.openTables();
        // F11: the other workstation saves meanwhile.
        w.app.con.keyboard().setKey(Key::F11, [&] {
            EXPECT_TRUE(testsupport::inAnotherProcess([&] { return anotherEnters(shared, "3001"); }));
        });
        w.keys({Key::F11});
        w.con.typeBlind(pace, {"\rEerste, A.\rDorpsstraat 1\r\rEde\r", "\x1b[6~", "J"});
        w.keys({Key::Enter});  // the message, seen
        w.enter("Eerste, A.");
        w.enter("Dorpsstraat 1");
        w.keys({Key::Enter});
        w.enter("Ede");
        w.keys({Key::PgDn});
        w.type("J");
        w.keys({Key::Esc});
        VPa(w.app);
        w.app.con.keyboard().setKey(Key::F11, {});
        EXPECT_EQ(w.con.pendingKeys(), 0u);
        EXPECT_EQ(AllTrim(base.find("3001").text("NAAM")), "Tweede, B.");
        EXPECT_EQ(AllTrim(base.find("3002").text("NAAM")), "Eerste, A.");
        EXPECT_EQ(AllTrim(base.find("3002").text("ADRES")), "Dorpsstraat 1");
        EXPECT_EQ(AllTrim(base.find("3002").text("PLAATS")), "Ede");
        EXPECT_EQ(base.app.db.area(kInzArea).lastRec(), 3u) << "an exhibitor too many or too few";
    }
}

// A practised clerk saves every exhibitor with PgDn and a J, typed together or at any delay
// after it: the J saves at once, without a beep (it went with a beep when it came sooner than the
// reaction time after the question, and a second J was needed), and the next exhibitor, typed on
// after the J, lands in its fields.
TEST_F(ExhibitorFormTest, AJTypedWithPgDnOrAtAnyDelayAfterItSaves) {
    Workstation& w = one();
    w.exhibitor("4", "Bestaand, B.");
    const int delays[] = {0, 20, 100, 250, 350, 399, 1000, 3000};
    char letter = 'A';
    for (int delay : delays) {
        w.con.typeBlind(120, {"\rJansen, " + std::string(1, letter++) + ".\rDorpsstraat 1\r\rEde\r", "\x1b[6~"});
        w.con.typeBlind(delay, {"J"});
    }
    w.keys({Key::Esc});
    VPa(w.app);
    EXPECT_EQ(w.con.pendingKeys(), 0u);
    EXPECT_EQ(w.con.script().beeps(), 0);
    letter = 'A';
    for (int code = 5; code < 5 + static_cast<int>(std::size(delays)); ++code) {
        SCOPED_TRACE(code);
        WorkArea& inz = w.find(std::to_string(code));
        EXPECT_EQ(AllTrim(inz.text("NAAM")), "Jansen, " + std::string(1, letter++) + ".");
        EXPECT_EQ(AllTrim(inz.text("PLAATS")), "Ede");
    }
    EXPECT_EQ(w.app.db.area(kInzArea).lastRec(), 1 + std::size(delays)) << "an exhibitor too many or too few";
}

// A clerk who typed the exhibitor blind, read the warning "Naam begint niet met een letter!" and
// closed it 1.6 s after it came, presses a letter at the save question (which it does not take), then
// J 0.45 s later and, when that could be the next key of the stream of his presses there, J again
// 1.6 s after it: the exhibitor is stored, once.
TEST_F(ExhibitorFormTest, AJ16SecondsAfterARefusedOneSavesAfterTheNameWarning) {
    Workstation& w = one();
    w.exhibitor("4", "Bestaand, B.");
    const int paces[] = {testsupport::kBriskPaceMs, testsupport::kSteadyPaceMs, 1000};
    int code = 5;
    for (int pace : paces) {
        SCOPED_TRACE("typed at " + std::to_string(pace) + " ms a key");
        const int beepsBefore = w.con.script().beeps();
        w.con.typeBlind(pace, {"\r1 Jansen, J.\rDorpsstraat 1\r\rEde\r", "\x1b[6~"});
        w.con.typeBlind(1600, {"\r"});  // "Naam begint niet met een letter!", read
        w.con.typeBlind(testsupport::kGlanceMs, {"x"});  // no answer of the question
        w.con.typeBlind(450, {"J"});
        const bool firstJCounts = testsupport::answerCounts(Comes::sometimes, 450, testsupport::kGlanceMs);
        if (!firstJCounts) w.con.typeBlind(1600, {"J"});
        w.keys({Key::Esc});
        VPa(w.app);
        EXPECT_EQ(w.con.pendingKeys(), 0u);
        EXPECT_EQ(w.con.script().beeps() - beepsBefore, firstJCounts ? 1 : 2);
        EXPECT_EQ(AllTrim(w.find(std::to_string(code++)).text("NAAM")), "1 Jansen, J.");
        EXPECT_EQ(w.app.db.area(kInzArea).lastRec(), static_cast<std::uint32_t>(code - 4)) << "an exhibitor too many or too few";
    }
}

// A clerk who forgets the J types the next exhibitor on after PgDn, blind, at any pace up to a
// second a key: the save's question takes none of it (not the Enter of the proposed code, nor
// the J of "Jansen"), and none of it lands in a field; he looks up at the beeps and answers.
TEST_F(ExhibitorFormTest, TheNextExhibitorTypedOnAfterPgDnAnswersNotTheSaveQuestion) {
    BasicWorkstation<testsupport::RecordingConsole> w(folder);  // keeps the screens shown
    w.openTables();
    w.exhibitor("4", "Bestaand, B.");
    int code = 5;
    for (int pace : testsupport::kBlindPaces) {
        SCOPED_TRACE("a key every " + std::to_string(pace) + " ms");
        w.con.forget();
        w.keys({Key::Enter});  // the proposed code
        w.enter("Eerste, A.");
        w.enter("Dorpsstraat 1");
        w.keys({Key::Enter});
        w.enter("Ede");
        w.keys({Key::PgDn});
        w.con.typeBlind(pace, {"\rJansen, J.\rKerkstraat 2\r\rEde\r"});
        w.type("J");  // seen
        w.keys({Key::Esc});
        VPa(w.app);
        EXPECT_EQ(w.con.pendingKeys(), 0u);
        EXPECT_EQ(w.con.timesShown("Zijn de ingevoerde gegevens juist"), 1);
        EXPECT_FALSE(w.con.showed("Jansen")) << "typed into the next exhibitor";
        EXPECT_FALSE(w.con.showed("Kerkstraat 2")) << "typed into the next exhibitor";
        WorkArea& inz = w.find(std::to_string(code++));
        EXPECT_EQ(AllTrim(inz.text("NAAM")), "Eerste, A.");
        EXPECT_EQ(AllTrim(inz.text("ADRES")), "Dorpsstraat 1");
        EXPECT_EQ(w.app.db.area(kInzArea).lastRec(), static_cast<std::uint32_t>(code - 4)) << "an exhibitor too many";
    }
}

}  // namespace
}  // namespace zandor::memberstest
