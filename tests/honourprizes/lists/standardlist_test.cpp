// The standard list of awarded prizes for the catalogue: its page, columns, headings and
// selections, and the animal-group lists every list of awarded prizes shares.
#include "cataloguelists_fixture.hpp"
#include "support/screen_picture.hpp"

namespace zandor::prizetest {
namespace {

const std::string kStandard = "EP lijst voor catalogus standaard";

class StandardList : public AwardedListTest {
protected:
    // Two show groups and a prize without one; a prize not awarded and one marked "NT".
    void twoShowGroups() {
        prize("  100 ", " 1", "01", "  101 ", "    1");
        prize("  101 ", " 2", "03", "  205 ", "    2");
        prize("  102 ", "  ", "  ", "  300 ", "    3");
        prize("  103 ", " 1", "01", "      ", "    1");
        prize("  104 ", " 1", "01", " NT   ", "    1");
        prize("  105 ", " 1", "01", "  102 ", "    1", "N");
    }
    // The form with `keys` typed, then PgDn, the confirmation and the document.
    std::string run(const std::function<void()>& keys = {}, int messages = 0) {
        if (keys) keys();
        con().keys({Key::PgDn});
        for (int i = 0; i < messages; ++i) con().keys({Key::Enter});
        acceptAndFinish();
        runList(EPeaa);
        return document(kStandard);
    }
    void skip(int fields) {
        for (int i = 0; i < fields; ++i) con().keys({Key::Enter});
    }
};

// The default answers: the five-column portrait page with the stops of prize number, dash and
// cage; only awarded prizes, under the heading of their show group.
TEST_F(StandardList, DefaultAnswersGiveTheCompactPortraitPage) {
    twoShowGroups();
    const std::string doc = run();
    // The title across the page, the five columns from below it.
    EXPECT_THAT(doc, HasSubstr("}\\paperw11907\\paperh16839\\margl1015\\margr1015\\margt1133\\margb1133\\widowctrl"
                               "\\hyphhotz77\\ftnbj\\ftnrestart \\sectd {\\pard\\brdrt"));
    EXPECT_THAT(doc, HasSubstr("LIJST EREPRIJZEN\\par}}\\sect \\sectd \\sbknone\\cols5\\linebetcol\\colsx100\\endnhere"));
    EXPECT_THAT(doc, Not(HasSubstr("\\landscape")));
    EXPECT_THAT(doc, HasSubstr("\\pard\\sl0\\tx0\\tx709\\tx851\\tx1701"));
    EXPECT_THAT(doc, HasSubstr("LIJST EREPRIJZEN"));
    for (const auto& [heading, line] : {std::pair{"Hoenders", compactLine("100", "101")},
                                        std::pair{"Duiven", compactLine("101", "205")},
                                        std::pair{"ONBEKENDE SHOW", compactLine("102", "300")}}) {
        EXPECT_THAT(doc, HasSubstr(heading));
        EXPECT_THAT(doc, HasSubstr(line));
    }
    for (const char* left : {"103", "104", "105"}) EXPECT_THAT(doc, Not(HasSubstr(left + p().rtf_tab))) << left;
    EXPECT_THAT(doc, HasSubstr(kNotListedNote));
    EXPECT_LT(doc.find("Hoenders"), doc.find(compactLine("100", "101")));
    // EPI is back as the menu expects it.
    EXPECT_EQ(app().db.area(kEpiArea).orderCount(), 4);
    EXPECT_TRUE(app().db.area(kEpiArea).filterText().empty());
}

// The form as it asks for confirmation: ten fields, the group list shown but not asked.
TEST_F(StandardList, FormAsAPicture) {
    con().keys({Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter, Key::Enter});
    enter("12");
    con().keys({Key::PgDn, Key::Esc, Key::Esc});
    runList(EPeaa);
    EXPECT_TRUE(testsupport::matchesPicture(testsupport::firstScreenWith(con().shown(), "Zijn deze gegevens juist"),
                                            "honourprizes/lists/pictures/standard_list_form"));
    EXPECT_FALSE(documentMade(kStandard));
}

// Animal information must name each letter: "KL" is refused, with the example in a box, and
// the list goes on with "RKL" on a landscape page with the breed, colour and class column.
TEST_F(StandardList, AnimalInformationBeginningWithColourIsRefused) {
    twoShowGroups();
    const std::string doc = run([this] {
        skip(5);
        enter("KL");
        con().keys({Key::Enter});  // the box
        enter("RKL");
    });
    EXPECT_TRUE(con().showedTogether("Voer alle letters in bijvoorbeeld: RKL", "Attentie"));
    EXPECT_THAT(doc, HasSubstr("\\landscape"));
    EXPECT_THAT(doc, Not(HasSubstr("\\cols5")));
    EXPECT_THAT(doc, HasSubstr("Ras, kleur en klas"));
}

// Club 12 in "Alleen leden": a winner with club 12 among his clubs is listed; a winner whose
// only club is 1201 is not. F4 on the paper field offers no clubs: the field keeps its value.
TEST_F(StandardList, MembersOfOneClubAreWholeClubCodes) {
    prize("  100 ", " 1", "01", "  101 ", "    1");
    prize("  101 ", " 1", "01", "  102 ", "    2");
    const std::string doc = run([this] {
        skip(6);
        con().keys({Key::F4});
        skip(1);
        enter("12");
    });
    EXPECT_THAT(doc, HasSubstr(compactLine("100", "101")));
    EXPECT_THAT(doc, Not(HasSubstr(compactLine("101", "102"))));
    EXPECT_THAT(doc, HasSubstr("\\paperw11907\\paperh16839"));
}

// "Alleen EP van de speciaalclub" 12: the prizes that club donated, not those of club 1201.
TEST_F(StandardList, PrizesOfOneClubAreWholeClubCodes) {
    prize("  100 ", " 1", "01", "  101 ", "    1", "J", "02", "  12");
    prize("  101 ", " 1", "01", "  102 ", "    1", "J", "02", "1201");
    const std::string doc = run([this] {
        skip(8);
        enter("0012");
    });
    EXPECT_THAT(doc, HasSubstr(compactLine("100", "101")));
    EXPECT_THAT(doc, Not(HasSubstr(compactLine("101", "102"))));
}

// Order D: a heading per animal group and kind; the name of the exhibitor column and a
// show-group name as typed ("{" and "ë" kept).
TEST_F(StandardList, ByAnimalGroupWithNamesKeepsTheNamesAsTyped) {
    app().show.aEpSoort[1] = {"Bondsprijs", "BP"};
    prize("  100 ", " 1", "01", "  101 ", "    1");
    prize("  101 ", " 1", "03", "  102 ", "    2");
    prize("  102 ", "  ", "03", "  103 ", "    3");
    const std::string doc = run([this] {
        skip(1);
        enter("D");
        skip(2);
        enter("N");
    });
    for (const char* text : {"Grote hoenders", "Sierduiven", "Bondsprijs", "ONBEKENDE SHOW"})
        EXPECT_THAT(doc, HasSubstr(text)) << text;
    EXPECT_THAT(doc, HasSubstr("J. \\{de\\} Vri\\'ebs"));
    EXPECT_LT(doc.find("ONBEKENDE SHOW"), doc.find("Grote hoenders"));
}

// The page and the stops follow the paper and the extras: A5 has narrower columns, the
// abbreviation of the group widens the number, and any extra takes a landscape page.
TEST_F(StandardList, PageAndStopsFollowPaperAndExtras) {
    prize("  100 ", " 1", "01", "  101 ", "    1");
    struct Case {
        std::string prizeInfo, name, paper, abbreviation;
        std::string setup, stops;
    };
    const std::vector<Case> cases = {
        {"G", "G", "5", "N", "}\\paperw8381\\paperh11907\\margl709\\margr709\\margt709\\margb709",
         "\\pard\\sl0\\tx0\\tx567\\tx709\\tx1418{"},
        {"G", "N", "5", "N", "}\\paperw11907\\paperh8381\\margl709", "\\tx567\\tx709\\tx1418\\tx3826{"},
        {"B", "G", "4", "J", "}\\paperw16839\\paperh11907\\margl1015\\margr1015\\margt1133\\margb1133",
         "\\tx4392\\tx6234\\tx7227\\tx7369\\tx8219{"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prizeInfo + c.name + c.paper + c.abbreviation);
        app().show.mm_EpAfkortingAan = c.abbreviation;
        const std::string doc = run([&] {
            skip(3);
            enter(c.prizeInfo);
            enter(c.name);
            skip(1);
            enter(c.paper);
        });
        EXPECT_THAT(doc, HasSubstr(c.setup));
        EXPECT_THAT(doc, HasSubstr(c.stops));
        EXPECT_EQ(doc.find("\\landscape") != std::string::npos, c.prizeInfo != "G" || c.name != "G");
    }
}

// Only members of club 12, by kind: the kind's heading stands above the first prize listed,
// never above prizes of non-members only.
TEST_F(StandardList, HeadingsOnlyAboveListedPrizes) {
    app().show.aEpSoort[1] = {"Bondsprijs", "BP"};
    prize("  100 ", " 1", "01", "  101 ", "    2", "J", "04");
    prize("  101 ", " 1", "01", "  102 ", "    2", "J", "02");
    prize("  102 ", " 1", "01", "  103 ", "    1", "J", "02");
    const std::string doc = run([this] {
        skip(1);
        enter("S");
        skip(5);
        enter("12");
    });
    EXPECT_THAT(doc, HasSubstr("Hoenders"));
    EXPECT_EQ(occurrences(doc, "Bondsprijs"), 1);
    EXPECT_THAT(doc, Not(HasSubstr("Clubprijs")));
    EXPECT_LT(doc.find("Bondsprijs"), doc.find(compactLine("102", "103")));
    EXPECT_THAT(doc, Not(HasSubstr(compactLine("101", "102"))));
}

using GroupLists = StandardList;

// One table of animal-group lists: which prizes each selects, or that it is refused.
TEST_F(GroupLists, SelectWholeGroupsOrAreRefused) {
    struct Case {
        std::string typed;
        std::vector<std::string> listed;  // cages; empty with refused
        bool refused = false;
    };
    const std::vector<Case> cases = {
        {"L", {"  103"}},
        {"L,01", {"  101", "  103"}},
        {"7", {"  104"}},
        {"0110", {}, true},
    };
    prize("  100 ", " 1", "01", "  101 ", "    1");
    prize("  101 ", " 1", "11", "  102 ", "    1");
    prize("  102 ", " 1", "  ", "  103 ", "    1");
    prize("  103 ", " 1", "07", "  104 ", "    1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::filesystem::remove(tekst + "T_" + kStandard + ".rtf");
        skip(2);
        enter("E");
        skip(6);
        con().type(c.typed);
        if (c.refused) {
            con().keys({Key::Enter, Key::Esc});
            runList(EPeaa);
            EXPECT_TRUE(con().showed("gescheiden door komma's")) << con().snapshot();
            EXPECT_FALSE(documentMade(kStandard));
            continue;
        }
        con().keys({Key::PgDn, Key::Enter});  // the warning on prizes without a group
        acceptAndFinish();
        runList(EPeaa);
        EXPECT_TRUE(con().showed("Let op! Er kunnen toegekende prijzen zijn zonder ingevulde diergroep"));
        const std::string doc = document(kStandard);
        for (const char* cage : {"  101", "  102", "  103", "  104"}) {
            const bool wanted = std::find(c.listed.begin(), c.listed.end(), cage) != c.listed.end();
            EXPECT_EQ(doc.find(p().rtf_tab + AllTrim(cage) + p().rtf_eind) != std::string::npos, wanted) << cage;
        }
    }
}

}  // namespace
}  // namespace zandor::prizetest
