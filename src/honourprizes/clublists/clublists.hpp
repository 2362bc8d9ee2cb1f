#pragma once
// The lists of awarded prizes per donating club, printed or mailed to every club.
#include <string>

#include "platform/zandor/documents/mailrun.hpp"

namespace zandor {

class App;

// "Bonden / speciaalclubs": the menu of the printed and the mailed club lists; EPI is related
// again before every display.
void EPed(App& app);

// "Speciale overzichten voor verenigingen en bonden": one document, a section per club with
// its awarded prizes by animal group and prize code and a line per winner; the federations KLN
// (1398) and NBS (1399) also get their money prizes counted and the show's bank account.
void EPedb(App& app);

// Where the mails of the club run go, and how it waits between them (tests give their own).
struct ClubMailHooks {
    MailRun::Sleep sleep;
    std::string sendmail = kSystemSendmail;
};

// "Mailen overzichten voor verenigingen en bonden": every club its own list as the attachment
// "Opgave ereprijzen.rtf". All lists are written first; the mails go out after EPI is released.
void EPedm(App& app, const ClubMailHooks& hooks = {});

}  // namespace zandor
