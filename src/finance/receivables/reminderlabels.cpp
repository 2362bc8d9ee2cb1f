// "Etiketten met openstaand bedrag": an address label for every exhibitor who still owes at
// least a minimum, the open amount on a coloured line above the code, name and address.
#include "finance/receivables/receivables.hpp"
#include "finance/receivables/receivablesrun.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/labelsheet.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

struct ReminderLabelAnswers {
    std::string order = "I";  // I exhibitor code, N name
    Money minimum = Money::cents(200);
    std::string text = PADRIGHT("Openstaand bedrag", 25);
    std::string colour = "R";  // Z black, R red, B blue
    std::string across = "2";
    std::string margin = " 4";
};

bool readReminderLabelForm(App& app, ReminderLabelAnswers& a) {
    InputScreen screen(app, "Etiketten Word", "Aanmaningen");
    screen.explain(5, {{3, "Etikettenformaat: 105*42,4 of 70*42,4 (7 etiketten hoog, 2 of 3 breed)"}}, 4);
    screen.prompt(8, 5, "Op volgorde van (N)aam of (I)nzenderscode", 61);
    screen.field(8, 68, &a.order, "!", oneOf("NI"));
    screen.prompt(9, 5, "Minimumbedrag voor aanmaning", 60);
    screen.field(9, 70, &a.minimum, "999.99", notNegative());
    screen.prompt(10, 5, "Af te drukken tekst", 42);
    screen.field(10, 50, &a.text, "@K !" + Replicate("X", 24));
    screen.prompt(11, 5, "Bedragregel in kleur afdrukken (Z)wart (R)ood (B)lauw)", 60);
    screen.field(11, 70, &a.colour, "!", oneOf("ZRB"));
    screen.prompt(12, 5, "Aantal etiketten naast elkaar in Word (2 of 3)", 61);
    screen.field(12, 70, &a.across, "9", oneOf("23"));
    screen.prompt(13, 5, "Bovenmarge in millimeters (2-20)", 61);
    screen.prompt(14, 5, "(Dit wordt ook als ondermarge gebruikt)");
    screen.field(13, 68, &a.margin, "@K 99", between(2, 20));
    screen.status(Session::cTekstPagedown);
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    return screen.form().run();
}

// The label of the fee record: the amount line in the colour chosen (smaller when a long text
// must fit three across), an empty line, the code, the name as stored in bold, the address and
// the postcode with the place and the country.
std::string reminderLabel(const ShowSettings& show, const WorkArea& fin, const ReminderLabelAnswers& a, int across) {
    const WorkArea& inz = exhibitorOf(fin);
    const std::string text = AllTrim(a.text);
    const CharStyle amountStyle{.halfPoints = Len(text) > 18 && across == 3 ? 15 : 0, .bold = true,
                                .textFont = a.colour == "R" || a.colour == "B",
                                .colour = a.colour == "R" ? 2 : a.colour == "B" ? 3 : 0};
    std::string cell = styledText(amountStyle, text + ":  " + AllTrim(ESTR(openAmount(fin), 12, 2))) + lineBreak() +
                       lineBreak();
    cell += "Code: " + RTFCONVERT(AllTrim(inz.text("INZCD"))) + lineBreak();
    cell += styledText({.bold = true}, AllTrim(inz.text("NAAM"))) + lineBreak();
    cell += RTFCONVERT(AllTrim(inz.text("ADRES"))) + lineBreak();
    std::string place = LTrim(inz.text("POSTCD")) + " " + Upper(AllTrim(inz.text("PLAATS")));
    place += countryInBrackets(show, inz.text("LAND"));
    return cell + RTFCONVERT(place) + cellEnd();
}

}  // namespace

void GRBaew(App& app) {
    ReminderLabelAnswers answers;
    if (!readReminderLabelForm(app, answers)) return;
    FinDocument doc(app, "Fin Etiketten met openstaand bedrag");
    if (!doc.open(5)) return;
    const int across = static_cast<int>(Val(answers.across));
    AddressLabelSheet sheet(app, doc.run(), across, static_cast<int>(Val(answers.margin)));
    WorkArea& fin = app.db.area(kFinArea);
    if (const Status st = fin.setOrder(answers.order == "I" ? kFinByExhibitor : kFinByName); !st.ok()) {
        reportShowTableFailure(app, kFinArea, st);
        doc.run().abandon();
        return;
    }
    if (!sheet.begin()) {
        doc.finish(FinWalk::failed, {});
        return;
    }
    const FinWalk walked = doc.walk("aanmaken etiketten", [&](const WorkArea& f) {
        if (!owesAtLeast(openAmount(f), answers.minimum)) return true;
        return sheet.add(reminderLabel(app.show, f, answers, across));
    });
    doc.finish(walked, [&](bool) { return sheet.end(); });
}

}  // namespace zandor
