// The question at the end of a form, reached from the main menu as a clerk goes there. A booking
// line whose amount he changed shows the VAT of the new amount before he confirms it, and is
// stored as the screen showed it; a VAT amount he typed after the amount is stored as typed.
// A clerk who leaves a form's last field with Enter and, as in every form, ends it with PgDn
// typed on, meant the same: his PgDn asks for the question once more and is no press at it, so
// the status line says nothing and his J half a second later answers it. An Enter typed on
// there is refused as too soon, and the status line names the wait after which his Enter counts.
// A PgDn he presses after his stream, once the box stands, is a press at it, told as every key
// the box does not take, and leaves the question as it was: his J after it counts at once.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "finance/bookings/bookings.hpp"
#include "platform/zandor/app/showsettings.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "startup_fixture.hpp"
#include "support/boxdelays.hpp"
#include "support/recording_console.hpp"
#include "support/records.hpp"

namespace zandor::testing::formquestions {
namespace {

// Show A with the gates open and its show data filled in, the VAT rate of code 4 at 21 %, account 4000 with VAT code 4 and
// the daybooks' own accounts; judge 1 with a prize awarded to cage 12, whose other data the
// award form's window changes; an exhibitor whose debit item is still selected, for the list of
// the items not collected.
class FormQuestions : public ShowASuite {
protected:
    static void SetUpTestSuite() {
        makeShowA([](App& app) {
            ASSERT_TRUE(saveShowSettings(app, [](ShowSettings& show) {
                show.mm_btw1 = Rate::whole(21);
                rebuildBtw(show);
                withACreditor(show);
                show.mm_cShowNaamKort = "Klein";
                show.mm_cShowSecretaris = "Jansen, P.";
                show.mm_cShowAdres = "Dorpsstraat 1";
                show.mm_cShowPostcode = "6711 AA";
                show.mm_cShowPlaatsSecretaris = "Ede";
            }));
            std::vector<testsupport::FieldValues> accounts;
            for (int d = 0; d < booking::kDaybooks; ++d)
                accounts.push_back({{"REKNR", ledger::daybookAccount(d)}, {"NAAM", "Dagboek"}, {"BR", "B"}});
            accounts.push_back({{"REKNR", "4000"}, {"NAAM", "Zaalhuur"}, {"BR", "R"}, {"BTWCD", "4"}});
            testsupport::fillShowTable(app, kRekArea, accounts);
            testsupport::fillShowTable(app, kKeurmArea, {{{"KEURMCD", "   1"}, {"NAAM", "Jansen"}, {"PLAATS", "Ede"}}});
            testsupport::fillShowTable(app, kCatArea, {{{"KOOI", "   12 "}, {"INZCD", "   77"}, {"SUBSHOWCD", " 1"},
                                                         {"RASCD", "010203"}, {"SUBRASCD", "   1"}}});
            testsupport::fillShowTable(app, kEpiArea, {{{"EPCD", "    1 "}, {"NAAM", "Beste dier"}, {"WAARDE", "Beker"},
                                                         {"TOEKEN", "J"}, {"KEURMCD", "   1"}, {"KOOI", "   12 "},
                                                         {"GROEPCD", "01"}, {"EPSOORT", "02"}, {"MINPRED", "ZG"},
                                                         {"UITKEREN", "J"}, {"GELD", "N"}}});
            testsupport::fillShowTable(app, kInzArea, {{{"INZCD", "   11"}, {"NAAM", "Jansen, P."}, {"PLAATS", "Ede"},
                                                         {"BGNR", "NL91ABNA0417164300"}, {"INCMACHT", "D"},
                                                         {"INCDATUM", "20250301"}, {"MANDAAT", "M-11"}}});
            testsupport::fillShowTable(app, kFinArea, {{{"INZCD", "   11"}, {"NAAM", "JANSEN, P."}, {"TOTAAL", "15.00"},
                                                         {"INCSTATUS", "S"}, {"INCBEDRAG", "15.00"}}});
        });
    }

