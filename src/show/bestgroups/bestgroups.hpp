#pragma once
// The best groups of the catalogue branch: the best quartets, the point card for groups of
// four of the European class, and the best X-tal lists. Each runs with the catalogue tables
// open (TTgOpenDbf).
namespace zandor {

class App;

void TTgk(App& app);            // "Kwartet"
void TTGee4talkaart(App& app);  // "Verzamelkaart 4tal konijnen Europese klasse"
void TTgt(App& app);            // "Xtal"

}  // namespace zandor
