// What the choices of the reminder forms change: who gets a letter by e-mail address, the
// sender block and the side of the addresses, the amount line of the labels; and what Esc
// and a lock held elsewhere leave.
#include <filesystem>

#include "receivables_fixture.hpp"
#include "support/screen_picture.hpp"

namespace zandor::receivablestest {
namespace {

using ReminderChoices = ReceivablesTest;
using testsupport::occurrences;

// Two exhibitors who owe: one with an e-mail address, one without, and one who has no
// exhibitor record.
void owingWithAndWithoutEmail(ReceivablesTest& t) {
    t.exhibitor("1", "Mail, M.", {{"EMAIL", "m@mail.nl"}});
    t.exhibitor("2", "Post, P.", {{"ADRES", "Postweg 2"}});
    t.fee("1", "10.00");
    t.fee("2", "10.00");
    t.fee("3", "10.00");
}

TEST_F(ReminderChoices, TheLettersFollowTheEmailChoiceTheSenderAndTheSide) {
    owingWithAndWithoutEmail(*this);
    enterBranch();
    struct Case {
        const char* email;
        const char* side;
        const char* sender;
        int letters;
        bool toMail;
        bool toPost;
    };
    for (const Case& c : {Case{"A", "L", "J", 3, true, true}, Case{"M", "R", "N", 1, true, false},
                          Case{"Z", "L", "N", 2, false, true}}) {
        SCOPED_TRACE(std::string(c.email) + c.side + c.sender);
        con().keys({'1'});
        enter("I");
        enter(c.email);
        con().keys({Key::Enter, Key::Enter});  // the minimum and the subject as proposed
        for (int line = 0; line < 6; ++line) con().keys({Key::Enter});
        enter(c.side);
        enter(c.sender);
        acceptAndFinish();
        con().keys({'0'});
        GRBae(app());
        const std::string rtf = document("FIN Aanmaningen");
        EXPECT_EQ(occurrences(rtf, "Te betalen:"), c.letters);
        EXPECT_EQ(rtf.find("M. Mail") == std::string::npos, !c.toMail);
        EXPECT_EQ(rtf.find("Postweg 2") != std::string::npos, c.toPost);
        EXPECT_EQ(rtf.find("Uw e-mail: \\tab m@mail.nl") != std::string::npos, c.toMail);
        EXPECT_EQ(occurrences(rtf, "Kleindiershow"), c.sender[0] == 'J' ? c.letters : 0);
        const std::string sideTab = c.side[0] == 'R' ? "\\tab " : "";
        EXPECT_EQ(occurrences(rtf, "\\i " + sideTab + "Aan:"), c.letters);
        EXPECT_EQ(occurrences(rtf, sideTab + "Hoogachtend,"), c.letters);
        EXPECT_EQ(testsupport::openGroups(rtf), 0);
    }
    EXPECT_EQ(con().pendingKeys(), 0u);
}

TEST_F(ReminderChoices, TheLabelAmountLineTakesItsColourAndSize) {
    exhibitor("1", "Lid, L.", {{"PLAATS", "Ede"}, {"LAND", "NL"}});
    fee("1", "12.00", "2.00");
    enterBranch();
    struct Case {
        const char* text;
        const char* colour;
        const char* across;
        const char* line;
    };
    for (const Case& c : {Case{"Nog te betalen bedrag", "B", "3", "{\\f0\\cf3\\fs15\\b Nog te betalen bedrag:  10.00}"},
                          Case{"Nog te betalen bedrag", "Z", "2", "{\\b Nog te betalen bedrag:  10.00}"},
                          Case{"Openstaand bedrag", "R", "3", "{\\f0\\cf2\\b Openstaand bedrag:  10.00}"}}) {
        SCOPED_TRACE(c.line);
        con().keys({'2'});
        enter("I");
        con().keys({Key::Enter});  // the minimum as proposed
        enter(c.text);
        enter(c.colour);
        enter(c.across);
        con().keys({Key::PgDn});
        acceptAndFinish();
        con().keys({'0'});
        GRBae(app());
        const std::string rtf = document("Fin Etiketten met openstaand bedrag");
        EXPECT_THAT(rtf, HasSubstr(std::string(c.line) + "\\line \\line Code: 1\\line {\\b Lid, L.}\\line "));
        EXPECT_THAT(rtf, HasSubstr("EDE\\cell "));  // no country code at home
        EXPECT_EQ(testsupport::openGroups(rtf), 0);
    }
    EXPECT_EQ(con().pendingKeys(), 0u);
}

// The twelve fields of the letter form with their proposals, as a whole screen.
TEST_F(ReminderChoices, TheLetterFormShowsItsProposals) {
    enterBranch();
    std::string shown;
    con().keyboard().setKey(Key::F12, [&] { shown = con().snapshot(); });
    con().keys({Key::F12, Key::Esc});
    GRBaea(app());
    con().keyboard().setKey(Key::F12, {});
    EXPECT_TRUE(testsupport::matchesPicture(shown, "finance/receivables/pictures/letter_form"));
}

// Esc on a form makes nothing; a fee table locked by another workstation, with the setting
// to lock, is named and nothing is made.
TEST_F(ReminderChoices, EscOrALockHeldElsewhereMakeNothing) {
    owingWithAndWithoutEmail(*this);
    enterBranch();
    con().keys({Key::Esc});
    GRBada(app());
    con().keys({Key::Esc});
    GRBadb(app());
    con().keys({'1', Key::Esc, '2', Key::Esc, '0'});
    GRBae(app());
    con().keys({Key::Esc});
    GRBax(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_TRUE(std::filesystem::is_empty(tekst));

    Station other(folder, FixedClock(Date::fromYmd(2026, 12, 16), 10 * 3600));
    testsupport::workOnShowT(other.app);
    configure(other.app);
    ASSERT_TRUE(GRBaOpenDbf(other.app));
    ASSERT_TRUE(LOCKFILE(other.app, other.app.db.area(kFinArea), 0));
    app().user.m_LockBestand = "J";
    con().keys({'1', Key::PgDn, 'J', Key::Enter, Key::Enter, '0'});  // the letters confirmed; the name; the message
    GRBae(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_TRUE(con().showed("is in gebruik bij een andere gebruiker"));
    EXPECT_TRUE(std::filesystem::is_empty(tekst));
}

}  // namespace
}  // namespace zandor::receivablestest
