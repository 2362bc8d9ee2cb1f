// The booking of processed debit items into daybook 8: the pair of lines per item under one new
// document number, what becomes of the fee record and the member, the items passed over, and
// what refuses the booking with nothing written.
#include <map>

#include "debits_fixture.hpp"
#include "platform/tables/fileio.hpp"
#include "support/boxdelays.hpp"
#include "support/patientclerk.hpp"

namespace zandor::testing {
namespace {

constexpr int kDaybook8 = 26;

class DebitBooking : public DebitTest {
protected:
    void SetUp() override {
        DebitTest::SetUp();
        accounts({{"1100", "Inzenders/leden", "B"}, {"1120", "Incassoposten", "B"}});
    }
    // Daybook 8's lines: date, account, description, member, daybook, document, amount.
    std::vector<std::string> daybook() {
        EXPECT_TRUE(openShowTable(app(), kDaybook8, false, 0).ok());
        std::vector<std::string> lines;
        for (std::uint32_t r = 1; r <= app().db.area(kDaybook8).lastRec(); ++r)
            lines.push_back(record(kDaybook8, r, {"DATUM", "REKNR", "OMSCHR", "INZCD", "JOURNAAL", "STUKNR", "BEDRAG"}));
        EXPECT_TRUE(app().db.closeArea(kDaybook8).ok());
        return lines;
    }
    // Through the screen: the date (today's when empty), confirmed, the closing message.
    void book(std::string_view date = {}) {
        con().type(date);
        con().keys({Key::Enter});
        con().type("J");
        con().keys({Key::Enter});
        GRBacc(app());
    }
    // Amount to collect, status, received not yet posted.
    std::string fee(std::uint32_t r) { return record(kFinArea, r, {"INCBEDRAG", "INCSTATUS", "ONVERWERK"}); }
};

TEST_F(DebitBooking, EachProcessedItemBecomesAPairOfLinesUnderOneNewDocument) {
    const std::string longName = "Vriesendorp-Hoogeveen, J.A.B.";
    const std::uint32_t m123 = member({{"INZCD", "  123"}, {"NAAM", longName}, {"INCMACHT", "D"}, {"INCAANTAL", "2"}});
    const std::uint32_t m7 = member({{"INZCD", "    7"}, {"NAAM", "Bos, P."}, {"INCMACHT", "D"}});
    const std::uint32_t m8 = member({{"INZCD", "    8"}, {"NAAM", "Smit, K."}, {"INCMACHT", "E"}});
    const std::uint32_t m9 = member({{"INZCD", "    9"}, {"NAAM", "Wit, L."}, {"INCMACHT", "N"}});
    const std::uint32_t f123 = feeRecord({{"INZCD", "  123"}, {"TOTAAL", "40.00"}, {"ONVERWERK", "5.00"},
                                          {"INCSTATUS", "Vd"}, {"INCBEDRAG", "12.50"}});
    const std::uint32_t fS = feeRecord({{"INZCD", "    2"}, {"INCSTATUS", "S"}, {"INCBEDRAG", "3.00"}});
    const std::uint32_t fXX = feeRecord({{"INZCD", "    3"}, {"TOTAAL", "50.00"}, {"INCSTATUS", "XX"}, {"OLDINCSTA", "Ve"}, {"INCBEDRAG", "4.00"}});
    const std::uint32_t f7 = feeRecord({{"INZCD", "    7"}, {"TOTAAL", "50.00"}, {"INCSTATUS", "V1"}, {"INCBEDRAG", "20.00"}});
    const std::uint32_t f8 = feeRecord({{"INZCD", "    8"}, {"TOTAAL", "50.00"}, {"INCSTATUS", "Ve"}, {"INCBEDRAG", "7.25"}});
    const std::uint32_t f9 = feeRecord({{"INZCD", "    9"}, {"TOTAAL", "50.00"}, {"INCSTATUS", "Vd"}, {"INCBEDRAG", "1.00"}});  // mandate withdrawn since
    book("010227");
    EXPECT_TRUE(con().showed("Doorboeken FA"));
    EXPECT_TRUE(con().showed("Klaar!"));
    const std::string text123 = "IncVd " + longName.substr(0, 19);
    // In the order of the member codes, which stand right-aligned.
    EXPECT_EQ(daybook(), (std::vector<std::string>{
                             "20270201|1100|IncV1 Bos, P.|7|8|001|-20.00",
                             "20270201|1120|IncV1 Bos, P.||8|001|20.00",
                             "20270201|1100|IncVe Smit, K.|8|8|001|-7.25",
                             "20270201|1120|IncVe Smit, K.||8|001|7.25",
                             "20270201|1100|IncVd Wit, L.|9|8|001|-1.00",
                             "20270201|1120|IncVd Wit, L.||8|001|1.00",
                             "20270201|1100|" + text123 + "|123|8|001|-12.50",
                             "20270201|1120|" + text123 + "||8|001|12.50",
                         }));
    EXPECT_EQ(fee(f123), "0.00||17.50");
    EXPECT_EQ(fee(f7), "0.00||20.00");
    EXPECT_EQ(fee(f8), "0.00||7.25");
    EXPECT_EQ(fee(fS), "3.00|S|0.00");
    EXPECT_EQ(fee(fXX), "4.00|XX|0.00");
    EXPECT_NE(record(kFinArea, f123, {"CHECK"}), "");
    EXPECT_EQ(record(kFinArea, fS, {"CHECK"}), "");
    // A collection on a recurring mandate is counted: the next one follows the first.
    EXPECT_EQ(record(kInzArea, m123, {"INCAANTAL"}), "3.00");
    EXPECT_EQ(record(kInzArea, m7, {"INCAANTAL"}), "1.00");
    EXPECT_EQ(record(kInzArea, m8, {"INCAANTAL"}), "0.00");
    EXPECT_EQ(record(kInzArea, m9, {"INCAANTAL"}), "0.00");
    EXPECT_EQ(fee(f9), "0.00||1.00");
    EXPECT_TRUE(app().db.area(kFinArea).used());
    EXPECT_EQ(app().db.area(kFinArea).relationCount(), 0);
    EXPECT_FALSE(app().db.area(kFinArea).fileLocked());
    EXPECT_FALSE(app().db.area(kInzArea).fileLocked());

    // Nothing processed is left: a second booking writes no line.
    book();
    EXPECT_EQ(daybook().size(), 8u);
}

// A run used to book every processed item whatever it held: 15.00 collected from a member owing
// 10.00 left him at -5.00 owing, though the control list calls that item faulty ("Te hoog
// incassobedrag ingevuld."). The booking now leaves such an item out, processed, and names it by
// member; the good items are booked.
// A treasurer who reads every box before he answers it, 1.6 s after it came, or 0.6 s after it
// and, where that press is refused, again 1.6 s later, books the processed items: no press of
// his 1.6 s after his previous one is refused.
TEST_F(DebitBooking, AReaderBooksTheItemsWithNoPressRefusedAfterHeWaited) {
    for (const int firstMs : {1600, 600}) {
        SCOPED_TRACE("answered " + std::to_string(firstMs) + " ms after each box");
        member({{"INZCD", "    7"}, {"NAAM", "Bos, P."}, {"INCMACHT", "D"}});
        feeRecord({{"INZCD", "    7"}, {"TOTAAL", "50.00"}, {"INCSTATUS", "V1"}, {"INCBEDRAG", "20.00"}});
        testsupport::PatientClerk clerk(con(),
                                        {{"Datum van de boeking", {"\r"}, false},
                                         {"Zijn deze gegevens juist?", {"J"}},
                                         {"Klaar!", {"\r"}}},
                                        firstMs, 1600);
        EXPECT_EQ(testsupport::screenWhereItWaits([&] { GRBacc(app()); }), "");
        EXPECT_TRUE(clerk.done()) << clerk.lost();
        EXPECT_EQ(clerk.refusedAfterWaiting(), 0);
        EXPECT_EQ(daybook().size() % 2, 0u);
        EXPECT_FALSE(daybook().empty());
    }
}

TEST_F(DebitBooking, AnItemAboveWhatIsOpenIsNotBookedAndIsNamed) {
    member({{"INZCD", "    4"}, {"NAAM", "Smit, K."}, {"INCMACHT", "E"}});
    member({{"INZCD", "    5"}, {"NAAM", "Bos, P."}, {"INCMACHT", "E"}});
    const std::uint32_t tooHigh =
        feeRecord({{"INZCD", "    4"}, {"TOTAAL", "10.00"}, {"INCSTATUS", "Ve"}, {"INCBEDRAG", "15.00"}});
    const std::uint32_t paidSince = feeRecord(
        {{"INZCD", "    5"}, {"TOTAAL", "10.00"}, {"BETAALD", "10.00"}, {"INCSTATUS", "V1"}, {"INCBEDRAG", "10.00"}});
    const std::uint32_t good = feeRecord({{"INZCD", "    6"}, {"TOTAAL", "10.00"}, {"INCSTATUS", "Ve"}, {"INCBEDRAG", "10.00"}});
    con().keys({Key::Enter});  // today's date
    con().type("J");
    con().keys({Key::Enter});  // the message naming the items left out, before "Klaar!"
    con().keys({Key::Enter});
    GRBacc(app());
    EXPECT_TRUE(con().showedTogether("Deze foute posten zijn niet doorgeboekt", "Let op"));
    EXPECT_TRUE(con().showed("4 Smit, K.: Te hoog incassobedrag ingevuld."));
    EXPECT_TRUE(con().showed("5 Bos, P.: Nul of negatief bedrag!"));
    EXPECT_TRUE(con().showed("Klaar!"));
    EXPECT_EQ(fee(tooHigh), "15.00|Ve|0.00");
    EXPECT_EQ(fee(paidSince), "10.00|V1|0.00");
    EXPECT_EQ(fee(good), "0.00||10.00");
    EXPECT_EQ(daybook(), (std::vector<std::string>{"20261216|1100|IncVe|6|8|001|-10.00",
                                                   "20261216|1120|IncVe||8|001|10.00"}));
}

TEST_F(DebitBooking, TheDocumentNumberFollowsTheHighestOfDaybook8PostedOrNot) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> posted;  // daybook, document
        std::vector<const char*> unposted;
        const char* document;  // none: refused
    };
    const Case cases[] = {
        {{}, {}, "001"},
        {{{"8", "041"}, {"3", "300"}}, {"057", " 12"}, "058"},
        {{{"8", "120"}}, {"057"}, "121"},
        {{}, {"998"}, "999"},
        {{{"8", "999"}}, {}, nullptr},
        {{}, {"999", "004"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document ? c.document : "refused");
        ASSERT_TRUE(SHOWCREATEDBF(app(), kDaybook8, true, app().folders.cMapDataShow).ok());
        std::vector<testsupport::FieldValues> lines;
        for (const char* d : c.unposted) lines.push_back({{"JOURNAAL", "8"}, {"STUKNR", d}, {"REKNR", "1000"}});
        fill(kDaybook8, lines);
        std::vector<std::uint32_t> posted;
        for (const auto& [daybook, document] : c.posted)
            posted.push_back(testsupport::appendRecord(app(), kMutArea, {{"JOURNAAL", daybook}, {"STUKNR", document}}));
        const std::uint32_t f = feeRecord({{"INZCD", "    1"}, {"TOTAAL", "50.00"}, {"INCSTATUS", "Ve"}, {"INCBEDRAG", "2.00"}});
        con().forget();
        book();
        if (c.document != nullptr) {
            const auto now = daybook();
            ASSERT_EQ(now.size(), c.unposted.size() + 2);
            EXPECT_EQ(now.back(), std::string("20261216|1120|IncVe||8|") + c.document + "|2.00");
            EXPECT_EQ(fee(f), "0.00||2.00");
        } else {
            EXPECT_TRUE(con().showedTogether("Boekstuknummer 999 van dagboek 8 is al gebruikt", "Attentie"));
            EXPECT_EQ(daybook().size(), c.unposted.size());
            EXPECT_EQ(fee(f), "2.00|Ve|0.00");
            markDeleted(kFinArea, f);
        }
        for (std::uint32_t r : posted) markDeleted(kMutArea, r);
    }
}

TEST_F(DebitBooking, AMissingAccount1120IsMadeAndTheBookingGoesOn) {
    ASSERT_TRUE(SHOWCREATEDBF(app(), kRekArea, true, app().folders.cMapDataShow).ok());
    accounts({{"1100", "Inzenders/leden", "B"}});
    const std::uint32_t f = feeRecord({{"INZCD", "    1"}, {"TOTAAL", "50.00"}, {"INCSTATUS", "Vd"}, {"INCBEDRAG", "2.00"}});
    book();
    EXPECT_EQ(fee(f), "0.00||2.00");
    ASSERT_TRUE(openShowTable(app(), kRekArea, false, 0).ok());
    EXPECT_EQ(record(kRekArea, 2, {"REKNR", "NAAM", "BR", "DC", "RUBRIEK"}), "1120|Incassoposten|B|D|");
    EXPECT_NE(record(kRekArea, 2, {"CHECK"}), "");
    EXPECT_TRUE(app().db.closeArea(kRekArea).ok());
}

TEST_F(DebitBooking, WhatStopsTheBookingIsToldAndNothingIsWritten) {
    struct Case {
        const char* what;
        std::function<std::unique_ptr<Station>()> before;  // another workstation, when one takes part
        const char* told;                                   // with the title "Attentie", when given
        const char* alsoTold;
    };
    const auto onlyAccount = [this](const char* account) {
        ASSERT_TRUE(SHOWCREATEDBF(app(), kRekArea, true, app().folders.cMapDataShow).ok());
        accounts({{account, "Rekening", "B"}});
    };
    const Case cases[] = {
        {"1100 missing", [&]() -> std::unique_ptr<Station> { onlyAccount("1120"); return nullptr; },
         "Bij vaste gegevens eerst rekening 1100 Inzenders/leden aanmaken!", nullptr},
        {"1120 missing, the accounts held elsewhere",
         [&] {
             onlyAccount("1100");
             auto other = another();
             EXPECT_TRUE(openShowTable(other->app, kRekArea, false, 0).ok());
             EXPECT_TRUE(other->app.db.area(kRekArea).lockFile().ok());
             return other;
         },
         "Bij vaste gegevens eerst rekening 1120 Incasso aanmaken!", nullptr},
        {"the fee records held elsewhere", [&] { return holding(kFinArea); }, nullptr, "Inschrijfgelden"},
        {"the members held elsewhere", [&] { return holding(kInzArea); }, nullptr, "Inzenders"},
        {"daybook 8 held elsewhere",
         [&] {
             auto other = another();
             EXPECT_TRUE(openShowTable(other->app, kDaybook8, false, 0).ok());
             EXPECT_TRUE(other->app.db.area(kDaybook8).lockFile().ok());
             return other;
         },
         nullptr, "Dagboek 8"},
    };
    const std::uint32_t f = feeRecord({{"INZCD", "    1"}, {"TOTAAL", "50.00"}, {"INCSTATUS", "V1"}, {"INCBEDRAG", "2.00"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto other = c.before();
        con().forget();
        book();
        if (c.told) {
            EXPECT_TRUE(con().showedTogether(c.told, "Attentie"));
        }
        if (c.alsoTold) {
            EXPECT_TRUE(con().showed(c.alsoTold));
        }
        EXPECT_FALSE(con().showed("Klaar!"));
        EXPECT_EQ(daybook().size(), 0u);
        EXPECT_EQ(fee(f), "2.00|V1|0.00");
        EXPECT_FALSE(app().db.area(kFinArea).fileLocked());
        other.reset();
        ASSERT_TRUE(SHOWCREATEDBF(app(), kRekArea, true, app().folders.cMapDataShow).ok());
        accounts({{"1100", "Inzenders/leden", "B"}, {"1120", "Incassoposten", "B"}});
    }
    // Esc on the date: nothing more.
    con().keys({Key::Esc});
    GRBacc(app());
    EXPECT_EQ(daybook().size(), 0u);
    EXPECT_EQ(fee(f), "2.00|V1|0.00");
}

// Regression: a booking refused for a full disk said that the changes "konden nu niet worden
// teruggedraaid", naming the journal's file, while nothing had changed. The room the booking
// needs is now asked first, in the user's words.
TEST_F(DebitBooking, TooLittleRoomOnTheDiskIsToldWithWhatIsNeededAndNothingIsBooked) {
    member({{"INZCD", "    1"}, {"NAAM", "Bos, P."}, {"INCMACHT", "D"}});
    const std::uint32_t f = feeRecord({{"INZCD", "    1"}, {"TOTAAL", "50.00"}, {"INCSTATUS", "V1"}, {"INCBEDRAG", "2.00"}});
    DiskFreeOverride nearlyFull([](const std::string&) { return std::optional<std::uint64_t>(1000); });
    book();
    EXPECT_TRUE(con().showedTogether("Er is te weinig ruimte op de schijf van de show", "Attentie"));
    EXPECT_TRUE(con().showed("nodig is 0.0"));  // the box breaks the message over its lines
    EXPECT_TRUE(con().showed("vrij is 0.00 MB"));
    EXPECT_TRUE(con().showed("niets doorgeboekt."));
    EXPECT_FALSE(con().showed("teruggedraaid"));
    EXPECT_EQ(daybook().size(), 0u);
    EXPECT_EQ(fee(f), "2.00|V1|0.00");
}

// A door that counts the bytes written to the run journals of the show.
class JournalCountingIo : public FaultyIo {
public:
    Result<FileHandle> open(const std::string& path, bool writable, bool create) override {
        auto opened = FaultyIo::open(path, writable, create);
        if (opened) journal_[opened.value()] = path.ends_with(".jnl") || path.ends_with(".jnn");
        return opened;
    }
    Status write(FileHandle h, std::uint64_t offset, const void* buffer, std::size_t size) override {
        if (journal_[h]) journalBytes += size;
        return FaultyIo::write(h, offset, buffer, size);
    }
    std::uint64_t journalBytes = 0;

private:
    std::map<FileHandle, bool> journal_;
};

// Regression: the booking noted every member and every fee record in its journal before it
// began, so that the booking of one item of 0.19 MB needed more than 14.7 MB free. It notes the
// fee records it books; a member it changes is noted as it changes.
TEST_F(DebitBooking, TheJournalHoldsTheRecordsBookedNotTheWholeTables) {
    for (int n = 1; n <= 400; ++n) {
        const std::string code = PadL(std::to_string(n), 5);
        member({{"INZCD", code}, {"NAAM", "Lid " + std::to_string(n)}, {"INCMACHT", "D"}});
        feeRecord({{"INZCD", code}, {"TOTAAL", "50.00"}, {"INCSTATUS", n == 7 ? "V1" : "S"}, {"INCBEDRAG", "2.00"}});
    }
    JournalCountingIo io;
    FixedClock clock(Date::fromYmd(2026, 12, 16), 10 * 3600);
    RecordingConsole console;
    App other(folder, clock, console, PasswordHashCost::minimum(), &io);
    ASSERT_TRUE(activateShow(other, 'A'));
    ASSERT_TRUE(GRBaOpenDbf(other));
    console.keysOnlyForWaits();
    console.keys({Key::Enter});
    console.type("J");
    console.keys({Key::Enter});
    GRBacc(other);
    EXPECT_TRUE(console.showed("Klaar!"));
    EXPECT_EQ(daybook().size(), 2u);
    EXPECT_LT(io.journalBytes, 16u * 1024) << "the journal of a booking of one item";
    DBCLOSEALL(other);
}

// "Klaar!" follows the warning of the items left out, when it came, and tells what the run did as
// it does without the warning: the Enter typed with the Enter that closed the warning does not
// close it unread (a beep, "telt niet"); his Enter once it had its moment to be read does.
class DebitBookingClosing : public DebitBooking, public ::testing::WithParamInterface<int> {};

TEST_P(DebitBookingClosing, AfterTheWarningTheClosingBoxTakesNoEnterTypedOn) {
    const int delay = GetParam();
    member({{"INZCD", "    4"}, {"NAAM", "Smit, K."}, {"INCMACHT", "E"}});
    feeRecord({{"INZCD", "    4"}, {"TOTAAL", "10.00"}, {"INCSTATUS", "Ve"}, {"INCBEDRAG", "15.00"}});
    feeRecord({{"INZCD", "    6"}, {"TOTAAL", "10.00"}, {"INCSTATUS", "Ve"}, {"INCBEDRAG", "10.00"}});
    con().keys({Key::Enter});  // today's date
    con().type("J");
    testsupport::answerAfterABox(con(), "\r", "\r", Comes::sometimes, true, delay, "\r");
    GRBacc(app());
    EXPECT_TRUE(con().showedTogether("Deze foute posten zijn niet doorgeboekt", "Let op"));
    const bool counts = testsupport::answerCountsAtARunsEnd(delay);
    EXPECT_EQ(con().showedTogether("Klaar!", "telt niet"), !counts);
    EXPECT_EQ(con().beeps(), counts ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Delays, DebitBookingClosing, ::testing::ValuesIn(testsupport::kAnswerDelays),
                         [](const auto& info) { return "Enter" + std::to_string(info.param) + "msAfterTheWarning"; });

}  // namespace
}  // namespace zandor::testing
