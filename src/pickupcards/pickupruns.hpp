#pragma once
// The three runs of the pick-up card menu and what they share: the settings form, the
// selection of the entries, the post document of the cards not mailed.
#include <optional>
#include <string>

#include "pickupcards/pickupcards.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/zandor/documents/mailrun.hpp"

namespace zandor {

class App;

enum class PickupRunKind { print, mail, recreate };

// The answers of the settings form, in the form the tables hold their codes.
struct PickupChoice {
    std::string showGroup = "  ";  // two characters right-aligned; "  " for all
    GroupList groups;
    std::string order = "I";       // print run: N(ame), I(code), P(ostcode)
    bool one = false;              // one exhibitor only
    std::string oneCode;           // his code, five characters right-aligned
    std::string startCode;         // mail run: the first exhibitor mailed
    PickupCardSettings card;
    double extraTopCm = 0;
    std::string mailText;          // the extra text of the mail
};

// A list of animal groups typed in a form: whole two-digit codes between commas ("01,03" or
// "1, 3"). Nothing when a piece is no animal group (such as "0103", groups typed without
// commas) or the list is empty.
std::optional<GroupList> typedGroupList(const std::string& typed);

// The settings form of a run (and the window of the envelope offsets): the answers, or
// nothing after Esc. The three messages typed are kept in `messages` once the form is
// confirmed.
std::optional<PickupChoice> askPickupSettings(App& app, PickupRunKind kind, PickupMessages& messages);

// The entries of the choice: show group, animal groups and the one exhibitor, set as CAT's
// filter in CAT's first order (by exhibitor code), CAT on the first of them. False when CAT
// could not be read (told).
bool selectPickupEntries(App& app, const PickupChoice& choice);

// The runs.
void TTdaa(App& app, PickupMessages& messages);
// How the mail run sends and waits (a test passes its own).
struct PickupMailHooks {
    MailRun::Sleep sleep;
    std::string sendmail = kSystemSendmail;
};
void TTdam(App& app, PickupMessages& messages, const PickupMailHooks& hooks = {});
void TTdab(App& app, PickupMessages& messages);

// The file of the mail attachment, in the text folder.
std::string pickupAttachmentPath(const App& app);
// The title of post document n, and the first number whose document is not in the text
// folder for the active show.
std::string postDocumentTitle(int n);
int firstFreePostDocument(const App& app);

// The post document: a card for every exhibitor of the selection (CAT filtered, in exhibitor order)
// whose processed flag is not "J". True when it was written whole and put in place.
bool TTdamRtf(App& app, const PickupChoice& choice);

}  // namespace zandor
