#pragma once
// The texts of the SEPA files (the direct-debit and the credit-transfer file): the characters a
// bank takes in names and descriptions, and every value made fit to stand in the XML file.
//
//   line("Nm", sepaCharacters(naam));   // names and descriptions: the bank's characters only
//   line("MndtId", sepaXmlText(mandaat)); // references and numbers as held, made safe for XML
#include <string>
#include <string_view>

namespace zandor {

// The characters a SEPA file takes in names and descriptions: the letters A to Z and a to z,
// the digits and / - ? : ( ) . , ' + and the blank.
inline constexpr std::string_view kSepaCharacters =
    "QWERTYUIOPASDFGHJKLZXCVBNMqwertyuiopasdfghjklzxcvbnm1234567890/-?:().,'+ ";

// The text with every character outside kSepaCharacters dropped (an accented letter is
// dropped, not replaced by a plain one): "Müller & Zn" gives "Mller  Zn".
std::string sepaCharacters(std::string_view text);

// A data text (code page 850) as it stands in the XML file: UTF-8, with "&", "<" and ">" as
// their escapes and control characters (which XML cannot hold) dropped.
std::string sepaXmlText(std::string_view cp850);

}  // namespace zandor
