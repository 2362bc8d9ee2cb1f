#pragma once
// The administrator's rebuild of the code files of the DATA folder from workbooks.
//
//   SYSzaa(app);   // "Import uit Excel": the menu of the importers
namespace zandor {

class App;

void SYSzaa(App& app);

}  // namespace zandor
