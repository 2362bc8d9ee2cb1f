// "Etiketten Word" (OHdw): the records of a code table on ready-cut A4 label sheets, address
// labels for judges, clubs and staff, code labels for the other tables.
#include <string>

#include "basedata/reports/basedatareports.hpp"
#include "basedata/reports/reportparts.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/documents/documents_run.hpp"
#include "platform/zandor/documents/labelsheet.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"

namespace zandor {

namespace {

// Asks for the choices, then has walkDocument pass the records of the table to an
// AddressLabelSheet, which writes into one RtfRun. labelText makes the text of one label, and the
// takes callback decides which records get one. OHdw keeps a fixed order: form, output file, hold
// on the table, index order, start of the sheet, walk, release. Each step runs only if the one
// before succeeded, but once the hold is obtained the release always follows.
constexpr int kGroupsWidth = 53;

// The form edits these strings in place, so the numbers are text too; OHdw converts them with Val
// after the form is accepted. The initial values are the defaults the form opens with.
struct LabelChoice {
    std::string order = "N";      // N by name, C by code
    std::string selection = "A";  // A all, S the print selection
    std::string across = "2";
    std::string margin = " 4";
    std::string groups;           // "01,03,11"
};

// Animal groups typed as two-digit codes separated by commas: "0211" is refused, never read as
// groups 02, 21 and 11.
bool groupsTyped(std::string_view typed) {
    // Empty pieces are skipped, so "01,,03" passes, but `any` refuses input that holds nothing
    // else, such as blanks or a lone comma. A single digit is accepted.
    bool any = false;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = typed.find(',', from);
        // Without a further comma the count is npos, which makes substr take the rest of the text.
        const std::string piece = AllTrim(typed.substr(from, comma == std::string_view::npos ? comma : comma - from));
        if (!piece.empty()) {
            if (piece.size() > 2) return false;
            for (char ch : piece)
                if (!IsDigit(ch)) return false;
            any = true;
        }
        if (comma == std::string_view::npos) return any;
        from = comma + 1;
    }
}

// The fields write straight into `c`, which must therefore outlive the form. On false OHdw stops
// before any file is prepared.
bool readLabelForm(App& app, int table, LabelChoice& c, bool byGroup) {
    const std::string caption = tableCaption(table);
    InputScreen screen(app, "Etiketten Word", caption);
    constexpr int col = 68;
    constexpr int width = 60;
    screen.explain(5, {{3, "Etikettenformaat: 105*42,4 of 70*42,4 (7 etiketten hoog, 2 of 3 breed)"}}, 4);
    screen.prompt(9, 5, "Op volgorde van (N)aam of (C)ode", width);
    screen.field(9, col, &c.order, "!", oneOf("NC"));
    screen.prompt(10, 5, "(A)lle " + caption + " of alleen (S)electie", width);
    screen.field(10, col, &c.selection, "!", oneOf("AS"));
    screen.prompt(11, 5, "Aantal etiketten naast elkaar in Word (2 of 3)", width);
    screen.field(11, col, &c.across, "9", oneOf("23"));
    screen.prompt(12, 5, "Bovenmarge in millimeters (2-20)", width);
    screen.prompt(13, 5, "(Dit wordt ook als ondermarge gebruikt)");
    screen.field(12, col, &c.margin, "@K 99", between(2, 20));
    // Only tables coded by animal group ask for groups. For the others `c.groups` keeps its preset
    // value, which the takes callback in OHdw then ignores.
    if (byGroup) {
        screen.prompt(15, 5, "Overzicht van de volgende diergroepen:");
        screen.field(16, 5, &c.groups, "@K " + std::string(kGroupsWidth, 'X'), Check([](Field& f) {
            return groupsTyped(f.text());
        }, "diergroepen van twee cijfers, gescheiden door komma's (01,03,11)"));
    }
    screen.status(Session::cTekstPagedown);
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    return screen.form().run();
}

// A line of its own in small italics.
std::string sizedItalic(int halfPoints, std::string_view text) {
    // Sizes are in half points: 18 gives 9 point, 16 gives 8 and 20 gives 10.
    return styledText({.halfPoints = halfPoints, .italic = true}, AllTrim(text)) + lineBreak();
}

// Postcode as stored, the town in capitals and the country in brackets when it lies abroad.
std::string addressLine(const ShowSettings& show, const WorkArea& a) {
    std::string line = a.text("POSTCD") + " " + Upper(AllTrim(a.text("PLAATS")));
    line += countryInBrackets(show, a.text("LAND"));
    // The trim comes after joining, so that an empty postcode leaves no blank before the town. The
    // conversion to RTF covers the whole line at once, so the parts must go in unconverted.
    return RTFCONVERT(AllTrim(line));
}

std::string labelText(App& app, const WorkArea& a, bool byCode) {
    const int table = a.number();
    // The line break is added for an empty field too, so an empty address still takes up a line.
    const auto line = [&a](const char* field) { return RTFCONVERT(AllTrim(a.text(field))) + lineBreak(); };
    std::string cell;
    if (basedatareports::groupCoded(table)) {
        // Code "0112" gives the name of group 01, then "12", then the name of the record.
        cell = sizedItalic(18, GROEP(app, Left(a.text(1), 2), 3)) + sizedItalic(18, SubStr(a.text(1), 3)) +
               RTFCONVERT(AllTrim(a.text(2)));
    } else if (table == kLandArea) {
        cell = line("LANDCD") + line("LAND") + RTFCONVERT(AllTrim(TAALTEKST(app))) + lineBreak();
    } else if (table == kSubshowArea) {
        cell = line("SUBSHOWCD") + line("NAAM");
    } else if (table == kSpcArea) {
        cell = line("SPECCD") + line("NAAM");
        // The secretary is optional; the test prevents an empty line between the club and its
        // address.
        if (!AllTrim(a.text("SECRET")).empty()) cell += sizedItalic(20, NAAMNORMAAL(a.text("SECRET")));
        cell += line("ADRES") + addressLine(app.show, a);
    } else if (table == kMeewArea) {
        cell = line("RELACD") + RTFCONVERT(AllTrim(NAAMNORMAAL(a.text("NAAM")))) + lineBreak() + line("ADRES") +
               addressLine(app.show, a);
    } else {
        // Here the code is printed only on labels in code order; the branches above print it in
        // either order.
        if (byCode) cell = sizedItalic(16, a.text(1));
        cell += RTFCONVERT(AllTrim(NAAMNORMAAL(a.text("NAAM")))) + lineBreak() + line("ADRES") + addressLine(app.show, a);
    }
    // The cell is closed here, once for every branch, so a new branch must not close it itself.
    return cell + cellEnd();
}

}  // namespace

