#pragma once
// The entry fees still to be received: the open-items lists, the reminders and the export of
// the entry fees.
namespace zandor {

class App;

}  // namespace zandor
