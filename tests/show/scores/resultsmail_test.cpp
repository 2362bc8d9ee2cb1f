// The results mail: who gets a mail (a usable address, wanting mail), the document attached
// holding his entries only, the mails refused listed at the end, nothing left behind; and
// the document in German as a word processor shows it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/console/keys.hpp"
#include "platform/text/cp850.hpp"
#include "show/scores/scorereports.hpp"
#include "show/scores/scores.hpp"
#include "show/show_fixture.hpp"
#include "support/libreoffice.hpp"
#include "support/textruns.hpp"

namespace zandor::showtest {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// Each character adds six bits to `value`, and once eight or more are waiting the top eight go out
// as a byte. For "TW" that is 19 * 64 + 22 = 1238 with 12 bits waiting; 1238 >> 4 = 77 gives 'M'
// and four bits stay for the next character.
std::string decodedBase64(const std::string& text) {
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int bits = 0;
    unsigned value = 0;
    for (char c : text) {
        const std::size_t at = alphabet.find(c);
        // Line breaks and the '=' padding are not in the alphabet, so they are passed over without
        // touching the bit count.
        if (at == std::string::npos) continue;
        value = (value << 6) | static_cast<unsigned>(at);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // `value` is never cleared: bits already written are cut off by the mask here and in
            // time shift out of the unsigned. Bits left over at the end, fewer than eight, are
            // dropped.
            out += static_cast<char>((value >> bits) & 0xFF);
        }
    }
    return out;
}

// The attached results document of a mail as it was sent.
std::string attachedResults(const std::string& mail) {
    // The search goes from the file name to the blank line that ends the headers of that part,
    // then to the next boundary line; what lies between is the encoded document. A mail without
    // the attachment gives an empty string.
    const std::size_t named = mail.find("Behaalde resultaten.rtf");
    if (named == std::string::npos) return {};
    const std::size_t start = mail.find("\r\n\r\n", named);
    const std::size_t end = mail.find("\r\n--", start);
    // The 4 is the length of the blank line's "\r\n\r\n", which belongs neither to the headers nor
    // to the data.
    return decodedBase64(mail.substr(start + 4, end - start - 4));
}

// A sorted set, so that listings taken before and after a run compare equal whatever order the
// directory gives. A folder that cannot be opened counts as empty instead of throwing.
std::set<std::string> filesIn(const std::string& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(folder, ec)) names.insert(f.path().filename().string());
    return names;
}

