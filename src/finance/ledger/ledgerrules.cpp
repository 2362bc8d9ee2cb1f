// The rules of the chart of accounts: stored numbers, system accounts, VAT codes and the
// look-ups of the deletion guards.
#include "finance/ledger/ledgerrules.hpp"

#include <algorithm>

#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/tablekit/tableservices_guards.hpp"

namespace zandor::ledger {

namespace {

// Turns typed numbers into stored keys, opens the chart tables and answers by index search whether
// a group exists, is in use, or an account may be deleted. The public functions are thin layers
// over the helpers here: ledgerZeroFilled and ledgerNumberFault apply the same digit and width
// test, and the look-ups go through ledgerSeek. The look-ups open nothing themselves, so
// openChartTables or useChartTables has to come first, with `withLines` for accountDeleteGuard,
// which seeks in MUT and the daybooks; a table that is not open comes back as an error status.
bool ledgerAllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// With width 4, " 45 " becomes "0045", while "12a" and "12345" come back trimmed but otherwise as
// typed. Callers that need a real key therefore test the text with the matching fault function
// too.
std::string ledgerZeroFilled(std::string_view typed, int width) {
    const std::string t = AllTrim(typed);
    if (!ledgerAllDigits(t) || static_cast<int>(t.size()) > width) return t;
    return PADLEFT(t, width, '0');
}

// Accepts just what ledgerZeroFilled can fill to the width. An empty text is a fault here,
// although the fill returns it without complaint.
std::optional<std::string> ledgerNumberFault(std::string_view typed, int width, const char* what,
                                             const char* example) {
    const std::string t = AllTrim(typed);
    if (ledgerAllDigits(t) && static_cast<int>(t.size()) <= width) return std::nullopt;
    return std::string(what) + " is een nummer van " + std::to_string(width) + " cijfers; " + example + ".";
}

// Names the table by its file, or by its work area number when the area has no file name.
Status notOpenStatus(App& app, int area) {
    return tableError(TableErrc::notOpen, app.db.area(area).fileName().empty() ? std::string("werkgebied ") + std::to_string(area)
                                                                              : app.db.area(area).fileName());
}

Result<bool> ledgerSeek(App& app, int areaNumber, OrderName order, std::string_view key) {
    WorkArea& area = app.db.area(areaNumber);
    if (!area.used()) return notOpenStatus(app, areaNumber);
    // Must stand before setOrder: it holds the view from before the seek and puts it back on each
    // return below, the failed ones included.
    KeepView keep(area);
    if (Status s = area.setOrder(order); !s) return s;
    return area.trySeek(key);
}

// Sought in the order by account number of MUT or of a daybook.
Result<bool> ledgerLinesOn(App& app, int areaNumber, std::string_view number) {
    return ledgerSeek(app, areaNumber, areaNumber == kMutArea ? kMutByAccount : kDaybookByAccount, number);
}

}  // namespace

Status openChartTables(App& app, bool withLines, int& failedTable) {
    constexpr int kWait = 5;
    const auto open = [&app, &failedTable](int n, int indexCount, const std::string& alias = {}) {
        // Noted before the open, so that an early return leaves the number of the table that
        // failed.
        failedTable = n;
        return openShowTable(app, n, false, kWait, indexCount, alias);
    };
    if (Status s = open(kRekArea, 3); !s) return s;
    if (Status s = open(kRubArea, 1); !s) return s;
    if (withLines) {
        if (Status s = open(kMutArea, 1); !s) return s;
        for (int d = 0; d < kDaybooks; ++d) {
            const int n = daybookTable(d);
            // The daybooks share one alias; each needs its own while all ten are open. Each gets
            // its index by account alone (its order 1 here), which the account check seeks.
            if (Status s = open(n, 0, "DAGBOEK" + std::to_string(d)); !s) return s;
            // Opened with no index files above, so this one becomes order 1.
            if (Status s = setShowOrders(app, n, std::vector<OrderName>{kDaybookByAccount}); !s) return s;
        }
    }
    // From here only the relation can fail, and that is counted as a failure of REK. It has to
    // come after both tables are open.
    failedTable = kRekArea;
    if (!withLines) return {};
    return app.db.area(kRekArea).setRelation(kRubArea, [](const WorkArea& rek) { return rek.text("RUBRIEK"); },
                                             "REK->rubriek");
}

Status openChartTables(App& app, bool withLines) {
    int failed = 0;
    return openChartTables(app, withLines, failed);
}

bool useChartTables(App& app, bool withLines) {
    int failed = 0;
    const Status s = openChartTables(app, withLines, failed);
    if (!s) reportShowTableFailure(app, failed, s);
    return s.ok();
}

std::string accountKey(std::string_view typed) { return ledgerZeroFilled(typed, kAccountWidth); }
std::string groupKey(std::string_view typed) { return ledgerZeroFilled(typed, kGroupWidth); }

std::optional<std::string> accountNumberFault(std::string_view typed) {
    return ledgerNumberFault(typed, kAccountWidth, "Een grootboekrekening", "800 wordt 0800");
}
std::optional<std::string> groupCodeFault(std::string_view typed) {
    return ledgerNumberFault(typed, kGroupWidth, "Een rubriek", "17 wordt 017");
}

std::string emptyAccountNameText() { return "Vul de naam van de grootboekrekening in; een lege naam wordt niet opgeslagen."; }

// Daybook 3 gives "1030". The pattern holds for one digit only; 10 would give the five characters
// "10100".
std::string daybookAccount(int d) { return "10" + std::to_string(d) + "0"; }

const std::array<std::string_view, 20>& systemAccounts() {
    // Static, so the reference returned stays valid after the call.
    static constexpr std::array<std::string_view, 20> accounts = {
        "1000", "1010", "1020", "1030", "1040", "1050", "1060", "1070", "1080", "1090",
        "1100", "0800", "9999", "1940", "1941", "1942", "1943", "1944", "1945", "1946"};
    return accounts;
}

// Compared at the full width of 4, so " 800" and "800" both match the entry "0800".
bool isSystemAccount(std::string_view storedNumber) {
    // A number stored with a leading blank instead of its zero is the same account.
    const std::string key = PADLEFT(REPLLEFT(storedNumber, '0'), kAccountWidth, '0');
    const auto& all = systemAccounts();
    return std::find(all.begin(), all.end(), key) != all.end();
}

bool vatCodeKnown(App& app, std::string_view code) {
    const std::string c = AllTrim(code);
    // A blank code is accepted before the setting array is read.
    if (c.empty()) return true;
    for (const ArrayEntry& e : settingsArray(app, "aBtw"))
        if (AllTrim(e.code) == c) return true;
    return false;
}

std::string vatCodeFaultText(App& app) {
    std::string codes;
    // The comma goes before each code once the text holds something, so codes 1 and 2 read "1, 2".
    for (const ArrayEntry& e : settingsArray(app, "aBtw")) codes += (codes.empty() ? "" : ", ") + AllTrim(e.code);
    if (codes.empty()) return "Er zijn geen BTW-codes ingesteld: laat de BTW-code leeg.";
    return "De BTW-code is leeg of een van de codes " + codes + " (F4 of F6 toont ze).";
}

Result<bool> groupExists(App& app, std::string_view groupCode) {
    // The code is sought as given, so the caller passes it in stored form, as groupKey makes it.
    return ledgerSeek(app, kRubArea, kRubByCode, groupCode);
}

Result<bool> groupInUse(App& app, std::string_view groupCode) {
    return ledgerSeek(app, kRekArea, kRekByGroup, groupCode);
}

Result<DeleteGuard> accountDeleteGuard(App& app, const WorkArea& rek) {
    const std::string number = rek.text("REKNR");
    if (isSystemAccount(number)) return DeleteGuard::systemAccount;
    // Each field is tested by itself, not their sum: 100 in one and -100 in another still block
    // the deletion.
    for (const char* field : {"BUDGETKJ", "BUDGETLJ", "BEDRAGLJ", "BEDRAGVJ"})
        if (!rek.money(field).isZero()) return DeleteGuard::amounts;
    for (int d = 0; d < kDaybooks; ++d) {
        const Result<bool> found = ledgerLinesOn(app, daybookTable(d), number);
        // A failed search ends the check with its error; going on could report that nothing stands
        // in the way when a daybook was never read.
        if (!found) return found.status();
        if (found.value()) return DeleteGuard::daybookLines;
    }
    const Result<bool> found = ledgerLinesOn(app, kMutArea, number);
    if (!found) return found.status();
    return found.value() ? DeleteGuard::mutations : DeleteGuard::none;
}

std::string deleteGuardText(DeleteGuard guard) {
    switch (guard) {
        case DeleteGuard::systemAccount: return "Dit is een systeemrekening en mag daarom niet worden verwijderd!";
        case DeleteGuard::amounts: return "Deze rekening bevat bedragen en mag daarom niet worden verwijderd!";
        case DeleteGuard::daybookLines:
            return "Deze rekening is gebruikt bij een onverwerkt dagboek en mag daarom niet worden verwijderd!";
        case DeleteGuard::mutations:
            return "Deze rekening is gebruikt in grootboekmutaties en mag daarom niet worden verwijderd!";
        // No guard gives an empty text.
        case DeleteGuard::none: break;
    }
    return {};
}

}  // namespace zandor::ledger
