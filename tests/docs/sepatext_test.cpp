// The texts of the SEPA files: the bank's characters in names and descriptions, and values
// made fit for the XML file.
#include <gtest/gtest.h>

#include <string>

#include "platform/docs/sepatext.hpp"
#include "platform/text/cp850.hpp"

namespace zandor {
namespace {

TEST(SepaText, NamesKeepOnlyTheBanksCharactersAndValuesAreEscapedForXml) {
    struct Case {
        std::string in;  // code page 850, as the tables hold it
        std::string characters;
        std::string xml;  // UTF-8
    };
    const Case cases[] = {
        {"Brouwer & Zn", "Brouwer  Zn", "Brouwer &amp; Zn"},
        {"M\xc3\xbcller"_cp, "Mller", "M\xc3\xbcller"},
        {"Vri\xc3\xabs, J. de"_cp, "Vris, J. de", "Vri\xc3\xabs, J. de"},
        {"<a>\"b\";c_d=e", "abcde", "&lt;a&gt;\"b\";c_d=e"},
        {"A-Z/0-9?:().,'+ ", "A-Z/0-9?:().,'+ ", "A-Z/0-9?:().,'+ "},
        {"tab\there\x01", "tabhere", "tabhere"},
        {"\x80", "", "\xe2\x82\xac"},  // byte 128, the euro sign of the amounts
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(sepaCharacters(c.in), c.characters);
        EXPECT_EQ(sepaXmlText(c.in), c.xml);
    }
}

}  // namespace
}  // namespace zandor
