// "Export verkort overzicht collecties": one row per collection (the entries of one exhibitor in
// one show group and animal group with one collection mark) with its total and, for each of its
// first N numbers, the cage, points, predicate and class.
#include <optional>
#include <set>
#include <vector>

#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/exporttable.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/collections/collections.hpp"
#include "show/collections/collections_run.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

constexpr const char* kShortTitle = "Collectie Export verkort";
constexpr int kMostNumbers = 25;

struct ShortSelection {
    GroupList groups;
    std::string breed;  // the breed code, empty for every breed
    ExhibitorChoice exhibitors;
    std::string mark = " ";
    int numbers = 6;  // per collection
};

// The selection form. On a confirmed selection CAT is filtered to the marked entries chosen
// (the export holds it once the workbook's name is asked); nothing after Esc or a failed read.
std::optional<ShortSelection> askShortExport(App& app) {
    InputScreen screen(app, "Export kort", "Export Excel");
    const auto prompt = [&screen](int row, std::string_view text) { screen.prompt(row, 5, text, 60); };
    screen.prompt(6, 5, "Overzicht van de volgende diergroepen (zie F1):");
    prompt(8, "(A)lle rassen of (E)én ras"_cp);
    prompt(9, "(A)lle verenigingen of (E)én vereniging"_cp);
    prompt(10, "(A)lle inzenders/leden of alleen (J)eugdleden");
    prompt(11, "Welke collectie (blanco=alles)");
    prompt(13, "Code van het ras");
    screen.prompt(14, 5, "Naam van het ras", 40);
    prompt(15, "Code van de vereniging");
    screen.prompt(16, 5, "Naam van de vereniging", 40);
    prompt(20, "Aantal nummers per collectie (diergroep/inzender) max=25");
    screen.status(Session::cTekstAfbreken + "  F4/F6=Zoeken  PgDn=Klaar");

    Field& groups = screen.field(7, 5, PADRIGHT(app.user.m_DefaultGroepen, 53), "@K " + std::string(53, 'X'),
                                 groupListCheck());
    const auto oneGroup = [&groups] { return GroupList::parse(groups.text()).codes().size() == 1; };
    Field& breeds = screen.field(8, 68, std::string("A"), "@!", oneOf("AE"));
    Field& clubs = screen.field(9, 68, std::string("A"), "@!", oneOf("AE"));
    Field& youth = screen.field(10, 68, std::string("A"), "@!", oneOf("AJ"));
    Field& mark = screen.field(11, 68, std::string(" "), "@!");
    const auto breedCode = [&groups](const Field& f) {
        return GroupList::parse(groups.text()).codes().front() + PADLEFT(AllTrim(f.text()), 4);
    };
    Field& breed = screen.field(13, 70, std::string(4, ' '), "@K 9999", {[&app, breedCode](Field& f) {
        return (!Empty(f.text()) && ZOEKINDBF(app, kRasArea, 2, breedCode(f), kCodeOrder, 14, 50, 4)) ||
               f.refuse("een ras van deze diergroep (F4/F6=Zoeken)");
    }});
    breed.checkOnEveryLeave();  // shows the breed's name
    Field& club = clubField(app, screen, 15, 70, 16);
    Field& numbers = screen.field(20, 70, 6.0, "@K 99", between(1, kMostNumbers));
    breeds.readOnlyWhen(oneGroup);
    breed.readOnlyWhen([&] { return breeds.text() == "E" && oneGroup(); });
    club.readOnlyWhen([&clubs] { return clubs.text() == "E"; });
    Form& form = screen.form();
    form.fieldLeft = [&](Field& left) {
        if (&left == &groups && !oneGroup() && breeds.text() == "E") {
            breeds.set(std::string("A"));
            form.paintValues();
        }
    };
    form.onSearch(form.numberOf(breed), [&](SearchBy) {
        if (!oneGroup()) return;
        std::string code = breed.trimmed();
        if (ZOEKOPINDBF(app, kRasArea, "", kNameOrder, code, 3, GroupList::parse(groups.text()).codes().front()))
            breed.set(code);
    });

    for (;;) {
        if (!screen.read()) return std::nullopt;
        if (confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) break;
    }
    WorkArea& cat = app.db.area(kCatArea);
    const bool given = ANTWOORDJANEE(app, Comes::everyTime, "Zijn de kooinummers al toegekend", 1);  // follows his J
    if (!useCatOrder(app, given ? kCatByCage : kCatByBreed)) return std::nullopt;

    ShortSelection s;
    s.groups = GroupList::parse(groups.text());
    if (breeds.text() == "E" && oneGroup()) s.breed = breedCode(breed);
    s.exhibitors.youthOnly = youth.text() == "J";
    if (clubs.text() == "E") s.exhibitors.club = typedClub(club.text());
    s.mark = Left(mark.text() + " ", 1);
    s.numbers = static_cast<int>(numbers.number());

    std::optional<std::set<std::string>> exhibitors;
    if (!s.exhibitors.everyone()) {
        exhibitors = chosenExhibitors(app, s.exhibitors);
        if (!exhibitors) return std::nullopt;
    }
    std::string text = "Left(CAT->rascd,2) in " + s.groups.text() + " .and. !Empty(CAT->markcoll)";
    if (!s.breed.empty()) text += " .and. CAT->rascd = \"" + s.breed + "\"";
    if (!Empty(s.exhibitors.club)) text += " .and. INZ->spc1..spc4 = \"" + s.exhibitors.club + "\"";
    if (s.exhibitors.youthOnly) text += " .and. INZ->jeugd = ja";
    if (!Empty(s.mark)) text += " .and. CAT->markcoll = \"" + s.mark + "\"";
    cat.setFilter({text, [groups = s.groups, breed = s.breed, mark = s.mark, exhibitors](const WorkArea& a) {
                       const std::string entryMark = a.text("MARKCOLL");
                       if (Empty(entryMark) || !groups.contains(Left(a.text("RASCD"), 2))) return false;
                       if (!breed.empty() && a.text("RASCD") != breed) return false;
                       if (!Empty(mark) && entryMark != mark) return false;
                       return !exhibitors || exhibitors->count(a.text("INZCD")) > 0;
                   }});
    return s;
}

