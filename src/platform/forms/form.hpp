#pragma once
// An input form: its table of fields and the way every input screen of the program is read.
//
// A form paints its labels and values, then reads its fields one at a time: for field
// `nInvoer` it puts one field object in `getList`, binds the movement keys (Up and Shift+Tab
// to UPREAD, Down and Tab to DNREAD, PgDn to ENDPGDN, PgUp to PAGEUP on the second and later
// screens) and the form's own keys, and calls ZDREAD. A key handler returns what happens next
// (`Next`: stay, go to a named field, go on, leave, save); a key that opens a window over the
// form is bound with bindWindowKey, which ends the read and removes the form's keys before the
// window opens. Esc in the field leaves the form; Esc inside a handler's own screen (a pick
// list) stays, and the field is read again. The close request (Ctrl+Q, 17, a lost terminal)
// leaves the form wherever it comes.
//
// The form owns validation: whatever key leaves a field its check runs on a value that has
// not passed or not taken effect, and on every leave for a check that shows a code's name
// (field.hpp), and before a screen is done (PgDn, or past its last field) every field of the
// screen whose value has not passed its check, or not taken effect, is checked in field order;
// the first that fails is read again with its message. So nothing a field's check refuses is
// ever handed to the caller. What a value brings along into other fields it sets only when it
// takes effect: a field passed unchanged changes nothing typed since.
//
//   Form form(con);
//   form.label(4, 5, "Naam", 30);
//   Field& naam = form.add(4, 37, std::string("Jansen"), "@K " + std::string(30, 'X'), notEmpty());
//   form.confirm = [&] { return ANTWOORDJANEE(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
//   if (form.run()) store(naam.trimmed());
//
// A screen that keeps a record of its own binds the fields to the record's members, each with
// its own check, and reads the record after the form: `form.add(4, 37, &exhibitor.name, ...)`.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/console/console.hpp"
#include "platform/forms/field.hpp"
#include "platform/forms/read.hpp"

namespace zandor {

class Form;

// What a search key asks of a pick list: F6 the codes in code order, F4 in name order.
enum class SearchBy { code, name };

// What a key handler has the form do once it returns: read the same field again, go to a
// named field, go on past the field as Enter would, leave the form as Esc does, or end the
// reads as PgDn does (the form is then checked and saved).
class Next {
public:
    static Next stay() { return Next(Kind::stay); }
    static Next to(const Field& field) { return Next(Kind::to, &field); }
    static Next onward() { return Next(Kind::onward); }
    static Next leave() { return Next(Kind::leave); }
    static Next save() { return Next(Kind::save); }

private:
    friend class Form;
    enum class Kind { stay, to, onward, leave, save };
    explicit Next(Kind kind, const Field* field = nullptr) : kind_(kind), field_(field) {}
    Kind kind_;
    const Field* field_;
};

class Form {
public:
    // ENDPGDN leaves `nInvoer` here: past every field of every form.
    static constexpr int Ended = 1000;

    explicit Form(Console& con);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Console& console() { return con_; }

    // --- the table of fields ---------------------------------------------------------------
    // Adds the next field (numbers 1, 2, ...) and returns it: the screen keeps the reference
    // as the field's name. Texts are padded with blanks to the field's width.
    Field& add(int row, int col, Value initial, std::string_view picture, Check check = {}, int page = 1);
    // A field that edits the caller's variable (a member of the record the screen keeps), which
    // must outlive the form: form.add(8, 13, &row.breed, "@!K NNNN", breedCheck).
    template <class T>
        requires Bindable<T>
    Field& add(int row, int col, T* variable, std::string_view picture, Check check = {}, int page = 1) {
        Field& f = add(row, col, Value(*variable), picture, std::move(check), page);
        f.bind(variable);
        return f;
    }
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    // aInputGet[n]: the value of field n, for forms whose fields follow a table's fields (of a
    // bound field: as its variable holds it).
    Value& value(int n);
    // The field object of field n, and the number of a field.
    Field& field(int n);
    const Field& field(int n) const;
    int numberOf(const Field& field) const;
    int page(int n) const;
    // Every value as it stands counts as checked, and as having taken effect (a record just
    // loaded from its table).
    void markChecked();
    // A new record (a new line) begins: every value is new to it, also one kept from the record
    // before, and takes effect when its field is left (Check::bringsAlong).
    void beginRecord();
    int pageCount() const { return pages_; }
    // The first and last field of a screen.
    int firstOf(int page) const;
    int lastOf(int page) const;

    // --- what is painted -------------------------------------------------------------------
    // A label: PADRIGHT(prompt, width, '.') + ":" (the prompt alone when width is 0), in the
    // label colour.
    void label(int row, int col, std::string_view prompt, int width = 0, int page = 1);
    // Plain text in the label colour, and a heading in the value colour.
    void text(int row, int col, std::string_view text, int page = 1);
    void heading(int row, int col, std::string_view text, int page = 1);
    // The hint at row 23 (rows 23 and 24 are cleared first).
    void hint(std::string_view text, int page = 1);
    // Colour strings for labels (pair 1 of the program) and values (pair 4).
    // Empty: the colours in force.
    std::string labelColor;
    std::string valueColor;

