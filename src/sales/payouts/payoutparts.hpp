#pragma once
// What the pay-out lists and the sale overviews share: the amounts of a number, the pieces of
// their documents, the period and animal-group fields of their forms, and the end of a run.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/date.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/text/money.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor::payouts {

// The amounts of the number the sales record stands for, from the asking price of the entry in
// its first cage (no entry: 0): what the buyer pays and what the seller receives.
struct SaleAmounts {
    Money gross;
    Money net;
    Money commission() const { return gross - net; }
};
SaleAmounts saleAmounts(const App& app);

// A field of a related table as it stands; empty when the relation found no record.
std::string relatedText(const App& app, int area, const char* field);
// The seller's telephone and mobile numbers after `prefix`, " / " between them when both are
// there; empty when neither is.
std::string phonesText(const App& app, std::string_view prefix);
// The animal group of the number: the first two characters of its entry's breed code; empty
// when the cage has no entry.
std::string saleGroup(const App& app);
// The breed name of the number's entry, cut to `width` and trimmed; empty without entry.
std::string breedName(App& app, int width);

// An amount as a document shows it: ESTR with that width and two decimals, trimmed.
std::string amountText(Money m, int width = 12);
// A count as a document shows it: trimmed digits.
std::string countText(long n);

// A paragraph group of RTF text already made (data escaped by tabbed or paragraphOf).
std::string piece(const App& app, std::string_view style, std::string_view rtfText);
// An empty line in a style.
std::string emptyLine(const App& app, std::string_view style);
// The start of a document: header, font, page set-up and the page-number footer.
std::string documentStart(const App& app, bool landscape, int marginLeft, int marginRight, int marginTop,
                          int marginBottom);
// The paragraph format with these tab stops.
std::string tabsFormat(const TabStops& stops);
// The show's name and year, and " / Tijdvak: from t/m to" when a period is given.
std::string showLine(const App& app, const std::optional<std::pair<Date, Date>>& period = {});

// A period of two dates, both days included.
struct Period {
    Date from;
    Date to;
    bool holds(const Date& d) const { return !d.empty() && d >= from && d <= to; }
    std::pair<Date, Date> pair() const { return {from, to}; }
};

// The fields of a period: the first day not empty, the last not before it; proposed the first
// and the last day of the current year, shown with four-digit years.
struct PeriodFields {
    Field* from;
    Field* to;
    Period period() const { return {from->date(), to->date()}; }
};
PeriodFields periodFields(App& app, InputScreen& screen, int fromRow, int toRow, int col = 65);

// The check of an animal-group list: group numbers of one or two digits separated by commas; a
// list of more digits without commas is refused, since it cannot be read as groups.
Check groupListCheck();
// The field of an exhibitor's code: an existing exhibitor, whose name is shown at row, col; F4
// and F6 offer the exhibitors.
Field& exhibitorField(App& app, InputScreen& screen, int row, int col, int nameRow, int nameCol);

// The choice of the overviews of the numbers sold: their order, the period of the sale and
// the animal groups.
struct SoldChoice {
    char order = 'D';  // 'D' per date, 'K' per cash desk, 'G' per animal group
    Period period;
    GroupList groups;
};
// The form of those overviews, with the orders `orders` ("DKG" or "DK") asked by `orderPrompt`;
// nothing after Esc.
std::optional<SoldChoice> askSoldChoice(App& app, std::string_view title, std::string_view orders,
                                        std::string_view orderPrompt);
// A number sold in the period, of one of the animal groups (of the entry in its first cage).
bool soldInChoice(const App& app, const SoldChoice& choice);
// VRK in its own index order `order`, at its top. Failures are told; false then.
bool useVrkOrder(App& app, OrderName order);
// The temporary orders of VRK the overviews of numbers sold build, by their INDEXTIJDELIJK type.
constexpr int kVrkTempByDateDeskGroup = 31;  // sale date, cash desk, animal group, cage
constexpr int kVrkTempByDeskDateGroup = 32;  // cash desk, sale date, animal group, cage
constexpr int kVrkTempByGroup = 48;          // animal group, cage
// VRK in the temporary order `type` (one of the three above), at its first record,
// the order's file in `file`; CAT in cage order. Failures are told; false then.
bool useSoldOrder(App& app, int type, std::string& file);

// Reads the screen until the user confirms "Zijn deze gegevens juist"; false after Esc.
bool readConfirmed(App& app, InputScreen& screen);

// How a list run ended.
enum class Ending { complete, brokenOff, failed };

// Ends a list run, its lines gone first (closeRun): a complete one with `closing` (its closing
// piece included) and shown to the user, one broken off with the closing brace of the document
// (it holds what was written, and the user is told so); a run whose write failed is not made
// (told). Then TThdClose.
void endList(App& app, RtfRun& out, Ending ending, const std::string& closing, const std::string& tempIndex = {});

// Locks VRK for the run when the personal setting asks for it; false when that lock was
// refused (told by LOCKFILE).
bool lockForList(App& app);

// What a list over VRK brings to the frame of its run.
struct ListRun {
    std::string title;                                   // names the document
    std::function<bool(std::string& tempIndex)> order;   // VRK in the list's order, at its top (told when not)
    std::function<std::string()> start;                  // the document's start and page header
    std::function<Ending(RtfRun&)> walk;                 // the body
    std::function<std::string()> closing;                // the totals and the closing piece
};
// The frame of every list here: the lock when asked, the document, the order, the start, the
// walk, and the end (endList).
void runList(App& app, const ListRun& list);

}  // namespace zandor::payouts
