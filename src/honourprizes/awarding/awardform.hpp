#pragma once
// The award entry form and the screens it opens over itself: the judge choice, the prize
// look-up, the panel at the right and the window of the prize's other data.
//
// One line per prize: the prize number and its letter, the cage (or "NT") and its letter. The
// form works in EPI's judge order (2); the current EPI record is the prize on screen, unless a
// look-up moved it (the save goes to `nOudRecno`).
#include <array>
#include <cstdint>
#include <string>

#include "honourprizes/basefile/basefile.hpp"
#include "platform/forms/form.hpp"

namespace zandor {

class App;

class AwardForm {
public:
    // `entering`: the form walks through the prizes of one judge after another; otherwise it
    // changes the cage of the current EPI record.
    AwardForm(App& app, bool entering);
    AwardForm(const AwardForm&) = delete;
    AwardForm& operator=(const AwardForm&) = delete;

    // Runs the form. True when a prize was stored (change mode); entering runs until Esc.
    bool run();

    // --- the values of the line ---------------------------------------------------------------
    // The entry the cage stands for: the codes the prize takes over.
    struct EntryCodes {
        std::string exhibitor, showGroup, breed, variety, colour, klass;
    };
    std::string prizeKey();  // the prize code typed
    // The cage typed as the prize stores it: "NT" for a prize not awarded, blanks for none,
    // else the cage key as CAT holds it.
    std::string cageKey();

    // EPcaVulaInputGet: the values from the current EPI record; all panels repainted.
    void load();
    // EPcaDisplay: 1 judge, 2 prize, entry and exhibitor, 3 entry and exhibitor, 9 all.
    void display(int mode);
    // EPcaKopBalk: the hot letter of Alt-W, lit or not.
    void kopBalk(bool lit);

private:
    bool prizeCheck(Field& f);  // EPcaGoodPrijs
    bool cageCheck(Field& f);   // EPcaGoodKooi
    bool lookUpCage(Field* refusing);
    bool lookUpPrize();         // EPcaZoek_inv; true when a prize was taken
    void pickCage();            // EPcaZoek on the cage
    Next newJudge();            // EPcaNewKeurm from F8
    bool chooseJudge();         // the judge window; true when a judge was chosen
    void otherData();           // EPcaAltToetsWijzigOverig
    void paintScreen();
    void paintStatus();
    void paintLine();
    void bindKeys();
    bool readLine();
    bool confirmedBeforeSave();
    void warnAboutPoints();
    // Stored; not stored (the form reads the prize again); gone (deleted meanwhile).
    enum class Saved { yes, no, gone };
    Saved save();
    bool moveOn();

    App& app_;
    bool entering_;
    Form form_;
    NumberLetterPairs pairs_{form_};
    // The line: the prize number and its letter, the cage (or "NT") and its letter.
    Field* number_ = nullptr;
    Field* letter_ = nullptr;
    Field* cage_ = nullptr;
    Field* cageLetter_ = nullptr;
    EntryCodes entry_;
    std::string judge_;
    std::string loadedKooi_;  // `kooi` as the prize held it when loaded
    int nRow_ = 4;
    bool lNieuw_ = false;
    std::uint32_t nOudRecno_ = 0;
    std::string cKeurmCd_ = "XXXX";
};

}  // namespace zandor
