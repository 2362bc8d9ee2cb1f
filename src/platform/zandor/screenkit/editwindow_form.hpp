#pragma once
// The record edit window's own form state and its steps: opening and painting, the reads with
// their keys and pick lists (editwindow.cpp), and the checks, cleaning and save
// (editwindow_save.cpp).
//
// Saving keeps these rules, all under the lock of the whole table:
//  1. a new code is sought again; taken in the meantime by another workstation, it is reported
//     and nothing is written;
//  2. a remembered deleted record is brought back only while it is still deleted and still
//     holds the code; otherwise a record is appended;
//  3. a changed record is written only when it is still as it was loaded; when another
//     workstation changed or deleted it meanwhile, that is reported and nothing is written.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/zandor/screenkit/editwindow_layouts.hpp"
#include "platform/forms/form.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/app/app.hpp"

namespace zandor {

class RecordEditWindow {
public:
    RecordEditWindow(App& app, editwindow::Layout layout, bool insert);
    RecordEditWindow(const RecordEditWindow&) = delete;
    RecordEditWindow& operator=(const RecordEditWindow&) = delete;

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
    void loadRecord();          // the current record into the elements
    void blankRecord();         // OHaNieuwNr: a new, empty record
    void newCodeKey();          // F8
    bool lookUpCode();          // the code check of the code inputs
    void paintFrame();
    void paintPass();
    void paintStamp();
    void paintLookupTexts();
    void showHelp();
    std::string storedMail() const;

    // --- reading (editwindow.cpp) ---
    void addInputs();
    void bindKeys();
    void bindPickLists();
    bool passes(const Input& input);
    int firstReadable() const;

    // --- checks and saving (editwindow_save.cpp) ---
    std::string storedKey();
    std::string codeInputs();   // the code inputs as they stand
    bool codeRetyped();         // changed since the record was loaded
    std::string cleanName(int k, int width);
    bool completeAndClean();
    void exhibitorWarnings();
    bool save();
    bool saveExhibitor();
    bool placeNewRecord(const std::string& key);
    Status writeInputs(bool wholeRecord);
    Status applyDebitRules();

    App& app_;
    WorkArea& area_;
    Layout layout_;
    bool insert_;
    Form form_;
    std::vector<Value> tail_;            // elements after the last input
    std::vector<std::string> loaded_;    // the record's fields as loaded
    std::string codeAsLoaded_;           // its code inputs as loaded
    bool lNieuw_ = true;
    std::uint32_t nOudRecno_ = 0;
    std::uint32_t nDelRecno_ = 0;
    int window_ = 0;
};

}  // namespace zandor
