#pragma once
// The sale cards of the tracking system: the card run, the reprint marks, and putting a number
// up for sale during the show.
namespace zandor {

class App;

}  // namespace zandor
