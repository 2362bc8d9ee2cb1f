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
#include "platform/zandor/screenkit/recordform.hpp"

namespace zandor {

class ExhibitorForm : public RecordForm {
public:
    // `startEmpty`: in change mode, one new exhibitor on an emptied form (VPcaaInsert).
    ExhibitorForm(App& app, ExhibitorFormMode mode, bool startEmpty = false);

private:
    Value& el(int k);
    std::string str(int k);
    void set(int k, const Value& v);
    ExhibitorValues values();
    void setValues(const ExhibitorValues& values, int upTo);

    void layout();
    void bindKeys();
    void paintHistory();
    void paintNames(bool clubsToo);
    void kopBalk(bool on);
    void functionKeyLine();

    // The code in `code` checked: an exhibitor's loads him, another makes a new one. A code
    // that cannot be looked up (a damaged index, records past the header's count) is refused,
    // the damage told.
    bool VPaGoodInzNr(Field& code);
    // The code proposed was taken by another workstation meanwhile (typed there by hand, or
    // stored by another program): the next free one nobody else holds is proposed in its
    // place, every other value kept.
    void proposeNextCode();
    // What is told when the code proposed, `taken`, was taken meanwhile (`saving`: found by the
    // save): the next free one filled in, or, when none could be proposed, a code to type.
    std::string takenText(const std::string& taken, bool saving) const;
    void bankWindow();
    void addCode(int table);

    void normalise();
    void warnings();
    DebitData storedForBankWindow();

    // --- the record form's steps ---
    void paintScreen() override;
    void loadValues() override;
    void blankValues() override;
    void paintPass() override;
    bool complete() override;
    int startInput() const override { return mode_ == ExhibitorFormMode::wijzigen && !startEmpty_ ? 2 : 1; }
    int inputAfterNo() const override { return 2; }
    int lastInput() const override { return kFormInputs; }
    std::string storedKey() override { return exhibitorKey(str(kInzcd)); }
    Status writeValues(Placed) override { return {}; }  // the save writes through saveExhibitor
    bool save() override;

    WorkArea& inz_;
    ExhibitorFormMode mode_;
    bool startEmpty_;
    int fields_ = 0;                  // fields of INZ
    std::vector<Value> tail_;         // elements 32..fields_
    std::string loadedKey_;           // the code of the record loaded
    ProposedExhibitorCode proposed_;  // the free code the form proposed for a new exhibitor
};

}  // namespace zandor
