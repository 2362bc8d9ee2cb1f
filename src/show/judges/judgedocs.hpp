#pragma once
// The documents for the judges of a show: the judging lists (of the show itself, of a hosted
// provincial show, of a joint show with the clubs of the exhibitors marked), the letters with
// the animals each judge is to judge and their mailing, the receipts for judging fees, the
// counts per judge and the judges' address labels.
//
// Every run is called from the judges menu with the branch's tables open and CAT related to
// its code tables (TTERelation); it reads CAT through a filter in its judge order, writes one
// document and ends through TTeClose, which clears the filters and releases the locks.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

#include "platform/docs/mail.hpp"
#include "platform/forms/field.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/grouplist.hpp"

namespace zandor {

class App;
class InputScreen;
class RtfRun;
class RunProgress;

// "Keurlijsten, brieven, kwitanties en aantallen": the menu of the judge documents.
void TTed(App& app);
// "Mailen opgave te keuren dieren": every judge with an address gets his letter by mail; the
// judges without one are listed for a paper letter. Mail goes where `mail` says (the user's
// mail settings when not given).
void TTem(App& app, const std::optional<MailSettings>& mail = std::nullopt);

// The selection screen of the judging lists: `kind` "GEWOON" (the show's own lists) or "PT"
// (the lists of a provincial show hosted by the show).
void TTeda(App& app, const std::string& kind);
// The judging lists of a joint show: two screens, the usual choices and up to 16 clubs.
void TTedf(App& app);
// "Opgave/brief te keuren dieren": the letters to the judges.
void TTedb(App& app);
// "Kwitanties": receipts for judging fees and travel costs, with a total list.
void TTedc(App& app);
// "Aantallen per keurmeester/ras" and ".../ras en kleur".
void TTedd(App& app);
void TTede(App& app);
// "Etiketten": the judges' address labels.
void TTedw(App& app);

// ---- the judging list writer ----

// What the selection screens hand to the writer of the judging lists.
struct JudgingListChoice {
    std::string kind = "GEWOON";  // "GEWOON", "PT" or "GV"
    GroupList groups;
    std::optional<std::string> judge;  // one judge (code as stored); all when empty
    bool twoParts = true;              // the judge's part and the secretariat's on one sheet
    bool wholeMark = true;             // the whole ring mark, not only the part after its "-"
    std::string province;              // "PT": the province letter of the hosted show
    GroupList provincialGroups;        // "PT": the animal groups of the hosted show
    // "GV": the clubs taking part (code as stored) with their letters, in slot order.
    std::vector<std::pair<std::string, std::string>> clubs;
};

// Writes the judging lists as one document ("Keuring Keurmeesters keurlijsten"), the entries
// held once its name is asked (JudgeDocument::openHeld). CAT must be the selected work area
// in its judge order with its relations set; the run ends through TTeClose. True when the
// document was put in place (also one the user broke off).
bool TTedasub(App& app, const JudgingListChoice& choice);

// The language of a judge's documents, from the language of his country.
enum class JudgeLanguage { Dutch, German, English };
JudgeLanguage judgeLanguage(App& app, const std::string& country);

// ---- the letters to the judges ----

// The texts of a judge's letter in his language; the attachment of a mail has a title of its
// own.
struct LetterTexts {
    std::string title;        // before the show's name
    std::string subject;      // window envelope: the label of the subject line
    std::string yourMail;     // window envelope: the label of the e-mail line
    std::string breedCount;   // before the count of a breed
    std::string messages;     // the heading of the secretary's lines
    std::string judgeTotal;   // before the judge's total
    bool secondNames = false; // breed and colour names of the second language where filled
};
LetterTexts letterTexts(JudgeLanguage language, bool attachment);

// The animals of the judge on whose entry CAT stands (CAT in its judge order, filtered,
// related): per animal group a heading, per breed its name, its colours (when asked), its
// cages in ranges ("301 - 304, 310") and its count. CAT is left on the next judge's first
// entry or at the end.
class LetterBody {
public:
    enum class Outcome { written, writeFailed, readFailed, stopped };
    LetterBody(App& app, bool colours, RunProgress& progress) : app_(app), colours_(colours), progress_(progress) {}
    Outcome write(const std::function<bool(std::string_view)>& write, const LetterTexts& texts);
    int judgeTotal() const { return judgeTotal_; }
    const Status& readFailure() const { return read_; }

private:
    App& app_;
    bool colours_;
    RunProgress& progress_;
    int judgeTotal_ = 0;
    Status read_;
};

// The ordinary head of a letter: its title, the judge's name, on request his address and his
// e-mail address, and the secretary's lines that are not empty under their heading.
std::string letterHead(App& app, const LetterTexts& texts, bool address, bool email,
                       const std::vector<std::string>& messages);
// The judge's total, and the page break that ends every letter.
std::string letterFoot(App& app, const LetterTexts& texts, int judgeTotal);

// ---- the pieces the screens share ----

// The document of one run, opened through PREPAIRPRINTTOFILE under `title`; every way out
// ends the run through TTeClose. A run broken off by the user is finished with what it holds
// (it opens like any other); a failed write or read drops it and tells the user.
class JudgeDocument {
public:
    JudgeDocument(App& app, std::string title);
    ~JudgeDocument();
    JudgeDocument(const JudgeDocument&) = delete;
    JudgeDocument& operator=(const JudgeDocument&) = delete;