class ResultsMail : public ShowTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        ASSERT_TRUE(TTfOpen(app()));
        app().show.mm_cShowNaam = "Kleindierenshow Ede";
        app().show.mm_cShowJaar = "2026";
        app().show.mm_cShowPlaats = "Ede";
        // The codes here are the ones results() fills in. The fields ending in 2 hold the German
        // names that the German document is checked against.
        one().append(kRasArea, {{"RASCD", "01   1"}, {"RAS", "Ancona"}, {"RAS2", "Ankona"}});
        one().append(kKleurArea, {{"KLEURCD", "01   1"}, {"KLEUR", "Zwart"}, {"KLEUR2", "Schwarz"}});
        one().append(kKlasArea, {{"KLASCD", "   1"}, {"KLASKORT", "Oude haan"}, {"KLASKORT2", "Hahn"}});
        one().append(kKeurmArea, {{"KEURMCD", "   1"}, {"NAAM", "Vries, J. de"}});
        // Keys queued ahead stay for the places that wait for one; the break-off test turns this
        // off so that its Esc is found during the writing.
        con().keysOnlyForWaits();
    }
    // A mail program that refuses mail to "weiger@..." and keeps every mail it takes.
    ResultsMailHooks fakeSendmail() {
        const std::string bin = folder + "/bin/";
        fs::create_directories(bin + "sent");
        const std::string script = bin + "sendmail";
        // The stream is a temporary, so the script is written out and closed at the end of this
        // statement, before it is made executable and run. mktemp gives each mail a file of its
        // own; a refused one is deleted again and answered with exit code 1.
        std::ofstream(script) << "#!/bin/sh\nmail=$(mktemp '" << bin << "sent/mail.XXXXXX')\ncat > \"$mail\"\n"
                              << "if grep -q '^To: weiger@' \"$mail\"; then rm \"$mail\"; exit 1; fi\n";
        ::chmod(script.c_str(), 0755);
        sent = bin + "sent/";
        // The pauses of the run return at once; a test that wants to look in during a pause
        // replaces `sleep`.
        return {.sleep = [](double) {}, .sendmail = script};
    }
    // The mails come in directory order, not in the order of sending, so the tests check that
    // there is exactly one before they read the first.
    std::vector<std::string> mails() {
        std::vector<std::string> out;
        for (const auto& file : fs::directory_iterator(sent)) {
            std::ifstream in(file.path(), std::ios::binary);
            out.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return out;
    }
    // Every entry made here is of breed "01   1" and so falls within the group 01 that runMail()
    // types. The caller's fields are placed after the standard ones.
    void results(const std::string& code, const std::string& kooi, FieldValues more = {}) {
        more.insert(more.begin(), {{"KLEURCD", "01   1"}, {"KLASCD", "   1"}, {"KEURMCD", "   1"}});
        entry(code, "01   1", kooi, more);
    }
    // The form filled for every exhibitor of group 01, the first message typed, then the keys
    // after the run.
    void runMail(const ResultsMailHooks& hooks, std::initializer_list<int> after) {
        // All keys are queued before TTfm starts, in the order the form asks for them; a field
        // added to the form or taken out shifts every key behind it.
        con().keys({Key::Enter});
        one().type("01");
        for (int field = 2; field <= 5; ++field) con().keys({Key::Enter});
        one().type("Prijsuitreiking om 16 uur");
        con().keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter, 'J', Key::Enter});
        con().keys(after);
        TTfm(app(), hooks);
    }
    // Folder of the mails taken, with a closing slash; empty until fakeSendmail() has made it.
    std::string sent;
};

TEST_F(ResultsMail, OnlyWillingExhibitorsAreMailedTheirOwnResultsAndTheRefusedAreListed) {
    exhibitor("1", "Nee, Mail", {{"EMAIL", "nee@club.nl"}, {"MAILJN", "N"}});
    exhibitor("2", "Weiger, Mail", {{"EMAIL", "weiger@club.nl"}});
    exhibitor("3", "Goed, Mail", {{"EMAIL", "goed@club.nl"}, {"TELEFOON", "0318-123456"}, {"POSTCD", "1111 AA"},
                                  {"PLAATS", "Ede"}, {"LAND", "NL"}});
    // Every exhibitor has different points, so that a line of somebody else's in the document can
    // be recognised by "ZG 93" or "F 94".
    results("1", "   10 ", {{"PUNTEN", "93"}, {"PRED", "ZG"}});
    results("2", "   20 ", {{"PUNTEN", "94"}, {"PRED", "F"}});
    results("3", "   30 ", {{"PUNTEN", "95"}, {"PRED", "F"}});
    results("3", "   31 ", {{"PUNTEN", "90.5"}});
    // The user's own file of the attachment's name stays.
    const std::string own = app().user.m_map_tekst + "Behaalde resultaten.rtf";
    std::ofstream(own) << "eigen bestand";
    // Taken after the user's own file was written, so the comparison at the end notices both a
    // file left behind and that file having disappeared.
    const std::set<std::string> textBefore = filesIn(app().user.m_map_tekst);
    const std::set<std::string> tempBefore = filesIn(app().folders.cMapTemp);

    runMail(fakeSendmail(), {Key::Enter});

    const std::vector<std::string> sentMails = mails();
    ASSERT_EQ(sentMails.size(), 1u);
    const std::string& mail = sentMails[0];
    EXPECT_THAT(mail, HasSubstr("To: goed@club.nl"));
    EXPECT_THAT(mail, HasSubstr("Subject: Behaalde predikaten/punten van Kleindierenshow Ede"));
    const std::string rtf = attachedResults(mail);
    EXPECT_THAT(rtf, HasSubstr("Mail Goed"));
    EXPECT_THAT(rtf, HasSubstr("F 95"));
    EXPECT_THAT(rtf, HasSubstr("90.5"));
    EXPECT_THAT(rtf, HasSubstr("Prijsuitreiking om 16 uur"));
    EXPECT_THAT(rtf, HasSubstr("0318-123456"));
    EXPECT_THAT(rtf, HasSubstr("1111 AA Ede"));
    EXPECT_THAT(rtf, Not(HasSubstr("(NL)")));  // a Dutch address in a Dutch show: no country
    for (const char* other : {"Weiger", "Nee", "ZG 93", "F 94"}) EXPECT_THAT(rtf, Not(HasSubstr(other))) << other;
    // One, not two: exhibitor 1 did not want mail and therefore does not count as refused.
    EXPECT_TRUE(con().showed("1 mail is door het mailprogramma geweigerd en niet verzonden:"));
    EXPECT_TRUE(con().showed("2 Weiger, Mail <weiger@club.nl>"));
    EXPECT_FALSE(con().showed("Mailen is afgebroken"));
    EXPECT_EQ(filesIn(app().user.m_map_tekst), textBefore);
    EXPECT_EQ(filesIn(app().folders.cMapTemp), tempBefore);
    // The run must also leave the entry table without the filter of its selection.
    EXPECT_TRUE(cat().filterText().empty());
}

