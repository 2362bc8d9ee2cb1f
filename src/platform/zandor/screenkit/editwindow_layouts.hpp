#pragma once
// The layouts of the record edit window (OHVensterPrepairGet), one per table it serves: the
// window's place on the screen, its title, and per element the label, the position, the
// picture and the check that runs when the input is left.
//
// Elements. Element k is field k of the table, except:
//   RAS, KLEUR, VARIETEIT  element 1 is the animal group, element 2 the number of the code,
//                          field k >= 2 is element k + 1;
//   EPV                    element 1 is the number of the prize code (left-justified),
//                          element 2 its letter, field k >= 2 is element k + 1;
//   INZ                    24 elements: fields 1-20, then aantek, bgnr, bic and mandaat.
// The stamp `check` is the third element from the end in every table but INZ.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/checks.hpp"

namespace zandor {

class App;

namespace editwindow {

// The work areas of the ledger tables the window serves besides the code tables.
constexpr int kLedgerAccounts = 15;  // REK
constexpr int kAccountGroups = 16;   // RUB

// What an input's check does besides passing or refusing the value.
enum class CheckRole {
    plain,
    code,       // the code of the table: a known code loads its record (the window's own look-up)
    showsName,  // the name of the code typed is shown beside it, also for a record loaded
};

// The check of an input and its role: a check of the forms layer passes as a plain one.
struct InputCheck {
    InputCheck() = default;
    InputCheck(Check c, CheckRole r = CheckRole::plain, int row = 0, int col = 0)  // NOLINT: a check is an input's check
        : check(std::move(c)), role(r), nameRow(row), nameCol(col) {}
    Check check;
    CheckRole role = CheckRole::plain;
    int nameRow = 0;  // where the name is shown (showsName)
    int nameCol = 0;
};

struct Input {
    int element = 0;
    int row = 0;
    int col = 0;
    std::string picture;
    InputCheck check;
};

struct Label {
    int row = 0;
    int col = 0;
    std::string text;
    int width = 0;  // PADRIGHT(text, width, '.') + ":"; 0: the text as it is
    bool highlight = false;
};

// How the code of the table is typed and stored.
enum class CodeForm {
    exhibitor,    // never read in the window
    blankFilled,  // leading zeros become blanks, right-justified (judges, clubs, staff)
    zeroFilled,   // right-justified, leading blanks become zeros (ledger accounts and groups)
    groupNumber,  // animal group + number (breeds, colours, varieties)
    prizeNumber,  // number + letter (the honour-prize base file)
};

struct Layout {
    int area = 0;
    int top = 0, left = 0, bottom = 0, right = 0;  // the window, frame included
    std::string title;
    bool titleOnFrame = false;        // written spread out on the top frame line (INZ)
    int stampLabelWidth = 0;          // "Vorige mutatie d.d." (not for INZ)
    CodeForm codeForm = CodeForm::blankFilled;
    int codeWidth = 0;                // stored code width (for groupNumber: of the number)
    int codeElements = 1;             // elements that hold the code
    int elementCount = 0;             // elements in all (inputs, then the record's tail)
    int lastInput = 0;                // the last element read
    std::vector<Input> inputs;        // elements 1 .. lastInput, in element order
    std::vector<Label> labels;
    std::vector<int> lineRows;        // full-width lines of character 196 drawn by the layout
    bool hasMail = false;             // judges, clubs, staff: F12 mails `email`
    bool century = false;             // dates read with four-digit years (the exhibitor)
    int expectedFields = 0;           // the fields of the table (at least, for INZ)

