#pragma once
// The registration forms of the sales office, one class for the three of them: sold numbers,
// cash pay-outs, and sale and pay-out in one go. Each is a running journal: one line per
// number, saved at once, the lines already saved above a separator and the line being typed
// below it, with the panel of the number on the right (the animal, its price and its seller)
// so that the desk can check the card in hand. In change mode (from a browse) the form
// changes the record under the browse's cursor and returns.
//
// Read in this order: salejournal.cpp (the line loop, the cage check and the save),
// salejournal_screen.cpp (the frame, the journal and the panel).
#include <cstdint>
#include <string>

#include "platform/forms/form.hpp"
#include "sales/saleregistration.hpp"
#include "sales/sales.hpp"

namespace zandor {

class App;

enum class SaleInput { invoeren, wijzigen };

struct JournalLayout;

class SaleJournal {
public:
    SaleJournal(App& app, SaleForm form, SaleInput mode);
    SaleJournal(const SaleJournal&) = delete;
    SaleJournal& operator=(const SaleJournal&) = delete;

    void run();

private:
    // salejournal.cpp
    void loadRecord();
    bool checkCage(Field& cage);
    std::string cageKey() const;
    void save();
    void afterSave();
    Next typeLetter();
    bool yes() const;

    // salejournal_screen.cpp
    void paintFrame();
    void advanceJournal();
    void showLine();
    void showPanel();
    void clearPanel();

    App& app_;
    SaleForm form_;
    SaleInput mode_;
    const JournalLayout& layout_;
    Form fields_;
    Field* answer_ = nullptr;
    Field* date_ = nullptr;
    Field* desk_ = nullptr;
    Field* cage_ = nullptr;
    Field* amount_ = nullptr;
    std::string letter_ = " ";

    std::uint32_t recno_ = 0;  // the record the cage check accepted
    SaleState seen_;           // its state as the desk saw it
    int nRow_ = 3;
    bool lNieuw_ = false;
    int nStart_ = 1;
};

// The browse's Enter routines (the menu items are in the folder's face).
void TThvcaEdit(App& app, SaleInput mode);
void TThvccEdit(App& app, SaleInput mode);

}  // namespace zandor
