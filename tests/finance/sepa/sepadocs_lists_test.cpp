// The extra item list of the items in a collection file and the list of the items left
// over: which items each prints, their cells and totals, and the forms' answers.
#include "sepadocs_fixture.hpp"

namespace zandor::sepadocstest {
namespace {

class SepaLists : public SepaDocsTest {
protected:
    // The item list with the four answers typed, confirmed; "Klaar!" acknowledged.
    void itemList(const std::string& oneOff, const std::string& first, const std::string& recurring,
                       const std::string& mandate) {
        enter(oneOff);
        enter(first);
        enter(recurring);
        enter(mandate);
        acceptAndFinish();
        con().keys({Key::Enter});
        GRBacida(app());
    }
    static constexpr const char* kItemList = "INC Incasso specificatie";
    static constexpr const char* kLeftover = "INC Overzicht restant";
};

TEST(SepaDocsPieces, AccountsOnPaperAndTheKindsTaken) {
    const struct { const char* stored; const char* printed; } accounts[] = {
        {"NL91ABNA0417164300", "NL91 ABNA 0417 1643 00"},  // 18: groups of four, a last group of two
        {"BE68539007547034    ", "BE68 5390 0754 7034"},    // shorter: groups from the left
        {"GB29NWBK60161331926819", "GB29NWBK60161331926819"},  // longer than 18: whole
        {"NL91ABNA04171643001", "NL91ABNA04171643001"},
        {"", ""},
    };
    for (const auto& a : accounts) EXPECT_EQ(accountOnPaper(a.stored), a.printed) << a.stored;

    const DebitKindChoice firstOnly{.oneOff = false, .first = true, .recurring = false};
    const struct { const char* status; bool all; bool first; } statuses[] = {
        {"Ve", true, false}, {"V1", true, true}, {"Vd", true, false}, {"V1 ", true, true},
        {"S", false, false}, {"XX", false, false}, {"", false, false}, {"eV", false, false}, {"V", false, false},
    };
    for (const auto& s : statuses) {
        EXPECT_EQ(DebitKindChoice{}.takes(s.status), s.all) << "'" << s.status << "'";
        EXPECT_EQ(firstOnly.takes(s.status), s.first) << "'" << s.status << "'";
    }
}

TEST_F(SepaLists, ItemListPrintsTheChosenKindsWithMandatesAndTheirTotal) {
    everyStatus();
    itemList("J", "N", "J", "J");
    ASSERT_TRUE(documentMade(kItemList));
    const std::string doc = document(kItemList);
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    EXPECT_THAT(doc, HasSubstr("Specificatie incasso-opdrachten"));
    EXPECT_THAT(doc, HasSubstr("Kleindiershow 2026 te Putten / selectie:  - eenmalig - (vervolg) doorlopende incasso"));
    EXPECT_THAT(doc, Not(HasSubstr(" - 1e incasso")));
    EXPECT_THAT(doc, HasSubstr(tabs({"Code", "Naam", "Plaats", "Saldo", "Incasso", "Bank", "Machtiging/Mandaat",
                                     "Datum"})));
    // In exhibitor-code order; a balance below zero with its sign, a long account whole.
    const auto smit = doc.find(tabs({"7", "Smit, K.", "Ede", "-5.00", "7.25", "GB29NWBK60161331926819",
                                     "Doorlopend", "01-03-2025\\par}"}));
    const auto vries = doc.find(tabs({"20", "Vries, J. de", "Ede", "25.00", "12.50", "NL91 ABNA 0417 1643 00",
                                      "Eenmalig", "01-03-2025\\par}"}));
    ASSERT_NE(smit, std::string::npos) << doc;
    ASSERT_NE(vries, std::string::npos) << doc;
    EXPECT_LT(smit, vries);
    EXPECT_THAT(doc, HasSubstr("\\tab \\tab \\tab \\tab \\tab \\tab M-7\\par}"));
    for (const char* absent : {"Bakker", "Jansen", "Kok", "Mol"}) EXPECT_THAT(doc, Not(HasSubstr(absent)));
    EXPECT_THAT(doc, HasSubstr("Totaal 2 opdrachten, totaalbedrag \\'80 19.75"));
}

TEST_F(SepaLists, ItemListAnswers) {
    everyStatus();
    debtor({.code = "30", .name = "Groot, B.", .status = "V1", .amount = "1.00", .youth = "J"});
    const struct {
        const char* answers;
        bool made;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } cases[] = {
        // The first collections only; a youth member's code with the J; no mandate lines.
        {"NJNN", true, {"3J\\tab Bakker, A.", "1e incasso", "30J\\tab Groot", "Totaal 2 opdrachten, totaalbedrag \\'80 21.00",
                        "\\tab Machtiging\\tab Datum"},
         {"Smit", "Vries", "M-3", "/Mandaat"}},
        // No kind, but the mandates: the header and a total of nothing.
        {"NNNJ", true, {"Machtiging/Mandaat", "Totaal 0 opdrachten, totaalbedrag \\'80 0.00"}, {"Bakker", "Smit"}},
        // Nothing asked: no document.
        {"NNNN", false, {}, {}},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(path(kItemList));
        const std::string a = c.answers;
        if (c.made) {
            itemList(a.substr(0, 1), a.substr(1, 1), a.substr(2, 1), a.substr(3, 1));
        } else {
            for (char ch : a) enter(std::string(1, ch));
            con().keys({'J'});
            GRBacida(app());
        }
        EXPECT_EQ(con().pendingKeys(), 0u) << c.answers;
        ASSERT_EQ(documentMade(kItemList), c.made) << c.answers;
        const std::string doc = c.made ? document(kItemList) : "";
        for (const auto& p : c.present) EXPECT_THAT(doc, HasSubstr(p)) << c.answers;
        for (const auto& p : c.absent) EXPECT_THAT(doc, Not(HasSubstr(p))) << c.answers;
    }
}

TEST_F(SepaLists, ItemListFormRefusesOtherAnswersAndEscMakesNothing) {
    everyStatus();
    enter("X");  // refused: the field is read again
    con().keys({Key::Esc});
    GRBacida(app());
    EXPECT_TRUE(con().showed("J of N"));
    EXPECT_FALSE(documentMade(kItemList));
    EXPECT_EQ(con().pendingKeys(), 0u);
}

TEST_F(SepaLists, LeftoverPrintsTheSelectedItemsWithTheirMandateKind) {
    everyStatus();
    debtor({.code = "4", .name = "Hoek, F.", .status = "S", .amount = "3.00", .mandate = "N"});
    debtor({.code = "5", .name = "Dijk, E.", .status = "S", .amount = "2.00", .mandate = "E"});
    debtor({.code = "6", .name = "Berg, W. v.d.", .status = "S", .amount = "1.00", .collections = "0"});
    enter("J");
    acceptAndFinish();
    GRBacie(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    ASSERT_TRUE(documentMade(kLeftover));
    const std::string doc = document(kLeftover);
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    EXPECT_THAT(doc, HasSubstr("Restant niet-ge\\'efncasseerd"));
    EXPECT_THAT(doc, HasSubstr("Kleindiershow 2026 te Putten\\par}"));
    EXPECT_THAT(doc, HasSubstr(tabs({"Code", "Naam", "Plaats", "Saldo", "Incasso", "Bank", "Machtiging", "Datum",
                                     "Mandaat\\par}"})));
    const auto hoek = doc.find(tabs({"4", "Hoek, F.", "Ede", "25.00", "3.00", "NL91 ABNA 0417 1643 00", "",
                                     "01-03-2025", "M-4\\par}"}));
    const auto dijk = doc.find(tabs({"5", "Dijk, E.", "Ede", "25.00", "2.00", "NL91 ABNA 0417 1643 00", "Eenmalig"}));
    const auto berg = doc.find(tabs({"6", "Berg, W. v.d.", "Ede", "25.00", "1.00", "NL91 ABNA 0417 1643 00",
                                     "1e incasso"}));
    const auto jansen = doc.find(tabs({"11", "Jansen, P.", "Ede", "25.00", "15.00", "NL91 ABNA 0417 1643 00",
                                       "Doorlopend"}));
    ASSERT_NE(hoek, std::string::npos) << doc;
    ASSERT_NE(dijk, std::string::npos);
    ASSERT_NE(berg, std::string::npos);
    ASSERT_NE(jansen, std::string::npos);
    EXPECT_LT(hoek, dijk);
    EXPECT_LT(berg, jansen);
    for (const char* absent : {"Vries", "Bakker", "Smit", "Kok", "Mol"}) EXPECT_THAT(doc, Not(HasSubstr(absent)));
    EXPECT_THAT(doc, HasSubstr("Totaal niet-ge\\'efncasseerd: 4 opdrachten, totaalbedrag \\'80 21.00"));
    // The list changes no status.
    EXPECT_EQ(testsupport::rows(app(), kFinArea, {"INCSTATUS"}),
              (std::vector<std::string>{"Ve", "V1", "Vd", "S ", "XX", "  ", "S ", "S ", "S "}));
}

TEST_F(SepaLists, LeftoverEscapesTheMandateAndIsNotMadeOnN) {
    debtor({.code = "4", .name = "Hoek, F.", .status = "S", .amount = "3.00", .reference = "M{1}\\x"});
    enter("N");
    con().keys({'J'});
    GRBacie(app());
    EXPECT_FALSE(documentMade(kLeftover));
    enter("J");
    acceptAndFinish();
    GRBacie(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_THAT(document(kLeftover), HasSubstr("M\\{1\\}\\\\x\\par}"));
}

}  // namespace
}  // namespace zandor::sepadocstest

namespace zandor::sepadocstest {
namespace {

using SepaOverviews = SepaDocsTest;

TEST_F(SepaOverviews, MenuRunsItsItemsOnFeesInCodeOrderAndLeavesNoRelation) {
    everyStatus();
    WorkArea& fin = app().db.area(kFinArea);
    ASSERT_TRUE(fin.setOrder(kFinByName).ok());
    // The hot letter "s" opens the item list; Esc in its form; "x" the export, Esc in its
    // form; the menu shows the export highlighted; Esc leaves as "Einde" does.
    con().keys({'s', Key::Esc, 'x', Key::Esc, Key::Esc});
    GRBacid(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_TRUE(con().showed("Extra specificatie incasso-posten"));
    EXPECT_TRUE(con().showedTogether("Export Excel", "Eerste van doorlopende incasso afdrukken"));
    EXPECT_TRUE(app().db.area(kFinArea).used());
    EXPECT_TRUE(fin.inOrder(kFinByExhibitor));
    EXPECT_EQ(fin.relationCount(), 0);
}

TEST_F(SepaOverviews, TheLetterTakesTheItemsInAFileAndLeavesFeesUnlocked) {
    everyStatus();
    app().user.m_LockBestand = Session::ja;
    app().show.mm_cShowSecretaris = "Jong, A. de";
    WorkArea& fin = app().db.area(kFinArea);
    // The file name is asked before the fees are held: another workstation saves a fee beside
    // the window at once.
    bool lockedAtTheName = true;
    con().keyboard().setKey(Key::F12, [&] { lockedAtTheName = fin.fileLocked(); });
    con().keys({'2', Key::PgDn, 'J', Key::F12, Key::Enter, Key::Enter, Key::Esc});  // F12 at the file name
    GRBacid(app());
    con().keyboard().setKey(Key::F12, {});
    EXPECT_FALSE(lockedAtTheName);
    EXPECT_EQ(con().pendingKeys(), 0u);
    EXPECT_FALSE(fin.fileLocked());
    const std::string doc = document("INC Brief aankondiging incasso");
    EXPECT_EQ(testsupport::occurrences(doc, "\\page "), 3);  // the three items in a file
    EXPECT_THAT(doc, Not(HasSubstr("Jansen")));
}

}  // namespace
}  // namespace zandor::sepadocstest
