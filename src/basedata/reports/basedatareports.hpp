#pragma once
// The reports of one code table: its lists, its export, the e-mail addresses and the labels.
namespace zandor {

class App;

}  // namespace zandor
