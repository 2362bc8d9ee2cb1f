// "Lijst van één kolom (schenkers van EP etc.)": the exhibitors whose amount in one fee column
// is not zero and at least a minimum, with their name, place or address, and the sum of those
// amounts; mostly the list of those who gave towards the honour prizes.
#include "finance/fees/feelist_run.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// What the user chose on the form.
struct ColumnChoice {
    bool byCode = false;     // exhibitor-code order, else name order
    int column = 4;          // the fee column, 1 to 10
    char layout = 'N';       // N name and amount, P name and place, A address and amount
    Money minimum;           // the smallest amount listed
};

constexpr int kLastChosenColumn = 10;

Check feeColumnCheck() {
    Check check = between(1, kLastChosenColumn);
    check.accepts = "een kolomnummer van 1 tot en met 10 (zie hieronder)";
    return check;
}

// Every amount the field can hold passes; the words tell what a typed text that is no amount
// should have been.
Check minimumCheck() { return {[](Field&) { return true; }, "een bedrag, zoals 3.00, of bij korting -3.00"}; }

// The form; nothing when the user left it.
std::optional<ColumnChoice> askColumnChoice(App& app) {
    InputScreen screen(app, "Lijst ereprijzenschenkers", "Inschrijfgelden");
    screen.prompt(8, 5, "Op volgorde van (N)aam of (I)nzenderscode", 60);
    screen.prompt(9, 5, "Op welk veld selecteren (1-10 zie hieronder) ?", 60);
    screen.prompt(10, 5, "(N)aam etc., alleen naam en (P)laats of (A)lles ", 60);
    screen.prompt(11, 5, "Minimum bedrag (bij korting: negatief bedrag!)", 60);
    screen.alsoPaint([&app] {
        for (int i = 1; i <= 5; ++i) {
            sayInColour(app, 4, 14 + i, 5, std::to_string(i));
            sayInColour(app, 4, 14 + i, 10, FINOMSCHRIJVINGKOLOM(app, i));
            sayInColour(app, 4, 14 + i, 40, std::to_string(i + 5));
            sayInColour(app, 4, 14 + i, 45, FINOMSCHRIJVINGKOLOM(app, i + 5));
        }
    });
    screen.status(Session::cTekstZoek);
    Field& order = screen.field(8, 69, std::string("N"), "!", oneOf("NI"));
    Field& column = screen.field(9, 69, std::string("4 "), "@K 99", feeColumnCheck());
    Field& layout = screen.field(10, 69, std::string("N"), "!", oneOf("APN"));
    Field& minimum = screen.field(11, 69, Money::cents(300), "999999.99", minimumCheck());
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    if (!screen.form().run()) return std::nullopt;
    return ColumnChoice{.byCode = order.text() == "I",
                        .column = static_cast<int>(column.number()),
                        .layout = layout.text().front(),
                        .minimum = minimum.money()};
}

// The line of the current fee record with `amount` in the chosen layout.
std::string columnLine(App& app, char layout, Money amount) {
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    const WorkArea& inz = app.db.area(kInzArea);
    const std::string name = AllTrim(NAAMNORMAAL(inz.text("NAAM")));
    switch (layout) {
        case 'P':
            return paragraphOf(p, r.r_tekst, name + ", " + AllTrim(inz.text("PLAATS")));
        case 'A':
            return p.rtf_begin + RTFOPMAAK(r.r_TekstSmall) +
                   tabbed(p, {AllTrim(app.db.area(kFinArea).text("INZCD")), name, AllTrim(inz.text("ADRES")),
                              AllTrim(inz.text("POSTCD")), AllTrim(inz.text("PLAATS")), amount.toString(2)}) +
                   p.rtf_eind;
        default:
            return p.rtf_begin + RTFOPMAAK(r.r_tekst) + tabbed(p, {name, feeAmount(amount, 14)}) + p.rtf_eind;
    }
}

void writeColumnList(App& app, const ColumnChoice& choice) {
    const std::string title = feeColumnTitle(app, choice.column);
    FeeList list(app, "FIN overzicht specifieke kolom " + title);
    if (!list.open(3)) return;
    WorkArea& fin = app.db.area(kFinArea);
    if (const Status s = fin.setOrder(choice.byCode ? kFinByExhibitor : kFinByName); !s.ok()) {
        reportShowTableFailure(app, kFinArea, s);
        return;
    }
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    const std::string page =
        pageSetupString({.marginLeft = 1134, .marginTop = 1134, .marginBottom = 1134, .footnotes = false});
    const ParagraphFormat tabs =
        choice.layout == 'A'
            ? ParagraphFormat{.tabs = {leftTab(1134), leftTab(3969), leftTab(6237), leftTab(7088), rightTab(10200)}}
            : ParagraphFormat{.tabs = {rightTab(5633)}};
    if (!list.write(documentHeader(p, r, page, true)) ||
        !list.write(paragraphOf(p, r.r_kop, "Opgave " + Lower(title)) + p.rtf_regel) ||
        !list.write(paragraphFormat(tabs)))
        return;
    const std::string field = feeColumnField(choice.column);
    Money sum;
    const bool walked = list.walk("afdrukken lijst", [&] {
        const Money amount = fin.money(field);
        if (amount.isZero() || amount < choice.minimum) return true;
        sum += amount;
        return list.write(columnLine(app, choice.layout, amount));
    });
    if (!walked) return;
    if (!list.write(p.rtf_regel + paragraphOf(p, r.r_tekst, "Totaalbedrag (van de selectie): " + VALUTA(1) + " " +
                                                                 feeAmount(sum, 15))))
        return;
    list.finish();
}

}  // namespace

void GRBaace(App& app) {
    const std::optional<ColumnChoice> choice = askColumnChoice(app);
    if (!choice) return;
    writeColumnList(app, *choice);
    DBUNLOCKALL(app);
}

}  // namespace zandor
