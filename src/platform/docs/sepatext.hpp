#pragma once
// The texts of the SEPA files (the direct-debit and the credit-transfer file): the characters a
// bank takes in names and descriptions, amounts, dates and identifiers as the files write them,
// the lines of the XML file, and every value made fit to stand in it.
//
//   SepaXmlLines x;
//   x.open("Cdtr").element("Nm", sepaName(naam)).close("Cdtr");   // names: the bank's characters
//   x.element("MndtId", sepaXmlText(mandaat));                     // references as held, escaped
//   x.element("InstdAmt Ccy=\"EUR\"", sepaAmount(bedrag));
#include <string>
#include <string_view>

#include "platform/text/date.hpp"
#include "platform/text/money.hpp"

namespace zandor {

// The characters a SEPA file takes in names and descriptions: the letters A to Z and a to z,
// the digits and / - ? : ( ) . , ' + and the blank.
inline constexpr std::string_view kSepaCharacters =
    "QWERTYUIOPASDFGHJKLZXCVBNMqwertyuiopasdfghjklzxcvbnm1234567890/-?:().,'+ ";

// The text with every character outside kSepaCharacters dropped (an accented letter is
// dropped, not replaced by a plain one): "Müller & Zn" gives "Mller  Zn".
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
// A moment as the files write it: "yyyy-mm-ddThh:mm:ss", from the seconds since midnight.
std::string sepaDateTime(const Date& day, int secondsSinceMidnight);
// The payment-information identifier of a file: the first 18 characters of the account's IBAN,
// "-", the date as yyyymmdd and the time as hhmmss, in the bank's characters only.
std::string sepaPaymentInfoId(std::string_view iban, const Date& day, int secondsSinceMidnight);
// The name of a SEPA file: `prefix`, a blank, the bank code of a Dutch IBAN (characters 5 to
// 8), a blank, `dateText`, a blank, the number in three digits and ".xml":
// "Incasso ABNA 2026-12-16 001.xml".
std::string sepaFileName(std::string_view prefix, std::string_view iban, std::string_view dateText, int number);
// The file name of a path without its folder ("/" or "\\").
std::string sepaBaseName(std::string_view path);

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
