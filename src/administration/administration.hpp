#pragma once
// The administration of the shows: the list of shows, adding, copying and removing a show, the
// utilities and the repairs of a show.
namespace zandor {

class App;

}  // namespace zandor
