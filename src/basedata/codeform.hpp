#pragma once
// The code form (OHaEdit): one record of the code table in the given work area, entered or
// changed on a full screen, laid out as the table's description (codetable.hpp) says, with the
// look-up of a typed code (OHaGoodNr) and the blank values of a new record (OHaNieuwNr).
//
// Elements: element k is field k of the table, except in the split-code tables (RAS, KLEUR,
// KLAS, VARIETEIT), where element 1 is the animal group, element 2 the number and element
// k >= 3 field k - 1 (the table's last field has no element). Elements 1..nMaxInvoer are the
// form's fields; the stamp, the print mark and the work flag follow them.
//
// The record form's rules of saving hold (recordform.hpp).
#include <cstdint>
#include <string>
#include <vector>

#include "basedata/codetable.hpp"
#include "basedata/screens.hpp"
#include "platform/forms/form.hpp"
#include "platform/tables/tables.hpp"
#include "platform/zandor/screenkit/recordform.hpp"

namespace zandor {

class CodeForm : public RecordForm {
public:
    CodeForm(App& app, WorkArea& area, CodeFormMode mode);

    // Runs the form; true when at least one record was saved (false at once for a table that
    // is not a code table).
    bool run();

    // OHaGoodNr: the check of the input `code`, which looks up a code key (Code keys of the
    // look-up); loads the record when found, otherwise goes on as a new record (remembering a
    // deleted record with the key). False for an empty code, and, `code` refused naming the
    // cause, for a code that cannot be looked up (RecordForm::lookUp).
    bool OHaGoodNr(Field& code, std::string key);
    // OHaNieuwNr: a new, empty record.
    void OHaNieuwNr() { newRecord(); }

    // --- what the layouts of the tables (codetable_*.cpp) build the form from ---------------
    App& app() { return app_; }
    // The value of element k.
    std::string& el(int k);
    // The next element: its label at column 5 of `labelRow` (none when empty), dotted to
    // `labelWidth`, and its field.
    void addElement(int labelRow, const std::string& label, int labelWidth, int row, int col,
                    const std::string& picture, Check check = {});
    // A label anywhere, a field without one, fixed text and a heading in the value colour.
    void label(int row, int col, const std::string& text, int width);
    void addField(int row, int col, const std::string& picture, Check check = {});
    void text(int row, int col, const std::string& text);
    void heading(int row, int col, const std::string& text);
    // Address, postcode, place, country code, telephone and mobile (elements 3 to 8) on rows 10
    // to 14: labels `labelWidth` wide, values from column `col`, the country at `countryCol`.
    void addAddressLines(int labelWidth, int col, int countryCol);
    // The checks the tables share: an animal group (element 1, its name painted beside it), a
    // split code (elements 1 and 2), a code (element 1), the country code (the table's country
    // element) and an e-mail address (element k).
    Check animalGroupCheck();
    Check splitCodeCheck();
    Check codeCheck();
    Check countryCheck();
    Check mailCheck(int k);
    // Tells the user why the record is not saved ("Niet bewaard: <why>."); false.
    bool refuseSave(const std::string& why);

private:
    void setEl(int k, const std::string& value);
    int stampElement() const;
    void bindKeys();
    void bindSearches();
    void paintStamp(bool withLabel = false);
    void paintGroupName();
    void paintHintRow24();
    std::string storedMailAddress() const;

    // --- the record form's steps ---
    void paintScreen() override;
    void loadValues() override;
    void blankValues() override;
    void paintPass() override;
    void paintLoaded() override;
    void paintNewCode() override;
    void paintPointsGroup();
    bool complete() override;
    int startInput() const override;
    int lastInput() const override { return nMaxInvoer_; }
    std::string storedKey() override;
    Status writeValues(Placed placed) override;
    std::string savedWhat() override;
    std::string codeTakenText() override {
        return "Dit codenummmer is zojuist door een ander gebruikt! Probeer een ander (hoger) nummer.";
    }
    std::string keyField() override;

    int table_;
    const CodeTable* description_;
    CodeFormMode mode_;
    int n_ = 0;            // fields of the table
    int nMaxInvoer_ = 0;   // elements on the form
    std::vector<std::string> tail_;          // elements nMaxInvoer+1 .. n (index 0 = nMaxInvoer+1)
};

}  // namespace zandor
