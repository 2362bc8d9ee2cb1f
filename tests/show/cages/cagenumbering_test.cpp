// Cage numbering: the whole numbering with the jump to the next hundred, random order within
// the classes, A-numbers for late entries, one breed renumbered, the sales records that
// follow, and the runs refused because a number is taken or too high.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/zandor/app/users.hpp"
#include "show/cages/cagenumbering.hpp"
#include "show/cages/cagenumbering_screens.hpp"
#include "show/show.hpp"
#include "show/show_fixture.hpp"
#include "support/boxdelays.hpp"
#include "support/patientclerk.hpp"

namespace zandor::showtest {
namespace {

class CageNumbers : public ShowTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        openTables();
    }

    // An entry of show group 1, in class `klas`, of exhibitor `inzcd`, with entry number `nr`.
    std::uint32_t add(const std::string& rascd, const std::string& kooi, int inzcd, const std::string& klas = "   1",
                      FieldValues more = {}) {
        const int nr = ++entries;
        more.insert(more.begin(), {{"SUBSHOWCD", " 1"}, {"KLASCD", klas}, {"NUMMER", PADLEFT(std::to_string(nr), 4)},
                                   {"KOOP", "N"}});
        return entry(std::to_string(inzcd), rascd, kooi, more);
    }
    std::vector<std::uint32_t> addMany(int n, const std::string& rascd) {
        std::vector<std::uint32_t> recs;
        for (int i = 0; i < n; ++i) recs.push_back(add(rascd, "", 1));
        return recs;
    }
    std::string cage(std::uint32_t recno) { return fieldAt(cat(), recno, "KOOI"); }
    // The cages of the records, as numbers, in the order of the records given.
    std::vector<long> cages(const std::vector<std::uint32_t>& recs) {
        std::vector<long> out;
        for (auto r : recs) out.push_back(static_cast<long>(Val(Left(cage(r), 5))));
        return out;
    }
    static std::vector<long> range(long from, long to) {
        std::vector<long> out;
        for (long n = from; n <= to; ++n) out.push_back(n);
        return out;
    }
    void administratorPassword() {
        ASSERT_TRUE(saveUsers(app(), [](UsersFile& f) { f.setPassword(9, "geheim", PasswordHashCost::minimum()); }));
    }
    void password() {
        one().type("geheim");
        con().keys({Key::Enter});
    }

    int entries = 0;
};

TEST_F(CageNumbers, EntriesMenuLeadsToTheCageNumberingMenu) {
    con().keys({'3', Key::Esc, Key::Esc});
    TTb(app());
    EXPECT_TRUE(con().showed("Kooinummers toekennen (willekeurig)"));
    EXPECT_TRUE(con().showed("Nummeren van na-inschrijvingen"));
}

TEST_F(CageNumbers, ScreenNumbersThreeAnimalGroupsOnFreshHundreds) {
    administratorPassword();
    const auto g1 = addMany(37, "01   5");
    const auto g3 = addMany(100, "03   2");
    const auto g10 = addMany(5, "10   1");
    con().keys({'1', Key::Enter, Key::Enter});  // the menu item; the warning; show group blank
    one().type("01,03,10");
    con().keys({Key::Enter});
    one().type("1");
    con().keys({Key::Enter, 'J', Key::Enter, Key::Enter, 'J', 'J', 'J'});  // jump; "not all groups"; questions
    password();
    con().keys({Key::Enter, Key::Esc});  // the closing message; the menu
    TTbc(app());

    EXPECT_EQ(cages(g1), range(1, 37));
    EXPECT_EQ(cages(g3), range(101, 200));
    EXPECT_EQ(cages(g10), range(301, 305));
    EXPECT_EQ(cage(g3[0]), "  101 ");
    EXPECT_TRUE(con().showed("Klaar. Het laatste toegekende kooinummer is: 305"));
    EXPECT_EQ(app().show.mm_KooiNummerToegekend, "J");
    EXPECT_EQ(app().show.cKooiNummerVolgende, "  401");  // the next form proposes the next hundred
    EXPECT_EQ(loadShowSettings(app().folders.showFolder('T')).cKooiNummerVolgende, "  306");
    EXPECT_FALSE(cat().fileLocked());
    EXPECT_TRUE(cat().inOrder(kCatByExhibitor));
}

