#pragma once
// The run every VAT control list shares: the period form, the lock, the document with its page
// header, the walk over the accounts of the period and the document's end. Each list gives its
// own texts, counting and lines.
#include <string>
#include <vector>

#include "finance/vat/vatreports.hpp"
#include "platform/docs/rtf.hpp"

namespace zandor {

class App;
class WorkArea;

namespace vatreports {

class ControlList {
public:
    virtual ~ControlList() = default;
    // The form's texts; the document's name (cBestand) for a period; what the document holds
    // (in the message after a break-off); the work named in the question after Esc.
    virtual PeriodForm form() const = 0;
    virtual std::string documentName(const VatPeriod& period) const = 0;
    virtual std::string contents() const = 0;
    virtual std::string work() const = 0;
    // The document's start with its page header and the body's tab stops.
    virtual std::string opening(const VatPeriod& period) const = 0;
    // Counts a line of the period (MUT on it) for its account.
    virtual void count(const WorkArea& mut, const WalkAccount& account) = 0;
    // The account's text after its last line, empty when nothing of it is listed; adds the
    // account to the totals and starts the next account from zero.
    virtual std::string accountText(const WalkAccount& account) = 0;
    // The totals and the document's end.
    virtual std::string closing() const = 0;
};

// Runs a control list over the MUT of the VAT menu (in its first order, related to REK); MUT
// is left in that order.
void runControlList(App& app, ControlList& list);

// The start of a control list's document: the page set-up with the page-number footer, and
// the page header that repeats on every page (the title in r_kop, the show line, the column
// titles and the line of the VAT codes with their rates), then the body's tab stops.
struct ControlListLayout {
    PageSetup page;
    TabStops titleTabs;                     // of the title lines and the column titles
    std::string title;
    std::string textSize;                   // of the show line, the column titles and the code line
    std::vector<std::string> columnTitles;
    TabStops codeTabs;
    std::vector<std::string> codeCells;     // the cells of the code line, separated by tabs
    TabStops bodyTabs;
};
std::string controlListOpening(const App& app, const ControlListLayout& layout);

// "Code 4/21%": a VAT code with the rate of its pair.
std::string codeHeading(int code, const Rate& rate);

}  // namespace vatreports
}  // namespace zandor
