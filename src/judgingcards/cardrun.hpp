#pragma once
// One judging-card run: the state every card routine shares, the selection and settings that
// start the run, and the document it writes in numbered parts.
//
// Every run routine follows the same steps:
//
//   CardRun run(app, menu);                 // the run state, empty (TTdcVullenVariabelen)
//   if (!entriesInJudgeOrder(run)) return;  // CAT by judge, at its first record
//   if (!TTdcMenu(run)) return;             // the two settings screens; on true the entries
//                                           // are filtered and part 001 is open
//   if (!run.write(instructionCard)) return run.abandon();
//   RunProgress progress(app, "printen beoordelingskaarten");
//   for every entry CAT shows:
//       if (progress.stopRequested()) return run.finishBrokenOff();
//       progress.line([&] { return cardProgressLine(app, cat); });
//       ... a judge's first card: a page break, or run.nextPart() when the part is nearly full
//       if (!run.write(card)) return run.abandon();
//       ++run.nTellerKaarten;
//       if (run.partFull() && !run.nextPart()) return run.abandon();
//   run.finish();                           // rtf_enddoc, closed, the user told where
//
// Invariant: while a run writes cards exactly one part is open in `out`, `nTellerDocumenten`
// is the number in its name and `nTellerKaarten` counts the card places used in it.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/docs/atomic_output.hpp"
#include "platform/docs/rtf_picture.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

class App;

// The menu state: held by the judging-card menu TTdc for one visit and reached by every run
// started from it.
struct CardMenuState {
    // Kind of card: "~" (none yet), "konijn", "eekonijn", "normaal", "sierduif", "serama",
    // "liefhebbers", "VK1", "VK2", "VK3", "VKLEEG".
    std::string cKaartTypeKaart = "~";
    // Hair variant of the blank rabbit cards: "konijnnh" normal, "konijnbh" special.
    std::string cKaartNhBh = "konijnnh";
    // The card being written is a blank card: no entry data, no cage number.
    bool lLegeKaart = false;
    // Cards on portrait A4 (true) or landscape A4 (false).
    bool lPortrait = true;
    // Name, date and place of the judging printed on the cards (30, 25 and 25 characters);
    // the settings screen offers them and keeps what was typed for the next run.
    std::string cBeoordelingsKaartShowNaam;
    std::string cBeoordelingsKaartDatum;
    std::string cBeoordelingsKaartPlaats;
};

// The menu state at the start of a visit: the card texts from the show settings (the show
// name, "1 t/m 3 januari " and the show year, the show town, each padded or cut).
CardMenuState cardMenuState(const App& app);

// The answers of the two settings screens of a run, as TTdcMenu leaves them.
struct CardSettings {
    std::string showGroup;      // 2 characters right-aligned ("  " = all)
    std::string animalGroups;   // one code ("05") or a list ("03,04,06")
    std::string firstCage;      // first and last cage number, in the form of CAT's `kooi` ("   20 ")
    std::string lastCage;
    bool oneJudge = false;      // "E": one judge; "A": all judges
    std::string judge;          // the one judge's code, 4 characters right-aligned
    std::string showName;       // show name, date text and place printed on the cards
    std::string showDate;
    std::string showPlace;
    bool pairsTwice = false;    // pairs of waterfowl printed twice
    bool exhibitorCode = false; // the exhibitor's code printed
    std::string showKind;       // T, J, W, O, S, E (K on the fanciers' cards)
    // The logo picture: empty, or the file name (RTFCONVERT, "\" doubled); the picture itself
    // is read into CardRun::logo and stored in every part.
    std::string logo;
    std::string columns;        // landscape: cards across, "2" or "3"; portrait: extra lines 0 to 15
    std::string spacing;        // line spacing A to E
    int pagesPerPart = 150;     // 25 to 150
    bool widerForLaser = false; // slightly wider card for laser printers
    bool inkjet = false;        // the layout for inkjet printers
    int blankCards = 25;        // 1 to 100
    std::string documentName;   // the name of the Word file (a plain file name)
};