    // --- keys ------------------------------------------------------------------------------
    // A key bound during the reads of one field (field 0: of every field).
    void bindKey(int key, Keyboard::Handler handler, int field = 0);
    // A key whose handler ends the running read and says what the form does next.
    void onKey(int key, std::function<Next()> handler, int field = 0);
    // A key that opens a window over the form: the running read ends and the form's keys go
    // before the window opens (beginWindow); afterwards the form does what the window returns.
    void bindWindowKey(int key, std::function<Next()> window, int field = 0);
    // What a window key does before its window opens, for a handler that opens a window only
    // after a test of its own (a refusal is told with the read going on) and for a check that
    // opens one: the running read ends, the field is read again (unless go() says otherwise)
    // and the form's keys go.
    void beginWindow();
    // The search handler of a field: F6 asks for the pick list by code, F4 by name (the first
    // and the second order of the table searched).
    void onSearch(int field, std::function<void(SearchBy by)> search);

    // --- hooks -----------------------------------------------------------------------------
    std::function<void(int page)> paintScreen;  // title, frame, fixed texts (before labels)
    std::function<void(Field&)> prepareField;   // before each read of the field
    std::function<void(Field&)> fieldLeft;      // after each read of the field (not after Esc)
    std::function<bool(int page)> checkScreen;  // end-of-screen checks; false: read again
    std::function<bool()> confirm;              // the confirmation; false ("Nee"): read again
    // Where run() reads again: a check that refuses a screen may name the field its read
    // begins at (0: the screen's first), and the screen a Nee at the confirmation goes back to.
    int resumeAt = 0;
    int screenAfterNo = 1;
    // Esc in a field: false (the hook told why) keeps the form going with the next field, from
    // the last field with the first. Not asked on the close request.
    std::function<bool()> mayLeave;

    // --- the protocol ----------------------------------------------------------------------
    void paint(int page = 1);        // background, labels, values, hint
    void paintValues(int page = 1);  // the values in the value colour
    // One read of field n: the field object in getList, the bindings, ZDREAD. Returns LASTKEY.
    int readField(int n);
    // The field loop over fields first..last (clamped to that range), beginning at `start`
    // (0: at `first`), then the check of every field not yet checked. False when the form is
    // left with Esc (or the close request). After PgDn nInvoer is 1000, after Enter on the
    // last field last + 1.
    bool readFields(int first, int last, int start = 0);
    // The first field of first..last that is read and whose value does not pass its check
    // (the check runs for every value not yet checked or not yet taken effect, which takes it
    // then); 0 when every one passes.
    int firstRefused(int first, int last);
    // A one-screen form: paints it and reads every field. False when left with Esc.
    bool read();
    // The whole form: every screen in turn (PgUp goes back a screen), the end-of-screen
    // checks, the confirmation. True when confirmed, false when left with Esc.
    bool run();

    // Ends the running read and does `next` (for handlers bound with bindKey, and for a form
    // that begins again at a field of its own choosing).
    void go(const Next& next);
    // The field being read, and whether it is read again when the read ends.
    int current() const { return nInvoer; }
    bool readsAgain() const { return lGetLoop; }
    // For a hook after a field was left: the loop reads field n next, whichever key left the
    // field; past the loop's last field the loop ends as after Enter on the last.
    void continueAt(int n);

    // CLEARFTOETSEN: removes the form's key bindings (they are made again before each read).
    void clearKeys() { keys_.clear(); }

    // The screen being read, and the fields of the running read.
    int nSchermNummer = 1;
    GetList getList;
    // The range of the running field loop (DNREAD and UPREAD stay inside it).
    int loopFirst = 1;
    int loopLast = Ended;

private:
    friend void UPREAD(Form& form);
    friend void DNREAD(Form& form);
    friend void ENDPGDN(Form& form);

    struct Text {
        int row, col;
        std::string text;
        bool heading;
        int page;
    };
    void bindFieldKeys(int n);
    int readable(int n, int from, int first, int last);
    bool fieldLoop(int first, int last);

    Console& con_;
    std::deque<Value> aInputGet_;
    std::deque<Field> fields_;
    std::vector<int> pageOf_;
    std::vector<Text> texts_;
    std::map<int, std::string> hints_;
    std::multimap<int, std::pair<int, Keyboard::Handler>> fieldKeys_;  // field -> key, handler
    int pages_ = 1;
    // The loop's state: the field read (nInvoer), and whether it is read again when its read
    // ends (lGetLoop; false: the loop goes on past it). Handlers change them only through go().
    int nInvoer = 1;
    bool lGetLoop = false;
    bool leaving_ = false;  // a handler left the form
    KeyBindingScope keys_;
};

// The key handlers of the form protocol. Each ends the running read and empties getList.
void UPREAD(Form& form);   // nInvoer - 1, not below the loop's first field; lGetLoop true
void DNREAD(Form& form);   // nInvoer + 1, not beyond the loop's last field; lGetLoop true
void ENDPGDN(Form& form);  // nInvoer := Form::Ended (1000); lGetLoop false
// The page handler of multi-screen forms: the screen number one down (not below 1), the keys
// the program stuffed dropped (the user's keys typed ahead go to that screen); nInvoer and
// lGetLoop unchanged.
void PAGEUP(Form& form);
// Ends the form's running read and empties its getList.
void READKILL(Form& form);

}  // namespace zandor
