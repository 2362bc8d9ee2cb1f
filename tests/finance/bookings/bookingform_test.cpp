// The booking entry form: lines typed into a daybook with their VAT, the exhibitor's name and
// open fee on account 1100 and his fee record following, the refusals of bad input (nothing
// stored), and the voucher numbers.
#include "bookingform_fixture.hpp"

namespace zandor::testing {
namespace booking_form {

TEST_F(BookingFormTest, BooksALineWithItsVatDerivedToTheCent) {
    openDaybook(1);
    keys({Key::Enter, Key::Enter});  // voucher 1 proposed, confirmed
    keys({Key::Enter});              // today's date
    type("4000");                    // brings VAT code 4 along
    type("zaalhuur");
    type("121.00");
    keys({Key::Enter, Key::Enter});  // VAT code, VAT amount
    keys({Key::Enter});              // Ja
    keys({Key::Esc});
    enter();
    EXPECT_EQ(lines(), (std::vector<std::string>{"4000|Zaalhuur|121.00|4|21.00||001|1"}));
    EXPECT_EQ(counters_.mutations, Money::euros(121));
}

}  // namespace booking_form
}  // namespace zandor::testing
