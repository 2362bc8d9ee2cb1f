// What each of the nine catalogue models prints, and where.
#include "show/catalogue/catalogue_run.hpp"

namespace zandor {

namespace {

using M = CatalogueModel;

// clang-format off
const CatalogueModel kModels[] = {
    // 1: scores, then cage and name; colour and class on one line under the breed.
    {.columns = M::Columns::scoresThenCageAndName, .tabs = M::Tabs::scoresFirst,
     .emphasis = M::Emphasis::byGroup, .plainAfterColumns = true, .pairSignInMark = true, .plainAfterMark = true,
     .priceWidth = 7, .saleLineTabs = 2, .breedLine = M::BreedLine::afterTab,
     .colourLine = M::ColourLine::classAfterTabs, .judgeLine = M::JudgeLine::afterTab,
     .groupOfFour = M::GroupOfFour::totalFirst},
    // 2: as 1, with colour and class again at every class.
    {.columns = M::Columns::scoresThenCageAndName, .tabs = M::Tabs::scoresFirst,
     .emphasis = M::Emphasis::byGroup, .plainAfterColumns = true, .pairSignInMark = true, .plainAfterMark = true,
     .priceWidth = 7, .saleLineTabs = 2, .breedLine = M::BreedLine::afterTab,
     .colourLine = M::ColourLine::withClassAfterTab, .judgeLine = M::JudgeLine::afterTab,
     .groupOfFour = M::GroupOfFour::totalFirst},
    // 3: cage, scores, name; the class after a right tab on the colour line.
    {.columns = M::Columns::cageScoresName, .tabs = M::Tabs::cageFirst, .emphasis = M::Emphasis::byGroup,
     .pairSignInMark = true, .saleLineTabs = 3,
     .breedLine = M::BreedLine::ownParagraph, .colourParagraph = M::ColourParagraph::rightTabStop,
     .colourLine = M::ColourLine::classAfterRightTab, .judgeLine = M::JudgeLine::atStart,
     .groupOfFour = M::GroupOfFour::starsFirst},
    // 4: as 3, with the breed, colour and class in the second language too.
    {.columns = M::Columns::cageScoresName, .tabs = M::Tabs::cageFirst, .emphasis = M::Emphasis::byGroup,
     .pairSignInMark = true, .saleLineTabs = 3,
     .breedLine = M::BreedLine::ownParagraph, .secondLanguage = true,
     .colourParagraph = M::ColourParagraph::rightTabStop, .colourLine = M::ColourLine::classAfterRightTab,
     .judgeLine = M::JudgeLine::afterTab, .groupOfFour = M::GroupOfFour::starsFirst},
    // 5: as 3, with "colour, class" on one line, again at every class.
    {.columns = M::Columns::cageScoresName, .tabs = M::Tabs::cageFirst, .emphasis = M::Emphasis::byGroup,
     .pairSignInMark = true, .saleLineTabs = 3,
     .breedLine = M::BreedLine::ownParagraph, .colourParagraph = M::ColourParagraph::leftTabStop,
     .colourLine = M::ColourLine::withClassAfterComma, .judgeLine = M::JudgeLine::atStart,
     .groupOfFour = M::GroupOfFour::starsFirst},
    // 6: one wide column; the headings three tabs in.
    {.oneColumn = true, .columns = M::Columns::wide, .tabs = M::Tabs::wide, .emphasis = M::Emphasis::byGroup,
     .pairSignInMark = true, .saleLinePointsTab = false, .saleLineTabs = 4,
     .breedLine = M::BreedLine::afterThreeTabs, .colourLine = M::ColourLine::wide,
     .judgeLine = M::JudgeLine::afterThreeTabs, .groupOfFour = M::GroupOfFour::wide},
    // 7: as 1, with the collection's letter before the scores and nothing emphasised.
    {.columns = M::Columns::scoresThenCageAndName, .tabs = M::Tabs::scoresFirst, .collectionMark = true,
     .emphasis = M::Emphasis::none, .priceWidth = 7, .saleLineTabs = 2, .breedLine = M::BreedLine::afterTab,
     .colourLine = M::ColourLine::classAfterTabs, .judgeLine = M::JudgeLine::afterTab,
     .groupOfFour = M::GroupOfFour::none},
    // 8: the proof: the exhibitor's code before each line, every mark, no scores.
    {.pageNumbers = true, .columns = M::Columns::cageAndName, .tabs = M::Tabs::proof, .exhibitorCodeFirst = true,
     .emphasis = M::Emphasis::none, .marksOfEveryGroup = true, .pairSignInMark = true,
     .plainAfterMark = true, .saleLinePointsTab = false, .plainAfterSaleLine = true, .saleLineTabs = 2,
     .headingPointsTab = false, .breedLine = M::BreedLine::afterTab,
     .colourLine = M::ColourLine::withClassAfterTab, .judgeLine = M::JudgeLine::nameOnly,
     .groupOfFour = M::GroupOfFour::none},
    // 9: cage, second-language class, points, name; the colour alone, no class lines. The mark
    // is held together as in models 3 to 5: after a long name it broke at its hyphens.
    {.columns = M::Columns::cageClassPointsName, .tabs = M::Tabs::cageFirst,
     .emphasis = M::Emphasis::highPoints, .pairSignInMark = true, .saleLineTabs = 3,
     .breedLine = M::BreedLine::ownParagraph,
     .colourParagraph = M::ColourParagraph::rightTabStop, .colourLine = M::ColourLine::colourOnly,
     .judgeLine = M::JudgeLine::atStart, .groupOfFour = M::GroupOfFour::totAfterStars},
};
// clang-format on

}  // namespace

const CatalogueModel& catalogueModel(int model) { return kModels[model - 1]; }

}  // namespace zandor