    using Way = std::function<void(testsupport::RecordingConsole&)>;
    static ClerkRun clerk(const Way& way) { return clerkAtShowA(*folder_, way); }
    // The screens that showed `text`, in the order shown.
    static std::vector<std::size_t> showing(const ClerkRun& run, const std::string& text) {
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < run.shown.size(); ++i)
            if (run.shown[i].find(text) != std::string::npos) at.push_back(i);
        return at;
    }
    // The show data (8 1 7 1) after the password, a look at the form and its sixteen fields left
    // with Enter at `paceMs` a key: the last Enter brings "Zijn de gewijzigde gegevens juist?".
    static void showDataLeftWithEnter(testsupport::RecordingConsole& con, int paceMs) {
        con.type("8171geheim");
        con.keys({Key::Enter});
        con.typeBlind(1200, {"\r"});
        for (int field = 1; field < 16; ++field) con.typeBlind(paceMs, {"\r"});
    }
    // The VAT amount of the first booking line (row 8) on a screen.
    static std::string vatShown(const std::string& screen) { return testsupport::cellsOf(screen, 8, 67, 12); }
};

// The first line of a voucher in daybook d: 4000 with its VAT code 4, "Zaalhuur", 109, its VAT
// 18.92 worked out as the code is passed; then the amount changed to 218 one way or another, or
// a VAT amount typed by hand. The screen he confirms shows the VAT stored, in the VAT field he
// last stood on and at the question.
TEST_F(FormQuestions, ABookingLineIsStoredWithTheVatItsAmountShowedInEveryCashAndBankDaybook) {
    const struct {
        const char* name;
        Way keys;  // from the VAT amount of 18.92, up to the question
        const char* vat;
        const char* amount = "218.00";
        bool vatTyped = false;  // the screen before the question shows his typing
    } cases[] = {
        {"the amount typed anew",
         [](auto& con) {
             con.keys({Key::Up, Key::Up});  // the VAT code, the amount
             con.type("218");
             con.keys({Key::Enter, Key::Enter, Key::Enter});  // over the code, the VAT amount
         },
         "37.83"},
        {"the amount reached with Up from the code",
         [](auto& con) {
             con.keys({Key::Up, Key::Up, Key::Enter, Key::Up});  // at the code, Up to the amount
             con.type("218");
             con.keys({Key::Enter, Key::Enter, Key::Enter});
         },
         "37.83"},
        {"PgDn from the date after the amount",
         [](auto& con) {
             con.keys({Key::Up, Key::Up});
             con.type("218");
             con.keys({Key::Up, Key::Up, Key::Up, Key::PgDn});  // description, account, date
         },
         "37.83"},
        {"a VAT amount typed by hand",
         [](auto& con) {
             con.type("20");
             con.keys({Key::Enter});
         },
         "20.00", "109.00", true},
    };
    for (int d = 0; d < booking::kDaybooks; ++d) {
        if (booking::isMemorial(d)) continue;  // no account brings a VAT code there
        for (const auto& c : cases) {
            SCOPED_TRACE("daybook " + booking::daybookText(d) + ", " + c.name);
            const ClerkRun run = clerk([&](testsupport::RecordingConsole& con) {
                con.type("421" + booking::daybookText(d) + "3");  // Boeken, Invoeren, the daybook, no search
                con.keys({Key::Enter, Key::Enter, Key::Enter});   // voucher as proposed, Ja, the date
                for (const char* field : {"4000", "Zaalhuur", "109"}) {
                    con.type(field);
                    con.keys({Key::Enter});
                }
                con.keys({Key::Enter});  // over the code: VAT 18.92
                c.keys(con);
                con.type("J");
            });
            EXPECT_EQ(run.pendingKeys, 0u);
            const std::vector<std::size_t> asked = showing(run, "Zijn de ingevoerde gegevens juist?");
            ASSERT_FALSE(asked.empty()) << run.shown.back();
            testsupport::BasicStation<testsupport::RecordingConsole> look(*folder_);
            activateShow(look.app, 'A');
            WorkArea& daybook = look.app.db.area(booking::daybookArea(d));
            ASSERT_TRUE(openShowTable(look.app, daybook.number(), true, 0).ok());
            ASSERT_TRUE(daybook.goTo(daybook.lastRec()).ok());
            const std::string vat = daybook.money("BTWBEDRAG").toString();
            EXPECT_EQ(daybook.money("BEDRAG").toString(), c.amount);
            EXPECT_EQ(vat, c.vat);
            if (!c.vatTyped) {
                EXPECT_EQ(vatShown(run.shown[asked.front() - 1]), vat) << "the field he confirmed from:\n"
                                                                      << run.shown[asked.front() - 1];
            }
            EXPECT_EQ(vatShown(run.shown[asked.front()]), vat) << "the question:\n" << run.shown[asked.front()];
            DBCLOSEALL(look.app);
        }
    }
}

// The award form's window "Wijzigen overige gegevens ereprijs" (3 3 1, judge 1, Alt-W on the
// cage) and the list of the items not collected (4 1 3 2 4), each left with Enter on its last
// field after a look at it, its fields typed at 250 ms a key, and PgDn typed on 100-300 ms after
// that Enter. His J half a second after the question is taken, and nothing was said on the
// status line before. An Enter typed on after the PgDn is refused, the status line naming the
// wait; his Enter that long after it is taken.
TEST_F(FormQuestions, APgDnTypedOnAfterTheEnterThatEndedTheFormIsNoPressAtItsQuestion) {
    const struct {
        const char* name;
        const char* question;
        Way way;  // up to the Enter on the last field
    } forms[] = {
        {"the other data of a prize", "Zijn de gewijzigde gegevens juist?",
         [](auto& con) {
             con.type("331");
             con.keys({Key::Enter});  // judge 1 as proposed
             con.type("J");           // "Is dit de juiste keurmeester?"
             con.keys({Key::AltW});   // on the cage of prize 1
             con.typeBlind(1200, {"\r"});
             con.typeBlind(250, {"\r\r\r\r\r\r\r"});  // the eight fields
         }},
        {"the items not collected", "Zijn deze gegevens juist?",
         [](auto& con) {
             con.type("41324");
             con.typeBlind(1200, {"\r"});  // "Overzicht restant aanmaken (j/n)" J, its only field
         }},
        {"the show data", "Zijn de gewijzigde gegevens juist?", [](auto& con) { showDataLeftWithEnter(con, 300); }},
    };
    const std::string refused = "Te snel, telt niet: lees en wacht 0,5 seconde, dan J, N, Enter, Esc of pijltjes";
    for (const auto& form : forms) {
        for (const auto& [pgDnMs, enterTypedOn] : {std::pair{100, false}, {150, false}, {300, false}, {150, true}}) {
            SCOPED_TRACE(std::string(form.name) + ", PgDn " + std::to_string(pgDnMs) + " ms after the Enter" +
                         (enterTypedOn ? ", an Enter typed on after the PgDn" : ", J"));
            const ClerkRun run = clerk([&](testsupport::RecordingConsole& con) {
                form.way(con);
                con.typeBlind(pgDnMs, {"\x1b[6~"});
                if (enterTypedOn) {
                    con.typeBlind(150, {"\r"});
                    con.typeBlind(500, {"\r"});
                } else {
                    con.typeBlind(500 - pgDnMs, {"J"});
                }
            });
            EXPECT_EQ(run.pendingKeys, 0u);
            EXPECT_EQ(run.beeps, enterTypedOn ? 1 : 0);
            const std::vector<std::size_t> asked = showing(run, form.question);
            ASSERT_FALSE(asked.empty()) << run.shown.back();
            EXPECT_LT(asked.back() + 1, run.shown.size()) << "the question still stood:\n" << run.shown.back();
            for (std::size_t at : asked) {
                const std::string status = testsupport::cellsOf(run.shown[at], 24, 0, 80);
                if (enterTypedOn && status == refused) continue;
                EXPECT_EQ(status.find("Toegestaan"), std::string::npos) << run.shown[at];
                EXPECT_EQ(status.find("telt niet"), std::string::npos) << run.shown[at];
            }
            EXPECT_EQ(!showing(run, refused).empty(), enterTypedOn);
        }
    }
}

// A PgDn 1.2 s after the box, once no key of the clerk's stream can come, is a press at it: the
// box that his key brings every time beeps and names on the status line the keys it takes,
// and stands, after a way typed at a brisk pace and after one read key by key. His Esc then
// answers it.
TEST_F(FormQuestions, APgDnPressedAtTheQuestionOfHisKeyIsTold) {
    const auto typed = [](std::initializer_list<std::string_view> keys) {
        return [keys = std::vector<std::string_view>(keys)](testsupport::RecordingConsole& con, int pace) {
            for (std::string_view key : keys) con.typeBlind(pace, {key});
        };
    };
    const struct {
        const char* name;
        const char* question;
        std::function<void(testsupport::RecordingConsole&, int pace)> way;  // from the main menu to the question
        const char* takes = "J, N, Enter, Esc of pijltjes";
    } boxes[] = {
        {"the bookings' backup", "Heeft u al een backup gemaakt?", typed({"4", "4"}), "Enter, Esc of spatie"},
        {"the transfer of the contributions", "Contributies doorboeken?", typed({"4", "1", "2", "4"})},
        {"the change of the show year", "Is dit jaartal juist?", typed({"8", "3", "1", "\r"})},
        {"the other data of a prize", "Zijn de gewijzigde gegevens juist?",
         [](testsupport::RecordingConsole& con, int pace) {
             con.type("331");
             con.keys({Key::Enter});  // judge 1 as proposed
             con.type("J");           // "Is dit de juiste keurmeester?"
             con.keys({Key::AltW});   // on the cage of prize 1
             for (int field = 0; field < 8; ++field) con.typeBlind(pace, {"\r"});
         }},
    };
    for (const auto& box : boxes) {
        for (const int pace : {testsupport::kBriskPaceMs, 2000}) {
            SCOPED_TRACE(std::string(box.name) + ", keys " + std::to_string(pace) + " ms apart");
            const ClerkRun run = clerk([&](testsupport::RecordingConsole& con) {
                box.way(con, pace);
                con.typeBlind(1200, {"\x1b[6~"});
                con.typeBlind(1600, {"\x1b"});
            });
            EXPECT_EQ(run.pendingKeys, 0u);
            EXPECT_EQ(run.beeps, 1);
            bool toldAtIt = false;
            for (std::size_t at : showing(run, box.question))
                toldAtIt = toldAtIt || testsupport::cellsOf(run.shown[at], 24, 0, 80).starts_with("Toegestaan: " + std::string(box.takes));
            EXPECT_TRUE(toldAtIt) << run.shown.back();
            EXPECT_EQ(run.shown.back().find(box.question), std::string::npos) << "the Esc did not answer it";
        }
    }
}

// The show data (8 1 7 1) left with Enter at 0.3 s a key, and PgDn 0.7, 0.9 or 1.2 s after the
// question, as the clerk ends every form: the PgDn is a press at the question, which beeps and
// names the keys it takes, and leaves it as it was: his J 0.6 s after it answers it at once, and
// the form is done.
TEST_F(FormQuestions, HisJAfterAPgDnToldAtTheQuestionOfHisKeyCountsAtOnce) {
    for (const int pgDnMs : {700, 900, 1200}) {
        SCOPED_TRACE("PgDn " + std::to_string(pgDnMs) + " ms after the question");
        const ClerkRun run = clerk([&](testsupport::RecordingConsole& con) {
            showDataLeftWithEnter(con, 300);
            con.typeBlind(pgDnMs, {"\x1b[6~"});
            con.typeBlind(600, {"J"});
        });
        EXPECT_EQ(run.pendingKeys, 0u);
        EXPECT_EQ(run.beeps, 1) << "the PgDn, and nothing else";
        const std::vector<std::size_t> asked = showing(run, "Zijn de gewijzigde gegevens juist?");
        ASSERT_FALSE(asked.empty()) << run.shown.back();
        EXPECT_EQ(testsupport::cellsOf(run.shown[asked.back()], 24, 0, 80), "Toegestaan: J, N, Enter, Esc of pijltjes");
        EXPECT_LT(asked.back() + 1, run.shown.size()) << "the question still stood:\n" << run.shown.back();
        EXPECT_TRUE(showing(run, "telt niet").empty()) << "the J was refused";
        EXPECT_FALSE(showing(run, "Beheer en instellingen").empty());
        EXPECT_EQ(run.shown.back().find("Instelling show"), std::string::npos) << "the form again:\n" << run.shown.back();
    }
}

}  // namespace
}  // namespace zandor::testing::formquestions
