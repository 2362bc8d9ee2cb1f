#pragma once
// The runs behind the menus of exhibitorlists.hpp, and what they share.
#include <string>
#include <string_view>

#include "platform/docs/rtf_run.hpp"
#include "platform/forms/forms.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

class App;

// The exhibitor list of model 1 or 2: the privacy warning, the selection, then the list per
// animal group, per federation or in one list.
void TTgca(App& app, int model);
// The privacy-proof exhibitor list: breeder number, youth mark, federation and name only.
void TTgcb(App& app);

// The judges lists: the breeds per judge, and the judges per breed and colour.
void TTgda(App& app);
void TTgdc(App& app);

// The exports of the catalogue to a workbook: every entry, and every exhibitor of this show year.
void TTgxExportCat(App& app);
void TTgxExportInz(App& app);
// A group's text for its column title: blanks, the apostrophe and " @#$%|{}~" become "_".
std::string TTgxVertaal(std::string_view text);

// The animal groups typed on a list's form: group numbers 1 to 18 separated by commas
// ("05,06"); "0506" is refused with a message naming what is accepted.
Check animalGroupListCheck();

// The end of a list run over CAT, its lines gone first (closeRun). A complete document is
// closed and shown; one the user broke off is closed with what was written; after a failed
// write or read none appears (told). Then CAT gets its own orders back, without filter, and
// the locks go (TTgClose).
struct ListRunEnd {
    bool complete = false;
    bool brokenOff = false;
    Status readError;
};
void endListRun(App& app, RtfRun& out, const ListRunEnd& end);

// Builds the temporary order `type` on CAT, makes it CAT's order and stands on the first entry
// that CAT's filter shows; the run's hint (`lines`) tells that Esc breaks off.
Status orderEntries(App& app, RunLines& lines, int type);


// A document's head: the header, the font, the page set-up of `paper` ("4" A4, else A5) with
// the margins the catalogue's lists use, and a line feed.
std::string listDocumentHead(App& app, const std::string& paper, int columns = 1);

}  // namespace zandor
