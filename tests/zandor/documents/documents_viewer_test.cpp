// The text viewer and editor: paging through a file, editing it, and saving only when the
// editor was allowed and the user agreed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "documents_fixture.hpp"
#include "platform/text/xbase.hpp"
#include "support/boxdelays.hpp"
#include "support/recording_console.hpp"

namespace zandor {
namespace {

using ::testing::HasSubstr;
using doctest::readFile;

struct TextViewer : doctest::DocumentsTest {
    std::string log = folder + "Foutmeldingen.txt";
    void write(const std::string& text) { std::ofstream(log, std::ios::binary) << text; }
    std::string row(int r) { return Trim(w.con.row(r)); }
};

TEST_F(TextViewer, PagesThroughALongFileWithoutChangingIt) {
    std::string text;
    for (int i = 1; i <= 50; ++i) text += "melding " + std::to_string(i) + "\r\n";
    write(text);
    w.con.keys({Key::PgDn, Key::Down, Key::End});
    w.con.type("x");  // typing does nothing in the viewer
    try {
        ZDEDITORMETBESTAND(app, log, "Bladeren", "Foutmeldingen", false);
    } catch (const ScriptExhausted&) {
    }
    EXPECT_EQ(row(2), "melding 30");  // the last page: lines 30-50 in rows 2-22
    EXPECT_EQ(row(22), "melding 50");
    EXPECT_THAT(row(24), HasSubstr("van 50"));

    w.con.keys({Key::PgDn, Key::Esc});
    EXPECT_FALSE(ZDEDITORMETBESTAND(app, log, "Bladeren", "Foutmeldingen", false));
    EXPECT_EQ(readFile(log), text);
}

TEST_F(TextViewer, EditsAreSavedWhenTheUserAgrees) {
    write("eerste regel\r\ntweede\r\n");
    w.con.keys({Key::End});
    w.con.type(" erbij");
    w.con.keys({Key::Down, Key::Home, Key::Enter, Key::Up});
    w.con.type("nieuw");
    w.con.keys({Key::Down, Key::Home, Key::Backspace, Key::Esc});  // joins the two lines
    w.con.type("J");
    EXPECT_TRUE(ZDEDITORMETBESTAND(app, log, "Bladeren/bewerken", "Foutmeldingen", true));
    EXPECT_EQ(readFile(log), "eerste regel erbij\r\nnieuwtweede\r\n");
    EXPECT_EQ(w.con.pendingKeys(), 0u);
}

TEST_F(TextViewer, DeclinedOrUnchangedEditsLeaveTheFile) {
    write("regel\n");
    w.con.type("abc");
    w.con.keys({Key::Esc});
    w.con.type("N");
    EXPECT_FALSE(ZDEDITORMETBESTAND(app, log, "Bladeren/bewerken", "Foutmeldingen", true));
    EXPECT_EQ(readFile(log), "regel\n");

    w.con.keys({Key::Down, Key::Esc});  // nothing changed: no question
    EXPECT_FALSE(ZDEDITORMETBESTAND(app, log, "Bladeren/bewerken", "Foutmeldingen", true));
    EXPECT_EQ(w.con.pendingKeys(), 0u);

    // A missing file opens empty; what is typed becomes the file.
    const std::string fresh = folder + "nieuw.txt";
    w.con.type("tekst");
    w.con.keys({Key::Esc});
    w.con.type("J");
    EXPECT_TRUE(ZDEDITORMETBESTAND(app, fresh, "Bladeren/bewerken", "Foutmeldingen", true));
    EXPECT_EQ(readFile(fresh), "tekst\n");
}

// The question whether to save comes only when the text changed: a J typed with the Esc that
// leaves answers nothing, and the question stands; the J of a quick typist half a second later
// counts, as at any box that came unasked, though a last chance would still take none.
TEST_F(TextViewer, TheSaveQuestionComesUnasked) {
    for (const int delay : {0, 450}) {
        SCOPED_TRACE("J " + std::to_string(delay) + " ms after Esc");
        testsupport::BasicStation<testsupport::RecordingConsole> clerk(folder);  // keeps the screens shown
        write("regel\n");
        clerk.con.typeBlind(testsupport::kQuickPaceMs, {"abcdefgh", "\x1b"});
        clerk.con.typeBlind(delay, {"J"});
        const testsupport::BoxFate fate = testsupport::fateOfBox(clerk.con, "Wijzigingen bewaren", [&] {
            ZDEDITORMETBESTAND(clerk.app, log, "Bladeren/bewerken", "Foutmeldingen", true);
        });
        EXPECT_EQ(fate, testsupport::fateOfAnswer(Comes::sometimes, delay, testsupport::kQuickPaceMs));
        EXPECT_EQ(readFile(log), delay == 0 ? "regel\n" : "abcdefghregel\n");
    }
}

}  // namespace
}  // namespace zandor
