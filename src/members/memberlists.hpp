#pragma once
// The menu "Overzichten/etiketten" of the exhibitors menu and what its lists share besides the
// member selection of the face (members.hpp).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "members/members.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/date.hpp"
#include "platform/zandor/app/app.hpp"

namespace zandor {

class InputScreen;

// The menu (exhibitors menu choice 4).
void VPd(App& app);
// Its lists.
void VPda(App& app);  // the address list
void VPdb(App& app);  // the short list in three columns
void VPdc(App& app);  // the entry history of six years and the selection marks
void VPdd(App& app);  // the birth and membership dates
// The completed years of membership from `since` to `today` ("  3"), never below 0.
std::string VPddDatum(const Date& since, const Date& today);
void VPde(App& app);  // the contribution cards
// A bank account as the cards print it: whole, without its blanks, in groups of four.
std::string accountInGroupsOfFour(std::string_view bgnr);
void VPdw(App& app);  // the address labels
void VPdg(App& app);  // the e-mail addresses, for a document or a workbook
void VPdx(App& app);  // the data of the persons, in a workbook
// The kind of a person's direct-debit mandate in words: "N.v.t.", "Eenmalig", "Doorlopend"
// (with " 0 keer uitgevoerd" or " 1 keer uitgevoerd" before the second collection); empty for
// an unknown kind.
std::string mandateTypeText(std::string_view incmacht, int collections);

// The selection letter of the lists that offer all six (A, S, N, V, G, I): its prompt on three
// rows from `row`, the answer on the third.
void addSelectionLetter(InputScreen& screen, MemberSelection& selection, int row, int answerCol, int promptWidth);
// Questions answered with J or N, each its prompt at column 5 and its answer at `answerCol`.
struct YesNoQuestion {
    int row;
    std::string prompt;
    std::string* answer;
};
void addYesNoQuestions(InputScreen& screen, int answerCol, int promptWidth, const std::vector<YesNoQuestion>& questions);
// One document of the persons chosen: INZ locked when the user's setting asks for it (wait
// `lockWait`), the document opened, its `head`, one `row` for each person taken (by `takes`
// when given, by the selection otherwise) in the selection's order, the end; Esc asks whether
// to break off (naming `work`), and a list broken off ends with a line that says so and is
// closed whole. A failed write or read leaves no document and is told.
struct MemberListRun {
    std::string title;  // the document's name ("VP Adressenlijst normaal")
    int lockWait = 3;
    std::string work;   // "printen ledenijsten"
    const MemberSelection* selection = nullptr;  // the order of INZ, and whom it takes (required)
    std::function<std::string()> head;
    std::function<bool(const WorkArea&)> takes;  // whom the list takes, where not the selection
    std::function<std::string(const WorkArea&)> row;
    std::string end;    // after the last row
};
void runMemberList(App& app, const MemberListRun& list);

// The title of a list of addresses: "Adressenlijst (selectie: " and the words of the selection
// letter, with the club's name for one club when SPC knows it.
std::string selectionTitle(App& app, const MemberSelection& selection);

// The club's name, trimmed, for a heading; empty when the club is not in SPC.
std::string clubNameOf(App& app, const std::string& code);

}  // namespace zandor
