#pragma once
// The rules of the chart of accounts that every screen of it keeps: the tables and their
// orders, the stored form of account numbers and group codes, the accounts with a fixed role,
// and the look-ups that decide whether an account or a group may go.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/tables/tables.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace zandor {

class App;

namespace ledger {

// REK, RUB and MUT stand in kRekArea, kRubArea and kMutArea (tableareas.hpp); the daybooks
// 0..9 (DAGBOEK) in 18..27.
constexpr int kFirstDaybook = 18;
constexpr int kDaybooks = 10;
constexpr int daybookTable(int d) { return kFirstDaybook + d; }

// REK and RUB are opened with their schema index files, in their schema orders (kRekByNumber,
// kRekByName, kRekByGroup, kRubByCode in schema.hpp).

constexpr int kAccountWidth = 4;
constexpr int kGroupWidth = 3;
constexpr int kAccountNameWidth = 25;
constexpr int kGroupNameWidth = 30;

// Opens, shared with the wait of 5, each in its own work area: REK with its three orders
// (order 1 controlling) and RUB; with `withLines` also MUT (order 1 by account number) and the
// ten daybooks (their account-number index alone, as order 1), and REK related to RUB on
// REK->rubriek, as the accounts menu holds them. Status of the first table that failed to
// open, its number in `failedTable`; what opened before it stays open.
Status openChartTables(App& app, bool withLines, int& failedTable);
Status openChartTables(App& app, bool withLines);
// The same for the screens: false after telling the user which table did not open and why.
bool useChartTables(App& app, bool withLines);

// A number as typed in its stored form: trimmed, right-justified, leading blanks become zeros
// ("800" -> "0800", "17" -> "017"). An empty text stays empty; a text that is not 1 to
// `width` digits is returned trimmed, unchanged, so that it is never mistaken for a key.
std::string accountKey(std::string_view typed);
std::string groupKey(std::string_view typed);

// The refusal of a typed account number or group code: nullopt when it is 1 to 4 (3) digits,
// else the Dutch message naming what is accepted.
std::optional<std::string> accountNumberFault(std::string_view typed);
std::optional<std::string> groupCodeFault(std::string_view typed);

// The refusal of an empty name of an account.
std::string emptyAccountNameText();

// The account of daybook d (0..9): "10" + d + "0".
std::string daybookAccount(int d);

// The twenty accounts with a fixed role elsewhere in the program (daybooks 0..9 1000..1090,
// entrants 1100, equity 0800, the fee-column default 9999, VAT 1940..1946): never deleted.
const std::array<std::string_view, 20>& systemAccounts();
bool isSystemAccount(std::string_view storedNumber);

// A VAT code of an account: blank, or a code of the setting array aBtw. The refusal names
// the codes that are accepted.
bool vatCodeKnown(App& app, std::string_view code);
std::string vatCodeFaultText(App& app);

// The look-ups behind the deletion guards and the save; each reads the table in its own work
// area (as the accounts menu opens them), keeps that area's order and selects the caller's
// area again. A failed read is an error, never "not there".
//
// The group exists in RUB (its stored code).
Result<bool> groupExists(App& app, std::string_view groupCode);
// An account of REK (not deleted) uses the group.
Result<bool> groupInUse(App& app, std::string_view groupCode);

// Why an account may not be deleted, in the order the guards are tested: a system account,
// an amount or budget that is not zero, an unposted line in a daybook (0 to 9), a posted line
// in MUT. `rek` stands on the account; the daybooks and MUT are sought in the order whose key
// begins with the account number (one index search each, never a scan).
enum class DeleteGuard { none, systemAccount, amounts, daybookLines, mutations };
Result<DeleteGuard> accountDeleteGuard(App& app, const WorkArea& rek);
// The refusal of a guard, shown under the title "Niet toegestaan".
std::string deleteGuardText(DeleteGuard guard);

}  // namespace ledger
}  // namespace zandor