TEST_F(CageNumbers, WithoutTheJumpNumbersRunOnAndOnlyTheChosenGroupsAndShowGroup) {
    const auto g1 = addMany(37, "01   5");
    const auto g3 = addMany(100, "03   2");
    const auto g10 = addMany(5, "10   1");
    const auto otherShow = add("01   5", "  900 ", 1, "   1", {{"SUBSHOWCD", " 2"}});
    const Result<CageRun> run = numberAllEntries(app(), {.showGroup = " 1", .groups = GroupList::parse("1,3,10"), .first = 1});
    ASSERT_TRUE(run.ok()) << run.status().message();
    EXPECT_EQ(run.value().refused, "");
    EXPECT_EQ(run.value().last, 142);
    EXPECT_EQ(cages(g1), range(1, 37));
    EXPECT_EQ(cages(g3), range(38, 137));
    EXPECT_EQ(cages(g10), range(138, 142));
    EXPECT_EQ(cage(otherShow), "  900 ");
    EXPECT_EQ(fieldAt(cat(), g1[0], "CHECK"), STAMP(app()));
}

// Only an entry whose number changes is written (its stamp renewed); the orders by cage and by
// judge, built anew after the run, find every entry under its new number.
TEST_F(CageNumbers, OnlyChangedEntriesAreWrittenAndTheCageOrdersFollow) {
    const auto recs = addMany(12, "01   5");
    const WholeNumbering fromOne{.groups = GroupList::parse("01"), .first = 1};
    ASSERT_TRUE(numberAllEntries(app(), fromOne).ok());
    const std::string numbered = STAMP(app());
    one().clock.advance(3600);
    ASSERT_NE(STAMP(app()), numbered);

    ASSERT_TRUE(numberAllEntries(app(), fromOne).ok());  // the same numbers: nothing written
    for (auto r : recs) EXPECT_EQ(fieldAt(cat(), r, "CHECK"), numbered) << r;
    ASSERT_TRUE(numberAllEntries(app(), {.groups = GroupList::parse("01"), .first = 501}).ok());
    for (auto r : recs) EXPECT_EQ(fieldAt(cat(), r, "CHECK"), STAMP(app())) << r;

    for (OrderName order : {kCatByCage, kCatByJudge}) {
        ASSERT_TRUE(cat().setOrder(order).ok());
        std::vector<long> walked;
        for (Status s = cat().goTop(); s.ok() && !cat().eof(); s = cat().skip(1))
            walked.push_back(static_cast<long>(Val(Left(cat().text("KOOI"), 5))));
        EXPECT_EQ(walked, range(501, 512)) << "order " << order.key;
    }
    ASSERT_TRUE(cat().setOrder(kCatByCage).ok());
    EXPECT_TRUE(cat().seek("  507 "));
    EXPECT_FALSE(cat().seek("    7 "));
}

// Within one class the exhibitors come in the order of their keys: P1 P2 Q1 Q2 in the standard
// order, mixed in the random one; the class keeps its stretch of numbers either way.
TEST_F(CageNumbers, RandomOrderKeepsClassesTogetherAndIsReproducibleWithOneSeed) {
    std::vector<std::uint32_t> young, old;
    for (int i = 0; i < 8; ++i) young.push_back(add("01   5", "", 1 + i / 4, "   1"));
    for (int i = 0; i < 6; ++i) old.push_back(add("01   5", "", 1 + i / 3, "   2"));
    const WholeNumbering standard{.groups = GroupList::parse("01"), .first = 1};
    WholeNumbering random = standard;
    random.order = CageOrder::random;

    ASSERT_TRUE(numberAllEntries(app(), standard).ok());
    EXPECT_EQ(cages(young), range(1, 8));
    app().random = Random(7);
    ASSERT_TRUE(numberAllEntries(app(), random).ok());
    const std::vector<long> first = cages(young);
    EXPECT_NE(first, range(1, 8));
    auto sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, range(1, 8));
    auto later = cages(old);
    std::sort(later.begin(), later.end());
    EXPECT_EQ(later, range(9, 14));
    app().random = Random(7);
    ASSERT_TRUE(numberAllEntries(app(), random).ok());
    EXPECT_EQ(cages(young), first);
}

