#pragma once
// The standard code files of the DATA folder read into the active show, and rebuilt from
// workbooks.
namespace zandor {

class App;

}  // namespace zandor
