#pragma once
// The VAT reports: the VAT return of a range of months and the control lists.
namespace zandor {

class App;

}  // namespace zandor