void OHdw(App& app, WorkArea& area) {
    const int table = area.number();
    const bool byGroup = basedatareports::groupCoded(table);
    LabelChoice choice;
    // The form field has this same width, and 53 positions have room for eighteen codes with their
    // commas: 18 * 2 + 17.
    choice.groups = PADRIGHT(app.user.m_DefaultGroepen, kGroupsWidth);
    if (!readLabelForm(app, table, choice, byGroup)) return;
    const GroupList groups = GroupList::parse(choice.groups);
    RtfRun run;
    run.cBestand = basedatareports::outputTitle(table, "etiketten");
    if (!PREPAIRPRINTTOFILE(app, run)) return;
    if (!holdForPrint(app, area, 3)) return;  // asked all; the document goes with `run`
    const bool byCode = choice.order == "C";
    // The form admits only 2 or 3 across and a margin from 2 to 20, so the casts lose nothing; "
    // 4" becomes 4.
    AddressLabelSheet sheet(app, run, static_cast<int>(Val(choice.across)), static_cast<int>(Val(choice.margin)));
    basedatareports::DocumentWalk walk;
    walk.work = "afdrukken etiketten";
    walk.takes = [&](const WorkArea& a) {
        // Names that start with "*" are left out in both orders here, while writeGroupCodeList
        // leaves them out in name order only.
        if (byGroup && (!groups.contains(Left(a.text(1), 2)) || Left(a.text(2), 1) == "*")) return false;
        return choice.selection != "S" || a.text("AFDRUK") == Session::ja;
    };
    walk.progress = [](const WorkArea& a) { return JUSTLEFT(a.text(1)) + " " + a.text(2); };
    // The callbacks hold `sheet`, `choice` and `groups` by reference, so the walk has to finish
    // within this function.
    walk.record = [&](const WorkArea& a) { return sheet.add(labelText(app, a, byCode)); };
    walk.end = [&sheet] { return sheet.end(); };
    // The order must be set before the walk, since it decides the sequence of the labels. If that
    // fails nothing has been put on the sheet yet, and the run is abandoned.
    if (const Status s = area.setOrder(byCode ? kCodeOrder : kNameOrder); !s.ok()) {
        reportShowTableFailure(app, area.number(), s);
        run.abandon();
    } else if (!sheet.begin()) {
        FCLOSE(app, run);  // tells that the document was not made
    } else if (basedatareports::walkDocument(app, run, area, walk)) {
        // The labels are finished by now, so a failure to return to code order is reported but
        // does not undo them.
        if (const Status back = area.setOrder(kCodeOrder); !back.ok()) reportShowTableFailure(app, area.number(), back);
    }
    // Every path after a successful holdForPrint ends here. A new early return above would leave
    // the table held.
    DBUNLOCKALL(app);
}

}  // namespace zandor
