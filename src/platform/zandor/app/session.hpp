#pragma once
// The session of one running program: who works, on which show, the menu history, and the
// values that the whole program shares.
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zandor {

struct Menu;

struct Session {
    // The shared constants.
    static inline const std::string ja = "J";
    static inline const std::string nee = "N";
    static inline const std::string cLineFeed = "\n";  // line break inside messages
    // The blank and the capital letters allowed in A-numbers; the last 26 are "A".."Z".
    static inline const std::string cLetters = " ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Box frames for WBOX/DISPBOX: corners and sides, double and single line
    // (code page 850: 201 205 187 186 188 205 200 186 / 218 196 191 179 217 196 192 179).
    static inline const std::string cFrames = "\xC9\xCD\xBB\xBA\xBC\xCD\xC8\xBA";
    static inline const std::string cFramesb = "\xDA\xC4\xBF\xB3\xD9\xC4\xC0\xB3";
    static inline const std::string cStreep = std::string(80, '\xC4');  // a line across the screen
    static inline const std::string cShowVersieNr = "2023.5";
    static constexpr int nMaxDbfShow = 32;  // tables 1-31 and the library's table 32

    // Status texts (row 23 of the screens).
    static inline const std::string cTekstAfbreken = "Esc=Afbreken";
    static inline const std::string cTekstPagedown = "Esc=Afbreken  PgDn=Klaar met invoeren";
    static inline const std::string cTekstZoek = "Esc=Afbreken  F4/F6=Zoeken";
    static inline const std::string cTekstZoekPgdn = "Esc=Afbreken  F4/F6=Zoeken  PgDn=Klaar met invoeren";
    static inline const std::string cTekstZoekF4F6 = "F4=Zoeken op naam  F6=Zoeken op code";
    static inline const std::string cTekstMoment = "Een moment geduld a.u.b. ...";
    static inline const std::string cTekstDrukToets = "Druk op een toets";
    static inline const std::string cTekstDrukToetsOk = "Druk op een toets om verder te gaan (OK)";

    // The current user: "1".."9" ("9" the administrator), the same as a number.
    std::string cUserNummer = "9";
    int nUserNummer = 9;
    // Names of users 1-9, 11 characters each, blank when none (filled from the users file).
    std::array<std::string, 9> aUserNaam = [] {
        std::array<std::string, 9> names;
        names.fill(std::string(11, ' '));
        return names;
    }();
    std::array<bool, 9> aUserHeeftWachtwoord{};   // user n has a password (hashes stay in the users file)

    std::string cActiveShowLetter;  // letter of the active show, "" before LOADSHOW
    std::string cModule = "Show";   // name of the running branch
    std::string cHeaderSubtitle;    // the subtitle of the header bar painted last
    // The animal groups told at their first points that their predicate table was never set,
    // as the show's letter followed by the group's two digits: told once per session.
    std::vector<std::string> predicateTablesWarned;

    // Menu history: one level per chosen menu item (key and text).
    std::vector<std::string> aMkHistorieNummer;
    std::vector<std::string> aMkHistorieOmschrijving;
    int nMKHistorieAantal = 0;

    // Set by QUITPROGRAM and by Ctrl+Q in a menu: every menu leaves, the main loop ends.
    bool quitRequested = false;
    // Told each menu as it is shown, before its first key is read (a walk over every menu).
    std::function<void(const Menu&)> menuShown;
    // The administrator gates passed during the running menu choice (bit n: user n's
    // password), and whether a menu choice is running (GateMemory).
    unsigned gatesPassed = 0;
    int gateMemories = 0;

    int nNummerArray = 0;            // page number of BROWSETOSCREEN
    std::string cLandOrganisatie = "NL";  // "B": Belgian organiser
    std::vector<std::string> aFokkersNummer;  // breeder-number list
    std::vector<std::pair<std::string, std::string>> aLand;  // the countries: code, name (LOADLAND)
    std::vector<std::string> aBicId;          // bank codes of Dutch IBANs ...
    std::vector<std::string> aBic;            // ... and their BICs

    // All animal-group numbers, two digits, comma-separated.
    static inline const std::string cDiergroepnummers =
        "01,02,03,04,05,06,07,08,09,10,11,12,13,14,15,16,17,18";
};

}  // namespace zandor
