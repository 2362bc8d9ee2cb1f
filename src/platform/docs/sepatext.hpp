#pragma once
// The texts of the SEPA files (the direct-debit and the credit-transfer file): the characters a
// bank takes in names and descriptions, amounts, dates and identifiers as the files write them,
// the lines of the XML file, and every value made fit to stand in it.
//
//   SepaXmlLines x;
//   x.open("Cdtr").element("Nm", sepaName(naam)).close("Cdtr");   // names: the bank's characters
//   x.element("MndtId", sepaXmlText(mandaat));                     // references as held, escaped
//   x.element("InstdAmt Ccy=\"EUR\"", sepaAmount(bedrag));
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/date.hpp"
#include "platform/text/money.hpp"

namespace zandor {

class FileIo;
class Status;

// The characters a SEPA file takes in names and descriptions: the letters A to Z and a to z,
// the digits and / - ? : ( ) . , ' + and the blank.
inline constexpr std::string_view kSepaCharacters =
    "QWERTYUIOPASDFGHJKLZXCVBNMqwertyuiopasdfghjklzxcvbnm1234567890/-?:().,'+ ";

// The text with every character outside kSepaCharacters dropped (an accented letter is
// dropped, not replaced by a plain one): "Müller & Zn" gives "Mller  Zn". For identifiers and
// codes; names and descriptions go through sepaName, in both files alike.
std::string sepaCharacters(std::string_view text);

// A name or description (code page 850) in the bank's characters without losing its letters:
// accented letters become their plain letters (é e, ü u, Å A), ß ss, æ ae, & a "+", and what
// is still outside kSepaCharacters is dropped: "Müller & Zn" gives "Muller + Zn". Case is kept.
std::string sepaName(std::string_view cp850);

// A data text (code page 850) as it stands in the XML file: UTF-8, with "&", "<" and ">" as
// their escapes and control characters (which XML cannot hold) dropped.
std::string sepaXmlText(std::string_view cp850);

// An amount as the files write it: a decimal point, two decimals, no thousands separator,
// no blanks ("1234.50").
std::string sepaAmount(Money amount);
// A date as the files write it: "yyyy-mm-dd".
std::string sepaDate(const Date& day);
// A date with the day first, as the name of a credit-transfer file holds it: "dd-mm-yyyy".
std::string sepaDateDayFirst(const Date& day);
// A moment as the files write it: "yyyy-mm-ddThh:mm:ss", from the seconds since midnight.
std::string sepaDateTime(const Date& day, int secondsSinceMidnight);
// The days on which the banks settle SEPA payments (the TARGET2 calendar): every day but
// Saturday, Sunday, 1 January, Good Friday, Easter Monday, 1 May, 25 and 26 December.
bool sepaSettlementDay(const Date& day);
// The first settlement day on or after `day`.
Date sepaNextSettlementDay(const Date& day);
// The `n`-th settlement day after `day`: two on from Friday 08-01-2027 is Tuesday 12-01-2027.
Date sepaSettlementDaysAfter(const Date& day, int n);
// The first collection date a direct-debit file made on `created` may ask for: the banks want
// the file at least one of their working days before, so the first settlement day after it.
Date sepaEarliestCollectionDate(const Date& created);
// Why a requested collection date is refused, and what is accepted ("20-12-2026 is zondag: dan
// verrekenen de banken niet. Een werkdag van de banken op of na ..."); empty for a settlement
// day on or after `earliest`.
std::string sepaCollectionDateFault(const Date& day, const Date& earliest);
// A file takes the day and the time when it is written, not those of its form, which may have
// stood open over midnight. The message when the date the form accepted is refused on that day
// (`fault` of sepaCollectionDateFault): no file is made.
std::string sepaDateRefusedWhenWritten(const Date& written, std::string_view fault);
// The payment-information identifier of a file: the first 18 characters of the account's IBAN,
// "-", the date as yyyymmdd and the time as hhmmss, in the bank's characters only.
std::string sepaPaymentInfoId(std::string_view iban, const Date& day, int secondsSinceMidnight);
// The message identifier of a file (`MsgId`), which a bank's duplicate check holds against
// every file it was sent before: `prefix`, the date as yyyymmdd, the time as hhmmss and the
// show's count of SEPA files in six digits, joined by "-" ("Incasso-20261219-101500-000007").
// It does not hang on the file's name, which comes back once a file has left the folder.
std::string sepaMessageId(std::string_view prefix, const Date& day, int secondsSinceMidnight, long counter);
// Why `id` is no identifier a bank takes (a mandate identifier): a character outside
// kSepaCharacters ("het teken &"), "/" at its start or end, or "//"; empty when it is one.
// Blanks at the end do not count.
std::string sepaIdentifierFault(std::string_view id);
// The refusal of a typed mandate identifier `id`, saying what is wrong and what is allowed
// ("Het teken & mag niet in een mandaat. Wel: a-z A-Z 0-9 / - ? : ( ) . , ' + spatie"); empty
// for an identifier a bank takes.
std::string sepaMandateRefusal(std::string_view id);
// Why `id` is no creditor identifier (incassant-ID, "NL69ZZZ123456780000"): the country code,
// two check digits, a business code of three characters and the national identifier, the
// check digits those of ISO 7064 mod 97-10 over the national identifier, the country code and
// "00". Empty when it is one.
std::string sepaCreditorIdFault(std::string_view id);
// The name of a SEPA file: `prefix`, a blank, the bank code of a Dutch IBAN (characters 5 to
// 8), a blank, `dateText`, a blank, the number in three digits and ".xml":
// "Incasso ABNA 2026-12-16 001.xml".
std::string sepaFileName(std::string_view prefix, std::string_view iban, std::string_view dateText, int number);
// The number of `day` that the SEPA file `name` takes, of either kind ("Incasso ... 2026-12-16
// 003.xml", "Betalingen ... 16-12-2026 003.xml"), also where the name stands inside another
// (its batch report, "A_INC Specificatie incasso bij Incasso ABNA 2026-12-16 003.xml.rtf", or
// its temporary file); nothing for any other name, and for a file of another day.
std::optional<int> sepaNumberOfDay(std::string_view name, const Date& day);
// The account of the party that sends a file, as its batch report prints it: up to 18
// characters in groups of four ("NL91 ABNA 0417 1643 00"), a longer one whole without blanks.
std::string sepaAccountOnPaper(std::string_view iban);
// An account whole, in groups of four characters.
std::string sepaAccountInGroups(std::string_view iban);
// The file name of a path without its folder ("/" or "\\").
std::string sepaBaseName(std::string_view path);

// The text of each `<tag>` element of an XML file, in order (an element left open ends the list).
std::vector<std::string> sepaXmlValues(std::string_view xml, std::string_view tag);

// A SEPA file is written under a temporary name beside its own, "." + its name + "." + six
// letters or digits, and takes its name once the records it stands for are marked. A
// workstation that died in between leaves it finished under that name:
//
//   for (const std::string& left : leftSepaFiles(folder, "Incasso"))     // before taking the lock
//       settleLeftSepaFile(folder, left, io, [&](const std::string& xml) { return marked(xml); });
//
// Whether `name` is the name of such a file ("Incasso ... .xml", "Betalingen ... .xml"), whose
// temporary file is settled, not removed, when its run died.
bool isSepaFileName(std::string_view name);
// The name a temporary file of a file beginning with `prefix` stands for; empty for any other.
std::string sepaSettledName(std::string_view tempName, std::string_view prefix);
// The temporary files of such files in `folder`, by name.
std::vector<std::string> leftSepaFiles(const std::string& folder, std::string_view prefix);
// Reads the left file `tempName` of `folder` and asks `committed` about its text: true, it takes
// its name (unless a file of that name exists: then it is removed); false, it is removed; nothing
// (or a file that cannot be read now), it waits. The failure of the rename or removal.
Status settleLeftSepaFile(const std::string& folder, const std::string& tempName, FileIo& io,
                          const std::function<std::optional<bool>(const std::string& xml)>& committed);

// The lines of a SEPA XML file, each element on a line of its own ending in `lineEnd`.
class SepaXmlLines {
public:
    explicit SepaXmlLines(std::string lineEnd) : lineEnd_(std::move(lineEnd)) {}
    SepaXmlLines& open(std::string_view tag) { return line("<" + std::string(tag) + ">"); }
    SepaXmlLines& close(std::string_view tag) { return line("</" + std::string(tag) + ">"); }
    // An element with its value, already fit for XML; the closing tag is the first word of `tag`
    // ("InstdAmt Ccy=\"EUR\"" closes with "</InstdAmt>").
    SepaXmlLines& element(std::string_view tag, std::string_view value);
    SepaXmlLines& line(const std::string& text) {
        text_ += text;
        text_ += lineEnd_;
        return *this;
    }
    std::string text() && { return std::move(text_); }

private:
    std::string lineEnd_;
    std::string text_;
};

}  // namespace zandor
