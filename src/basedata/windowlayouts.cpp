// The base data's layouts of the record edit window: judges, clubs, staff, breeds, colours
// and varieties.
#include "basedata/basedata.hpp"
#include "basedata/codetables.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"

namespace zandor::editwindow {

namespace {

// personLayout sets the rows that judges, clubs and staff share; this adds the judge's own from
// row 8 on. A position string holds two digits of row and two of column, counted within the
// window: "0859" is row 8, column 59, just after the label at column 50.
void judgeLayout(App& app, Layout& l) {
    // Wide enough for the mobile number at column 59 (a window of columns 7 to 73 cuts it).
    Builder b = personLayout(app, l, {kKeurmArea, 0, 3, 24, 76, "Muteren keurmeesters", 32},
                             {"Code van de keurmeester", "Naam, voorletters etc", 30, 35, 63});
    b.label(8, 50, "Mobiel:", 0);
    b.input("0859", "@K! " + X(13));
    b.field(9, "E-mail", "0935", "@KS30 !" + X(39), b.mail());
    // S30 shows 30 columns and scrolls the longer text inside them, so the note stays within the
    // window; the ! makes its first letter a capital.
    b.field(10, "Notitie", "1035", "@KS30 !" + X(49));
    b.label(11, 0, "Bevoegdheid:", 0, true);
    // Two columns of nine share rows 12 to 20. Group 4 gives row 11 + 4 = 15 and position "1529";
    // group 13 gives row 13 + 2 = 15 and position "1560", right beside it.
    for (int g = 1; g <= 18; ++g) {
        const std::string number = StrZero(g, 2);
        // Groups count from 1 and the array from 0; it must hold at least 18 names.
        const std::string text = number + " " + AllTrim(app.show.aDiergroep[static_cast<std::size_t>(g - 1)]);
        const bool left = g <= 9;
        const int row = left ? 11 + g : g + 2;
        b.label(row, left ? 0 : 33, text, left ? 27 : 25);
        const std::string pos = StrZero(row, 2) + (left ? "29" : "60");
        b.input(pos, "@K! X", oneOf(" ABC"));
    }
}

void clubLayout(App& app, Layout& l) {
    // Wide enough for the club's name of 50 characters at column 25.
    Builder b = personLayout(app, l, {kSpcArea, 4, 1, 19, 78, "Muteren verenigingen", 23},
                             {"Code van de vereniging", "Naam van de vereniging", 50, 25, 65});
    // The 25 repeats the input column given to personLayout above, so that these fields line up
    // under the name; change both together.
    mobileMailAndMore(b, 25, {"E-mail secretaris", "@K " + X(40)}, {"Secretaris", "@K !" + X(29)});
}

void staffLayout(App& app, Layout& l) {
    Builder b = personLayout(app, l, {kMeewArea, 4, 6, 20, 73, "Muteren medewerkers", 32},
                             {"Code", "Naam, voorletters etc", 30, 35, 63});
    mobileMailAndMore(b, 35, {"E-mail", "@KS30 !" + X(39)}, {"Opmerking", "@KS30 !" + X(49)});
}

// Serves the three tables whose code is an animal group plus a number within it, which is why each
// window starts with those two fields.
void groupNumberLayout(App& app, Layout& l, int area) {
    l.codeForm = CodeForm::groupNumber;
    l.codeElements = 2;
    l.codeWidth = codeNumberWidth(area);
    switch (area) {
        case kRasArea: {
            Builder b = framed(app, l, {area, 4, 3, 17, 76, "Muteren rassen", 26});
            b.field(3, "Diergroep", "0329", "@K 99", b.animalGroup(3, 38));
            b.field(4, "Code van het ras", "0429", "@K 9999", Builder::code());
            b.field(5, "Naam van het ras", "0529", "@K !" + X(39), notEmpty());
            b.field(6, "2e Naam van het ras", "0629", "@K !" + X(39));
            b.field(7, "Kooimaat/kooiaanduiding", "0729", "@K !" + X(10));
            b.field(8, "Groep puntenkaart", "0829", "@K 999", b.tableCode(true, kGroepArea, 3, false, 8, 33));
            // Texts with ë carry _cp: code page 850 has one byte for that letter where UTF-8 has
            // two, which would upset the column count.
            b.field(9, "Variëteit verplicht (J/N)"_cp, "0929", "@K !", oneOf("JN"));
            b.label(9, 33, "Notitie", 7);
            b.input("0942", "@KS30 !" + X(39));
            break;
        }
        case kKleurArea: {
            Builder b = framed(app, l, {area, 4, 3, 14, 76, "Muteren Kleuren", 26});
            b.field(3, "Diergroep", "0329", "@K 99", b.colourGroup(3, 38));
            b.field(4, "Code van de kleur", "0429", "@ 9999", Builder::code());
            b.field(5, "Naam van de kleur", "0529", "@K !" + X(39), notEmpty());
            b.field(6, "2e Naam van de kleur", "0629", "@K !" + X(39));
            break;
        }
        // Varieties take the default branch, so any other area passed in would get their window
        // too; the caller lets only the three areas through.
        default: {
            Builder b = framed(app, l, {area, 4, 3, 14, 76, "Muteren variëteiten"_cp, 32});
            b.field(3, "Diergroep", "0335", "@K 99", b.animalGroup(3, 38));
            b.field(4, "Code van de variëteit"_cp, "0435", "@K 99", Builder::code());
            b.field(5, "Naam van de variëteit"_cp, "0535", "@K " + X(30), notEmpty());
            // Unlike the second name of a breed or colour, this one may not stay empty.
            b.field(6, "2e Naam variëteit"_cp, "0635", "@K " + X(30), notEmpty());
            break;
        }
    }
    l.stampLabelWidth = 32;  // wider than the labels of breeds and colours
}

}  // namespace

// Gives no layout for an area outside the six named here. expectedFields has to follow the
// builders above: a judge has 10 shared fields, 3 of his own and 18 groups, 31 together, while
// clubs and staff stop at 10 + 3. Adding or dropping an input means changing the number here as
// well.
std::optional<Layout> codeTableWindows(App& app, int area) {
    Layout l;
    switch (area) {
        case kRasArea: case kKleurArea: case kVarieteitArea:
            groupNumberLayout(app, l, area);
            l.expectedFields = area == kRasArea ? 10 : 6;
            break;
        case kKeurmArea: judgeLayout(app, l); l.expectedFields = 31; break;
        case kSpcArea: clubLayout(app, l); l.expectedFields = 13; break;
        case kMeewArea: staffLayout(app, l); l.expectedFields = 13; break;
        default: return std::nullopt;
    }
    return l;
}

}  // namespace zandor::editwindow
