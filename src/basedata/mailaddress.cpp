// F12 of the code forms and browsers: a new message to the address of the record.
#include "basedata/codetables.hpp"
#include "basedata/screens.hpp"
#include "platform/docs/launcher.hpp"
#include "platform/docs/mail.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/mailkey.hpp"

namespace zandor {

void OHbMail(App& app, const WorkArea& area) {
    if (hasMailAddress(area.number()) && !area.eof()) mailAddress(app, area.text("EMAIL"));
}

}  // namespace zandor