std::vector<FieldDef> shortFields(int numbers) {
    std::vector<FieldDef> fields = {{"PUNTEN", 'N', 10, 1}, {"COLLECTIE", 'C', 1},  {"SUBSHOW", 'C', 30},
                                    {"DIERGROEP", 'C', 30}, {"CODE", 'N', 5},       {"NAAM", 'C', 30},
                                    {"ADRES", 'C', 30},     {"PLAATS", 'C', 30},    {"TELEFOON", 'C', 13},
                                    {"MOBIEL", 'C', 13},    {"JEUGD", 'C', 9}};
    for (int i = 1; i <= numbers; ++i) {
        const std::string n = std::to_string(i);
        fields.push_back({"KOOI" + n, 'C', 6});
        fields.push_back({"PUNT" + n, 'N', 9, 1});
        fields.push_back({"PRED" + n, 'C', 5});
        fields.push_back({"KLAS" + n, 'C', 4});
    }
    return fields;
}

// The walk over the collections of CAT (temporary order 28: show group, mark, animal group,
// exhibitor), one row each.
class ShortExport {
public:
    ShortExport(App& app, const ShortSelection& s)
        : app_(app), cat_(app.db.area(kCatArea)), out_(app.db.area(kExportArea)), s_(s),
          progress_(app, "export collecties") {}

    // False when the user broke off or a read or write failed.
    bool walk() {
        for (read_ = cat_.goTop(); more();) {
            if (progress_.stopRequested()) return false;
            if (!collection()) return false;
        }
        return read_.ok();
    }
    const Status& read() const { return read_; }
    const Status& written() const { return written_; }

private:
    bool more() const { return read_.ok() && !cat_.eof(); }
    std::string field(const char* name) const { return cat_.text(name); }
    std::string key() const {
        return field("SUBSHOWCD") + field("MARKCOLL") + Left(field("RASCD"), 2) + field("INZCD");
    }
    bool put(const std::string& name, const Value& value) {
        if (written_.ok()) written_ = out_.put(name, value);
        return written_.ok();
    }
    std::string exhibitor(const char* name) const { return catRelated(app_, kInzArea, name); }

