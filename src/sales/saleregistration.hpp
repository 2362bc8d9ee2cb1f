#pragma once
// What the sales office registers on a number: sold (with date and cash desk), paid out in
// cash (with date and amount), or both at once; which numbers each registration accepts, and
// the write of one line under the lock of the sales table (salerecord.hpp, invariant 3).
#include <cstdint>
#include <string>

#include "platform/tables/tables.hpp"

namespace zandor {

class App;

enum class SaleForm {
    sold,         // "Registreren verkochte nummers"
    paidOut,      // "Registreren per kas uitbetaalde nummers"
    soldAndPaid,  // "Uitbetaling EN verkocht in een keer registreren"
};

// The sale and pay-out state of a record as the desk saw it.
struct SaleState {
    std::string verkocht;
    std::string kasbet;
    Date datum;
    Date kasdatum;
    bool operator==(const SaleState&) const = default;
};
SaleState saleStateOf(const WorkArea& vrk);

// Why `form` does not accept the number (the answer `yes` J or N); empty when it does:
//   paid out:      a number not sold;
//   sold and paid: a number already sold;
//   sold, N:       a number whose pay-out stands (it cannot be un-sold before that is taken back).
std::string saleRefusal(SaleForm form, const SaleState& state, bool yes);
// The warning the desk sees before it goes on (empty: none): the earlier pay-out, or in the
// sold form the earlier sale.
std::string saleWarning(SaleForm form, const SaleState& state);

// One line of a registration form.
struct SaleLine {
    bool yes = true;   // J: sold / paid out; N: taken back
    Date date;
    std::string kassa; // the cash desk (sold form)
    Money amount;      // the amount paid out
};

struct Registered {
    enum Outcome { written, gone, refused, notLocked, notWritten } outcome = written;
    std::string refusal;  // refused: why, for the user
    Status failure;       // notLocked, notWritten: the cause
};

// Writes `line` on record `recno` of VRK, which the desk saw under cage `kooi` in state
// `seen`: locks the table as a whole, reads the record again, and writes only when it still
// holds that cage (else `gone`), its state is still `seen` (else `refused`: another
// workstation changed it meanwhile) and the form accepts it (else `refused`). Stamps,
// commits and releases the lock.
Registered registerSaleLine(App& app, SaleForm form, std::uint32_t recno, const std::string& kooi,
                            const SaleState& seen, const SaleLine& line);

}  // namespace zandor
