#pragma once
// The honour prizes per winner: the prize issue list per exhibitor, the winners' labels and
// address export, and the export of the show's prizes.
namespace zandor {

class App;

}  // namespace zandor
