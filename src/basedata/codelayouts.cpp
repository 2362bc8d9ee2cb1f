// The layouts of the code form (OHaPrepairGet): per code table the labels, help texts,
// positions, pictures and validations of its elements.
#include "basedata/codeform.hpp"
#include "basedata/codetables.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/lookups.hpp"
#include "platform/zandor/validators.hpp"

namespace zandor {

namespace {

std::string X(int n) { return std::string(static_cast<std::size_t>(n), 'X'); }

const std::string kSearchable = ", F4 = zoeken";

}  // namespace

void CodeForm::addElement(int labelRow, const std::string& label, int labelWidth, int row, int col,
                          const std::string& picture, Check check) {
    if (!label.empty()) form_.label(labelRow, 5, label, labelWidth);
    // A picture without template ("@!") is as wide as its value: one character.
    form_.add(row, col, std::string(picture == "@!" ? " " : ""), picture, std::move(check));
}

void CodeForm::OHaPrepairGet() {
    App& app = app_;
    auto groupName = [&app, this](int row, int col) {
        return Check([&app, this, row, col](Field&) {
            return !Empty(el(1)) && ZOEKINARRAY(app, "aDiergroep", groupForm(el(1)), row, col, 4);
        }, "een diergroep 01 - 18" + kSearchable);
    };
    const std::string aCode = "een code (niet leeg)" + kSearchable;
    Check splitCode([this](Field&) {
        return !Empty(el(2)) && OHaGoodNr(storedSplitCode(table_, el(1), el(2)));
    }, aCode);
    Check code([this](Field&) { return OHaGoodNr(el(1)); }, aCode);
    auto country = [&app, this](int k) {
        return Check([&app, this, k](Field&) { return ZoekLand(app, el(k), 1); }, "een bestaande landcode" + kSearchable);
    };
    auto mail = [&app, this](int k) {
        return Check([&app, this, k](Field&) { return GoodMail(app, el(k)); }, "een e-mailadres of leeg");
    };
    // Address, postcode, place, country code, telephone and mobile (elements 3 to 8) on rows 10
    // to 14: labels `labelWidth` wide, values from column `col`, the country at `countryCol`.
    auto addressLines = [this, &country](int labelWidth, int col, int countryCol) {
        addElement(10, "Adres", labelWidth, 10, col, "@K !" + X(29));
        addElement(11, "Postcode", labelWidth, 11, col, "@K! XXXXXXXX");
        addElement(12, "Plaats en land", labelWidth, 12, col, "@K !" + X(29));
        addElement(12, "", 0, 12, countryCol, "@K! XXX", country(6));
        addElement(13, "Telefoon", labelWidth, 13, col, "@K! " + X(13));
        addElement(14, "Mobiel", labelWidth, 14, col, "@K! " + X(13));
    };

    switch (table_) {
        case kRasArea:
            addElement(6, "Diergroep", 25, 6, 33, "@K 99", groupName(6, 36));
            addElement(8, "Code van het ras", 25, 8, 33, "@K 9999", splitCode);
            addElement(10, "Naam van het ras", 25, 10, 33, "@K !" + X(39), notEmpty());
            addElement(12, "2e Naam van het ras", 25, 12, 33, "@K !" + X(39));
            addElement(14, "Kooimaat/kooiaanduiding", 25, 14, 33, "@K !" + X(10));
            addElement(16, "Groep voor puntenkaart", 25, 16, 33, "@K !" + X(2), Check([&app, this](Field& f) {
                if (Empty(el(6))) return true;
                if (tableIsEmpty(app, kGroepArea))
                    return f.refuse(emptyTableText("groepen voor puntenkeuring",
                                                   "Basisgegevens, Groepen voor puntenkeuring pelsdieren"));
                return ZOEKINDBF(app, kGroepArea, 2, storedCode(kGroepArea, el(6)), 1, 16, 37, 4);
            }, "een bestaande groep voor puntenkeuring of leeg" + kSearchable));
            addElement(18, "Variëteit verplicht (J/N)"_cp, 25, 18, 33, "@K !", yesNo());
            addElement(20, "Notitie oa voor variëteit"_cp, 25, 20, 33, "@K !" + X(39));
            break;
        case kKleurArea: {
            auto inRange = [this] { return Val(el(1)) >= 1 && Val(el(1)) <= 18; };
            addElement(8, "Diergroep", 22, 8, 30, "@K 99", Check([&app, this, inRange](Field&) {
                return !Empty(el(1)) && inRange() &&
                       ZOEKINARRAY(app, "aDiergroep", KleurCodeGroep(app, groupForm(el(1))), 8, 34, 4);
            }, "een diergroep 01 - 18" + kSearchable));
            addElement(10, "Code van de kleur", 22, 10, 30, "@K 9999", Check([&app, this, inRange](Field&) {
                return !Empty(el(2)) && inRange() &&
                       OHaGoodNr(storedSplitCode(table_, KleurCodeGroep(app, groupForm(el(1))), el(2)));
            }, aCode));
            addElement(12, "Naam van de kleur", 22, 12, 30, "@K !" + X(39), notEmpty());
            addElement(14, "2e Naam van de kleur", 22, 14, 30, "@K !" + X(39));
            break;
        }
        case kKlasArea:
            addElement(5, "Diergroep", 32, 5, 40, "@K 99", groupName(5, 43));
            addElement(6, "Code van de klasse", 32, 6, 40, "@K 99", splitCode);
            addElement(7, "Naam van de klasse", 32, 7, 40, "@K !" + X(19), notEmpty());
            addElement(8, "Verkorte naam (M/O etc.)", 32, 8, 40, "@K! " + X(7), notEmpty());
            addElement(9, "2e Naam van de klasse", 32, 9, 40, "@K !" + X(19));
            addElement(10, "2e Verkorte naam (M/O etc.)", 32, 10, 40, "@K! " + X(7));
            addElement(12, "Volgnummer binnen diergroep", 32, 12, 40, "@K 9");
            addElement(19, "(K)oppel maken", 32, 19, 40, "@K! X", oneOf(" K"));
            form_.text(13, 5, "Dit bepaalt de volgorde binnen een diergroep - indien enkele");
            form_.text(14, 5, "nummers achteraan moeten komen, geef dan 9 op!");
            form_.text(16, 5, "Bij de oorspr. watervogels zijn klasse 5 (oud) en 6 (jong)");
            form_.text(17, 5, "gereserveerd voor koppels. In Zandor is er alleen 5 (oud en jong)");
            form_.text(20, 5, "Nieuw methode koppels. Kenmerk K wordt gebruikt om een lijst te maken");
            form_.text(21, 5, "voor het bij elkaar leggen van de kaarten. Zie handleiding.");
            break;
        case kKeurmArea: {
            addElement(3, "Code van de keurmeester", 27, 3, 35, "@K 9999",
                       Check([this](Field&) { return OHaGoodNr(el(1), false); }, aCode));
            addElement(4, "Naam, voorletters etc", 27, 4, 35, "@K !" + X(29), notEmpty());
            addElement(5, "Adres", 27, 5, 35, "@K !" + X(29));
            addElement(6, "Postcode, plaats en land", 27, 6, 35, "@K! XXXXXXXX");
            addElement(6, "", 0, 6, 45, "@K !" + X(29));
            addElement(6, "", 0, 6, 76, "@K! XXX", country(6));
            addElement(7, "Telefoon", 27, 7, 35, "@K! " + X(13));
            addElement(8, "Mobiel", 27, 8, 35, "@K! " + X(13));
            addElement(9, "E-mail", 27, 9, 35, X(40), mail(9));
            addElement(10, "Notitie", 27, 10, 35, "@KS43 !" + X(49));
            form_.heading(12, 5, "Bevoegdheid:");
            const auto& names = app.show.aDiergroep;
            for (int g = 1; g <= 18; ++g) {
                const std::string label = StrZero(g, 2) + " " + AllTrim(names[static_cast<std::size_t>(g - 1)]);
                const bool left = g <= 9;
                const int row = left ? 12 + g : g + 3;
                form_.label(row, left ? 5 : 41, label, left ? 27 : 30);
                form_.add(row, left ? 37 : 75, std::string(), "@K! X", oneOf(" ABC"));
            }
            break;
        }
        case kSpcArea:
            addElement(8, "Code van de vereniging", 25, 8, 33, "@K 9999", code);
            addElement(9, "Naam van de vereniging", 25, 9, 33, "@KS44 !" + X(49), notEmpty());
            addressLines(25, 33, 65);
            addElement(15, "E-mail secretaris", 25, 15, 33, "@K " + X(40), mail(9));
            addElement(16, "Naam secretaris", 25, 16, 33, "@K !" + X(29));
            break;
        case kLandArea:
            addElement(10, "Code/afkorting van het land", 32, 10, 40, "@K! XXX", code);
            addElement(12, "Naam van het land", 32, 12, 40, "@K !" + X(22), notEmpty());
            form_.text(14, 5, "Taalcode (N=nederlands D=duits");
            addElement(15, "E=engels)", 32, 15, 40, "@!", oneOf("NDE"));
            break;
        case kMeewArea:
            addElement(8, "Code", 32, 8, 40, "@K 9999", code);
            addElement(9, "Naam, voorletters etc", 32, 9, 40, "@K !" + X(29), notEmpty());
            addressLines(32, 40, 71);
            addElement(15, "E-mail", 18, 15, 25, X(40), mail(9));
            addElement(16, "Opmerking", 18, 16, 25, "@K !" + X(49));
            break;
        case kGroepArea:
            addElement(5, "Code", 32, 5, 40, "@K 999", code);
            addElement(6, "Omschrijving", 32, 6, 40, "@K !" + X(22), notEmpty());
            addElement(7, "Groep volgens standaard (1-7)", 32, 7, 40, "@K 9");
            form_.heading(9, 22, "Tekst positie:");
            form_.heading(9, 65, "Maximum punten:");
            for (int p = 1; p <= 7; ++p) {
                addElement(9 + p, "Positie " + std::to_string(p), 13, 9 + p, 22, "@K !" + X(39), notEmpty());
                addElement(9 + p, "", 0, 9 + p, 65, "@K 99", notEmpty());
            }
            form_.text(20, 5, "Systeem codering: 1e cijfer = diergroep en bij konijnen is het");
            form_.text(21, 5, "2e cijfer = groep in de standaard en 3e cijfer = volgnummer");
            break;
        case kSubshowArea:
            addElement(10, "Code van de showgroep", 32, 10, 40, "@K 99", code);
            addElement(12, "Naam van de showgroep", 32, 12, 40, "@K !" + X(29), notEmpty());
            addElement(14, "Afkorting van de showgroep", 32, 14, 40, "@K !" + X(4), notEmpty());
            break;
        case kVarieteitArea:
            // The animal group goes to the look-ups as typed (the look-up of the groups reads
            // "1" as group 01; the form stores it in two digits once it is left).
            addElement(8, "Diergroep", 23, 8, 31, "@K 99", Check([&app, this](Field&) {
                return ZOEKINARRAY(app, "aDiergroep", el(1), 8, 34, 4);
            }, "een diergroep 01 - 18" + kSearchable));
            addElement(10, "Code variëteit"_cp, 23, 10, 31, "@K 99", Check([this](Field&) {
                return !Empty(el(2)) && OHaGoodNr(el(1) + numberForm(el(2), 2));
            }, aCode));
            addElement(12, "Naam variëteit"_cp, 22, 12, 31, "@K " + X(30), notEmpty());
            addElement(14, "2e Naam variëteit"_cp, 22, 14, 31, "@K " + X(30));
            break;
        default:
            break;
    }
}

}  // namespace zandor
