#pragma once
// The rules of the booking entry form that need no screen: the voucher number proposed for a new
// voucher, the accounts on which a line carries no VAT code, the checks of a finished line before
// it is confirmed, and the amount a line on the exhibitors' account takes from the open fee.
#include <optional>
#include <string>
#include <string_view>

#include "finance/bookings/bookingrules.hpp"
#include "platform/text/money.hpp"

namespace zandor {

// The voucher number proposed for a new voucher: one more than the higher of the highest number
// of the daybook and the current one, three characters right-aligned with blanks; three blanks
// when no number is left.
std::string proposedVoucher(int highest, int current);
// A typed voucher number as stored: "7" -> "007"; nullopt when it is not 1 to 999.
std::optional<std::string> storedVoucher(std::string_view typed);

// The fields of a line, numbered as the form reads them.
enum class LineField { date = 1, account, description, amount, vatCode, vatAmount, exhibitor };

// What the check of a finished line found: a refusal (the line is read again at `field`) or a
// warning (the line may still be confirmed).
struct LineNote {
    bool refused = false;
    LineField field = LineField::date;
    std::string message;
    std::string title;
};

// The first refusal of a finished line, in the order the form tests them; nullopt when the line
// may be confirmed. `currency` is the currency sign of the messages.
std::optional<LineNote> lineRefusal(const booking::BookingLine& line, bool memorial, std::string_view currency);
// The warning on the sign of the VAT amount, when it has not the sign of the amount.
std::optional<LineNote> vatSignWarning(const booking::BookingLine& line);

// The amount a line on the exhibitors' account takes from the exhibitor's open fee: the open fee
// (received in a cash or bank daybook), negated in a memorial daybook (credited); the current
// amount when nothing is open.
Money amountFromOpenFee(Money open, bool memorial, Money current);

}  // namespace zandor
