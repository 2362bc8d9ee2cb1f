#pragma once
// The record edit window's own form state and its steps: opening and painting, the reads with
// their keys and pick lists (editwindow.cpp), and the checks, cleaning and save
// (editwindow_save.cpp).
//
// It runs as a record form (recordform.hpp), saving once.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/zandor/screenkit/editwindow_layouts.hpp"
#include "platform/forms/form.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/screenkit/recordform.hpp"

namespace zandor {

class RecordEditWindow : public RecordForm {
public:
    RecordEditWindow(App& app, WorkArea& area, editwindow::Layout layout, bool insert);

    // Opens the window, reads and saves; true when a record was saved.
    bool run();

private:
    using Layout = editwindow::Layout;
    using Input = editwindow::Input;

    // --- elements (editwindow.cpp) ---
    Value& el(int k);
    std::string text(int k);
    void setText(int k, const std::string& value);
    bool isExhibitor() const { return layout_.codeForm == editwindow::CodeForm::exhibitor; }
    bool isPrize() const { return layout_.codeForm == editwindow::CodeForm::prizeNumber; }
    bool isGroupNumber() const { return layout_.codeForm == editwindow::CodeForm::groupNumber; }

    // --- loading and painting (editwindow.cpp) ---
    void loadValues() override;   // the current record into the elements
    void blankValues() override;  // OHaNieuwNr: a new, empty record
    void newCodeKey();            // F8
    bool lookUpCode(Field& code);  // the code check of the code inputs
    void paintScreen() override;  // the frame, its title and labels
    void paintPass() override;
    void paintLoaded() override;
    void paintNewCode() override;
    void paintStamp();
    void paintLookupTexts();
    void showHelp();
    std::string storedMail() const;

    // --- reading (editwindow.cpp) ---
    void addInputs();
    void bindKeys();
    void bindPickLists();
    int firstInput() const override;
    int lastInput() const override { return layout_.lastInput; }
    bool inCodeOrder() const override { return !isExhibitor(); }
    bool restoresOrder() const override { return false; }
    void recordSaved() override {}

    // --- checks and saving (editwindow_save.cpp) ---
    std::string storedKey() override;
    // The record as the user finds it on his form: "De gegevens van inzender 12 Jansen, J.",
    // "De code 0150".
    std::string savedWhat() override;
    Named savedNamed() override;
    std::string codeInputs();   // the code inputs as they stand
    bool codeRetyped();         // changed since the record was loaded
    std::string cleanName(int k, int width);
    bool complete() override;
    bool completeAndClean();
    void exhibitorWarnings();
    bool save() override;
    bool saveExhibitor();
    Status writeValues(Placed placed) override;
    Status applyDebitRules();

    Layout layout_;
    bool insert_;
    std::vector<Value> tail_;            // elements after the last input
    std::string codeAsLoaded_;           // its code inputs as loaded
};

}  // namespace zandor
