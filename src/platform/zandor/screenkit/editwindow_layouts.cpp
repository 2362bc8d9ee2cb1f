// The layouts of the record edit window, table by table.
#include "basedata/editwindow_layouts.hpp"

#include "basedata/codetables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/tablekit/codes.hpp"

namespace zandor::editwindow {

namespace {

std::string X(int n) { return std::string(static_cast<std::size_t>(n), 'X'); }

Check notEmpty() { return {CheckKind::notEmpty}; }
Check oneOf(std::string letters) { return {CheckKind::oneOf, std::move(letters)}; }
Check code() { return {CheckKind::code}; }
Check kind(CheckKind k, int row = 0, int col = 0) { return {k, "", 0, row, col}; }
Check tableCode(bool emptyPasses, int area, int width, bool zeroFill, int row, int col) {
    return {emptyPasses ? CheckKind::tableCodeOrEmpty : CheckKind::tableCode, "", area, row, col, width, zeroFill};
}

// Fills a layout element by element: a label (width of the layout unless given) and an input
// at its position text "rrcc".
class Builder {
public:
    Builder(Layout& layout, int labelWidth) : layout_(layout), labelWidth_(labelWidth) {}

    void label(int row, int col, std::string text, int width = -1, bool highlight = false) {
        layout_.labels.push_back({row, col, std::move(text), width < 0 ? labelWidth_ : width, highlight});
    }
    void input(const std::string& pos, std::string picture, Check check = {}) {
        const int element = static_cast<int>(layout_.inputs.size()) + 1;
        layout_.inputs.push_back({element, std::stoi(pos.substr(0, 2)), std::stoi(pos.substr(2, 2)),
                                  std::move(picture), std::move(check)});
    }
    // A labelled input: the label at (labelRow, 0).
    void field(int labelRow, std::string text, const std::string& position, std::string picture, Check check = {}) {
        label(labelRow, 0, std::move(text));
        input(position, std::move(picture), std::move(check));
    }

private:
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
Builder framed(Layout& l, const Frame& f) {
    l.area = f.area;
    l.top = f.top;
    l.left = f.left;
    l.bottom = f.bottom;
    l.right = f.right;
    l.title = f.title;
    l.stampLabelWidth = f.labelWidth;
    return Builder(l, f.labelWidth);
}

// The person-like tables (judges, clubs, staff): a code of four, an e-mail address to mail
// with F12, and code, name, address, postcode, town and country, telephone in column `col`.
struct Person {
    std::string codeLabel;
    std::string nameLabel;
    int nameWidth;
    int col;
    int countryCol;
};

Builder personLayout(Layout& l, const Frame& f, const Person& p) {
    l.codeWidth = 4;
    l.hasMail = true;
    Builder b = framed(l, f);
    const auto at = [](int row, int c) { return StrZero(row, 2) + StrZero(c, 2); };
    b.field(3, p.codeLabel, at(3, p.col), "@K 9999", code());
    b.field(4, p.nameLabel, at(4, p.col), "@K !" + X(p.nameWidth - 1), notEmpty());
    b.field(5, "Adres", at(5, p.col), "@K !" + X(29));
    b.field(6, "Postcode", at(6, p.col), "@K! XXXXXXXX");
    b.field(7, "Plaats en land", at(7, p.col), "@K !" + X(29));
    b.input(at(7, p.countryCol), "@K! XXX", {CheckKind::country});
    b.field(8, "Telefoon", at(8, p.col), "@K! " + X(13));
    return b;
}

// Rows 9 to 11 of clubs and staff in column `col`: the mobile number, the e-mail address and
// one more text, each with its label and picture.
struct Labelled {
    std::string label;
    std::string picture;
};

void mobileMailAndMore(Builder& b, int col, const Labelled& mail, const Labelled& more) {
    const auto at = [col](int row) { return StrZero(row, 2) + StrZero(col, 2); };
    b.field(9, "Mobiel", at(9), "@K! " + X(13));
    b.field(10, mail.label, at(10), mail.picture, {CheckKind::mail});
    b.field(11, more.label, at(11), more.picture);
}

void exhibitorLayout(Layout& l) {
    Builder b = framed(l, {kInzArea, 0, 4, 24, 74, "Wijzigen-inzendersgegevens", 25});
    l.titleOnFrame = true;
    l.codeForm = CodeForm::exhibitor;
    l.codeWidth = 5;
    l.elementCount = 24;
    l.lastInput = 24;
    l.hasMail = true;
    const auto second = [&](int row, std::string text, const std::string& pos, Check check) {
        b.label(row, 30, std::move(text));
        b.input(pos, "!", std::move(check));
    };
    b.field(0, "Code van de inzender", "0027", "@K 99999");
    b.field(2, "Naam, voorletters etc", "0227", "@K !" + X(29));
    b.field(3, "Adres", "0327", "@K !" + X(29));
    b.field(4, "Postcode en plaats", "0427", "@K! XXXXXXXX");
    b.input("0435", "@K !" + X(29));
    b.field(5, "Land", "0527", "@K! XXX", {CheckKind::country});
    b.field(6, "Fokkersnummer " + AllTrim(FKNRNAAM(1)), "0627", "@K! " + X(9), {CheckKind::breederNumber, "", 1});
    b.field(7, "Fokkersnummer " + AllTrim(FKNRNAAM(2)), "0727", "@K! " + X(9), {CheckKind::breederNumber, "", 2});
    b.field(8, "Telefoon", "0827", "@K " + X(13));
    b.field(9, "Mobiel", "0927", "@K " + X(13));
    b.field(10, "Geboortedatum", "1027", "@D", {CheckKind::beforeToday});
    b.field(11, "Jeugdlid (j/n)", "1127", "!", oneOf("JN"));
    b.field(12, "E-mail", "1227", X(40), {CheckKind::mail});
    b.field(13, "Vraagprogramma (j/n)", "1327", "!", oneOf("JN"));
    b.field(14, "Catalogusbon (aantal 0-9)", "1427", "9", notEmpty());
    b.field(15, "Doorloopkaart (aantal)", "1527", "@K 99");
    second(13, "Principiële inzender (j/n)"_cp, "1357", oneOf("JN"));
    second(14, "Mailen afhaalkaart (j/n)", "1457", oneOf("JN"));
    second(15, "Toestemming AVG TT", "1557", oneOf("JN"));
    b.field(16, "Vervoerder", "1627", "@K 9999", tableCode(true, kMeewArea, 4, false, 16, 33));
    b.field(17, "Notitie", "1727", "@KS40 !" + X(149));
    b.field(18, "Banknummer (SEPA)", "1827", "@K!R XXXX XXXX XXXX XXXX XXXX XX", {CheckKind::bankAccount});
    b.field(19, "BIC", "1927", "@K! " + X(11));
    b.field(20, "Mandaat", "2027", "@KS30 !" + X(34));
}

void judgeLayout(const App& app, Layout& l) {
    // Wide enough for the mobile number at column 59 (a window of columns 7 to 73 cuts it).
    Builder b = personLayout(l, {kKeurmArea, 0, 3, 24, 76, "Muteren keurmeesters", 32},
                             {"Code van de keurmeester", "Naam, voorletters etc", 30, 35, 63});
    b.label(8, 50, "Mobiel:", 0);
    b.input("0859", "@K! " + X(13));
    b.field(9, "E-mail", "0935", "@KS30 !" + X(39), {CheckKind::mail});
    b.field(10, "Notitie", "1035", "@KS30 !" + X(49));
    b.label(11, 0, "Bevoegdheid:", 0, true);
    for (int g = 1; g <= 18; ++g) {
        const std::string number = StrZero(g, 2);
        const std::string text = number + " " + AllTrim(app.show.aDiergroep[static_cast<std::size_t>(g - 1)]);
        const bool left = g <= 9;
        const int row = left ? 11 + g : g + 2;
        b.label(row, left ? 0 : 33, text, left ? 27 : 25);
        const std::string pos = StrZero(row, 2) + (left ? "29" : "60");
        b.input(pos, "@K! X", oneOf(" ABC"));
    }
}

void clubLayout(Layout& l) {
    // Wide enough for the club's name of 50 characters at column 25.
    Builder b = personLayout(l, {kSpcArea, 4, 1, 19, 78, "Muteren verenigingen", 23},
                             {"Code van de vereniging", "Naam van de vereniging", 50, 25, 65});
    mobileMailAndMore(b, 25, {"E-mail secretaris", "@K " + X(40)}, {"Secretaris", "@K !" + X(29)});
}

void staffLayout(Layout& l) {
    Builder b = personLayout(l, {kMeewArea, 4, 6, 20, 73, "Muteren medewerkers", 32},
                             {"Code", "Naam, voorletters etc", 30, 35, 63});
    mobileMailAndMore(b, 35, {"E-mail", "@KS30 !" + X(39)}, {"Opmerking", "@KS30 !" + X(49)});
}

void groupNumberLayout(Layout& l, int area) {
    l.codeForm = CodeForm::groupNumber;
    l.codeElements = 2;
    l.codeWidth = codeNumberWidth(area);
    switch (area) {
        case kRasArea: {
            Builder b = framed(l, {area, 4, 3, 17, 76, "Muteren rassen", 26});
            b.field(3, "Diergroep", "0329", "@K 99", kind(CheckKind::animalGroup, 3, 38));
            b.field(4, "Code van het ras", "0429", "@K 9999", code());
            b.field(5, "Naam van het ras", "0529", "@K !" + X(39), notEmpty());
            b.field(6, "2e Naam van het ras", "0629", "@K !" + X(39));
            b.field(7, "Kooimaat/kooiaanduiding", "0729", "@K !" + X(10));
            b.field(8, "Groep puntenkaart", "0829", "@K 999", tableCode(true, kGroepArea, 3, false, 8, 33));
            b.field(9, "Variëteit verplicht (J/N)"_cp, "0929", "@K !", oneOf("JN"));
            b.label(9, 33, "Notitie", 7);
            b.input("0942", "@KS30 !" + X(39));
            break;
        }
        case kKleurArea: {
            Builder b = framed(l, {area, 4, 3, 14, 76, "Muteren Kleuren", 26});
            b.field(3, "Diergroep", "0329", "@K 99", kind(CheckKind::colourGroup, 3, 38));
            b.field(4, "Code van de kleur", "0429", "@ 9999", code());
            b.field(5, "Naam van de kleur", "0529", "@K !" + X(39), notEmpty());
            b.field(6, "2e Naam van de kleur", "0629", "@K !" + X(39));
            break;
        }
        default: {
            Builder b = framed(l, {area, 4, 3, 14, 76, "Muteren variëteiten"_cp, 32});
            b.field(3, "Diergroep", "0335", "@K 99", kind(CheckKind::animalGroup, 3, 38));
            b.field(4, "Code van de variëteit"_cp, "0435", "@K 99", code());
            b.field(5, "Naam van de variëteit"_cp, "0535", "@K " + X(30), notEmpty());
            b.field(6, "2e Naam variëteit"_cp, "0635", "@K " + X(30), notEmpty());
            break;
        }
    }
    l.stampLabelWidth = 32;  // wider than the labels of breeds and colours
}

void prizeLayout(Layout& l) {
    Builder b = framed(l, {kEpvArea, 3, 1, 20, 78, "Muteren basisbestand ereprijzen", 34});
    l.codeForm = CodeForm::prizeNumber;
    l.codeElements = 2;
    l.codeWidth = 5;
    l.lineRows = {4};
    b.field(3, "Code ereprijs", "0335", "@K 99999", code());
    b.input("0339", "@! A", code());
    b.label(5, 0, "Omschrijving", 21);
    b.input("0523", "@K !" + X(51), notEmpty());
    b.field(6, "Beschikbaar gestelde prijs", "0635", "@K !" + X(19));
    b.field(7, "Minimumpredikaat/punten", "0735", "@K! XXXX");
    b.field(8, "Diergroep", "0835", "@K 99", kind(CheckKind::animalGroupOrEmpty, 8, 40));
    b.field(9, "Soort ereprijs", "0935", "99", kind(CheckKind::prizeKind, 9, 40));
    b.field(10, "Uitreiken door TT-organisatie(j/n)", "1035", "!", oneOf("JN"));
    b.field(11, "Is dit een geldprijs (j/n)", "1135", "@K! A", oneOf("JN"));
    b.field(12, "Geldbedrag in guldens", "1235", "9 999.99", notEmpty());
    b.field(13, "Vereniging/speciaalclub", "1335", "@K 9999", tableCode(true, kSpcArea, 4, false, 13, 40));
}

void ledgerLayout(Layout& l, int area) {
    l.codeForm = CodeForm::zeroFilled;
    if (area == kLedgerAccounts) {
        Builder b = framed(l, {area, 5, 6, 17, 74, "Muteren grootboekrekeningen", 32});
        l.codeWidth = 4;
        b.field(3, "Grootboekrekening", "0335", "@K 9999", code());
        b.field(4, "Naam", "0435", "@K !" + X(24), notEmpty());
        b.field(5, "(B)alans- of (R)esultaatrekening", "0535", "!", oneOf("BR"));
        b.field(6, "Rubriek", "0635", "999", tableCode(false, kAccountGroups, 3, true, 6, 39));
        b.field(7, "(D)ebet- of (C)reditrekening", "0735", "!", oneOf("DC"));
        b.field(8, "BTW-code", "0835", "9", kind(CheckKind::vatCode, 8, 43));
    } else {
        Builder b = framed(l, {area, 7, 6, 15, 73, "Muteren rubrieken", 32});
        l.codeWidth = 3;
        b.field(3, "Rubriek", "0335", "@K 999", code());
        b.field(4, "Naam van de rubriek", "0435", "@K !" + X(29), notEmpty());
    }
}

}  // namespace

int Layout::fieldOfElement(int k) const {
    if (codeForm == CodeForm::exhibitor) {
        if (k >= 1 && k <= 20) return k;
        static constexpr int kTail[] = {31, 34, 35, 36};  // aantek, bgnr, bic, mandaat
        return k >= 21 && k <= 24 ? kTail[k - 21] : 0;
    }
    if (k < 1 || k > elementCount) return 0;
    if (codeElements == 2) return k <= 2 ? (k == 1 ? 1 : 0) : k - 1;
    return k;
}

int Layout::elementOfField(int field) const {
    for (int k = 1; k <= elementCount; ++k)
        if (fieldOfElement(k) == field) return k;
    return 0;
}

std::optional<Layout> layoutFor(const App& app, int area, int fieldCount) {
    Layout l;
    int expectedFields = 0;
    switch (area) {
        case kInzArea: exhibitorLayout(l); expectedFields = 36; break;
        case kRasArea: case kKleurArea: case kVarieteitArea:
            groupNumberLayout(l, area);
            expectedFields = area == kRasArea ? 10 : 6;
            break;
        case kKeurmArea: judgeLayout(app, l); expectedFields = 31; break;
        case kEpvArea: prizeLayout(l); expectedFields = 14; break;
        case kSpcArea: clubLayout(l); expectedFields = 13; break;
        case kMeewArea: staffLayout(l); expectedFields = 13; break;
        case kLedgerAccounts: case kAccountGroups:
            ledgerLayout(l, area);
            expectedFields = area == kLedgerAccounts ? 13 : 5;
            break;
        default: return std::nullopt;
    }
    if (l.codeForm == CodeForm::exhibitor) {
        if (fieldCount < expectedFields) return std::nullopt;
        return l;
    }
    if (fieldCount != expectedFields) return std::nullopt;
    l.elementCount = fieldCount + (l.codeElements == 2 ? 1 : 0);
    l.lastInput = static_cast<int>(l.inputs.size());
    return l;
}

std::string spreadTitle(const std::string& title, char between) {
    std::string out;
    for (std::size_t i = 0; i < title.size(); ++i) {
        if (i > 0) out += between;
        out += title[i];
    }
    return out;
}

}  // namespace zandor::editwindow
