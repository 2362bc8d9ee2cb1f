#pragma once
// The exhibitor form (VPaEdit): one person of INZ on a full screen of 31 inputs, with the bank
// window, the header bar's Alt keys and the save.
//
// Elements: element k is field k of INZ (1..31 the form's inputs, the rest carried along).
// The code check (VPaGoodInzNr) loads an existing exhibitor when a code of one is typed, and
// keeps what was typed when the code did not change; F8 and Ctrl+N (VPaNewInzNr) empty the
// form with the next code. The save keeps the rules of exhibitorrecord.hpp.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/zandor/tablekit/debitrules.hpp"
#include "members/exhibitorrecord.hpp"
#include "members/members.hpp"
#include "platform/forms/form.hpp"

namespace zandor {

class ExhibitorForm {
public:
    ExhibitorForm(App& app, ExhibitorFormMode mode);
    ExhibitorForm(const ExhibitorForm&) = delete;
    ExhibitorForm& operator=(const ExhibitorForm&) = delete;

    // Runs the form; true when at least one exhibitor was saved.
    bool run();
    // Change mode: starts with an emptied form for a new exhibitor (VPcaaInsert).
    void startEmpty() { startEmpty_ = true; }

private:
    Value& el(int k);
    std::string str(int k);
    void set(int k, const Value& v);
    ExhibitorValues values();
    void setValues(const ExhibitorValues& values, int upTo);

    void layout();
    void bindKeys();
    void paintScreen();
    void paintHistory();
    void paintNames(bool clubsToo);
    void paintPass();
    void kopBalk(bool on);
    void functionKeyLine();

    bool VPaGoodInzNr(const std::string& typed);
    void VPaNewInzNr();
    void loadRecord();
    void bankWindow();
    void addCode(int table);
    void afterSideWindow();

    bool complete();
    void normalise();
    void warnings();
    bool save();
    DebitData storedForBankWindow();

    App& app_;
    WorkArea& inz_;
    ExhibitorFormMode mode_;
    Form form_;
    int fields_ = 0;                  // fields of INZ
    std::vector<Value> tail_;         // elements 32..fields_
    std::vector<std::string> loaded_; // the record as loaded
    std::string loadedKey_;           // its code
    bool lNieuw_ = true;
    std::uint32_t nOudRecno_ = 0;
    std::uint32_t nDelRecno_ = 0;
    int nStart_ = 0;
    bool saved_ = false;
    bool startEmpty_ = false;
};

}  // namespace zandor
