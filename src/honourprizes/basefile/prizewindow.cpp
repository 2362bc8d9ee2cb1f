// The layout of the record edit window for a prize of the base file.
#include "honourprizes/basefile/basefile.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace zandor::editwindow {

namespace {

// The code is again two inputs, five digits and a letter, both marked Builder::code(). In the
// position strings the first two digits are the row and the last two the column: "0635" is row 6,
// column 35. A line that moves needs its row changed in both places, and in the lookup beside it
// where it has one.
void prizeLayout(App& app, Layout& l) {
    Builder b = framed(app, l, {kEpvArea, 3, 1, 20, 78, "Muteren basisbestand ereprijzen", 34});
    l.codeForm = CodeForm::prizeNumber;
    l.codeElements = 2;
    l.codeWidth = 5;
    l.lineRows = {4};
    b.field(3, "Code ereprijs", "0335", "@K 99999", Builder::code());
    b.input("0339", "@! A", Builder::code());
    // Label and input are placed apart here because the 52 characters of the description, begun at
    // column 35, would run past the window's right edge at 78.
    b.label(5, 0, "Omschrijving", 21);
    b.input("0523", "@K !" + X(51), b.told(notEmpty(), "Svp de omschrijving invullen!"));
    b.field(6, "Beschikbaar gestelde prijs", "0635", "@K !" + X(19));
    b.field(7, "Minimumpredikaat/punten", "0735", "@K! XXXX");
    b.field(8, "Diergroep", "0835", "@K 99", b.animalGroupOrEmpty(8, 40));
    b.field(9, "Soort ereprijs", "0935", "99", b.prizeKind(9, 40));
    b.field(10, "Uitreiken door TT-organisatie(j/n)", "1035", "!", oneOf("JN"));
    b.field(11, "Is dit een geldprijs (j/n)", "1135", "@K! A", oneOf("JN"));
    b.field(12, "Geldbedrag in euro's", "1235", "9 999.99", b.told(notZero(), "Svp het geldbedrag invullen."));
    b.field(13, "Vereniging/speciaalclub", "1335", "@K 9999", b.tableCode(true, kSpcArea, 4, false, 13, 40));
}

}  // namespace

std::optional<Layout> prizeWindow(App& app, int area) {
    Layout l;
    switch (area) {
        case kEpvArea: prizeLayout(app, l); l.expectedFields = 14; break;
        default: return std::nullopt;
    }
    return l;
}

}  // namespace zandor::editwindow