TEST_F(CageNumbers, LateEntriesGetLettersBehindTheCageBeforeThem) {
    const auto early = add("01   5", "", 1);                      // before every numbered entry
    const auto numbered = add("01   5", "  123 ", 1, "   2");
    const auto lateA = add("01   5", "", 2, "   2");
    const auto lateB = add("01   5", "", 3, "   2");
    const auto otherGroup = add("03   5", "", 3, "   2");
    const auto lateC = add("01   5", "", 4, "   2");
    const Result<CageRun> run = numberLateEntries(app(), GroupList::parse("01"));
    ASSERT_TRUE(run.ok());
    EXPECT_EQ(cage(numbered), "  123 ");
    EXPECT_EQ(cage(lateA), "  123A");
    EXPECT_EQ(cage(lateB), "  123B");
    EXPECT_EQ(cage(lateC), "  123C");
    EXPECT_EQ(cage(otherGroup), "      ");
    EXPECT_EQ(cage(early), "      ");  // no five blanks and a letter
    EXPECT_EQ(run.value().withoutNumberBefore, 1);

    const auto lateD = add("01   5", "", 5, "   2");
    ASSERT_TRUE(numberLateEntries(app(), GroupList::parse("01")).ok());
    EXPECT_EQ(cage(lateD), "  123D");
}

TEST_F(CageNumbers, LettersEndAtZWithOneMessageForTheRest) {
    add("01   5", "  123Y", 1);
    std::vector<std::uint32_t> late;
    for (int i = 0; i < 3; ++i) late.push_back(add("01   5", "", 2 + i));
    const Result<CageRun> run = numberLateEntries(app(), GroupList::parse("01"));
    ASSERT_TRUE(run.ok());
    EXPECT_EQ(cage(late[0]), "  123Z");
    EXPECT_EQ(cage(late[1]), "      ");
    EXPECT_EQ(run.value().pastZ, 2);
    con().keys({Key::Enter});  // one message for both: a second would find no key
    EXPECT_TRUE(reportRun(app(), run));
    EXPECT_TRUE(con().showed("Er zijn meer dan 26 dieren"));
}

TEST_F(CageNumbers, ScreenRenumbersOneBreedWithItsANumbers) {
    administratorPassword();
    app().show.mm_KooiNummerToegekend = "J";
    one().append(kSubshowArea, {{"SUBSHOWCD", " 1"}, {"NAAM", "Gewoon"}});
    one().append(kRasArea, {{"RASCD", "01   5"}, {"RAS", "Barnevelder"}});
    add("01   4", "  129 ", 1);
    const std::vector<std::uint32_t> breed = {add("01   5", "  131 ", 1), add("01   5", "  132A", 2),
                                              add("01   5", "  133 ", 3), add("01   5", "  133A", 4),
                                              add("01   5", "  133B", 5)};
    const auto nextBreed = add("01   6", "  134 ", 1);
    app().user.m_ShowGroep = " 1";
    app().user.m_DefaultDierGroep = "01";
    con().keys({Key::Enter, Key::Enter});
    one().type("5");
    con().keys({Key::Enter, 'J', 'J', 'J'});
    password();
    con().keys({Key::Enter, Key::Enter});  // the count; "Klaar."
    ttbcd(app());
    std::vector<std::string> now;
    for (auto r : breed) now.push_back(cage(r));
    EXPECT_EQ(now, (std::vector<std::string>{"  130 ", "  130A", "  131 ", "  131A", "  131B"}));
    EXPECT_EQ(cage(nextBreed), "  134 ");
    EXPECT_TRUE(con().showed("Er zijn 5 nummers vervangen"));
    EXPECT_TRUE(con().showed("Klaar."));
}

// A run that would give a number that another entry holds, or one above 99999, writes nothing.
TEST_F(CageNumbers, RunsThatWouldClashOrOverflowWriteNothing) {
    const auto a = add("01   5", "    1 ", 1);
    const auto b = add("01   5", "    2 ", 2);
    const auto late = add("01   5", "", 3);  // breed 5 grows into the next breed's number
    const auto next = add("01   6", "    3 ", 1);
    const auto other = add("03   1", "   10 ", 1);
    struct Case {
        const char* name;
        std::function<Result<CageRun>()> run;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"group 01 from 9 reaches 10", [&] { return numberAllEntries(app(), {.groups = GroupList::parse("01"), .first = 9}); },
         "Kooinummer 10 is al van een andere inschrijving."},
        {"a breed that grew", [&] { return renumberBreed(app(), {.showGroup = " 1", .rascd = "01   5"}); },
         "Kooinummer 3 is al van een andere inschrijving."},
        {"past 99999", [&] { return numberAllEntries(app(), {.groups = GroupList::parse("01"), .first = 99998}); },
         "hoger worden dan 99999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<CageRun> run = c.run();
        ASSERT_TRUE(run.ok());
        EXPECT_NE(run.value().refused.find(c.says), std::string::npos) << run.value().refused;
        EXPECT_NE(run.value().refused.find("Er is niets genummerd."), std::string::npos);
        EXPECT_EQ(run.value().numbered, 0);
        EXPECT_EQ(cage(a), "    1 ");
        EXPECT_EQ(cage(b), "    2 ");
        EXPECT_EQ(cage(late), "      ");
        EXPECT_EQ(cage(next), "    3 ");
        EXPECT_EQ(cage(other), "   10 ");
    }
}