// The entries a run selects: animal group (whole codes of the animal groups), show group (when
// given), judge (when one judge is asked) and cage range (a late entry "20A" counting with its
// number 20). TTdcMenu sets it as CAT's filter; a run may also ask it of a
// record.
class CardSelection {
public:
    CardSelection() = default;
    explicit CardSelection(const CardSettings& settings);
    // Does the entry CAT stands on belong to the run?
    bool selects(const WorkArea& cat) const;
    // The filter for CAT: the text it is known by and this selection as its test.
    Filter filter() const;

private:
    std::string groups_;
    std::string showGroup_;
    std::string judge_;
    std::string firstCage_;
    std::string lastCage_;
};

// The run state: one per run, from the run routine's start to its return.
class CardRun {
public:
    CardRun(App& app, CardMenuState& menu);
    CardRun(const CardRun&) = delete;
    CardRun& operator=(const CardRun&) = delete;

    App& app;
    CardMenuState& menu;
    RunLines lines;                         // the run's hint: it goes at the box that ends the run
    RtfRun out;                             // nHandle: the open document part
    // The parts written so far, finished under temporary names: they replace the parts of an
    // earlier run together, when the run ends (finish).
    AtomicOutputSet parts;
    CardSettings settings;                  // the answers of the settings screens
    std::array<std::string, 21> aVasteTekst;  // fixed texts of the card, "^" at the start
    CardSelection selection;                // the entries of the run (set by TTdcMenu)
    std::optional<RtfPicture> logo;         // the picture of the logo setting, read by TTdcMenu

    int nTellerDocumenten = 0;        // number of the open part (1 is "001")
    int nTellerKaarten = 0;           // card places used in the open part
    int nKaartAantalNaastElkaar = 0;  // cards side by side (2 or 3)
    int nKaartMaxInBestand = 0;       // most card places in one part
    std::string cKeurmCd;             // judge whose cards are being written ("~": none yet)
    std::string cKaartRechterKantlijn;  // right tab stop of the card lines, in twips
    int nKaartTellerKoppel = 0;       // cards written of the current entry (pairs twice)
    int nKaartGestapeld = 0;          // stacked runs: card places the run needs
    int nKaartStapelenAantalRecords = 0;  // stacked runs: rows of the stacking table
    int nKaartStapelKolom = 0;        // stacked runs: the column being filled
    int columnOnPage = 0;             // card columns of the open page already used

    // The head of a new part (its page set-up): written at once, the part's pages follow.
    [[nodiscard]] bool startPart(std::string_view head);
    // Appends text to the open part. False when the write failed; the run then ends with
    // abandon(). A text that ends with the column break ends a card: the next card stands in
    // the next column, or at the top of the next page. A page is written when it is complete
    // (or the part ends): the logo stands above the card columns a page uses, so a page with
    // fewer cards than columns begins a section of its own, with the logo above its cards only.
    [[nodiscard]] bool write(std::string_view text);
    // An empty card place: the column break alone (no logo above it).
    [[nodiscard]] bool emptyColumn();
    // The page break before a judge's first cards, unless the last card already ended its
    // page (a break there would leave an empty page).
    [[nodiscard]] bool newPage();
    // The open part holds its most card places.
    bool partFull() const { return nTellerKaarten > nKaartMaxInBestand; }
    // Ends the open part (rtf_enddoc) and opens the next (TTdcPrepairRtf). False when that
    // failed: the failure was told, and the run ends with abandon().
    [[nodiscard]] bool nextPart();
    // The normal end: rtf_enddoc to the open part, closed, every part put in place and the
    // parts of an earlier run with higher numbers removed; the user told where the parts are
    // (the first one opened for him where that can be done).
    void finish();
    // The end after a break-off: the parts as finish() puts them, and the user told that they
    // hold the cards up to the break-off, and where the first one is.
    void finishBrokenOff();
    // The end after a failure: no part of this run appears, the parts of an earlier run stay
    // as they were; a failed write is told (once).
    void abandon();
    // finish() put the parts in place.
    bool finished() const { return finished_; }
    // finish() told of an old part it could not remove: a box came that the run does not
    // bring every time.
    bool warned() const { return warned_; }

private:
    // The open part ended and closed, every part put in place (finish): the path of the first,
    // or nothing when the run failed (abandoned) or they could not be put in place (told).
    std::optional<std::string> putInPlace();
    // A column of the open page ended, holding a card or not; a full page is written.
    [[nodiscard]] bool columnEnded(bool used);
    // Writes the open page after the break the page before it left; with the logo, a new
    // section first where the page uses other columns than the section before.
    [[nodiscard]] bool writePage();
    // The open page written and rtf_enddoc: the open part ends.
    [[nodiscard]] bool endPart();

