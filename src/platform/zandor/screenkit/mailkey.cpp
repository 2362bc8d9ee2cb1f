/*
 * Hands the address to the mail program with the user's cc and bcc; only the outcome notOpened
 * brings up a message, which repeats the address.
 */
#include "platform/zandor/screenkit/mailkey.hpp"

#include <string>

#include "platform/docs/mail.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/messages.hpp"

namespace zandor {

void mailAddress(App& app, std::string_view address) {
    const std::string to = AllTrim(address);
    // An address of blanks alone counts as empty.
    if (to.empty()) return;
    if (SHELLOPENMAIL(to, app.user.m_Cc, app.user.m_Bcc, "", "") == OpenOutcome::notOpened)
        MEDEDELING(app, Comes::sometimes, "Er is geen e-mailprogramma gevonden. E-mailadres: " + to,
                   "Attentie");  // a fault
}

}  // namespace zandor
