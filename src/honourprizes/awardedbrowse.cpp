// The browser of awarded prizes (EPcb, EPcbBrowse).
#include "honourprizes/awarding.hpp"
#include "platform/forms/form.hpp"
#include "platform/zandor/messages.hpp"

namespace zandor {

void EPcb(App& app) { notYetAvailable(app); }

void EPcbBrowse(App& app, Form& form) {
    READKILL(form);
    CLEARFTOETSEN(form);
    form.lGetLoop = true;
    notYetAvailable(app);
}

}  // namespace zandor