    // False when the user cancelled or the file cannot be made (told); the run has ended.
    bool open();
    // The same, then, its name asked, the print's hold on the entries (lockEntriesWhenAsked):
    // ask first, then hold. False also when the lock was refused (told; nothing is made).
    bool openHeld();
    // False when the write failed: the document is dropped, the user told, the run ended.
    bool write(std::string_view text);
    // The closing piece, the document put in place and shown; the run ends.
    void finish();
    // The run broken off: the closing piece, the document put in place, and the user told
    // that it holds `what` up to the break-off (finishBrokenOff); the run ends.
    void finishBrokenOff(std::string_view what);
    // A read failed: told, the document dropped, the run ended.
    void readFailed(const Status& failure);
    bool ended() const { return ended_; }
    bool finished() const { return finished_; }  // put in place by finish()
    RtfRun& run() { return *run_; }

private:
    void end();
    App& app_;
    std::unique_ptr<RtfRun> run_;
    bool ended_ = false;
    bool finished_ = false;
};

// The field of the animal groups: two-digit group numbers separated by commas, the user's
// default groups proposed. A list without commas between its groups is refused with a message.
Field& animalGroupsField(App& app, InputScreen& screen, int row, int col);
Check animalGroupsCheck();

// The secretary's three lines for the judges (500 characters each, 73 shown), from `row` on,
// proposing "De keurdag is op .." and "Adres TT: ".
std::vector<Field*> secretaryLineFields(InputScreen& screen, int row);
// The text of such a line for the letters and mails: trimmed, and empty when it is still the
// proposal with nothing filled in (no "De keurdag is op .." to a judge).
std::string secretaryLine(const Field& line);

// The code of one judge, read only while `which` holds "E"; his name is shown at
// (nameRow, nameCol) once the code is accepted; F4 picks by name, F6 by code.
Field& oneJudgeField(App& app, InputScreen& screen, Field& which, int row, int col, int nameRow, int nameCol);

// The entries of the animal groups of the list, of one judge when given.
Filter judgeEntriesFilter(const GroupList& groups, const std::optional<std::string>& judge);


// True when every entry of the show has a judge; otherwise the user is told to link them all
// first (also when a read fails, which is told as such).
bool allEntriesJudged(App& app);

// Locks KEURM whole (the lock stays until TTeClose) and marks in its work flag `sysselect`
// exactly the judges who have entries in the groups of the list: "J" for them, "N" for all
// others, in one journaled run (all marks or none). False when the lock or the run failed (the
// user told, naming the table).
bool markJudgesWithEntries(App& app, const GroupList& groups);

// Locks CAT when the user's setting asks for it; false (the user told) when refused.
bool lockEntriesWhenAsked(App& app);

}  // namespace zandor
