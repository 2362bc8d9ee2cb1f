#pragma once
// The money of the sale: the pay-out lists of the cash desk and the bank, and the overviews of
// the numbers sold.
namespace zandor {

class App;

}  // namespace zandor