    // The element that holds field `field` (1-based); 0 when the window has no element for it.
    int elementOfField(int field) const;
    // The field of element k; 0 when none (the letter of a prize code, past the end).
    int fieldOfElement(int k) const;
    int stampElement() const { return elementCount - 2; }
    // Element k holds an amount of money (the amount of an honour prize).
    bool isAmount(int k) const { return codeForm == CodeForm::prizeNumber && k == 10; }
    int innerRows() const { return bottom - top - 1; }
    int innerCols() const { return right - left - 1; }
    int helpRow() const { return innerRows() - 1; }
};

// The layouts a subsystem gives for the work areas it serves: the layout of the table in work
// area `area`, with the show's animal-group names and breeder-number kinds in its labels;
// nullopt for a work area it does not serve.
using Layouts = std::function<std::optional<Layout>(App& app, int area)>;

// The layout of the table in work area `area` as it is opened (`fieldCount` fields), from
// `layouts`; nullopt for a work area they do not serve or a table whose fields do not fit.
std::optional<Layout> layoutFor(App& app, const Layouts& layouts, int area, int fieldCount);

// --- what the layouts of the subsystems are made of -------------------------------------------

inline std::string X(int n) { return std::string(static_cast<std::size_t>(n), 'X'); }

// Fills a layout element by element: a label (width of the layout unless given) and an input
// at its position text "rrcc".
class Builder {
public:
    Builder(App& app, Layout& layout, int labelWidth) : app_(app), layout_(layout), labelWidth_(labelWidth) {}

    void label(int row, int col, std::string text, int width = -1, bool highlight = false) {
        layout_.labels.push_back({row, col, std::move(text), width < 0 ? labelWidth_ : width, highlight});
    }
    void input(const std::string& pos, std::string picture, InputCheck check = {}) {
        const int element = static_cast<int>(layout_.inputs.size()) + 1;
        layout_.inputs.push_back({element, std::stoi(pos.substr(0, 2)), std::stoi(pos.substr(2, 2)),
                                  std::move(picture), std::move(check)});
    }
    // A labelled input: the label at (labelRow, 0).
    void field(int labelRow, std::string text, const std::string& position, std::string picture,
               InputCheck check = {}) {
        label(labelRow, 0, std::move(text));
        input(position, std::move(picture), std::move(check));
    }

    // --- the checks of the window's inputs ---------------------------------------------------
    // The code of the table (see CheckRole::code).
    static InputCheck code() { return {Check(), CheckRole::code}; }
    // An animal group of the show (of the colour group of the group typed; or empty); its name
    // at row, col.
    InputCheck animalGroup(int row, int col);
    InputCheck colourGroup(int row, int col);
    InputCheck animalGroupOrEmpty(int row, int col);
    // A kind of honour prize, and a VAT code; its text at row, col.
    InputCheck prizeKind(int row, int col);
    InputCheck vatCode(int row, int col);
    // A code of the table in work area `area` (or empty, when `emptyPasses`), stored `width`
    // wide blank-filled or zero-filled; its name at row, col.
    InputCheck tableCode(bool emptyPasses, int area, int width, bool zeroFill, int row, int col);
    // A country of LAND (blank passes), a breeder number of `kind`, an e-mail address (blank
    // passes), an account number (blank passes), a date before today (the empty date passes).
    Check country();
    Check breederNumber(int kind);
    Check mail();
    Check bankAccount();
    Check beforeToday();
    // `check`, whose refusal is told with the program's own message in a box without a title.
    Check told(Check check, std::string message);

private:
    App& app_;
    Layout& layout_;
    int labelWidth_;
};

// Where a table's window stands and what it says above its inputs.
struct Frame {
    int area;
    int top, left, bottom, right;  // frame included
    std::string title;
    int labelWidth;                // of the labels, and of "Vorige mutatie d.d."
};

// Opens the layout in its window; returns the builder of its labels and inputs.
Builder framed(App& app, Layout& l, const Frame& f);

// The person-like tables (judges, clubs, staff): a code of four, an e-mail address to mail
// with F12, and code, name, address, postcode, town and country, telephone in column `col`.
struct Person {
    std::string codeLabel;
    std::string nameLabel;
    int nameWidth;
    int col;
    int countryCol;
};

Builder personLayout(App& app, Layout& l, const Frame& f, const Person& p);

// Rows 9 to 11 of clubs and staff in column `col`: the mobile number, the e-mail address and
// one more text, each with its label and picture.
struct Labelled {
    std::string label;
    std::string picture;
};

void mobileMailAndMore(Builder& b, int col, const Labelled& mail, const Labelled& more);

// Spreads a title: one `between` between every two letters.
std::string spreadTitle(const std::string& title, char between);

}  // namespace editwindow
}  // namespace zandor
