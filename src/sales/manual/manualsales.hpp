#pragma once
// Sales without the tracking system: the sale forms, the sale labels and the list of entry
// counts per breed for the show's website.
namespace zandor {

class App;

}  // namespace zandor
