// The form owns validation: whatever key leaves a field, a value its check refuses never
// reaches the caller, and the refusal says what the field accepts.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "platform/forms/forms.hpp"
#include "platform/text/xbase.hpp"
#include "support/blindtyping.hpp"
#include "support/recording_console.hpp"

namespace zandor {
namespace {

std::string statusRow(const ScriptedConsole& con) { return con.row(24); }

// F10 while the field is read notes the status line (it is put back when the field is left).
void noteStatusOnF10(Form& form, ScriptedConsole& con, std::string& noted) {
    form.bindKey(Key::F10, [&con, &noted] { noted = statusRow(con); });
}

// One kind of field: its value, picture and check, a value the check refuses, and the same
// typed so that it fills the field to its end.
struct Kind {
    const char* name;
    Value initial;
    const char* picture;
    std::function<Check()> check;
    const char* refused;
    const char* refusedFilling;
};

const std::set<std::string> kKnownCodes = {"12"};
int lookUps = 0;

const Kind kKinds[] = {
    {"code with look-up", std::string("    "), "@K 9999",
     [] {
         return Check([](Field& f) { ++lookUps; return kKnownCodes.count(f.trimmed()) > 0; }, "een bestaande code");
     },
     "13", "1313"},
    {"number", 0.0, "999", [] { return between(1, 99); }, "150", "150"},
    {"J/N", std::string(" "), "!", [] { return yesNo(); }, "x", "x"},
    {"date", Date{}, "@D",
     [] {
         return Check([](Field& f) { return f.date().empty() || f.date() >= Date::fromYmd(2020, 1, 1); },
                      "een datum vanaf 01-01-2020");
     },
     "010119", "010119"},
    {"money", Money{}, "@K 9 999.99",
     [] { return Check([](Field& f) { return f.money() <= Money::euros(100); }, "hoogstens 100.00"); },
     "150.00", "015000"},
};

struct LeavingKey {
    const char* name;
    int key;  // 0: the typed value fills the field, which is left by itself (SET CONFIRM off)
};

const LeavingKey kKeys[] = {
    {"Enter", Key::Enter}, {"Down", Key::Down}, {"Tab", Key::Tab}, {"PgDn", Key::PgDn}, {"full field", 0},
};

// The field under test is field 2 of three, so every movement key has somewhere to go; a
// refused value keeps the cursor in it against every key onward until Esc (backwards: the
// next test).
TEST(Validation, NoLeavingKeyGetsARefusedValuePastItsField) {
    for (const Kind& kind : kKinds) {
        for (const LeavingKey& leaving : kKeys) {
            SCOPED_TRACE(std::string(kind.name) + " left with " + leaving.name);
            ScriptedConsole con;
            con.keyboard().setConfirm(leaving.key != 0);
            Form form(con);
            form.add(3, 10, std::string("eerst"), "@K XXXXX");
            Field& tested = form.add(4, 10, kind.initial, kind.picture, kind.check());
            form.add(5, 10, std::string("laatst"), "@K XXXXXX");
            std::vector<int> reads;
            form.prepareField = [&](Field& f) { reads.push_back(form.numberOf(f)); };
            std::string status;
            noteStatusOnF10(form, con, status);
            con.type(leaving.key == 0 ? kind.refusedFilling : kind.refused);
            if (leaving.key != 0) con.keys({leaving.key});
            con.keys({Key::F10, Key::Esc});
            EXPECT_FALSE(form.readFields(1, 3, 2));
            EXPECT_EQ(reads, std::vector<int>{2});
            EXPECT_NE(status.find("Toegestaan: " + tested.accepts()), std::string::npos) << status;
            EXPECT_EQ(con.pendingKeys(), 0u);
        }
    }
}

// What is typed into a date field must be a date before the field's own check has a say: an
// impossible date named the check's rule ("een waarde, het veld mag niet leeg zijn").
TEST(Validation, AnImpossibleDateSaysADateIsWanted) {
    const std::function<Check()> checks[] = {[] { return notEmpty(); }, [] { return Check(); }};
    for (const auto& check : checks) {
        ScriptedConsole con;
        Form form(con);
        form.add(4, 10, Date{}, "@D", check());
        std::string status;
        noteStatusOnF10(form, con, status);
        con.type("310224");
        con.keys({Key::Enter, Key::F10, Key::Esc});
        EXPECT_FALSE(form.readFields(1, 1, 1));
        EXPECT_EQ(Trim(status), "Geen geldige datum (dd-mm-jj); toegestaan: een datum");
    }
}

// A refused value trapped the cursor: Up did not leave the field, so a value refused for what
// an earlier field holds (a period that ends before it begins) could not be mended there. A
// refused field is left backwards, saying why it refused; before the screen is done it is
// read again with its reason, so its value never reaches the caller.
TEST(Validation, ARefusedFieldIsLeftBackwardsAndReadAgainBeforeTheScreenIsDone) {
    const LeavingKey backwards[] = {{"Up", Key::Up}, {"ShiftTab", Key::ShiftTab}};
    for (const Kind& kind : kKinds) {
        for (const LeavingKey& leaving : backwards) {
            SCOPED_TRACE(std::string(kind.name) + " left with " + leaving.name);
            ScriptedConsole con;
            Form form(con);
            form.add(3, 10, std::string("eerst"), "@K XXXXX");
            Field& tested = form.add(4, 10, kind.initial, kind.picture, kind.check());
            std::vector<int> reads;
            form.prepareField = [&](Field& f) { reads.push_back(form.numberOf(f)); };
            std::string refusedStatus, againStatus;
            form.bindKey(Key::F10, [&] { (refusedStatus.empty() ? refusedStatus : againStatus) = statusRow(con); });
            con.type(kind.refused);
            con.keys({Key::Enter, Key::F10, leaving.key});  // refused, then backwards into field 1
            con.keys({Key::PgDn});              // done: field 2 is read again ...
            con.keys({Key::F10, Key::Esc});     // ... with its reason
            EXPECT_FALSE(form.readFields(1, 2, 2));
            EXPECT_EQ(reads, (std::vector<int>{2, 1, 2}));
            EXPECT_NE(refusedStatus.find("Toegestaan: " + tested.accepts()), std::string::npos) << refusedStatus;
            EXPECT_NE(againStatus.find("Toegestaan: " + tested.accepts()), std::string::npos) << againStatus;
            EXPECT_EQ(con.pendingKeys(), 0u);
        }
    }
    // A read of its own (no form): back to the field before, and the read does not end until
    // the refused field passes.
    ScriptedConsole con;
    Value first = std::string("a");
    Value year = 0.0;
    GetList list;
    list.add(Field(3, 10, first, "@K X"));
    list.add(Field(4, 10, year, "9999", between(2000, 2099)));
    con.type("\t");  // Tab: on to the year
    con.type("1999");
    con.keys({Key::Up, Key::Enter});  // refused, backwards; Enter from the first field ...
    con.keys({Key::Enter});           // ... the year again, still refused: the read goes on
    con.type("2024");
    con.keys({Key::Enter});
    ZDREAD(con, list);
    EXPECT_EQ(std::get<double>(year), 2024.0);
    EXPECT_EQ(con.pendingKeys(), 0u);
}

// After a refusal the keys overwrote from the cursor on: a refused "-1.00" then 2 became
// "2-1.00", a refused code 99999 then "12" became 12999. A field read again after a refusal
// is read as on its first entry: the cursor at its start and, with "@K" or in a number, the
// first key replaces the whole content. A date reads what was typed: "18-12-26" over
// "18-12-2026" is 2026 (it was 2626, accepted silently), and a year a century away is refused.
TEST(Validation, AfterARefusalTheFieldIsTypedAsOnItsFirstEntry) {
    struct Case {
        const char* name;
        Value initial;
        const char* picture;
        bool century;
        Check check;
        const char* refused;  // typed and refused first (nothing: the value as it stands)
        const char* typed;
        Value expected;
    } cases[] = {
        {"amount", Money{}, "@K 9 999.99", false, notNegative(), "-1.00", "2", Money::euros(2)},
        {"booking number", std::string("001"), "@K 999", false, between(5, 999), "001", "7", std::string("7  ")},
        {"exhibitor code", std::string("     "), "@K 99999", false,
         Check([](Field& f) { return f.trimmed() != "99999"; }, "een code van 1 tot 99999"), "99999", "12",
         std::string("12   ")},
        {"card setting", 0.0, "999", false, between(1, 150), "151", "99", 99.0},
        {"date over a refused date", Date{}, "@D", true,
         Check([](Field& f) { return f.date().year() >= 2026; }, "dit jaar of later"), "01012025", "181226",
         Date::fromYmd(2026, 12, 18)},
        {"two-digit year over four", Date::fromYmd(2026, 12, 18), "@D", true, {}, "", "181226",
         Date::fromYmd(2026, 12, 18)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedConsole con;
        con.setToday([] { return Date::fromYmd(2026, 12, 16); });
        Form form(con);
        Field& field = form.add(3, 10, c.initial, c.picture, c.check).century(c.century);
        if (*c.refused != '\0') {
            con.type(c.refused);
            con.keys({Key::Enter});
        }
        con.type(c.typed);
        con.keys({Key::Enter});
        EXPECT_TRUE(form.readFields(1, 1));
        EXPECT_TRUE(field.value() == c.expected) << field.text();
        EXPECT_EQ(con.pendingKeys(), 0u);
    }
    // A year a century or more from today is a typing error, refused saying so.
    ScriptedConsole con;
    con.setToday([] { return Date::fromYmd(2026, 12, 16); });
    Form form(con);
    Field& date = form.add(3, 10, Date::fromYmd(2026, 12, 18), "@D").century(true);
    std::string status;
    noteStatusOnF10(form, con, status);
    con.type("18122626");
    con.keys({Key::Enter, Key::F10, Key::Esc});
    EXPECT_FALSE(form.readFields(1, 1));
    EXPECT_NE(status.find("het jaar 2626 ligt te ver van vandaag"), std::string::npos) << status;
    EXPECT_TRUE(date.value() == Value(Date::fromYmd(2026, 12, 18)));
}

// The refusal of a field in a window stood on the window's last row, cut at its frame ("...het
// veld mag niet leeg zi"); one longer than the screen's width ran past column 80. The refusal
// stands on the screen's status line whole, and a reason too long for it is shown whole in a
// box "Foute invoer" that waits for a key.
TEST(Validation, ARefusalIsShownWholeOnTheStatusLineOrInABox) {
    const std::string longReason =
        "Deze code bestaat niet in de tabel van de verenigingen; voeg de vereniging eerst toe bij de stamgegevens";
    struct Case {
        const char* name;
        Check check;
        std::string expected;  // on the status line, or in the box
        bool inBox;
    } cases[] = {
        {"in a window", notEmpty(), "Toegestaan: een waarde, het veld mag niet leeg zijn", false},
        {"longer than the line", Check([&longReason](Field& f) { return f.refuse(longReason); }), longReason, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::RecordingConsole con;
        Screen& screen = con.screen();
        screen.wopen(10, 30, 13, 50, true);
        screen.wbox();
        Form form(con);
        form.add(0, 2, std::string("   "), "@K XXX", c.check);
        con.keys({Key::Enter});
        if (c.inBox) con.keys({Key::Enter});  // the box: any key
        con.keys({Key::Esc});
        EXPECT_FALSE(form.readFields(1, 1));
        bool seen = false;
        for (const std::string& shot : con.shown()) {
            if (c.inBox) {
                // The box holds the reason whole, over lines of its own.
                if (shot.find("Foute invoer") == std::string::npos) continue;
                std::string joined;
                for (std::size_t at = 0; at < shot.size();) {
                    std::size_t end = shot.find('\n', at);
                    if (end == std::string::npos) end = shot.size();
                    const std::string line = shot.substr(at, end - at);
                    const std::size_t from = line.find("\u2551 ");
                    if (from != std::string::npos) {
                        std::string inner = line.substr(from + 4);
                        const std::size_t edge = inner.rfind("\u2551");
                        if (edge != std::string::npos) inner = inner.substr(0, edge);
                        while (!inner.empty() && inner.back() == ' ') inner.pop_back();
                        if (!inner.empty()) joined += (joined.empty() ? "" : " ") + inner;
                    }
                    at = end + 1;
                }
                seen = seen || joined.find(c.expected) != std::string::npos;
            } else {
                const std::size_t lastRow = shot.rfind('\n');
                seen = seen || shot.substr(lastRow + 1).find(c.expected) != std::string::npos;
            }
        }
        EXPECT_TRUE(seen) << con.shown().back();
        if (c.inBox) {
            // Beside the box the status line held the reason cut at column 80 ("... eerst toe
            // bij de s"): it keeps the reason's start up to a word.
            const std::string& last = con.shown().back();
            const std::string status = last.substr(last.rfind('\n') + 1);
            EXPECT_EQ(status.substr(0, 80),
                      "Deze code bestaat niet in de tabel van de verenigingen; voeg de vereniging ...  ");
        }
        EXPECT_EQ(screen.clipped(), 0) << "nothing written past an edge";
        EXPECT_EQ(con.pendingKeys(), 0u);
    }
}

// A clerk types from a form without looking, at any pace: the box "Foute invoer" takes none of
// the keys typed while it stands, and none of them lands in the refused field; he looks up,
// goes on past the box and types the field again.
TEST(Validation, TheBoxOfALongRefusalTakesNoKeyTypedBlind) {
    const std::string longReason =
        "Deze code bestaat niet in de tabel van de verenigingen; voeg de vereniging eerst toe bij de stamgegevens";
    for (int pace : testsupport::kBlindPaces) {
        SCOPED_TRACE("a key every " + std::to_string(pace) + " ms");
        testsupport::RecordingConsole con;
        Form form(con);
        Field& code = form.add(5, 10, std::string("   "), "@K XXX", Check([&longReason](Field& f) {
            return f.trimmed() != "X1" || f.refuse(longReason);
        }));
        Field& next = form.add(6, 10, std::string("   "), "@K XXX");
        con.typeBlind(pace, {"X1\rabc\r"});
        con.keys({Key::Enter});  // the box, seen
        con.type("X2");
        con.keys({Key::Enter});
        con.type("def");
        con.keys({Key::Enter});
        EXPECT_TRUE(form.readFields(1, 2));
        EXPECT_EQ(con.timesShown("Foute invoer"), 1);
        EXPECT_EQ(code.trimmed(), "X2");
        EXPECT_EQ(next.trimmed(), "def");
        EXPECT_EQ(con.pendingKeys(), 0u);
    }
}

// A folder field wider than the room to column 80 wrapped onto the next row. It scrolls in the
// room it has, shown from its start when it is not read, and keeps all that was typed.
TEST(Validation, AFieldWiderThanItsRoomScrollsUpToColumn80) {
    const std::string folder = "/media/usb/tentoonstelling/2026/verenigingen";
    ScriptedConsole con;
    Form form(con);
    Field& path = form.add(10, 50, std::string(60, ' '), "@K " + std::string(60, 'X'));
    std::string whileTyping;
    form.bindKey(Key::F10, [&] { whileTyping = con.row(10).substr(50); });
    con.type(folder);
    con.keys({Key::F10, Key::Enter});
    EXPECT_TRUE(form.readFields(1, 1));
    EXPECT_EQ(path.trimmed(), folder);
    EXPECT_EQ(whileTyping, folder.substr(folder.size() - 29) + " ") << "the end of what was typed, the cursor after it";
    EXPECT_EQ(con.row(10).substr(50), folder.substr(0, 30));
    EXPECT_EQ(con.row(11), std::string(80, ' '));
    EXPECT_EQ(con.screen().clipped(), 0);
}

// A field passed by without being read (PgDn on an earlier field, or a handler that moved on)
// is checked before the screen is done, and read again with its refusal.
TEST(Validation, PgDnChecksTheFieldsItPassedBy) {
    ScriptedConsole con;
    Form form(con);
    form.add(3, 10, std::string("ja"), "@K XX");
    Field& year = form.add(4, 10, std::string("205 "), "@K 9999",
                           {[](Field& f) { return f.trimmed().size() == 4; }, "een jaartal van vier cijfers"});
    std::vector<int> reads;
    form.prepareField = [&](Field& f) { reads.push_back(form.numberOf(f)); };
    con.keys({Key::PgDn});
    con.type("2025");
    con.keys({Key::PgDn});
    EXPECT_TRUE(form.readFields(1, 2));
    EXPECT_EQ(reads, (std::vector<int>{1, 2}));
    EXPECT_EQ(year.trimmed(), "2025");
}

// A look-up runs whenever its value changed (not only on Enter), and not again for a value
// that already passed.
TEST(Validation, ALookUpRunsWhenItsValueChanged) {
    ScriptedConsole con;
    Form form(con);
    form.add(3, 10, std::string("    "), "@K 9999", kKinds[0].check());
    form.add(4, 10, std::string("x"), "@K X");
    lookUps = 0;
    con.type("12");
    con.keys({Key::Down, Key::Up, Key::Down, Key::PgDn});
    EXPECT_TRUE(form.readFields(1, 2));
    EXPECT_EQ(lookUps, 1);
}

// A value the screen changed since it passed (a line saved and its code blanked) is looked up
// again when the same value is typed once more: the look-up tells what changed meanwhile.
TEST(Validation, TheValueThatPassedIsLookedUpAgainAfterTheScreenChangedIt) {
    ScriptedConsole con;
    Form form(con);
    Field& code = form.add(3, 10, std::string("    "), "@K 9999", kKinds[0].check());
    lookUps = 0;
    con.type("12");
    con.keys({Key::Enter});
    ASSERT_TRUE(form.readFields(1, 1));
    code.value() = std::string("    ");  // the next line
    con.type("12");
    con.keys({Key::Enter});
    EXPECT_TRUE(form.readFields(1, 1));
    EXPECT_EQ(lookUps, 2);
}

// A line of three fields whose second, an account, brings the third, its VAT code, along from
// a table of accounts; `sets` counts what the account brought along.
struct AccountLine {
    explicit AccountLine(ScriptedConsole& con) : form(con) {
        form.add(3, 10, std::string("x"), "@K X");
        account = &form.add(3, 20, std::string("    "), "@K 9999", Check([](Field& f) {
            return !f.trimmed().empty();
        }).bringsAlong([this](Field& f) {
            ++sets;
            code->set(f.trimmed() == "4000" ? "4" : "1");
        }));
        code = &form.add(3, 30, std::string(" "), "9");
    }
    Form form;
    Field* account = nullptr;
    Field* code = nullptr;
    int sets = 0;
};

// The next line kept the account of the line before, and its VAT code came out blank: the
// account's check, which brings the code along, ran only on a value that differed from the one
// that passed. A value kept from the record before takes effect as its field is first left in
// the new record, whichever key leaves it, and when no key left it the checks before the
// screen is done let it take effect.
TEST(Validation, AValueKeptFromTheRecordBeforeBringsItsFieldsAlongAgain) {
    const LeavingKey leaving[] = {{"Enter", Key::Enter}, {"Tab", Key::Tab},   {"Down", Key::Down},
                                  {"Up", Key::Up},       {"PgDn", Key::PgDn}, {"PgDn before it", 0}};
    for (const LeavingKey& key : leaving) {
        SCOPED_TRACE(key.name);
        ScriptedConsole con;
        AccountLine line(con);
        con.type("4000");
        con.keys({Key::PgDn});
        ASSERT_TRUE(line.form.readFields(1, 3, 2));
        ASSERT_EQ(line.code->text(), "4");
        line.form.beginRecord();  // the next line, its account kept
        line.code->set(std::string(" "));
        con.keys({key.key == 0 ? Key::PgDn : key.key});
        if (key.key != Key::PgDn && key.key != 0) con.keys({Key::PgDn});  // from the field it went to
        EXPECT_TRUE(line.form.readFields(1, 3, key.key == 0 ? 1 : 2));
        EXPECT_EQ(line.code->text(), "4");
        EXPECT_EQ(line.sets, 2);
        EXPECT_EQ(con.pendingKeys(), 0u);
    }
}

// The treasurer typed the receipt's VAT code over the one the account brought, passed the
// account again on his way back, and the account set its own code over his: a field passed
// unchanged, with any key, brings nothing along. Another account typed brings its own code.
TEST(Validation, AFieldPassedUnchangedBringsNothingAlongAnotherValueDoes) {
    struct Case {
        const char* name;
        std::vector<int> keys;  // from the code typed by hand, up to the end of the read
        const char* typedOver;  // typed into the account on the way, or nullptr
        const char* code;
        int sets;
    };
    const Case cases[] = {
        {"Up to the account, Enter, PgDn", {Key::Up, Key::Enter, Key::PgDn}, nullptr, "2", 1},
        {"Up to the first field, Enter through", {Key::Up, Key::Up, Key::Enter, Key::Enter, Key::Enter}, nullptr, "2", 1},
        {"Up to the first field, PgDn", {Key::Up, Key::Up, Key::PgDn}, nullptr, "2", 1},
        {"Up to the account, Tab, Down", {Key::Up, Key::Tab, Key::Down, Key::PgDn}, nullptr, "2", 1},
        {"another account typed", {Key::Up}, "4010", "1", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedConsole con;
        AccountLine line(con);
        con.type("4000");
        con.keys({Key::Enter});
        con.type("2");  // the code changed by hand
        for (int key : c.keys) con.keys({key});
        if (c.typedOver) {
            con.type(c.typedOver);
            con.keys({Key::Enter, Key::Enter});
        }
        EXPECT_TRUE(line.form.readFields(1, 3, 2));
        EXPECT_EQ(line.code->text(), c.code);
        EXPECT_EQ(line.sets, c.sets);
        EXPECT_EQ(con.pendingKeys(), 0u);
    }
}

// A VAT code typed by hand after the account brought it stays when the clerk ends the line with
// PgDn from a field before the account: the account was not left again.
TEST(Validation, ACheckThatSetsAnotherFieldDoesNotRunForAFieldPassedBy) {
    ScriptedConsole con;
    AccountLine line(con);
    con.type("4000");
    con.keys({Key::Enter});
    con.type("2");  // the code changed by hand
    con.keys({Key::Enter});
    ASSERT_TRUE(line.form.readFields(1, 3, 2));
    ASSERT_EQ(line.code->text(), "2");
    con.keys({Key::PgDn});  // the line read again, and done from its first field
    EXPECT_TRUE(line.form.readFields(1, 3, 1));
    EXPECT_EQ(line.code->text(), "2");
    EXPECT_EQ(line.sets, 1);
}

// Typing on in a full field: "ab12345" in a code of four digits used to show "1235" (the last
// place overwritten by every further digit). With SET CONFIRM on, the field refuses the key;
// with it off, the read moves on and the next character goes to the next field.
TEST(Validation, AFullFieldNeverOverwritesItsLastCharacter) {
    {
        ScriptedConsole con;
        Form form(con);
        Field& code = form.add(3, 10, std::string("    "), "@K 9999");
        Field& name = form.add(4, 10, std::string(40, ' '), "@K " + std::string(40, 'X'));
        con.type("ab12345");
        con.keys({Key::Enter});
        con.type(std::string(40, 'k') + "XYZ");
        con.keys({Key::Enter});
        EXPECT_TRUE(form.readFields(1, 2));
        EXPECT_EQ(code.trimmed(), "1234");
        EXPECT_EQ(name.text(), std::string(40, 'k'));
    }
    {
        ScriptedConsole con;
        con.keyboard().setConfirm(false);
        Form form(con);
        Field& code = form.add(3, 10, std::string("    "), "@K 9999");
        Field& next = form.add(4, 10, std::string("  "), "@K XX");
        con.type("123456");
        con.keys({Key::Enter});
        EXPECT_TRUE(form.readFields(1, 2));
        EXPECT_EQ(code.trimmed(), "1234");
        EXPECT_EQ(next.trimmed(), "56");
    }
}

// Separators in number fields: "50.00" in a field without decimals was stored as 5000 and
// "1234,5" as 12345. Now they are refused, visibly; where the picture has decimals "," is the
// decimal point, and amounts are exact.
TEST(Validation, SeparatorsAreTheDecimalPointOrRefused) {
    struct Case {
        const char* typed;
        Value initial;
        const char* picture;
        bool accepted;
        Value expected;
        const char* shown;  // what the refused field shows (the template's blank included)
    } cases[] = {
        {"50.00", 0.0, "99 999", false, 0.0, "50 .00"},
        {"1234,5", 0.0, "99 999", false, 0.0, "12 34,"},
        {"12,5", 0.0, "999.99", true, 12.5, ""},
        {"12,5", Money{}, "@K 9 999.99", true, Money::cents(1250), ""},
        {"1234.56", Money{}, "@K 9 999.99", true, Money::cents(123456), ""},
        {"50.00", Money{}, "@K 99 999", false, Money{}, "50 .00"},
        // A plain picture (without @K) stores what is typed as well, over an amount shown.
        {"25", Money::cents(1500), "9 999.99", true, Money::cents(2500), ""},
        {"1234.5", Money{}, "9 999.99", true, Money::cents(123450), ""},
        {"7,25", Money::cents(1500), "9999.99", true, Money::cents(725), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + c.picture);
        ScriptedConsole con;
        Form form(con);
        Field& field = form.add(3, 10, c.initial, c.picture);
        std::string status, row;
        form.bindKey(Key::F10, [&] {
            status = statusRow(con);
            row = con.row(3);
        });
        con.type(c.typed);
        con.keys({Key::Enter});
        if (!c.accepted) con.keys({Key::F10, Key::Esc});
        EXPECT_EQ(form.readFields(1, 1), c.accepted);
        EXPECT_TRUE(field.value() == c.expected);
        if (!c.accepted) {
            EXPECT_NE(status.find("zonder punt of komma"), std::string::npos) << status;
            EXPECT_EQ(row.substr(10, 6), c.shown) << "what was typed stays on screen";
        }
    }
}

// Dates are shown and typed with two digits for the year, read in the hundred years around
// today; a field that shows the century takes four.
TEST(Validation, DatesTakeTwoDigitYearsReadAroundTodayUnlessTheCenturyIsShown) {
    const struct {
        const char* typed;
        bool century;
        Date expected;
        const char* shown;
    } cases[] = {
        {"010245", false, Date::fromYmd(2045, 2, 1), "01-02-45"},
        {"010246", false, Date::fromYmd(1946, 2, 1), "01-02-46"},
        {"01022016", true, Date::fromYmd(2016, 2, 1), "01-02-2016"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedConsole con;
        con.setToday([] { return Date::fromYmd(2026, 12, 16); });
        Form form(con);
        Field& date = form.add(3, 10, Date(), "@D").century(c.century);
        con.type(c.typed);
        con.keys({Key::Enter});
        EXPECT_TRUE(form.readFields(1, 1));
        EXPECT_TRUE(date.value() == Value(c.expected));
        EXPECT_EQ(con.row(3).substr(10, std::string(c.shown).size() + 1), std::string(c.shown) + " ");
    }
}

TEST(Validation, AMoneyFieldShowsAndKeepsTheExactAmount) {
    ScriptedConsole con;
    Form form(con);
    Field& amount = form.add(3, 10, Money::cents(123456789), "@K 9 999 999.99");
    form.paint();
    EXPECT_EQ(con.cells(3, 10, 15), "1 234 567.89   ");
    con.keys({Key::Enter});
    EXPECT_TRUE(form.readFields(1, 1));
    EXPECT_EQ(amount.money(), Money::cents(123456789));
}

// Ctrl+Q (the close request, also a lost terminal or SIGTERM) ends the read and every read
// after it: a nested pick list, then the form that opened it.
TEST(Validation, TheCloseRequestEndsEveryReadInTurn) {
    ScriptedConsole con;
    Form form(con);
    form.add(3, 10, std::string("x"), "@K X");
    int listResult = -1;
    form.onSearch(1, [&](SearchBy) { listResult = ACHOICE(con, 10, 10, 12, 30, {"een", "twee"}); });
    con.keys({Key::F4, Key::CtrlQ});
    EXPECT_FALSE(form.readFields(1, 1));
    EXPECT_EQ(listResult, 0);
    EXPECT_TRUE(con.keyboard().closeRequested());
    EXPECT_EQ(con.keyboard().waitKey(), Key::CtrlQ) << "every later read hears it too";
}

}  // namespace
}  // namespace zandor
