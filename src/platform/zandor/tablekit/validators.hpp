#pragma once
// The checks that input forms and batch runs call on bank accounts, breeder numbers, e-mail
// addresses, countries and colour groups.
//
// Each check is a pure function that judges a text and names the fault, plus a thin wrapper
// with the program's own name that shows the fault through MEDEDELING (the forms call the
// wrappers from their validations; batch runs call the quiet forms).
#include <optional>
#include <string>
#include <string_view>

namespace zandor {

class App;

// ---- Bank accounts ----------------------------------------------------------------------

enum class BankFault {
    badCharacters,    // something other than letters and digits (blanks are ignored)
    unknownCountry,   // an IBAN whose two letters are no country that uses IBANs
    wrongLength,      // an IBAN whose length is not the length of its country
    badCheckDigits,   // an IBAN whose mod-97 check fails
    badOldNumber,     // an old Dutch account number that fails the 11-test or is 0
};

// Judges an account as typed (blanks anywhere are ignored, letters in either case):
// an IBAN of any country (length of the country and mod-97 check digits), or an old Dutch
// account number: 9 or 10 digits that pass the 11-test, or a Postbank number of 1 to 7
// digits. An empty account has no fault: forms that need one test for empty themselves.
std::optional<BankFault> bankNumberFault(std::string_view account);
// The account without blanks, in capitals.
std::string bankNumberCompact(std::string_view account);
// The Dutch message of a fault.
std::string bankFaultText(BankFault fault);

// GoedBankNummer / GOEDBANKNUMMER: true for an acceptable account (empty included); shows
// the fault with MEDEDELING otherwise.
bool GoedBankNummer(App& app, std::string_view account);
inline bool GOEDBANKNUMMER(App& app, std::string_view account) { return GoedBankNummer(app, account); }

// BICCODE: the BIC of a Dutch IBAN, from the bank code in positions 5-8 and the table of
// Dutch banks (aBicId / aBic). Empty for a foreign IBAN, an old number or an unknown bank.
std::string BICCODE(std::string_view iban);

// The form of a BIC (leading and trailing blanks ignored, letters in either case): eight or
// eleven characters, four letters of the bank, two letters of the country, two letters or
// digits of the place and optionally three letters or digits of the branch. An empty BIC is
// not of that form; forms that allow an empty BIC test for empty themselves.
bool bicFormRight(std::string_view bic);
// The Dutch message for a BIC that is not of that form, naming what is accepted.
std::string bicFaultText();
// GoedBic: true for an empty BIC or one of the right form; shows bicFaultText otherwise.
bool GoedBic(App& app, std::string_view bic);

// ---- Breeder numbers --------------------------------------------------------------------
//
// A breeder number is a club part of at most three letters or digits ("A12", "N07", "151"),
// a "-" and a member number of at most five digits ("A12-12345"). A bare member number
// without club part ("12345") is accepted too; the exhibitor form warns about it separately.
// Blank passes; a number that holds "BTL" marks a foreign exhibitor and passes as it is.
// "Verwijder" (left by the conversion to regions) is a number that no longer exists.

enum class BreederFault {
    unknownKind,     // kind is not 1 (KLN) or 2 (NBS)
    removed,         // "Verwijder"
    badCharacters,   // characters other than letters, digits and one "-"
    badClubPart,     // more than three characters before the "-", or none
    badMemberNumber, // the member number is empty, not all digits or longer than five
};

std::optional<BreederFault> breederNumberFault(std::string_view number, int kind);
std::string breederFaultText(BreederFault fault, int kind);

// GoedFokkersNummer: true for a valid number of that kind; shows the fault otherwise.
bool GoedFokkersNummer(App& app, std::string_view number, int kind);
// GOEDFOKKERSNUMMERZM: "" when right, else a description of the fault (no message).
std::string GOEDFOKKERSNUMMERZM(std::string_view number, int kind);

// ---- E-mail addresses -------------------------------------------------------------------

enum class MailFault {
    noAt,            // no "@" or more than one
    emptyLocalPart,  // nothing before the "@"
    badCharacters,   // blanks, control characters or characters outside ASCII
    badLocalPart,    // a dot at the start or end of the local part, or two dots in a row
    badDomain,       // no dot in the domain, an empty label, or a label starting/ending in "-"
    badTopLevel,     // the last label is not at least two letters
};

// Judges an address; leading and trailing blanks are ignored and an empty address passes.
std::optional<MailFault> mailFault(std::string_view address);
std::string mailFaultText(MailFault fault);

// GoodMail / GOODMAIL: true when acceptable; shows the fault otherwise.
bool GoodMail(App& app, std::string_view address);
inline bool GOODMAIL(App& app, std::string_view address) { return GoodMail(app, address); }
// GOODMAILNOMESSAGE: the same judgement without a message (batch runs).
bool GOODMAILNOMESSAGE(std::string_view address);

// ---- Countries and colour groups --------------------------------------------------------

// ZoekLand(code, 1): true when the country code (compared trimmed, in capitals) is a country
// of LAND (work area 11 when open there, else the active show's file); a blank code passes.
// With nMode 1 an unknown code is reported with MEDEDELING; any other mode is quiet.
bool ZoekLand(App& app, std::string_view code, int nMode = 1);

// KleurCodeGroep / KLEURCODEGROEP: the two-digit colour group of an animal group ("07", " 7"
// or "7" all mean group 7), from the show setting aDiergroepKleurCd. Dwarf fowl ("07") use
// the colours of large fowl ("06") unless the show works with Animal Office.
std::string KleurCodeGroep(const App& app, std::string_view group);
inline std::string KLEURCODEGROEP(const App& app, std::string_view group) { return KleurCodeGroep(app, group); }

// ---- Direct debits ----------------------------------------------------------------------

// An account that is an IBAN (group blanks ignored) with a right check.
bool isIban(std::string_view account);
// INCBETAALREGELGOED(): with FIN (work area 13) on a fee record and INZ (work area 1) on its
// member (sought when it is not), true when the item can be collected: an amount above 0 and
// none of the faults the debit control list reports (debitItemFaults: the amount within the
// open balance, a mandate "D" or "E" with its identifier and date, an IBAN, a BIC).
bool INCBETAALREGELGOED(App& app);
// INCINFOOPDRACHTGEVERGOED(): true when the show's creditor data are complete (name, a valid
// IBAN, BIC and creditor identifier); otherwise says so with MEDEDELING.
bool INCINFOOPDRACHTGEVERGOED(App& app);

}  // namespace zandor
