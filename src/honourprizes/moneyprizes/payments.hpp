#pragma once
// Which money prizes can be paid by bank, and why one cannot: the rule that the payment list
// and the credit-transfer file share.
#include <optional>
#include <string>

#include "platform/text/money.hpp"

namespace zandor {

class App;
class WorkArea;
struct Filter;

// The filter of the money prizes the show pays (awarded, money, handed out by the show), of
// some animal groups when `groups` holds a cleaned list.
Filter payableFilter(const std::optional<std::string>& groups = std::nullopt);

// Why the money prize of the current EPI row (INZ on its winner) cannot be paid by bank, or
// nothing when it can: the winner is known, has a name, an IBAN that passes its check
// (an old bank number does not); a BIC that is filled has the form of a BIC (none is needed:
// the bank finds the payee's bank by the IBAN); the amount is above 0.00. `epi` must be a payable money prize.
std::optional<std::string> paymentRefusal(const WorkArea& epi, const WorkArea& inz);

// The IBAN as it goes into the file: without blanks, in capitals.
std::string payeeIban(const WorkArea& inz);
// Whether the IBAN is Dutch: no BIC is written for it, nor for any payee without one.
bool dutchIban(const std::string& iban);

// The description of the payment of the prize: the show's name, " EP ", the prize code,
// " kooi ", the cage, in the bank's characters.
std::string paymentDescription(const App& app, const WorkArea& epi);

}  // namespace zandor
