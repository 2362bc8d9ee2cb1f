// "Export naar Excel" (OHde): a code table as a workbook, in the column layout that the rebuild
// of the code tables from workbooks reads back: for the tables coded by animal group first the
// group's name and code, then the table's fields but its last three, the code as a number.
#include <string>
#include <vector>

#include "basedata/basedata.hpp"
#include "basedata/reports/basedatareports.hpp"
#include "basedata/reports/reportparts.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/files.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/documents/exporttable.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace zandor {

namespace {

// The column titles after the group's columns.
std::vector<std::string> exportTitles(const App& app, int table) {
    switch (table) {
        case kRasArea:
            return {"Code ras", "Naam ras", "2e Naam ras", "Kooimaat", "Groep 7poskaart", "Variëteit vereist"_cp,
                    "Notitie"};
        case kKleurArea: return {"Code kleur", "Naam kleur", "2e Naam kleur"};
        case kKlasArea:
            return {"Code klasse", "Naam klasse", "Afkorting", "2e Naam klasse", "2e Afkorting",
                    "Volgnummer binnen diergroep", "Koppel maken"};
        case kVarieteitArea: return {"Code variëteit"_cp, "Naam variëteit"_cp, "2e Naam variëteit"_cp};
        case kKeurmArea: {
            std::vector<std::string> t{"Code", "Naam", "Adres", "Postcode", "Woonplaats", "Land", "Telefoon",
                                       "Mobiel", "E-mail", "Aantekening"};
            for (int n = 1; n <= kAnimalGroups; ++n)
                t.push_back(std::to_string(n) + " " + app.show.aDiergroep[static_cast<std::size_t>(n - 1)]);
            return t;
        }
        case kSpcArea:
            return {"Code", "Naam", "Adres", "Postcode", "Woonplaats", "Land", "Telefoon", "Mobiel", "E-mail",
                    "Secretaris"};
        case kLandArea: return {"Code", "Land", "Taalcode"};
        case kMeewArea:
            return {"Code", "Naam", "Adres", "Postcode", "Woonplaats", "Land", "Telefoon", "Mobiel", "E-mail",
                    "Aantekening"};
        case kGroepArea: {
            std::vector<std::string> t{"Code", "Naam", "7-Posgroep"};
            for (int p = 1; p <= 7; ++p) {
                t.push_back("Naam Pos " + std::to_string(p));
                t.push_back("Punten Pos " + std::to_string(p));
            }
            return t;
        }
        default: return {"Code", "Naam", "Afkorting"};
    }
}

// Breeds only: "N" every breed, "J" only those with a note. False when left with Esc.
bool readBreedsForm(App& app, const std::string& caption, std::string& withNote) {
    InputScreen screen(app, "Export Excel", caption);
    screen.prompt(8, 5, "Alleen met notitie", 50);
    screen.field(8, 60, &withNote, "!", oneOf("JN"));
    screen.status(Session::cTekstPagedown);
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    return screen.form().run();
}

}  // namespace

void OHde(App& app, WorkArea& area) {
    const int table = area.number();
    const std::string caption = tableCaption(table);
    std::string withNote = "N";
    if (table == kRasArea && !readBreedsForm(app, caption, withNote)) return;
    BEELDSCHERM(app, "Export Excel", caption);
    sayInColour(app, 2, 12, 17, "Export van " + caption);

    const std::vector<std::string> titles = exportTitles(app, table);
    ExportRun run{basedatareports::outputTitle(table, "export"), "***  Bezig met export " + caption + "  ***",
                  "export " + caption};
    const std::vector<FieldDef>& fields = area.structure();
    const std::size_t exported = fields.size() - 3;  // the bookkeeping fields stay behind
    const bool byGroup = basedatareports::groupCoded(table);
    if (byGroup) {
        run.column({"DIERGROEP", 'C', 30}, "Naam diergroep",
                   [&app](const WorkArea& a) { return Value(GROEP(app, Left(a.text(1), 2), 3)); });
        run.column({"GROEP", 'C', 2}, "Code diergroep", [](const WorkArea& a) { return Value(Left(a.text(1), 2)); });
    }
    for (std::size_t i = 0; i < exported && i < titles.size(); ++i) {
        const FieldDef& f = fields[i];
        const std::string name = f.name;
        if (i == 0 && table != kLandArea)
            run.column({name, 'N', f.length}, titles[i], [name, byGroup](const WorkArea& a) {
                return Value(Val(byGroup ? SubStr(a.text(name), 3) : a.text(name)));
            });
        else
            run.column({name, 'C', f.length}, titles[i], [name](const WorkArea& a) { return Value(a.text(name)); });
    }
    // A table that is read back from a workbook is written where its import looks, under the
    // name that import proposes.
    if (const std::string workbook = codeWorkbookName(table); !workbook.empty()) {
        DIRMAKE(app.folders.cMapImportExcel);  // there already, or not made: the export tells the latter
        run.folder = app.folders.cMapImportExcel;
        run.fileName = workbook;
    }
    if (withNote == Session::ja) run.takes = [](const WorkArea& a) { return !AllTrim(a.text("NOTITIE")).empty(); };
    area.clearFilter();
    if (const Status s = area.setOrder(kCodeOrder); !s.ok()) return reportShowTableFailure(app, table, s);
    // The export tells its failures and the workbook it made.
    runExport(app, run, area, [byGroup](const WorkArea& a) { return byGroup ? Left(a.text(1), 2) : a.text(2); });
}

}  // namespace zandor
