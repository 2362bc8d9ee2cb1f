#pragma once
// The money prizes the show pays: the counts per money prize, the bank payment control list,
// the payment list and the credit-transfer file.
namespace zandor {

class App;

}  // namespace zandor