    // The points of a number as the export counts them: of a pair in an animal group whose
    // catalogue shows pairs, the better animal; otherwise the value the text begins with.
    long counted() const {
        const std::string punten = field("PUNTEN");
        const std::string group = Left(field("RASCD"), 2);
        const EntryPoints points = entryPoints(punten);
        if (points.pair && CATINSTELLINGPUNTENPRED(app_, 4, animalGroupNumber(group)) == Session::ja)
            return std::max(points.first, points.second);
        return pointsTenths(punten);
    }

    // The row of the collection at CAT's entry; CAT ends on the next collection.
    bool collection() {
        written_ = out_.appendBlank();
        put("COLLECTIE", field("MARKCOLL"));
        put("SUBSHOW", catRelated(app_, kSubshowArea, "NAAM"));
        put("DIERGROEP", GROEP(app_, Left(field("RASCD"), 2), 3));
        put("CODE", Val(field("INZCD")));
        for (const char* name : {"NAAM", "ADRES", "PLAATS", "TELEFOON", "MOBIEL", "JEUGD"}) put(name, exhibitor(name));
        const std::string collectionKey = key();
        long total = 0;
        for (int n = 1; more() && key() == collectionKey; ++n) {
            if (progress_.stopRequested()) return false;
            if (n <= s_.numbers) {
                const long points = counted();
                total += points;
                const std::string i = std::to_string(n);
                put("KOOI" + i, field("KOOI"));
                put("PUNT" + i, pointsNumber(points));
                put("PRED" + i, field("PRED"));
                put("KLAS" + i, catRelated(app_, kKlasArea, "KLASKORT"));
                progress_.line([&] {
                    const std::string code = field("INZCD");
                    return field("MARKCOLL") + "/" + PADRIGHT(LTrim(code), code.size()) + " " + exhibitor("NAAM") +
                           "/" + Str(n, 2);
                });
            }
            read_ = cat_.skip(1);
        }
        return put("PUNTEN", pointsNumber(total)) && read_.ok();
    }

    App& app_;
    WorkArea& cat_;
    WorkArea& out_;
    const ShortSelection& s_;
    RunProgress progress_;
    Status read_;
    Status written_;
};

}  // namespace

void TTgjeb(App& app) {
    BEELDSCHERM(app, "Export kort", "Export Excel");
    const std::optional<ShortSelection> selection = askShortExport(app);
    if (!selection) return;
    BEELDSCHERM(app, "Export kort", "Export Excel");
    Screen& screen = app.con.screen();
    screen.say(5, 5, "Bij deze export wordt van koppels met \"/\" in het puntenveld");
    screen.say(6, 5, "alleen het hoogste puntenaantal in de export opgenomen.");
    KLEUR(app, 2);
    screen.box(11, 15, 13, 63, Session::cFrames);
    screen.say(12, 17, "Export van collecties");
    KLEUR(app, 1);
    const std::vector<FieldDef> fields = shortFields(selection->numbers);
    std::optional<ExportTable> table = openExportTable(app, kShortTitle, fields);
    if (!table) {
        TTgClose(app);
        return;
    }
    // Asked all: the entries held from their first read, the order, to the last row.
    if (!holdForPrint(app, app.db.area(kCatArea), 5) || !orderCatBy(app, 28)) {
        dropExportTable(app, *table);
        TTgClose(app);
        return;
    }
    RunLines lines(app);  // they go at the box that tells where the workbook went
    lines.banner("***  Bezig met export collecties  ***");
    lines.hint(Session::cTekstAfbreken);
    ShortExport run(app, *selection);
    const bool complete = run.walk();
    if (!complete && run.written().ok()) {  // broken off, or CAT could not be read: no workbook
        dropExportTable(app, *table);
        TTgClose(app);
        lines.end();
        if (!run.read().ok()) reportReadFailure(app, run.read());
        else tellExportBrokenOff(app);
        return;
    }
    const bool made = closeExportTable(app, *table, run.written(), kShortTitle);  // a failed row is told there
    TTgClose(app);  // the temporary order leaves, its file with it
    if (made) EXCELBESTANDAANMAKEN(app, *table, static_cast<int>(fields.size()));
}

}  // namespace zandor
