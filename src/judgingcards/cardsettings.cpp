// The two settings screens of every card run and what the run does with the answers.
#include "judgingcards/cardrun.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

bool TTdcMenu(CardRun& run, std::string_view, std::string_view, std::string_view) {
    notYetAvailable(run.app);
    return false;
}

}  // namespace zandor
