#pragma once
// What the documents about the debit items share: the debit kinds the user asks for, the
// cells every debit list prints of an item, and the bank account as it stands on paper.
#include <string>
#include <string_view>
#include <vector>

#include "platform/docs/rtf.hpp"
#include "platform/text/money.hpp"

namespace zandor {

class App;
class InputScreen;
class Field;

// The debit kinds of a document: one-off ("Ve"), first of a recurring mandate ("V1") and
// recurring ("Vd"), each asked with a J/N question.
struct DebitKindChoice {
    bool oneOff = true;
    bool first = true;
    bool recurring = true;

    bool none() const { return !oneOff && !first && !recurring; }
    // True for an item whose stored status, trimmed, is one of the chosen kinds: an empty,
    // "S" or "XX" status never is.
    bool takes(std::string_view incstatus) const;
};

// The three questions of the debit kinds at rows 9 to 11 (label at column 5, answer at 68),
// each answered J or N, J proposed.
struct DebitKindFields {
    Field* oneOff = nullptr;
    Field* first = nullptr;
    Field* recurring = nullptr;

    DebitKindChoice choice() const;
};
DebitKindFields debitKindFields(InputScreen& screen);
// A further J/N question on the same form at `row` with the answer `proposed`.
Field& debitYesNoField(InputScreen& screen, int row, std::string_view label, const std::string& proposed);

// A bank account as the lists and letters print it: in groups of four when it has 18
// characters or fewer, whole when it is longer.
std::string accountOnPaper(std::string_view bgnr);

// The exhibitor's code in a debit list: INZ's code trimmed, with "J" behind it for a youth
// member.
std::string debitMemberCode(const App& app);

// The debit list's tab stops: code at the margin, name, place, the open balance, the amount
// and the bank account right-aligned, then left stops at `further`.
ParagraphFormat debitListTabs(std::initializer_list<int> further);
// The six cells every debit list starts an item with, from FIN's current row and its exhibitor:
// code, name, place, open balance, amount to collect, bank account.
std::vector<std::string> debitListCells(const App& app);
// The page header of a debit list: the title, the show line (with `selection` behind it), the
// column heads, on the tab stops `tabs`, in the style `headStyle`.
std::string debitListHeader(const App& app, const ParagraphFormat& tabs, std::string_view title,
                            std::string_view selection, std::string_view headStyle,
                            const std::vector<std::string>& heads);
// The closing line: `label` + the count + " opdrachten, totaalbedrag " + euro sign + the sum.
std::string debitListTotal(const App& app, std::string_view label, int count, Money sum);

// The document's A4 landscape page set-up with the page number below.
std::string debitListSetup(const App& app);

}  // namespace zandor
