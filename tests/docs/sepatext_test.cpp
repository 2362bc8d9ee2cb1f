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
        {"\x80", "", "\xc3\x87"},      // byte 128, the capital C with cedilla
        {"\x7f", "", "\xe2\x82\xac"},  // the euro sign of the program's texts
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(sepaCharacters(c.in), c.characters);
        EXPECT_EQ(sepaXmlText(c.in), c.xml);
    }
}

// Names keep their letters: accents are taken off, ß and æ are spelled out, "&" becomes "+",
// and what has no plain form is dropped, never anything that would need escaping.
TEST(SepaText, NamesAreSpelledInPlainLettersBeforeTheyAreReduced) {
    struct Case {
        const char* utf8;
        const char* name;
    };
    const Case cases[] = {
        {"M\u00fcller & Zn", "Muller + Zn"},
        {"Vri\u00ebs, J. de", "Vries, J. de"},
        {"\u00c9mile Stra\u00dfe", "Emile Strasse"},
        {"\u00c5se \u00d8stby \u00e6 \u00e7a \u00c9", "Ase Ostby ae ca E"},
        {"\u00c7elik, D\u00e9sir\u00e9e \u20ac", "Celik, Desiree "},  // the euro sign has no plain form
        {"Fran\u00e7ois \u00f1 \u00ee \u00fd \u00ff", "Francois n i y y"},
        {"<a>\"b\";c_d=e \u00a3 \u00d7", "abcde  "},
        {"\u00e9\u00e8\u00ea\u00eb\u00e0\u00e1\u00e2\u00e4\u00f3\u00f6\u00fa\u00fc", "eeeeaaaaoouu"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        const std::string cp = utf8ToCp850(c.utf8);
        EXPECT_EQ(sepaName(cp), c.name);
        EXPECT_EQ(sepaCharacters(sepaName(cp)), sepaName(cp));
    }
}

TEST(SepaText, AmountsDatesIdentifiersAndFileNamesAsTheFilesWriteThem) {
    EXPECT_EQ(sepaAmount(Money::cents(0)), "0.00");
    EXPECT_EQ(sepaAmount(Money::cents(123456789)), "1234567.89");
    EXPECT_EQ(sepaAmount(Money::cents(5)), "0.05");
    const Date day = Date::fromYmd(2026, 3, 7);
    EXPECT_EQ(sepaDate(day), "2026-03-07");
    EXPECT_EQ(sepaDateTime(day, 9 * 3600 + 5 * 60 + 3), "2026-03-07T09:05:03");
    EXPECT_EQ(sepaPaymentInfoId("NL91ABNA0417164300", day, 13 * 3600 + 59), "NL91ABNA0417164300-20260307130059");
    // Only the first 18 characters of a longer IBAN, only the bank's characters.
    EXPECT_EQ(sepaPaymentInfoId("DE89370400440532013000", day, 0), "DE8937040044053201-20260307000000");
    EXPECT_EQ(sepaFileName("Betalingen", "NL91ABNA0417164300", "07-03-2026", 12), "Betalingen ABNA 07-03-2026 012.xml");
    EXPECT_EQ(sepaFileName("Incasso", "", "2026-03-07", 1), "Incasso  2026-03-07 001.xml");
    EXPECT_EQ(sepaBaseName("/a/b/Betalingen.xml"), "Betalingen.xml");
    EXPECT_EQ(sepaBaseName("C:\\tekst\\x.xml"), "x.xml");
    EXPECT_EQ(sepaBaseName("x.xml"), "x.xml");
    EXPECT_EQ(sepaAccountOnPaper("NL91ABNA0417164300"), "NL91 ABNA 0417 1643 00");
    EXPECT_EQ(sepaAccountOnPaper(" DE89370400440532013000 "), "DE89370400440532013000");
    EXPECT_EQ(sepaAccountInGroups("DE89370400440532013000"), "DE89 3704 0044 0532 0130 00");
    EXPECT_EQ(sepaAccountInGroups(""), "");
}

// The day's number of a SEPA file is read from the names the files of both kinds, their batch
// reports and their temporary files have in the folders; a file of another day, or a name of
// any other form, has none.
TEST(SepaText, TheDaysNumberOfASepaFileIsReadFromTheNamesItLeaves) {
    const Date day = Date::fromYmd(2026, 3, 7);
    struct Case {
        const char* name;
        std::optional<int> number;
    };
    const Case cases[] = {
        {"Incasso ABNA 2026-03-07 001.xml", 1},
        {"Betalingen ABNA 07-03-2026 012.xml", 12},
        {"Incasso  2026-03-07 999.xml", 999},  // a show without its IBAN
        {"A_INC Specificatie incasso bij Incasso ABNA 2026-03-07 004.xml.rtf", 4},
        {"A_EXC Specificatie uitbetaling EP bij Betalingen RABO 07-03-2026 005.xml.rtf", 5},
        {".Incasso ABNA 2026-03-07 006.xml.a1B2c3", 6},
        {"Incasso ABNA 2026-03-08 001.xml", std::nullopt},     // another day
        {"Betalingen ABNA 2026-03-07 001.xml", std::nullopt},  // the date of the other kind
        {"Incasso ABNA 07-03-2026 001.xml", std::nullopt},
        {"Incasso ABNA 2026-03-07 01.xml", std::nullopt},
        {"Incasso ABNA 2026-03-07 001.txt", std::nullopt},
        {"Verslag 2026-03-07 001.xml", std::nullopt},
        {"Incasso van de vereniging 2026-03-07 001.xml", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sepaNumberOfDay(c.name, day), c.number);
    }
    EXPECT_EQ(sepaDateDayFirst(day), "07-03-2026");
}

// A bank refuses a file whose mandate identifier has a character outside its set, begins or
// ends with "/" or holds "//"; the member form says what is allowed.
TEST(SepaText, MandateIdentifiersAreThoseABankTakes) {
    struct Case {
        const char* id;
        const char* fault;  // "" for an identifier a bank takes
    };
    const Case cases[] = {
        {"124-20261216", ""},
        {"a-z A-Z 0-9 /-?:().,'+", ""},
        {"M/1/2   ", ""},  // blanks at the end of the field do not count
        {"A&B//1/<x>", "het teken &"},
        {"M_1", "het teken _"},
        {"/M1", "een / aan begin of eind"},
        {"M1/", "een / aan begin of eind"},
        {"M//1", "twee / achter elkaar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(sepaIdentifierFault(c.id), c.fault);
        EXPECT_EQ(sepaMandateRefusal(c.id).empty(), *c.fault == '\0');
    }
    EXPECT_EQ(sepaMandateRefusal("A&B"), "Het teken & mag niet in een mandaat. Wel: a-z A-Z 0-9 / - ? : ( ) . , ' + spatie");
    EXPECT_EQ(sepaMandateRefusal("M//1"), "Een mandaat begint en eindigt niet met / en heeft geen //");
}

// "NL12ZZZ123456780000" was taken, and the bank refused the whole file: the check digits of
// that identifier are 69 (ISO 7064 mod 97-10 over the national identifier, the country code
// and "00"; the business code does not count).
TEST(SepaText, TheCreditorIdentifierHasItsCheckDigits) {
    struct Case {
        const char* id;
        bool right;
    };
    const Case cases[] = {
        {"NL69ZZZ123456780000", true},  {"NL69ABC123456780000", true},  // any business code
        {"DE98ZZZ09999999999", true},   {"BE68ZZZ0123456789", true},
        {" NL69ZZZ123456780000 ", true},
        {"NL12ZZZ123456780000", false}, {"NL69ZZZ123456780001", false},
        {"NL69ZZZ", false},             {"69NLZZZ123456780000", false},
        {"NL69ZZZ12345678-000", false}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(sepaCreditorIdFault(c.id).empty(), c.right) << c.id;
    EXPECT_EQ(sepaCreditorIdFault("NL12ZZZ123456780000"), "de controlecijfers 12 passen niet bij het incassant-ID");
}

// The MsgId of a file does not hang on its name (which comes back when a file has left the
// folder): the moment and the show's count of files.
TEST(SepaText, TheMessageIdentifierHoldsTheMomentAndTheCount) {
    const Date day = Date::fromYmd(2026, 12, 19);
    EXPECT_EQ(sepaMessageId("Incasso", day, 10 * 3600 + 15 * 60, 7), "Incasso-20261219-101500-000007");
    EXPECT_EQ(sepaMessageId("Betalingen", day, 86399, 1234567), "Betalingen-20261219-235959-234567");
    EXPECT_LE(sepaMessageId("Betalingen", day, 86399, 999999).size(), 35u);
}

// The temporary name of a file written whole and put in place when its records are marked.
TEST(SepaText, TheNameALeftTemporaryFileStandsFor) {
    struct Case {
        const char* temp;
        const char* name;
    };
    const Case cases[] = {
        {".Incasso ABNA 2026-12-16 001.xml.a1B2c3", "Incasso ABNA 2026-12-16 001.xml"},
        {".Betalingen ABNA 16-12-2026 001.xml.Xy09Zq", ""},  // another prefix
        {"Incasso ABNA 2026-12-16 001.xml.a1B2c3", ""},       // not hidden
        {".Incasso ABNA 2026-12-16 001.xml.a1B2c", ""},       // five letters
        {".Incasso ABNA 2026-12-16 001.xml.a1B2c!", ""},
        {".Incasso ABNA 2026-12-16 001.rtf.a1B2c3", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(sepaSettledName(c.temp, "Incasso"), c.name) << c.temp;
    EXPECT_EQ(sepaSettledName(".Betalingen ABNA 16-12-2026 001.xml.Xy09Zq", "Betalingen"),
              "Betalingen ABNA 16-12-2026 001.xml");
}

TEST(SepaText, XmlLinesCloseWithTheElementsNameAndEndEveryLine) {
    SepaXmlLines x("\r\n");
    x.open("Amt").element("InstdAmt Ccy=\"EUR\"", "1.00").close("Amt");
    EXPECT_EQ(std::move(x).text(), "<Amt>\r\n<InstdAmt Ccy=\"EUR\">1.00</InstdAmt>\r\n</Amt>\r\n");
}

}  // namespace
}  // namespace zandor

namespace zandor {
namespace {

// The banks settle on TARGET2 days only: a collection date on a weekend or a closing day was
// proposed (today plus two) and accepted, and the bank moves or refuses such a file.
TEST(SepaText, CollectionDatesFallOnDaysTheBanksSettleOn) {
    struct Case {
        int y, m, d;
        bool settles;
        int nextY, nextM, nextD;  // the first settlement day from this one
        const char* why;          // in the refusal
    };
    const Case cases[] = {
        {2026, 12, 16, true, 2026, 12, 16, nullptr},   // a Wednesday
        {2026, 12, 19, false, 2026, 12, 21, "is zaterdag"},
        {2026, 12, 20, false, 2026, 12, 21, "is zondag"},
        {2026, 12, 24, true, 2026, 12, 24, nullptr},
        {2026, 12, 25, false, 2026, 12, 28, "is eerste kerstdag"},  // Friday, then the weekend
        {2026, 12, 26, false, 2026, 12, 28, "is zaterdag"},
        {2027, 1, 1, false, 2027, 1, 4, "is nieuwjaarsdag"},
        {2026, 4, 3, false, 2026, 4, 7, "is Goede Vrijdag"},       // Easter 5 April 2026
        {2026, 4, 6, false, 2026, 4, 7, "is tweede paasdag"},
        {2027, 3, 26, false, 2027, 3, 30, "is Goede Vrijdag"},     // Easter 28 March 2027
        {2027, 3, 29, false, 2027, 3, 30, "is tweede paasdag"},
        {2026, 5, 1, false, 2026, 5, 4, "is 1 mei"},
        {2029, 12, 26, false, 2029, 12, 27, "is tweede kerstdag"},  // a Wednesday
        {2026, 5, 14, true, 2026, 5, 14, nullptr},    // Ascension Day: the banks settle
    };
    const Date earliest = Date::fromYmd(2026, 1, 1);
    for (const Case& c : cases) {
        const Date day = Date::fromYmd(c.y, c.m, c.d);
        SCOPED_TRACE(DTOS(day));
        EXPECT_EQ(sepaSettlementDay(day), c.settles);
        EXPECT_EQ(sepaNextSettlementDay(day), Date::fromYmd(c.nextY, c.nextM, c.nextD));
        const std::string fault = sepaCollectionDateFault(day, earliest);
        if (c.why == nullptr) {
            EXPECT_EQ(fault, "");
        } else {
            EXPECT_NE(fault.find(DTOC(day, true) + " " + c.why + ": dan verrekenen de banken niet."), std::string::npos)
                << fault;
            EXPECT_NE(fault.find("Een werkdag van de banken op of na 02-01-2026 s.v.p."), std::string::npos) << fault;
        }
    }
    EXPECT_NE(sepaCollectionDateFault(Date::fromYmd(2026, 12, 15), Date::fromYmd(2026, 12, 16)).find("ligt voor 16-12-2026"),
              std::string::npos);
    EXPECT_NE(sepaCollectionDateFault(Date(), Date::fromYmd(2026, 12, 16)).find("Geen datum"), std::string::npos);
}

}  // namespace
}  // namespace zandor
