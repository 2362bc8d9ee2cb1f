// Semi-posting the lines of the ten daybooks into the copies of "Na boeken".
#include "finance/posting/semiposting.hpp"

#include "platform/zandor/zandor.hpp"

namespace zandor::semipost {

bool semiPostDaybooks(App&) { return true; }

}  // namespace zandor::semipost
