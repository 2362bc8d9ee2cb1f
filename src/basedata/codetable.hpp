#pragma once
// What the program knows about each of the ten code tables, in one place per table
// (codetable_<table>.cpp): how its code is typed and stored, which tables hold its codes, the
// layout of the code form, the columns and detail boxes of the code browser, and the views of
// the print selection. Its fields, their widths and its index keys stand in the show tables'
// schema (platform/zandor/schema.hpp).
//
// Code formats (stored form):
//   SUBSHOW, SPC, KEURM, MEEW, GROEP   the number right-justified, blank-filled ("0150" -> " 150")
//   RAS, KLEUR                         group (2 digits, zero-filled) + number right-justified in 4
//   KLAS, VARIETEIT                    group (2 digits, zero-filled) + number right-justified in 2
//   LAND                               upper case, left-justified ("nl" -> "NL ")
#include <string>
#include <utility>
#include <vector>

#include "basedata/codetables.hpp"
#include "platform/forms/browser.hpp"
#include "platform/tables/tables.hpp"

namespace zandor {

class App;
class CodeForm;

// One view of screen type 1 of a browser: the line of a record and its heading.
struct HeadedColumn {
    Column line;
    std::string heading;
};

struct CodeTable {
    int area = 0;
    std::string keyField;   // "RASCD"
    std::string nameField;  // "RAS", "NAAM", "LAND"
    // The code is an animal group followed by a number (breeds, colours, classes, varieties).
    bool split = false;
    // Width of the number part of a split code; the width of the whole code otherwise.
    int numberWidth = 0;
    // The table holds an e-mail address (judges, clubs, staff).
    bool mail = false;
    // Every table that holds codes of this table, in the order the use check scans them.
    std::vector<CodeReference> references;

    // The code form: its labels, texts and fields (see codeform.hpp for the elements).
    void (*formLayout)(CodeForm& form) = nullptr;
    // The row of "Vorige mutatie d.d." and its label's width (the date follows the label).
    int stampRow = 3;
    int stampLabelWidth = 32;
    // The column where a split code's form shows the name of the animal group (beside the
    // group's field).
    int groupNameColumn = 34;
    // The values of a new record besides the blank ones: element and value.
    std::vector<std::pair<int, std::string>> newRecordValues;
    // F4 on the code picks from the table by name (F6 by code); otherwise both by code.
    bool searchByName = false;
    // The element holding a country code (0: none); F4 and F6 pick from the countries.
    int countryElement = 0;
    // What a record must hold to be saved: the elements in this order, a number (1 or
    // higher) or a text (not empty), each named as the refusal says it ("de naam").
    struct Required {
        int element;
        bool number;
        std::string what;
    };
    std::vector<Required> required;
    // Texts freed of the characters the show does not allow, in their stored width.
    struct Cleaned {
        int width;
        std::vector<int> elements;
    };
    std::vector<Cleaned> cleaned;
    // Further rules of a complete record, after the required elements (false: not saved,
    // the user was told why).
    bool (*alsoComplete)(CodeForm& form) = nullptr;
    // The code browser: the boxes of the detail pane, the list column of screen type 2 and
    // the views of screen type 1.
    std::vector<Browser::DetailBox> detailBoxes;
    Column (*listColumn)(const App& app) = nullptr;
    std::vector<HeadedColumn> (*browseViews)(const App& app) = nullptr;
    // The print selection (none without views): its views of screen type 1, each line led by
    // the print mark, and the list column of screen type 2 where it is not the browser's
    // list column led by the mark.
    std::vector<HeadedColumn> (*selectionViews)(const App& app) = nullptr;
    Column (*selectionColumn)(const App& app) = nullptr;
};

// The code table in work area `area`; nullptr for any other table.
const CodeTable* codeTable(int area);

// The tables, one per file.
const CodeTable& breedTable();
const CodeTable& colourTable();
const CodeTable& classTable();
const CodeTable& judgeTable();
const CodeTable& clubTable();
const CodeTable& countryTable();
const CodeTable& staffTable();
const CodeTable& pointsGroupTable();
const CodeTable& showGroupTable();
const CodeTable& varietyTable();

}  // namespace zandor
