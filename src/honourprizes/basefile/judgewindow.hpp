#pragma once
// The window "Nieuwe-keurmeester" of the award entry forms: the code of a judge (F4 picks by
// name, F6 by code), his name and address, and "Is dit de juiste keurmeester".
#include <functional>
#include <string>

namespace zandor {

class App;

// What the window shows of a judge's place, and what its code field says it accepts.
struct JudgeWindowTexts {
    bool withCountry = true;  // "Plaats en land" (town and country) rather than "Plaats"
    std::string accepts = "de code van een keurmeester";
};

// Asks for a judge, proposing `proposed` (a judge code, blanks for none). `accept` gets the
// code of a confirmed judge, right-justified in four places as KEURM holds it; when it refuses
// (after telling the user why) the code is asked again. Returns the accepted code, or ""
// after Esc or the close request. The window is gone afterwards and the colours are as they
// were; the selected work area is as it was.
std::string chooseJudge(App& app, const std::string& proposed,
                        const std::function<bool(const std::string& keurmcd)>& accept,
                        const JudgeWindowTexts& texts = {});

}  // namespace zandor