TEST_F(CageNumbers, BreedAfterAnEntryWithoutNumberIsRefused) {
    add("01   4", "", 1);
    const auto b = add("01   5", "    7 ", 1);
    const Result<CageRun> run = renumberBreed(app(), {.showGroup = " 1", .rascd = "01   5"});
    ASSERT_TRUE(run.ok());
    EXPECT_EQ(run.value().refused, "Eerst aan alle inschrijvingen een kooinummer toekennen!");
    EXPECT_EQ(cage(b), "    7 ");
}

// Entries for sale: one on its own whose record was deleted gets it back, two sold together
// share one record with a slot each, and a fourth member of a full coupling gets no slot.
TEST_F(CageNumbers, SalesRecordsFollowTheNewNumbers) {
    const auto single = add("01   5", "", 1, "   1", {{"KOOP", "J"}});
    const auto firstOfTwo = add("01   5", "", 2, "   1", {{"KOOP", "J"}, {"SAMEN", "   2"}});
    const auto secondOfTwo = add("01   5", "", 2, "   1", {{"KOOP", "J"}, {"SAMEN", "   2"}});
    const auto notForSale = add("01   5", "", 3);
    const auto deleted = one().append(kVrkArea, {{"SAMEN", "   1"}, {"SAMEN1", "   1"}, {"KOOI", "   77 "}});
    (void)vrk().goTo(deleted);
    ASSERT_TRUE(vrk().lockRecord(deleted).ok());
    ASSERT_TRUE(vrk().deleteRecord().ok());
    DBUNLOCKALL(app());

    ASSERT_TRUE(numberAllEntries(app(), {.groups = GroupList::parse("01"), .first = 1}).ok());
    EXPECT_EQ(cage(single), "    1 ");
    EXPECT_EQ(cage(notForSale), "    4 ");
    EXPECT_EQ(vrk().lastRec(), 2u);
    EXPECT_FALSE(deletedAt(vrk(), deleted));
    EXPECT_EQ(fieldAt(vrk(), deleted, "KOOI"), "    1 ");
    EXPECT_EQ(fieldAt(vrk(), deleted, "KOOI1"), "    1 ");
    const std::uint32_t coupled = 2;
    EXPECT_EQ(fieldAt(vrk(), coupled, "SAMEN"), "   2");
    EXPECT_EQ(fieldAt(vrk(), coupled, "SAMEN1"), "   2");
    EXPECT_EQ(fieldAt(vrk(), coupled, "KOOI1"), cage(firstOfTwo));
    EXPECT_EQ(fieldAt(vrk(), coupled, "KOOI"), cage(firstOfTwo));
    EXPECT_EQ(fieldAt(vrk(), coupled, "SAMEN2"), "   3");
    EXPECT_EQ(fieldAt(vrk(), coupled, "KOOI2"), cage(secondOfTwo));
    // The sales records' order by cage is built anew with the run; the one by exhibitor holds
    // the records it added.
    ASSERT_TRUE(vrk().setOrder(kVrkByCage).ok());
    ASSERT_TRUE(vrk().trySeek("    1 ").value());
    EXPECT_EQ(vrk().recNo(), deleted);
    ASSERT_TRUE(vrk().setOrder(kVrkByExhibitor).ok());
    ASSERT_TRUE(vrk().trySeek(fieldAt(cat(), firstOfTwo, "INZCD")).value());
    EXPECT_EQ(vrk().recNo(), coupled);

    // A renumbered member keeps its slot; a fourth member of a full coupling gets none.
    ASSERT_TRUE(numberAllEntries(app(), {.groups = GroupList::parse("01"), .first = 11}).ok());
    EXPECT_EQ(fieldAt(vrk(), coupled, "KOOI2"), "   13 ");
    (void)vrk().goTo(coupled);
    ASSERT_TRUE(vrk().lockRecord(coupled).ok());
    ASSERT_TRUE(vrk().putText("SAMEN3", "  99").ok());
    DBUNLOCKALL(app());
    const auto fourth = add("01   5", "", 2, "   1", {{"KOOP", "J"}, {"SAMEN", "   2"}});
    ASSERT_TRUE(numberAllEntries(app(), {.groups = GroupList::parse("01"), .first = 1}).ok());
    EXPECT_EQ(cage(fourth), "    4 ");
    EXPECT_EQ(vrk().lastRec(), 2u);
    EXPECT_EQ(fieldAt(vrk(), coupled, "SAMEN3"), "  99");
    EXPECT_EQ(fieldAt(vrk(), coupled, "KOOI3"), "      ");
}

