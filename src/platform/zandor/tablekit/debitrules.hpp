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
#include <string>
#include <string_view>

#include "platform/text/date.hpp"

namespace zandor {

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

}  // namespace zandor
