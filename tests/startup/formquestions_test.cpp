// The question at the end of a form, reached from the main menu as a clerk goes there. A booking
// line whose amount he changed shows the VAT of the new amount before he confirms it, and is
// stored as the screen showed it; a VAT amount he typed after the amount is stored as typed.
#include <functional>
#include <string>
#include <vector>

#include "finance/bookings/bookings.hpp"
#include "platform/zandor/app/showsettings.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "startup_fixture.hpp"
#include "support/recording_console.hpp"
#include "support/records.hpp"

namespace zandor::testing::formquestions {
namespace {

// Show A with the gates open, the VAT rate of code 4 at 21 %, account 4000 with VAT code 4 and
// the daybooks' own accounts.
class FormQuestions : public ShowASuite {
protected:
    static void SetUpTestSuite() {
        makeShowA([](App& app) {
            ASSERT_TRUE(saveShowSettings(app, [](ShowSettings& show) {
                show.mm_btw1 = Rate::whole(21);
                rebuildBtw(show);
            }));
            std::vector<testsupport::FieldValues> accounts;
            for (int d = 0; d < booking::kDaybooks; ++d)
                accounts.push_back({{"REKNR", ledger::daybookAccount(d)}, {"NAAM", "Dagboek"}, {"BR", "B"}});
            accounts.push_back({{"REKNR", "4000"}, {"NAAM", "Zaalhuur"}, {"BR", "R"}, {"BTWCD", "4"}});
            testsupport::fillShowTable(app, kRekArea, accounts);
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

}  // namespace
}  // namespace zandor::testing::formquestions