    static constexpr unsigned kNoSection = ~0u;
    bool abandoned_ = false;
    bool finished_ = false;
    bool warned_ = false;
    std::string page_;          // the open page's text, not written yet
    std::string pendingBreak_;  // the break the last page written left for the next one
    unsigned usedColumns_ = 0;  // the columns of the open page that hold a card, one bit each
    unsigned sectionLogos_ = kNoSection;  // the columns with the logo in the part's section
};

// Resets the run state: texts empty, counters 0.
void TTdcVullenVariabelen(CardRun& run);

// Makes the entries table current in its judge order (kCatByJudge), at its first record. False,
// after telling the user, when that cannot be done.
[[nodiscard]] bool entriesInJudgeOrder(CardRun& run);

// The selection and settings of a run: the two settings screens, then the answers normalised,
// the entries table locked when the personal setting asks it, the logo checked, the filter on
// the entries set, the counters set and part 001 opened. The parameters, each "~" when not
// given: `cType7Pos` "7pos" for the seven-position cards (one card per entry, the labels and
// defaults follow their card kind); `cTypeBreedte` "breed" for cards two across only, "smal"
// (or anything else) for two or three; `cTypeLegeKaart` "leeg" for blank cards without entry
// data (all judges, no pairs, no exhibitor code). False when the user left
// with Esc, the lock was refused, a show's logo is missing or part 001 was not opened; then
// nothing is written and no part is open.
[[nodiscard]] bool TTdcMenu(CardRun& run, std::string_view cType7Pos = "~",
                            std::string_view cTypeBreedte = "~", std::string_view cTypeLegeKaart = "~");

// Opens the next document part: with "init" the first (after the message about the parts),
// otherwise the next after closing the open one into the run's set of parts.
// Writes the header and the page set-up of the card layout. False when the user left the
// message with Esc or the part could not be opened or written (the user told); nothing is
// open then.
[[nodiscard]] bool TTdcPrepairRtf(CardRun& run, std::string_view cArg = {});

// Ends a stacked run: what finish() did not put in place is a run that failed, and is
// abandoned; then the filter of the entries table, selected, is cleared.
void TTdcClose(CardRun& run);

// --- the part files --------------------------------------------------------------------------
// The stem of a run's parts: show letter + "_Beoordelingskaart " + document name trimmed + " "
// ("A_Beoordelingskaart Kaart ").
std::string cardDocumentStem(std::string_view showLetter, std::string_view documentName);
// The file name of part n: stem + three digits + ".rtf" ("A_Beoordelingskaart Kaart 001.rtf").
std::string cardPartFileName(std::string_view stem, int part);
// A document name is one plain file name: not empty, no folder separator, no "..".
bool isPlainDocumentName(std::string_view documentName);
// Erases the parts of the stem in `folder` from number `first` on, also past a gap in the
// numbering (up to 999). Returns the file names of the parts that could not be erased.
[[nodiscard]] std::vector<std::string> eraseCardParts(const std::string& folder, std::string_view stem,
                                                      int first = 1);

// The page set-up of a part and its right tab stop, by the card layout, with where the card
// columns stand on the page (for the logo at the top corner of every card).
struct CardPageSetup {
    std::string rtf;           // written after the header, ends with the line break
    std::string rightMargin;   // cKaartRechterKantlijn: "4650", "5100" or "7225"
    int marginTop = 0;         // twips
    std::vector<int> columnLefts;  // left edge of each column, twips from the page's left edge
};
CardPageSetup cardPageSetup(bool portrait, const CardSettings& settings);

}  // namespace zandor
