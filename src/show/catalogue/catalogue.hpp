#pragma once
// The catalogue of the show: the catalogue menu ("Catalogus, collectie en kwartet") and the
// proof-catalogue menu ("Proefcatalogus") of the show menu, with what other lists of the
// catalogue branch use of them: the catalogue tables, the selection screen that every
// catalogue run passes through, the catalogue browse and the close of a list run.
#include <string>

namespace zandor {

class App;
class RtfRun;
class RunLines;

// The proof-catalogue menu of the show menu. It opens the catalogue tables, keeps them open for
// all its items and closes all tables when it is left.
void TTc(App& app);  // "Proefcatalogus"

// Opens INZ, CAT, RAS, KLEUR, KLAS, KEURM, SPC, VRK, SUBSHOW and VARIETEIT shared in their
// work areas and relates CAT to the exhibitor, show group, breed, variety, colour, class,
// judge and sale record of each entry; CAT is selected, in order 1, without filter. When a
// table cannot be opened the user is told which, every table is closed again and false is
// returned.
bool TTgOpenDbf(App& app);

// The end of a list run over CAT: the filter lifted, CAT's own four index files back (a
// temporary order leaves, and its file with it), all locks of this workstation released.
// CAT stays selected with its relations. Safe to call twice.
void TTgClose(App& app);

// The catalogue models menu ("Catalogus/vast model"). A key typed ahead ("8" the proof
// catalogue, "7" the collections catalogue) chooses its model at once.
void TTgb(App& app);

// The catalogue browse: the order menu and the browse in five orders (read only).
void TTga(App& app);
// The browse of CAT in its controlling order (1 to 5), with the search window before each
// pass; CAT keeps its order and filter. `nBrowseVeldNummer`: the column set to start on in
// screen type 1 (lowered to the order's number of sets), afterwards the one shown last.
void TTgaBrowse(App& app, int& nBrowseVeldNummer);

// What the selection screen serves.
enum class CatalogueDocument {
    catalogue,         // "C": a catalogue model
    exhibitorList,     // "I"
    privacyList,       // "AVG"
    proofOverview,     // "P": the exhibitor overview of the proof catalogue
};

// The answers of the selection screen, as typed.
struct CatalogueSelection {
    std::string showGroup;       // in code form (" 5"), blank = all
    std::string animalGroups;    // "01,03"
    std::string breeds;          // "A" all, "E" one breed
    std::string clubs;           // "A" all, "E" one club
    std::string exhibitors;      // "A" all, "J" youth only
    std::string entries;         // " " or "A" all, "V" for sale only
    std::string listLayout;      // the exhibitor list: "A" one list, "D" per animal group, "B" per federation
    std::string paper;           // "4" or "5"
    std::string judgeNames;      // J/N
    std::string qualifications;  // J/N: the judges' qualifications (catalogue), or privacy (exhibitor list)
    std::string breed;           // the six-character breed code, "" for all
    std::string club;            // the club code (four, right-aligned), blanks for all
    std::string collection;      // (model 7) the collection mark, blank for any
};

// The selection screen (TTgbMenu): asks which entries go into the document and how, then
// (after "Zijn deze gegevens juist") whether the cage numbers have been given (CAT order 5
// on yes, 2 on no), opens the RTF output `out` with the document's title (its file-name
// window), and only then, every question asked, takes the print's hold on CAT
// (holdForPrint: with the personal setting on, CAT is held to the document's last line) and
// filters CAT to the chosen entries, on the first of them, the run's hint shown (`lines`).
// `model` is the catalogue model (1 to 9; 8 for the proof overview). False when the user
// broke off, the lock was refused or no document was opened; nothing is open then.
bool TTgbMenu(App& app, const std::string& heading, CatalogueDocument kind, int model, RtfRun& out,
              CatalogueSelection& selection, RunLines& lines);

// The document title of a catalogue model: "CAT Catalogus model 3", "CAT Proefcatalogus" ...
std::string catalogueTitle(int model);

// The writers of the models menu and of the proof-catalogue menu.
void TTgba(App& app, int model);  // the catalogue of model 1 to 9
void TTgbw(App& app);             // "Versie voor uw website"
void TTcc(App& app);              // the exhibitor overview of the proof catalogue

}  // namespace zandor