// Entries sold on their own, whatever order the run changes their sales records in: each
// record that is there gets its entry's cage, the records still missing are appended in cage
// order, and a record that an entry sold on its own shares with a coupling under its number (a
// damaged table) ends as the last of them in cage order leaves it.
TEST_F(CageNumbers, SalesRecordsOfEntriesSoldOnTheirOwnFollowAsInCageOrder) {
    auto forSale = [this](int inzcd, FieldValues more = {}) {
        more.insert(more.begin(), {"KOOP", "J"});
        return add("01   5", "", inzcd, "   1", more);
    };
    const auto first = forSale(1);
    const auto second = forSale(2);
    const auto missingA = forSale(3);
    const auto missingB = forSale(4);
    const auto coupledA = forSale(5, {{"SAMEN", "  60"}});
    const auto coupledB = forSale(6, {{"SAMEN", "  60"}});
    const auto sharing = forSale(7, {{"NUMMER", "  60"}});
    // The records in another order than the cages: the second entry's first.
    for (const auto recno : {second, first, sharing}) {
        const std::string nummer = fieldAt(cat(), recno, "NUMMER");
        one().append(kVrkArea, {{"SAMEN", nummer}, {"SAMEN1", nummer}});
    }

    ASSERT_TRUE(numberAllEntries(app(), {.groups = GroupList::parse("01"), .first = 1}).ok());
    ASSERT_EQ(cages({first, second, missingA, missingB, coupledA, coupledB, sharing}), range(1, 7));
    ASSERT_EQ(vrk().lastRec(), 5u);
    EXPECT_EQ(fieldAt(vrk(), 1, "KOOI"), "    2 ");
    EXPECT_EQ(fieldAt(vrk(), 2, "KOOI"), "    1 ");
    EXPECT_EQ(fieldAt(vrk(), 4, "SAMEN"), fieldAt(cat(), missingA, "NUMMER"));
    EXPECT_EQ(fieldAt(vrk(), 4, "KOOI"), "    3 ");
    EXPECT_EQ(fieldAt(vrk(), 5, "SAMEN"), fieldAt(cat(), missingB, "NUMMER"));
    EXPECT_EQ(fieldAt(vrk(), 5, "KOOI"), "    4 ");
    // The coupling took its slots first; the entry sold on its own, last, wrote the record.
    EXPECT_EQ(fieldAt(vrk(), 3, "KOOI"), "    7 ");
    EXPECT_EQ(fieldAt(vrk(), 3, "KOOI1"), "    7 ");
    EXPECT_EQ(fieldAt(vrk(), 3, "SAMEN2"), "    ");
    EXPECT_EQ(fieldAt(vrk(), 3, "SAMEN3"), "    ");
    ASSERT_TRUE(vrk().setOrder(kVrkByCage).ok());
    ASSERT_TRUE(vrk().trySeek("    7 ").value());
    EXPECT_EQ(vrk().recNo(), 3u);
}

TEST_F(CageNumbers, LostSettingsLockSaysTheNextNumberWasNotStored) {
    administratorPassword();
    addMany(3, "01   5");
    auto other = another();
    SettingsLock held(other->app);
    ASSERT_TRUE(held);
    con().keys({'1', Key::Enter, Key::Enter});
    one().type("01");
    con().keys({Key::Enter, Key::Enter, 'N', Key::Enter, Key::Enter, 'J', 'J', 'J'});
    password();
    con().keys({Key::Enter, Key::Esc});  // the failure; the menu
    TTbc(app());
    EXPECT_TRUE(con().showed("maar het volgende kooinummer (4) is niet"));
    EXPECT_FALSE(con().showed("Klaar."));
    EXPECT_EQ(loadShowSettings(app().folders.showFolder('T')).mm_KooiNummerToegekend, "N");
}

