#pragma once
// The pick-up cards ("afhaalkaarten"): one card per exhibitor with the show's messages and his
// entries, printed into one document or mailed exhibitor by exhibitor. Needs the tables the
// cards menu opens (CAT related to INZ, RAS, KLEUR, KLAS, KEURM, VRK; INZ to MEEW).
//
// Another run writes cards of exhibitors it chooses into a document of its own:
//
//   RtfRun out;                                       // opened by the run
//   if (!out.RTFWRITE(pickupDocumentHead(app, extraTopCm))) ...;
//   PickupCardWriter writer(app, out, settings);
//   RunProgress progress(app, "aanmaken afhaalkaarten");
//   with CAT on the exhibitor's first entry (his entries together in CAT's order):
//       switch (writer.writeCard(progress)) { ... }   // CAT left on the next exhibitor
//   out.RTFWRITE(app.rtf.rtf_enddoc);
#include <array>
#include <optional>
#include <string>

#include "platform/docs/rtf_run.hpp"

namespace zandor {

class App;
class RunProgress;

// The three free messages of the cards: kept by the cards menu for one visit, shown and
// changed by the settings form of every pick-up card run.
struct PickupMessages {
    std::string cTekstTTda1 = "Dit formulier meenemen. Merken/ringen (sier/watervogels) volledig invullen!";
    std::string cTekstTTda2 = "Inkooien op: ";
    std::string cTekstTTda3;
};

// The pick-up card menu "Afhaalkaarten".
void TTda(App& app, PickupMessages& messages);

// Every exhibitor's processed flag (`verwerkt`) back to "N" in one journaled run under a lock
// on the whole exhibitors table; the change stamp is left as it was. False when the lock was
// refused or the change could not be stored (told, naming the table; nothing changed).
bool resetProcessedFlags(App& app);

// What a card shows.
struct PickupCardSettings {
    std::string showGroup = "  ";   // right-aligned; "  " for every show group
    bool vouchers = false;          // "Catalogus:" line
    bool passCards = false;         // "Doorloopkaart:" line
    bool principal = false;         // "Principiële inzender:" line
    bool suppressNo = false;        // those three lines left out where the answer is no
    bool judge = false;             // the judge above his entries
    bool email = true;              // the exhibitor's address
    bool note = false;              // the exhibitor's note
    std::array<std::string, 3> messages;
    double envelopeLeftCm = 0;      // the address indented for a window envelope
    double envelopeRightCm = 0;
    // The card of a mail: a document of its own (no section break), the address at the
    // margin, the e-mail address always shown, three blank lines after the address.
    bool mailed = false;
};

// The head of a document of pick-up cards: A4 portrait, the top margin 1 cm plus
// `extraTopCm`. A mailed card's document: `mailedHead`.
std::string pickupDocumentHead(const App& app, double extraTopCm);
std::string mailedPickupDocumentHead(const App& app);

// The paragraph format of the address: indented for the window envelope when either offset is
// above 0 (an offset of 0 beside one above 0 counts as 1 twip), else plain.
std::string envelopeFormat(double leftCm, double rightCm);

// Writes the cards of one document, one exhibitor at a time.
class PickupCardWriter {
public:
    PickupCardWriter(App& app, RtfRun& out, PickupCardSettings settings);
    ~PickupCardWriter();
    PickupCardWriter(const PickupCardWriter&) = delete;
    PickupCardWriter& operator=(const PickupCardWriter&) = delete;

    enum class Outcome {
        written,  // the card is whole; CAT stands on the next exhibitor's first entry, or at its end
        failed,   // a write failed (the document is to be dropped)
        stopped,  // the user broke off (Esc, confirmed)
    };
    // The card of the exhibitor of CAT's current entry, with his entries that follow in CAT's
    // order and filter. Every card after the first of the document begins on a new page.
    Outcome writeCard(RunProgress& progress);
    // The exhibitor code of the last card begun.
    const std::string& exhibitor() const { return code_; }
    // A read of the entries failed (told to the user); the run ends.
    bool readFailed() const { return readFailed_; }
    // The cards from the next one on are copies for someone else: each page headed `title` in
    // place of the card's own title and numbered at its foot, the numbers starting again at 1.
    void beginCopies(std::string title);

private:
    App& app_;
    RtfRun& out_;
    PickupCardSettings settings_;
    std::string showGroupName_;
    bool lEindeSectie_ = false;
    std::string code_;
    bool readFailed_ = false;
    bool openedCountries_ = false;
    std::string copyTitle_;
    bool restartNumbers_ = false;
    bool numbersRestarted_ = false;
};

}  // namespace zandor
