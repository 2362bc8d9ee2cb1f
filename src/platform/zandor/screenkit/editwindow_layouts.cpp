// What the layouts of the record edit window are made of, and a layout completed for its table.
#include "platform/zandor/screenkit/editwindow_layouts.hpp"

#include "platform/console/console.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/validators.hpp"

namespace zandor::editwindow {

// Opens the layout in its window; returns the builder of its labels and inputs.
Builder framed(App& app, Layout& l, const Frame& f) {
    l.area = f.area;
    l.top = f.top;
    l.left = f.left;
    l.bottom = f.bottom;
    l.right = f.right;
    l.title = f.title;
    l.stampLabelWidth = f.labelWidth;
    // The builder keeps a reference to l, so l must stay where it is until the last label or input
    // is added.
    return Builder(app, l, f.labelWidth);
}

// --- the checks ------------------------------------------------------------------------------
// A check outlives its builder: it holds the App and the window's width, never the builder.

namespace {

// Clears the name beside an empty input, from `col` to the window's right side.
void clearName(App& app, int row, int col, int innerCols) { app.con.screen().say(row, col, Space(innerCols - col)); }

}  // namespace

// The row and col go in twice: the check uses them to show the name while typing, and the
// InputCheck carries them for showing the name of a loaded record. The text is looked up as typed,
// without groupForm.
InputCheck Builder::animalGroup(int row, int col) {
    return {Check([&app = app_, row, col](Field& f) { return ZOEKINARRAY(app, "aDiergroep", f.text(), row, col, 4); },
                  "een diergroep (F4/F6=Zoeken)"),
            CheckRole::showsName, row, col};
}

// The group typed is first turned into its colour group by KleurCodeGroep. storedKey makes the
// same conversion for KLEUR, so the group checked here is the one that ends up in the key.
InputCheck Builder::colourGroup(int row, int col) {
    return {Check([&app = app_, row, col](Field& f) {
                return ZOEKINARRAY(app, "aDiergroep", KleurCodeGroep(app, f.text()), row, col, 4);
            }, "een diergroep (F4/F6=Zoeken)"),
            CheckRole::showsName, row, col};
}

// The inner width is read once, when the check is made, so the frame must have been filled in by
// then.
InputCheck Builder::animalGroupOrEmpty(int row, int col) {
    return {Check([&app = app_, row, col, inner = layout_.innerCols()](Field& f) {
                if (Empty(f.text())) {
                    // Without this the name of the previous group would stay beside the emptied
                    // input.
                    clearName(app, row, col, inner);
                    return true;
                }
                return ZOEKINARRAY(app, "aDiergroep", groupForm(f.text()), row, col, 4);
            }, "leeg of een diergroep"),
            CheckRole::showsName, row, col};
}

InputCheck Builder::prizeKind(int row, int col) {
    return {Check([&app = app_, row, col](Field& f) {
                return !Empty(f.text()) && ZOEKINARRAY(app, "aEpSoort", f.text(), row, col, 4);
            }, "een soort ereprijs"),
            CheckRole::showsName, row, col};
}

InputCheck Builder::vatCode(int row, int col) {
    return {Check([&app = app_, row, col](Field& f) { return ZOEKINARRAY(app, "aBtw", f.text(), row, col, 4); },
                  "een BTW-code"),
            CheckRole::showsName, row, col};
}

// The key must have the form in which the other table stores its code, or an existing code is not
// found. With width 3, a typed 7 becomes 007 when zero-filled, and two blanks and a 7 otherwise.
InputCheck Builder::tableCode(bool emptyPasses, int area, int width, bool zeroFill, int row, int col) {
    return {Check([&app = app_, emptyPasses, area, width, zeroFill, row, col, inner = layout_.innerCols()](Field& f) {
                const std::string v = f.text();
                if (Empty(v)) {
                    // The old name goes even when an empty code is then refused.
                    clearName(app, row, col, inner);
                    return emptyPasses;
                }
                const std::string key = zeroFill ? REPLLEFT(PADLEFT(AllTrim(v), width), '0') : numberForm(v, width);
                return ZOEKINDBF(app, area, 2, key, kCodeOrder, row, col, 4, inner - col);
            }, emptyPasses ? "leeg of een bestaande code (F4/F6=Zoeken)" : "een bestaande code (F4/F6=Zoeken)"),
            CheckRole::showsName, row, col};
}

Check Builder::country() {
    return {[&app = app_](Field& f) { return ZoekLand(app, f.text(), 1); }, "een land (F4/F6=Zoeken)"};
}

Check Builder::breederNumber(int kind) {
    return {[&app = app_, kind](Field& f) { return GoedFokkersNummer(app, f.text(), kind); }, "een fokkersnummer"};
}

Check Builder::mail() {
    return {[&app = app_](Field& f) { return GoodMail(app, f.text()); }, "een e-mailadres of leeg"};
}

Check Builder::bankAccount() {
    return {[&app = app_](Field& f) { return Empty(f.text()) || GoedBankNummer(app, f.text()); },
            "een rekeningnummer of leeg"};
}

Check Builder::beforeToday() {
    return {[&app = app_](Field& f) {
                // Today itself is refused. The clock is read each time the check runs, not when
                // the layout is built.
                const Date day = f.date();
                return day.empty() || day < app.clock.today();
            },
            "een datum voor vandaag"};
}

// Only the test and the accepts text are taken over. A check without a test counts as refused, so
// its message comes every time.
Check Builder::told(Check check, std::string message) {
    return {[&app = app_, test = std::move(check.test), message = std::move(message)](Field& f) {
                return (test && test(f)) || refuseWithMessage(app, f, message);
            },
            check.accepts};
}

// --- the layouts -----------------------------------------------------------------------------

Builder personLayout(App& app, Layout& l, const Frame& f, const Person& p) {
    l.codeWidth = 4;
    l.hasMail = true;
    Builder b = framed(app, l, f);
    // Builder::input cuts this text into two digits for the row and two for the column: row 3,
    // column 20 is 0320. Both must stay below 100.
    const auto at = [](int row, int c) { return StrZero(row, 2) + StrZero(c, 2); };
    b.field(3, p.codeLabel, at(3, p.col), "@K 9999", Builder::code());
    // The first position is the "!" and the rest are X, together nameWidth wide, so nameWidth must
    // be at least 1.
    b.field(4, p.nameLabel, at(4, p.col), "@K !" + X(p.nameWidth - 1), notEmpty());
    b.field(5, "Adres", at(5, p.col), "@K !" + X(29));
    b.field(6, "Postcode", at(6, p.col), "@K! XXXXXXXX");
    b.field(7, "Plaats en land", at(7, p.col), "@K !" + X(29));
    // An input without a label of its own still takes the next element number, here 6. The order
    // of these calls fixes the numbers: completeAndClean relies on name, address and town being 2,
    // 3 and 5.
    b.input(at(7, p.countryCol), "@K! XXX", b.country());
    b.field(8, "Telefoon", at(8, p.col), "@K! " + X(13));
    return b;
}

// Called directly after personLayout, which ends at element 7, this adds elements 8, 9 and 10.
void mobileMailAndMore(Builder& b, int col, const Labelled& mail, const Labelled& more) {
    const auto at = [col](int row) { return StrZero(row, 2) + StrZero(col, 2); };
    b.field(9, "Mobiel", at(9), "@K! " + X(13));
    b.field(10, mail.label, at(10), mail.picture, b.mail());
    b.field(11, more.label, at(11), more.picture);
}

int Layout::fieldOfElement(int k) const {
    if (codeForm == CodeForm::exhibitor) {
        if (k >= 1 && k <= 20) return k;
        // Elements 21 to 24 skip the fields between; applyDebitRules reads 22 and 24 as bank
        // account and mandate.
        static constexpr int kTail[] = {31, 34, 35, 36};  // aantek, bgnr, bic, mandaat
        return k >= 21 && k <= 24 ? kTail[k - 21] : 0;
    }
    if (k < 1 || k > elementCount) return 0;
    // With a code in two elements, element 1 stands for field 1, element 2 for none, and element 3
    // for field 2. The whole code is written to field 1 from storedKey.
    if (codeElements == 2) return k <= 2 ? (k == 1 ? 1 : 0) : k - 1;
    return k;
}

// Ask for fields from 1 up: 0 would match the second code element.
int Layout::elementOfField(int field) const {
    for (int k = 1; k <= elementCount; ++k)
        if (fieldOfElement(k) == field) return k;
    return 0;
}

std::optional<Layout> layoutFor(App& app, const Layouts& layouts, int area, int fieldCount) {
    std::optional<Layout> l = layouts(app, area);
    if (!l) return std::nullopt;
    if (l->codeForm == CodeForm::exhibitor) {
        // Extra fields do no harm here, because the exhibitor's elements map to fixed field
        // numbers. Its element count and last input stay as the subsystem set them.
        if (fieldCount < l->expectedFields) return std::nullopt;
        return l;
    }
    // The count must match exactly, since elements follow the fields by position and the stamp is
    // counted from the end.
    if (fieldCount != l->expectedFields) return std::nullopt;
    // A table of 12 fields with a two-element code gets 13 elements, which puts the stamp at
    // element 11.
    l->elementCount = fieldCount + (l->codeElements == 2 ? 1 : 0);
    l->lastInput = static_cast<int>(l->inputs.size());
    return l;
}

// Works byte by byte: ABC with a blank becomes "A B C", and an empty title stays empty.
std::string spreadTitle(const std::string& title, char between) {
    std::string out;
    for (std::size_t i = 0; i < title.size(); ++i) {
        if (i > 0) out += between;
        out += title[i];
    }
    return out;
}

}  // namespace zandor::editwindow