// The boxes of the numbering screens, answered as a clerk types from them, briskly. The
// whole numbering's save question follows PgDn, or the key that closed the warning that not
// every animal group was chosen, every time; that warning comes only sometimes. One breed's
// count ("Er zijn 5 nummers vervangen") and "Klaar." end the run he started, and a count of 0
// warns that the breed has no entry in the show group: they tell what the run did, warning or
// not, and take his Enter once they had their moment to be read. A key typed with the one that
// brought the warning answers nothing; the key of a clerk who read it, 1.2 s after it, does.
struct NumberingBox {
    const char* name;  // of the test
    const char* box;
    Comes comes;
    bool oneBreed;                  // the numbering of one breed, else the whole numbering
    std::vector<std::string> upTo;  // typed blind from the form, the key that asks last
    const char* answer = "J";
    const char* boxBefore = nullptr;  // the key that closes the box before it, a glance after it came
    bool allGroups = false;           // the whole numbering offers every animal group, else 01
    bool endsARun = false;            // it tells what the run did: read before a key closes it
};

const std::vector<std::string> kWholeForm = {"\r\r\r", "\x1b[A", "\x1b[B", "\x1b[6~"};  // up and down, PgDn
const char* const kAllGroups = "01,02,03,04,05,06,07,08,09,10,11,12,13,14,15,16,17,18";
const std::vector<std::string> kBreedFive = {"\r\r5\r", "J", "J"};  // show group and animal group as proposed
const std::vector<std::string> kBreedSeven = {"\r\r7\r", "J", "J"};

const NumberingBox kNumberingBoxes[] = {
    {"WholeSave", "Zijn deze gegevens juist", Comes::everyTime, false, kWholeForm, "J", nullptr, true},
    {"WholeNotAllGroups", "NIET alle diergroepen", Comes::sometimes, false, kWholeForm, "\r"},
    {"WholeSaveAfterNotAllGroups", "Zijn deze gegevens juist", Comes::everyTime, false, kWholeForm, "J", "\r"},
    {"BreedCountOfFive", "Er zijn 5 nummers vervangen", Comes::everyTime, true, kBreedFive, "\r", nullptr, false, true},
    {"BreedCountOfNone", "Er zijn 0 nummers vervangen", Comes::sometimes, true, kBreedSeven, "\r", nullptr, false, true},
    {"BreedDoneAfterFive", "Klaar.", Comes::everyTime, true, kBreedFive, "\r", "\r", false, true},
    {"BreedDoneAfterNone", "Klaar.", Comes::sometimes, true, kBreedSeven, "\r", "\r", false, true},
};

class NumberingScreens : public CageNumbers {
protected:
    // Breeds 5 and 7 of group 01, five entries of breed 5 in show group 1, which the forms
    // propose, with the animal groups `groups`.
    void showOfTheBoxes(bool oneBreed, const char* groups) {
        administratorPassword();
        // One breed is renumbered once the show is numbered; the whole numbering of a show not
        // numbered yet asks nothing before its form.
        app().show.mm_KooiNummerToegekend = oneBreed ? "J" : "N";
        one().append(kSubshowArea, {{"SUBSHOWCD", " 1"}, {"NAAM", "Gewoon"}});
        one().append(kRasArea, {{"RASCD", "01   5"}, {"RAS", "Barnevelder"}});
        one().append(kRasArea, {{"RASCD", "01   7"}, {"RAS", "Wyandotte"}});
        for (const char* kooi : {"  131 ", "  132 ", "  133 ", "  134 ", "  135 "}) add("01   5", kooi, 1);
        app().user.m_ShowGroep = " 1";
        app().user.m_DefaultDierGroep = "01";
        app().user.m_DefaultGroepen = groups;
        if (!oneBreed) con().keys({'1', Key::Enter});  // the menu item; the warning it always shows
    }
};

