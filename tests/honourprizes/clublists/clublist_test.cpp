// The printed list of awarded prizes per club: the club chosen by its whole code, the money of
// the federations, the privacy of the winners, the animal groups.
#include "clublists_fixture.hpp"
#include "platform/text/cp850.hpp"
#include "support/libreoffice.hpp"

namespace zandor::prizetest {
namespace {

class ClubList : public ClubListsTest {
protected:
    // The form: the club typed (empty: all clubs) and the group list typed (empty: all groups).
    void run(const std::string& club, const std::string& groups = "", std::initializer_list<int> after = {}) {
        if (club.empty()) con().keys({Key::Enter});
        else enter("E");
        if (groups.empty()) con().keys({Key::Enter});
        else enter("E");
        if (!club.empty()) enter(club);
        if (!groups.empty()) enter(groups);
        if (after.size() == 0) acceptAndFinish();
        else con().keys(after);
        related();
        EPedb(app());
        EXPECT_EQ(con().pendingKeys(), 0u);
        EXPECT_TRUE(app().db.area(kEpiArea).used());
        EXPECT_EQ(app().db.area(kEpiArea).orderCount(), 4);
        EXPECT_TRUE(app().db.area(kEpiArea).filterText().empty());
        EXPECT_FALSE(app().db.area(kEpiArea).fileLocked());
    }
};

TEST_F(ClubList, AClubIsChosenByItsWholeCode) {
    club("  12", "Twaalf");
    club(" 120", "Honderdtwintig");
    club("1200", "Twaalfhonderd");
    clubPrize("    1 ", "  12", "   12", "   101", {{"NAAM", "Van twaalf"}});
    clubPrize("    2 ", " 120", "   12", "   102");
    clubPrize("    3 ", "1200", "   12", "   103");
    run("12");
    const std::string doc = list(" - Twaalf");
    EXPECT_EQ(testsupport::openGroups(doc), 0);
    EXPECT_EQ(occurrences(doc, "Opgave toegekende ereprijzen voor vereniging: "), 1);
    EXPECT_THAT(doc, HasSubstr(head("Twaalf")));
    EXPECT_THAT(doc, HasSubstr("Van twaalf / Beker"));
}

// A federation counts the money of each prize code afresh; a club after it gets no money lines.
TEST_F(ClubList, AFederationGetsItsMoneyCountedPerPrizeCode) {
    club("1399", "Bond NBS");
    club("1400", "Veertien");
    clubPrize("    1 ", "1399", "   12", "   101", {{"GELD", "J"}, {"BEDRAG", "0"}});
    clubPrize("    1 ", "1399", "   13", "   102", {{"GELD", "J"}, {"BEDRAG", "0"}});
    clubPrize("    2 ", "1399", "   12", "   103", {{"GELD", "J"}, {"BEDRAG", "10.00"}});
    clubPrize("    2 ", "1399", "   13", "   104", {{"GELD", "J"}, {"BEDRAG", "10.00"}});
    clubPrize("    3 ", "1400", "   12", "   105", {{"GELD", "J"}, {"BEDRAG", "10.00"}});
    run("");
    const std::string doc = list();
    EXPECT_EQ(occurrences(doc, "Totaal 2 prijzen resp. \\'80 20.00"), 1) << doc;
    EXPECT_EQ(occurrences(doc, " prijzen resp. "), 1);
    EXPECT_THAT(doc, HasSubstr("Totaal geldprijzen van Bond NBS is \\'80 20.00"));
    EXPECT_THAT(doc, HasSubstr("Uitbetalen op bank : NL91 ABNA 0417 1643 00 ten name van Kleindiershow"));
    const std::size_t second = doc.find(head("Veertien"));
    ASSERT_NE(second, std::string::npos);
    EXPECT_THAT(doc.substr(second), Not(HasSubstr("Totaal")));
    EXPECT_THAT(doc.substr(0, second), Not(HasSubstr("Totaal 0 prijzen")));
}

// No awarded prize names a club: the user is told, and no empty document is written.
TEST_F(ClubList, NoPrizeOfAClubIsToldAndMakesNoDocument) {
    club("  12", "Twaalf");
    clubPrize("    1 ", "    ", "   12", "   101");
    clubPrize("    2 ", "  12", "   12", "NT    ");  // not awarded
    run("", "", {'J', Key::Enter, Key::Enter});  // confirmed, the file name, the message
    EXPECT_TRUE(con().showed("Er zijn geen toegekende prijzen van verenigingen die aan de keuze voldoen"));
    EXPECT_FALSE(documentMade("EP Opgave voor verenigingen"));
}

TEST_F(ClubList, BothFederationsNeedTheShowsAccount) {
    app().show.mm_cShowBank = "";
    club("1398", "Bond KLN");
    club("1399", "Bond NBS");
    club("  12", "Twaalf");
    clubPrize("    1 ", "1398", "   12", "   101");
    clubPrize("    2 ", "  12", "   12", "   102");
    for (const char* chosen : {"1398", "1399", ""}) {
        con().forget();
        run(chosen, "", {'J', Key::Enter});  // confirmed; the warning
        EXPECT_TRUE(con().showed("Eerst bankrekening van de show invullen bij")) << chosen;
    }
    EXPECT_FALSE(documentMade("EP Opgave voor verenigingen"));
    run("12");  // another club alone needs no account
    EXPECT_THAT(list(" - Twaalf"), HasSubstr(head("Twaalf")));
}

// In a club the place and breeder number only of those who consented; in a federation of all.
TEST_F(ClubList, PlaceAndBreederNumberFollowTheConsent) {
    club("  12", "Twaalf");
    club("1399", "Bond NBS");
    for (const char* code : {"  12", "1399"}) {
        clubPrize("    1 ", code, "   12", "   101");
        clubPrize("    2 ", code, "   13", "   102");
    }
    run("");
    const std::string doc = list();
    const std::size_t federation = doc.find(head("Bond NBS"));
    ASSERT_NE(federation, std::string::npos);
    const std::string club12 = doc.substr(0, federation);
    const std::string tab = p().rtf_tab;
    EXPECT_THAT(club12, HasSubstr("101" + tab + "Jansen, Piet" + tab + tab + tab));
    EXPECT_THAT(club12, HasSubstr("102" + tab + "Open, Olga" + tab + "Ermelo" + tab + "NB456" + tab));
    EXPECT_THAT(doc.substr(federation), HasSubstr("101" + tab + "Jansen, Piet" + tab + "Ede" + tab + "NB123" + tab));
}

TEST_F(ClubList, PrizesWithoutAGroupStandApart) {
    club("  12", "Twaalf");
    clubPrize("    1 ", "  12", "   12", "   101", {{"GROEPCD", "  "}, {"NAAM", "Zonder groep"}});
    clubPrize("    2 ", "  12", "   12", "   102", {{"GROEPCD", "07"}, {"NAAM", "Groep zeven"}});
    clubPrize("    3 ", "  12", "   12", "   103", {{"NAAM", "Groep een"}});
    struct Case {
        const char* groups;
        std::vector<const char*> in, out;
    };
    for (const Case& c : {Case{"", {"Geen diergroepcode ingevuld", "Zonder groep", "Groep zeven", "Groep een"}, {}},
                          Case{"07", {"Groep zeven"}, {"Zonder groep", "Groep een"}},
                          Case{"L,01", {"Geen diergroepcode ingevuld", "Zonder groep", "Groep een"}, {"Groep zeven"}}}) {
        run("", c.groups);
        const std::string doc = list();
        for (const char* text : c.in) EXPECT_THAT(doc, HasSubstr(text)) << c.groups;
        for (const char* text : c.out) EXPECT_THAT(doc, Not(HasSubstr(text))) << c.groups;
    }
}

TEST_F(ClubList, OpensInAWordProcessorAClubToAPage) {
    club("  12", "Vereniging Michaël"_cp);
    club("  13", "Dertien");
    clubPrize("    1 ", "  12", "   12", "   101");
    clubPrize("    2 ", "  13", "   12", "   102");
    run("");
    const auto docs = testsupport::readDocuments({tekst + "T_EP Opgave voor verenigingen.rtf"});
    ASSERT_TRUE(docs[0].opened) << docs[0].problem;
    ASSERT_EQ(docs[0].pages.size(), 2u) << docs[0].text;
    EXPECT_THAT(docs[0].pages[0], HasSubstr("Vereniging Michaël"));
    EXPECT_THAT(docs[0].pages[1], HasSubstr("Dertien"));
    EXPECT_TRUE(docs[0].pageSizes[0].is(testsupport::PageSize::A4Landscape())) << docs[0].pageSizes[0];
}

}  // namespace
}  // namespace zandor::prizetest

namespace zandor::prizetest {
namespace {

// The club lists reached from the overviews; a list left with Esc leaves nothing locked.
TEST_F(ClubListsTest, ReachedFromTheOverviews) {
    app().user.m_LockBestand = "J";
    // The honour-prize menu, its awarding menu, the overviews, the club lists, the printed list
    // left at once, "Einde".
    con().keys({'3', '5', '4', '1', Key::Esc, '0', Key::Esc, Key::Esc, Key::Esc});
    Ep(app());
    EXPECT_EQ(con().pendingKeys(), 0u);
    for (const char* item : {"Submenu bonden etc.", "Speciale overzichten voor verenigingen en bonden",
                             "Mailen overzichten voor verenigingen en bonden", "Lijsten verenigingen"})
        EXPECT_TRUE(con().showed(item)) << item;
    EXPECT_FALSE(app().db.area(kEpiArea).fileLocked());
}

}  // namespace
}  // namespace zandor::prizetest
