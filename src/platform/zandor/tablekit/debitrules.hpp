#pragma once
// The rules for an exhibitor's direct-debit data, kept by every screen that saves them (the
// exhibitor form and the record edit window).
//
// A member with a mandate is collected by the debit runs with the mandate identifier, the
// date of signature, the account and the count of collections made on the mandate
// (`incaantal`): a recurring mandate with count 0 is collected as a first collection. So:
//  1. A mandate of kind "D" (recurring) or "E" (one-off) always has an identifier: when none
//     was typed, the default one of the exhibitor's code and today's date.
//  2. Kind "N" (no mandate) has no identifier and a count of 0.
//  3. A one-off mandate whose identifier was made by rule 1 starts at count 0.
//  4. A recurring mandate starts again at count 0 (the next collection is a first one) when
//     the account, the kind or the date changed, or nothing was stored before (see
//     `debitDetailsChanged`).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tables/status.hpp"
#include "platform/text/date.hpp"
#include "platform/text/money.hpp"

namespace zandor {

class App;
class TellAfterRelease;
class WorkArea;

// The debit fields of one exhibitor, as typed or as stored.
struct DebitData {
    std::string incmacht;  // mandate kind: "N" none, "D" recurring, "E" one-off
    Date incdatum;         // date the mandate was signed
    std::string bgnr;      // account (IBAN), without group blanks
    std::string mandaat;   // mandate identifier, 35 characters
    int incaantal = 0;     // collections made on the mandate
};

// The debit fields of the current record of `inz` (all empty at end of file).
DebitData storedDebitData(const WorkArea& inz);

// The default mandate identifier: the code without blanks, "-" and the day as yyyymmdd,
// filled with blanks to 35 characters ("124-20261216" and 23 blanks).
std::string defaultMandate(std::string_view code, const Date& day);

// True when a recurring mandate must start again at its first collection: the account
// (without blanks) differs from the stored one, the stored account or identifier is empty,
// the stored kind was one-off, or the date of signature differs.
bool debitDetailsChanged(const DebitData& typed, const DebitData& stored);

// True when the user should be told that the debit details changed while the identifier did
// not ("De IBAN is leeg of incasso informatie is gewijzigd maar het mandaat niet? ..."):
// a recurring mandate whose details changed and whose identifier equals the stored one (or
// nothing was stored).
bool mandateNeedsNewIdentifier(const DebitData& typed, const DebitData& stored);
extern const char* const kMandateWarning;

// Rules 1 to 4 applied to the typed values of the exhibitor `code`, against what the record
// held before the save (`stored`; all empty for a record that is new). Returns the values
// to write: identifier and count adjusted, the rest as typed.
DebitData applyDebitRules(DebitData typed, const DebitData& stored, std::string_view code, const Date& today);

// ---- The check of a debit item ----------------------------------------------------------
//
// One check decides whether a selected item may be collected: the control list prints its
// faults, and the collection file and the announcements (letter and e-mail list) leave out
// every item it finds a fault in, telling the user which, by member. The booking of a run
// leaves out an item whose amount the amount part of the check refuses (more than is open, by
// a payment registered since the file was made): the mandate and the account no longer matter
// once the bank has collected.

// What the check judges of a fee record and its member.
struct DebitControlItem {
    std::string mandateKind;  // INZ `incmacht`
    Date mandateDate;         // INZ `incdatum`
    Money balance;            // FIN `totaal` - `betaald` - `onverwerk`
    Money amount;             // FIN `incbedrag`
    std::string account;      // INZ `bgnr` as stored
    std::string bic;          // INZ `bic`: may be empty, the bank finds the debtor's bank by the IBAN
    std::string mandate;      // INZ `mandaat`
    std::string name;         // INZ `naam`: the debtor's name in the file
};

// The amount part of the check, one chain: "Nul of negatief bedrag! " when nothing is open,
// "Geen incassobedrag ingevuld. " for no amount, "Te hoog incassobedrag ingevuld. " for more
// than the open balance; empty when the amount may be collected.
std::string debitAmountFaults(Money balance, Money amount);

// The faults of the item, one text after the other in the order the control list reports
// them ("Te hoog incassobedrag ingevuld. " for an amount above the open balance); empty for a
// good item. A missing BIC is none: the banks of the SEPA zone take a debtor by the IBAN alone;
// a debtor's name without a letter or digit the bank takes is one. `maxPerItem` is the permit's
// largest amount of one item (whole euros).
std::string debitControlFaults(const DebitControlItem& item, const Date& today, Money maxPerItem);

// The item of the current record of `fin` with its member, the current record of `inz` (a
// member at its end reads as empty).
DebitControlItem debitControlItem(const WorkArea& fin, const WorkArea& inz);

// With FIN (work area 13) on a fee record: its faults on today's date and the show's maximum per
// item, INZ (work area 1) put on its member when it is not there yet. Empty for a good item.
std::string debitItemFaults(App& app);

// The items a run left out for their faults, by member, told in one message.
class LeftOutDebitItems {
public:
    // Notes the fee record of `fin` (its member `inz`) with its faults.
    void add(const WorkArea& fin, const WorkArea& inz, std::string_view faults);
    bool empty() const { return lines_.empty(); }
    // "   12 Lid, A.: Te hoog incassobedrag ingevuld." for each, in the order they were met.
    const std::vector<std::string>& lines() const { return lines_; }
    // `heading` and the first members (the rest counted) in one message titled "Let op";
    // nothing when no item was left out.
    void tell(App& app, std::string_view heading) const;

private:
    std::vector<std::string> lines_;
};

// ---- The numbers of a SEPA file ---------------------------------------------------------
//
// Two counts of the show, counted on from the store, raised and stored under the settings lock:
// the count of SEPA files (`mm_nSepaBestanden`) for the MsgId of the next file of either kind,
// and the last number a file's name took that day (`mm_cSepaDag`, `mm_nSepaDagBestanden`), so
// that a name never comes back, also after its file and its batch report left their folders.

struct SepaFileNumbers {
    long message = 0;  // for sepaMessageId
    int ofDay = 0;     // for the name: "Incasso ABNA 2026-12-16 003.xml"
};

// The last number of a day's files ("999.xml").
inline constexpr int kSepaLastNumberOfDay = 999;

// The numbers of the next file made on `day`: the day's number the first after the stored one,
// and after every number of that day that a SEPA file of either kind, its batch report or its
// temporary file in the folders shows (sepaNumberOfDaySeen), for which `taken` (a file of that
// name, or its batch report, that is there) says no. Nothing, and the user told that no file is
// made, when they cannot be stored (two files would get the same number) or no number of the
// day is left. A store whose write failed is told by its name with the cause and what to do;
// with `notStored` given, nothing is told and it holds that failure said in full, for a run to
// tell with what became of its records. A run that holds tables while it asks gives `told`: what
// there is to tell waits there until the run has let go of them.
std::optional<SepaFileNumbers> nextSepaFileNumbers(App& app, const Date& day, const std::function<bool(int)>& taken,
                                                   Status* notStored = nullptr, TellAfterRelease* told = nullptr);

// The highest number of `day` that a SEPA file, a batch report or a SEPA file's temporary file
// takes in the folder of the direct-debit files or in the document folder of any user; 0 when
// none does. After the store lost the day's last number, it is what the folders still show.
int sepaNumberOfDaySeen(App& app, const Date& day);

}  // namespace zandor