class NumberingBoxes : public NumberingScreens, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(NumberingBoxes, TakeTheKeyTypedWithTheOneThatAsksOnlyWhenThatKeyBringsThemEveryTime) {
    const auto [which, delay] = GetParam();
    const NumberingBox& b = kNumberingBoxes[which];
    SCOPED_TRACE(std::string(b.box) + ", answered " + std::to_string(delay) + " ms after the key that asks");
    showOfTheBoxes(b.oneBreed, b.allGroups ? kAllGroups : "01");
    for (const std::string& keys : b.upTo) con().typeBlind(testsupport::kBriskPaceMs, {keys});
    if (b.oneBreed) {
        con().typeBlind(1500, {"J"});  // the last chance, read
        con().typeBlind(testsupport::kBriskPaceMs, {"geheim\r"});
    }
    const std::optional<int> pace = testsupport::closeTheBoxBefore(con(), b.boxBefore, testsupport::kBriskPaceMs);
    con().typeBlind(delay, {b.answer});
    const testsupport::BoxFate fate = testsupport::fateOfBox(con(), b.box, [&] {
        if (b.oneBreed) ttbcd(app());
        else TTbc(app());
    });
    EXPECT_EQ(fate, testsupport::fateOfAnswer(b.comes, b.endsARun, delay, pace)) << con().shown().back();
}

INSTANTIATE_TEST_SUITE_P(Delays, NumberingBoxes, testsupport::everyRowAtEachDelay(kNumberingBoxes),
                         testsupport::namedByRowAndDelay(kNumberingBoxes));

// A clerk who reads every box before he answers it, 1.6 s after it came, or 0.6 s after it and,
// where that press is refused, again 1.6 s later, numbers the whole show (2 1 3 1): no press of
// his 1.6 s after his previous one is refused.
class NumberingReader : public NumberingScreens, public ::testing::WithParamInterface<int> {};

TEST_P(NumberingReader, NumbersTheWholeShow) {
    const int firstMs = GetParam();
    showOfTheBoxes(false, kAllGroups);
    testsupport::PatientClerk clerk(con(),
                                    {{"Beginnen met als eerste kooinummer", {"\x1b[6~"}, false},
                                     {"Zijn deze gegevens juist?", {"J"}},
                                     {"Beginnen met nummeren (lees waarschuwing)?", {"J"}},
                                     {"U weet zeker dat u wilt beginnen met nummeren?", {"J"}},
                                     {"Wachtwoord gebruiker", {"geheim\r"}, false},
                                     {"Klaar. Het laatste toegekende kooinummer is: 5", {"\r"}}},
                                    firstMs, 1600);
    const std::string waits = testsupport::screenWhereItWaits([&] { TTbc(app()); });
    EXPECT_TRUE(clerk.done()) << clerk.lost();
    EXPECT_EQ(clerk.refusedAfterWaiting(), 0);
    EXPECT_NE(waits.find("Kooinummers toekennen (standaard)"), std::string::npos) << waits;  // back in the menu
    EXPECT_EQ(loadShowSettings(app().folders.cMapDataShow).mm_KooiNummerToegekend, Session::ja);
}

INSTANTIATE_TEST_SUITE_P(Boxes, NumberingReader, ::testing::Values(1600, 600),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 1600 ? std::string("ReadFirst") : std::string("PressedAgainAfterARefusal");
                         });

// He reads the warning that not every animal group was chosen, closes it with Enter, reads the
// save question and answers it with J: it counts at the first press.
class NumberingAfterNotAllGroups : public NumberingScreens, public ::testing::WithParamInterface<int> {};

TEST_P(NumberingAfterNotAllGroups, TheSaveQuestionTakesTheJOfAClerkWhoReadBothAtTheFirstPress) {
    showOfTheBoxes(false, "01");
    for (const std::string& keys : kWholeForm) con().typeBlind(testsupport::kBriskPaceMs, {keys});
    testsupport::closeTheWarningThenAnswer(con(), "\r", GetParam(), "J");
    EXPECT_TRUE(testsupport::wentAtTheFirstPress(con(), "Zijn deze gegevens juist", [&] { TTbc(app()); }));
    EXPECT_TRUE(con().showed("NIET alle diergroepen"));
    EXPECT_TRUE(con().showed("Beginnen met nummeren"));
}

INSTANTIATE_TEST_SUITE_P(Delays, NumberingAfterNotAllGroups, ::testing::ValuesIn(testsupport::kQuestionReadDelays),
                         testsupport::namedByDelay("JAt"));

}  // namespace
}  // namespace zandor::showtest