TEST_F(ResultsMail, OneExhibitorIsMailedWhateverTheStartCodeAndNoLockIsHeldThroughThePauses) {
    exhibitor("1", "Een, Inzender", {{"EMAIL", "een@club.nl"}});
    exhibitor("2", "Twee, Inzender", {{"EMAIL", "twee@club.nl"}});
    results("1", "   10 ");
    results("2", "   20 ");
    ResultsMailHooks hooks = fakeSendmail();
    auto other = another();
    ASSERT_TRUE(openShowTable(other->app, kCatArea, false, 5).ok());
    std::vector<bool> lockedByOther;
    hooks.sleep = [&](double) {
        // The second workstation tries to lock the whole entry table during the pause, which
        // succeeds if the first holds no lock on it. It lets go at once, so that the run itself is
        // not held up.
        lockedByOther.push_back(other->app.db.area(kCatArea).lockFile().ok());
        (void)other->app.db.area(kCatArea).unlock();
    };
    // The start code raised to 2, then one exhibitor chosen: exhibitor 1.
    con().keys({Key::Enter});
    one().type("01");
    con().keys({Key::Enter, Key::Enter, Key::Enter});
    one().type("2");
    // Back up two fields to change the choice after the start code was typed. Start code 2 would
    // leave out exhibitor 1, so a mail to him shows that it no longer counts.
    con().keys({Key::Up, Key::Up});
    one().type("E");
    con().keys({Key::Enter, Key::Enter});
    one().type("1");
    for (int field = 6; field <= 10; ++field) con().keys({Key::Enter});
    con().keys({'J', Key::Enter});
    TTfm(app(), hooks);
    const std::vector<std::string> sentMails = mails();
    ASSERT_EQ(sentMails.size(), 1u);
    EXPECT_THAT(sentMails[0], HasSubstr("To: een@club.nl"));
    // Compares the number as well as the outcome: exactly one pause, and the lock was granted in
    // it.
    EXPECT_EQ(lockedByOther, (std::vector<bool>{true}));
}

TEST_F(ResultsMail, ABreakOffWhileWritingMailsNothingMoreAndLeavesNothingBehind) {
    exhibitor("1", "Een, Inzender", {{"EMAIL", "een@club.nl"}});
    results("1", "   10 ");
    const std::set<std::string> tempBefore = filesIn(app().folders.cMapTemp);
    con().keysOnlyForWaits(false);  // the document looks for Esc and finds it
    // The Esc stands behind the keys of the form and is reached when the writing has begun; 'J'
    // then answers the question whether to stop.
    runMail(fakeSendmail(), {Key::Esc, 'J', Key::Enter});
    EXPECT_TRUE(con().showed("Wilt u stoppen met aanmaken resultaten"));
    EXPECT_TRUE(con().showed("Mailen is afgebroken en niet voltooid!"));
    EXPECT_TRUE(con().showed("Er is geen mail verstuurd."));  // how far it came
    EXPECT_TRUE(mails().empty());
    EXPECT_EQ(filesIn(app().folders.cMapTemp), tempBefore);
}

