#pragma once
// The form of the direct entry (EPcc) and the pieces around it: the judge choice, the panel
// at the right and the two windows of the prize's data. Positions 11 to 25 of the record
// are kept beside the form's six fields and written into the new EPI record with the line.
#include <optional>
#include <string>

#include "honourprizes/basefile/basefile.hpp"
#include "platform/forms/form.hpp"
#include "platform/text/money.hpp"

namespace zandor {

class App;

// The prize's other data (EPI fields 11 to 17), copied from the base file and changed for
// one line in the other-data window.
struct PrizeOtherData {
    std::string groepcd = "  ";
    std::string epsoort = "  ";
    std::string minpred = "    ";
    std::string uitkeren = "J";
    std::string geld = "N";
    Money bedrag;
    std::string speccd = "    ";
};

// The winning entry's codes (EPI fields 19 to 25), copied from the catalogue.
struct WinningEntry {
    std::string kooi, inzcd, subshowcd, rascd, subrascd, kleurcd, klascd;
};

class DirectEntry {
public:
    explicit DirectEntry(App& app);
    DirectEntry(const DirectEntry&) = delete;
    DirectEntry& operator=(const DirectEntry&) = delete;

    void run();

private:
    static constexpr int kFirstLine = 4;  // the entry lines, columns 0 to 44
    static constexpr int kLastLine = 19;

    // the screen and the line (directentry.cpp)
    void paintScreen();
    void headerBar(bool lit);  // EPccKopBalk
    void placeLine();
    std::string prizeKey();
    std::string cageKey();
    bool isNotAwarded();  // the cage field holds "NT"
    // EPV on the prize `key` in code order: whether it is there; nullopt when EPV could not be
    // read (the user was told).
    std::optional<bool> seekPrize(const std::string& key);
    bool EPccGoodPrijs();
    bool EPccGoodKooi();
    void copyBaseFile();  // the prize's data from the EPV record current
    const char* missing();
    bool save();

    // the judge (directentry_judge.cpp)
    bool EPccNewKeurm();

    // the panel (directentry_panel.cpp)
    void EPccDisplay();

    // the prize's data (directentry_prizedata.cpp)
    bool altKeyAllowed();  // ends the form's read when the key may act
    void EPccAltToetsEpvast();
    void EPccAltToetsEditOverigEPI();

    App& app_;
    Form form_;
    NumberLetterPairs pairs_{form_};
    // The line: prize number and letter, cage (or "NT") and letter; below it the prize's name
    // and what is made available.
    Field* number_ = nullptr;
    Field* letter_ = nullptr;
    Field* cage_ = nullptr;
    Field* cageLetter_ = nullptr;
    Field* name_ = nullptr;
    Field* value_ = nullptr;
    PrizeOtherData data_;
    std::string judge_ = "    ";
    WinningEntry entry_;
    std::string cOudEpCd = "^";
    int nRow = 4;
};

}  // namespace zandor
