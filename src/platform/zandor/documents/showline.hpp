#pragma once
// The show's line under the title of a document ("Kleindierenshow Ede 2026 te Ede"), and the
// other texts built from the show's data that a show as it comes (no place, no secretary, no
// bank) must print without punctuation around nothing.
#include <string>
#include <vector>

namespace zandor {

class App;
struct ShowSettings;

// The show's name with its year (showNameWithYear), " te " and its place; a show without a
// place gives its name and year alone, without a "te" that leads nowhere.
std::string showNameAndPlace(const ShowSettings& show);

// The holder of the show's bank account: the show's name as typed, as the SEPA files and their
// batch report give it to the bank. It keeps the year it was typed with after a year-end
// ("Kleindierenshow De Kooi 2026" in the show of 2027), where the headings print the new one.
std::string accountHolder(const ShowSettings& show);
// accountHolder, " te " and the show's place; without a place the name alone.
std::string accountHolderAndPlace(const ShowSettings& show);

// "Ede, 19-12-2026": the show's place and a date; the date alone when the show has no place.
std::string placeAndDate(const ShowSettings& show, const std::string& date);

// " (D)": the country code of an address in brackets, for an address outside the show's
// country; nothing for an address in it ("NL" in a Dutch show) or without a code.
std::string countryInBrackets(const ShowSettings& show, const std::string& land);

// The sender's line of postcode and place of the secretary ("2381 AB Zoeterwoude"); nothing
// when the place is not filled in: a postcode alone is no address.
std::string secretaryPostcodeAndPlace(const ShowSettings& show);

// Tells, before a run of letters, which of the show's data they go without (`missing`: each
// an item and what the letters then lack, "de plaats (de datumregel zonder plaats)") and
// where they are filled in; nothing when the list is empty.
void warnOfEmptyShowData(App& app, const std::vector<std::string>& missing);

// "Beste Jan," to a name, "Beste," when there is none.
std::string greeting(const std::string& name);

// The closing lines of a mail under "Met vriendelijke groet,": the secretary's name, address,
// postcode and place, and "Telefoon ..."; each line only when it holds something, the lines
// joined by `lineFeed`. With `withAddress` false: the name and the telephone only.
std::string secretaryLines(const ShowSettings& show, const std::string& lineFeed, bool withAddress = true);

}  // namespace zandor