TEST_F(ResultsMail, AnEmptySelectionSaysSo) {
    exhibitor("1", "Een, Inzender", {{"EMAIL", "een@club.nl"}});
    // The exhibitor has a usable address, but his one entry is in group 03 while the form asks for
    // 01, so it is the selection that comes out empty.
    entry("1", "03   1", "   10 ");
    runMail(fakeSendmail(), {});  // the message takes the key of the pause, not asked
    EXPECT_TRUE(con().showed("Er zijn geen inschrijvingen die aan de keuze voldoen; er is niets gemaild."));
    EXPECT_TRUE(mails().empty());
}

TEST_F(ResultsMail, AGermanDocumentShowsItsTextsAndTheSalePriceAsTyped) {
    ASSERT_TRUE(openShowTable(app(), kLandArea, false, 5, 1).ok());
    // The exhibitor's LAND "D" leads to this record, whose TAAL makes his document German. The
    // table is closed again before the run, which has to open it for itself.
    one().append(kLandArea, {{"LANDCD", "D"}, {"LAND", "Duitsland"}, {"TAAL", "D"}});
    ASSERT_TRUE(app().db.closeArea(kLandArea).ok());
    exhibitor("1", "Müller, Jürgen"_cp, {{"EMAIL", "juergen@verein.de"}, {"LAND", "D"}, {"PLAATS", "Nürnberg"_cp}});
    results("1", "   10 ", {{"PUNTEN", "95"}, {"PRED", "V"}, {"KOOP", "J"}, {"PRYS", "12.50"}});
    runMail(fakeSendmail(), {});
    const std::vector<std::string> sentMails = mails();
    ASSERT_EQ(sentMails.size(), 1u);
    const std::string document = folder + "/resultate.rtf";
    std::ofstream(document, std::ios::binary) << attachedResults(sentMails[0]);
    const auto docs = testsupport::readDocuments({document});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    const std::string& text = docs[0].text;
    EXPECT_THAT(text, HasSubstr("Liste Punkte/Prädikaten Kleindierenshow Ede 2026 (Kode"));
    EXPECT_THAT(text, HasSubstr("Jürgen Müller"));
    // Here the country does follow the place, unlike the Dutch address in the first test.
    EXPECT_THAT(text, HasSubstr("Nürnberg (D)"));
    EXPECT_THAT(text, HasSubstr("Käfig"));
    // Breed, colour and class come from RAS2, KLEUR2 and KLASKORT2 as filled in SetUp.
    EXPECT_THAT(text, HasSubstr("Ankona, Schwarz, Hahn"));
    EXPECT_THAT(text, HasSubstr("(Verkauf € 12.50)"));
    EXPECT_THAT(text, HasSubstr("Verkaufsprovision!"));
    EXPECT_THAT(text, HasSubstr("Preisrichter: J. de Vries"));
    // Symptom: "Präd/Punte" ran into "Rasse, ..." (the column was as wide as the Dutch heading).
    // Fix: a column as wide as the heading in every language, with room after it.
    const auto& page = docs[0].lines[0];
    const auto heads = testsupport::rowOf(page, "K\u00e4fig");
    ASSERT_THAT(testsupport::rowTexts(heads),
                ::testing::ElementsAre("K\u00e4fig", "Pr\u00e4d/Punte", "Rasse, Farbe, Klasse, T\u00e4to/Ring"));
    testsupport::expectApart(heads[1], heads[2], 3.0);
    const auto entry = testsupport::rowOf(page, "10");
    ASSERT_EQ(entry.size(), 3u);
    // The row of cage 10 has three cells in the order of the headings, so the second and third
    // must each stand under their own heading.
    testsupport::expectUnder(page, "Pr\u00e4d/Punte", entry[1], false);
    testsupport::expectUnder(page, "Rasse, Farbe, Klasse, T\u00e4to/Ring", entry[2], false);
}

}  // namespace
}  // namespace zandor::showtest
