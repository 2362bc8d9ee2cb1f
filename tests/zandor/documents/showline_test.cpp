// The show's line under the titles of documents.
#include <gtest/gtest.h>

#include "platform/zandor/app/showsettings.hpp"
#include "platform/zandor/documents/showline.hpp"

namespace zandor {
namespace {

// A show without a place: its line ends with its name (or year), not with a dangling "te".
TEST(ShowLine, NameYearAndPlaceOnlyWhenTheShowHasAPlace) {
    const struct {
        const char* place;
        bool withYear;
        const char* line;
    } cases[] = {
        {"Ede", false, "Kleindierenshow Ede te Ede"},
        {"Ede", true, "Kleindierenshow Ede 2026 te Ede"},
        {"", false, "Kleindierenshow Ede"},
        {"", true, "Kleindierenshow Ede 2026"},
        {"      ", true, "Kleindierenshow Ede 2026"},
    };
    for (const auto& c : cases) {
        ShowSettings show;
        show.mm_cShowNaam = "Kleindierenshow Ede";
        show.mm_cShowJaar = "2026";
        show.mm_cShowPlaats = c.place;
        EXPECT_EQ(showNameAndPlace(show, c.withYear), c.line) << '"' << c.place << '"' << c.withYear;
    }
}

}  // namespace
}  // namespace zandor
