// The show's line under the titles of documents.
#include <gtest/gtest.h>

#include "platform/zandor/app/showsettings.hpp"
#include "platform/zandor/documents/showline.hpp"

namespace zandor {
namespace {

// A show without a place: its line ends with its name and year, not with a dangling "te".
TEST(ShowLine, NameYearAndPlaceOnlyWhenTheShowHasAPlace) {
    const struct {
        const char* place;
        const char* line;
    } cases[] = {
        {"Ede", "Kleindierenshow Ede 2026 te Ede"},
        {"", "Kleindierenshow Ede 2026"},
        {"      ", "Kleindierenshow Ede 2026"},
    };
    for (const auto& c : cases) {
        ShowSettings show;
        show.mm_cShowNaam = "Kleindierenshow Ede";
        show.mm_cShowJaar = "2026";
        show.mm_cShowPlaats = c.place;
        EXPECT_EQ(showNameAndPlace(show), c.line) << '"' << c.place << '"';
    }
}

// A show named with its year prints it once; after the change of the show year the name's
// year is the show's. The screen header and every document print the name so.
TEST(ShowLine, TheYearAfterTheNameOnce) {
    const struct {
        const char* name;
        const char* year;
        const char* printed;
    } cases[] = {
        {"Kleindierenshow De Kooi", "2026", "Kleindierenshow De Kooi 2026"},
        {"Kleindierenshow De Kooi 2026", "2026", "Kleindierenshow De Kooi 2026"},
        {"Kleindierenshow De Kooi 2026  ", "2026", "Kleindierenshow De Kooi 2026"},
        {"Kleindierenshow De Kooi 2026", "2027", "Kleindierenshow De Kooi 2027"},
        {"Kleindierenshow De Kooi", "", "Kleindierenshow De Kooi"},
        {"Show 12", "2026", "Show 12 2026"},
        {"Ede2026", "2026", "Ede2026 2026"},  // a year only as a word of its own
        {"2026", "2026", "2026"},
    };
    for (const auto& c : cases) {
        ShowSettings show;
        show.mm_cShowNaam = c.name;
        show.mm_cShowJaar = c.year;
        show.mm_cShowPlaats = "Ede";
        EXPECT_EQ(showNameWithYear(show), c.printed) << c.name << " " << c.year;
        EXPECT_EQ(showNameAndPlace(show), std::string(c.printed) + " te Ede") << c.name;
    }
}

// The sender's postcode and place: nothing for a secretary without a place.
TEST(ShowLine, ThePostcodeOnlyWithItsPlace) {
    ShowSettings show;
    show.mm_cShowPostcode = "6711AA";
    EXPECT_EQ(secretaryPostcodeAndPlace(show), "");
    show.mm_cShowPlaatsSecretaris = "Ede ";
    EXPECT_EQ(secretaryPostcodeAndPlace(show), "6711AA Ede");
    show.mm_cShowPostcode = "";
    EXPECT_EQ(secretaryPostcodeAndPlace(show), "Ede");
}

}  // namespace
}  // namespace zandor
