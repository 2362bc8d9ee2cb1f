// The settings form of the pick-up card runs: which show group, animal groups and exhibitors,
// what the card shows, the three messages, and the window of the envelope offsets.
#include <functional>

#include "pickupcards/pickupruns.hpp"
#include "platform/forms/forms.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/modalbox.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Both the padding of the message fields and their picture build on this length, so the form and
// its labels that say 500 have to change together.
constexpr int kMessageLength = 500;
const std::string kGroupsAccepted = "diergroepen gescheiden door komma's, zoals 01,03";

// The S function of an xBase picture shows `shown` columns of a longer text that scrolls inside
// them; the ! puts the first character in upper case.
std::string messagePicture(int shown) { return "@KS" + std::to_string(shown) + " !" + std::string(kMessageLength, 'X'); }

// The explanation page of the mail run; any key goes on.
void mailExplanation(App& app) {
    BEELDSCHERM(app, "Afhaalkaarten per mail", "Kaarten/labels/bonnen");
    Screen& screen = app.con.screen();
    // The number is the screen row. Rows 6, 13 and 17 are left out, which gives the blank lines
    // between the paragraphs.
    const TextLines lines = {
        {3, "De afhaalkaart wordt naar iedereen gestuurd met een mailadres"},
        {4, "tenzij bij de inzendersgegevens een Nee is ingevuld bij \"Mailen"},
        {5, "afhaalkaart etc.\""},
        {7, "Bij de inzender kan opgegeven worden of de afhaalkaart wel of niet"},
        {8, "gemaild moet worden."},
        {9, "Wanneer bij de inzender een nee staat, wordt het hier overgeslagen om"},
        {10, "het op papier af te drukken ongeacht of er een mailadres is ingevuld."},
        {11, "Bij \"Vraagprogramma/Selecties/mailen afhaalkaart\" kan dit ook worden"},
        {12, "aangepast."},
        {14, "De foute mails waarvan u in uw \"Postvak in\" een foutmelding hebt"},
        {15, "ontvangen, staan in uw \"Verzonden Items\". Deze kunt u na herstel"},
        {16, "opnieuw mailen of anders afdrukken en per post versturen."},
        {18, "De afhaalkaarten die niet gemaild kunnen worden, worden in een"},
        {19, "Wordbestand gezet zodat u ze kunt afdrukken voor verzending per post."},
        {20, "Bij deze staat achter de naam \"te verzenden per post\" ter onderscheid"},
        {21, "met de gewone afhaalkaart."},
    };
    for (const auto& [row, text] : lines) screen.say(row, 5, text);
    statusLine(app, Session::cTekstDrukToets);
    app.con.keyboard().waitKey();
}

// An exhibitor code typed: found in the exhibitors table (his name shown at `nameRow`).
Check exhibitorCheck(App& app, int nameRow) {
    // The check outlives this call, so `nameRow` is captured by value. A blank code is refused
    // before the table is searched. The check runs on every leave because the lookup also paints
    // the name: both code fields share one name row, and an unchanged code must bring its own name
    // back.
    Check check{[&app, nameRow](Field& f) {
                return !Empty(f.text()) && ZOEKINDBF(app, kInzArea, 2, numberForm(f.text(), 5), kInzByCode, nameRow, 45, 4);
            },
            "een bestaande inzendercode (F4/F6=Zoeken)"};
    return check.onEveryLeave();
}

// The three envelope offsets in their window, which PgDn (or Enter on its last field) ends:
// the settings it belongs to were confirmed just before, so it asks no question of its own.
// False after Esc.
bool askEnvelope(App& app, PickupChoice& choice) {
    // Typed into locals first, so that Esc leaves `choice` as it was.
    double top = 0;
    double left = 0;
    double right = 0;
    {
        ModalBox box(app, 53, 5, 1, "", 9);
        Form form(app.con);
        useScreenColours(app, form);
        form.text(0, 1, "Info voor vensterenveloppe");
        form.text(1, 0, std::string(53, static_cast<char>(196)));
        form.label(2, 1, "Extra bovenmarge in cm", 40);
        form.label(3, 1, "Links inspringen bij adres in cm", 40);
        form.label(4, 1, "Rechts inspringen bij adres in cm", 40);
        // One column further right than the two below, as its picture has one digit less before
        // the point: all three decimal points fall in column 45. With 9.9 at most, the top margin
        // of the document reaches 10.9 cm.
        form.add(2, 44, &top, "9.9", notNegative());
        form.add(3, 43, &left, "99.9", notNegative());
        form.add(4, 43, &right, "99.9", notNegative());
        if (!form.read()) return false;
    }
    choice.extraTopCm = top;
    choice.card.envelopeLeftCm = left;
    choice.card.envelopeRightCm = right;
    return true;
}

}  // namespace

// Used twice on the same text: as the check of the groups field and, after confirmation, to build
// the choice. Nothing typed gives no list, so an empty field never means all groups. One bad code
// refuses the whole list.
std::optional<GroupList> typedGroupList(const std::string& typed) {
    GroupList list = GroupList::parse(typed);
    if (list.empty()) return std::nullopt;
    for (const std::string& code : list.codes()) {
        // The selection compares these codes with the first two characters of RASCD, so a code of
        // another length could never match.
        if (code.size() != 2 || animalGroupNumber(code) == 0) return std::nullopt;
    }
    return list;
}

// Asks everything a run needs before it opens a document or takes its locks; the callers return at
// once on an empty result. The three kinds share one form, and questions that a kind lacks stay
// null pointers that are tested again when the answers are collected.
std::optional<PickupChoice> askPickupSettings(App& app, PickupRunKind kind, PickupMessages& messages) {
    const bool print = kind == PickupRunKind::print;
    WorkArea& cat = app.db.area(kCatArea);
    // Stays blank when the catalogue has no entries; otherwise it becomes the code of the first
    // entry in exhibitor order, so the proposed start skips nobody.
    std::string firstCode(5, ' ');
    if (!print) {
        Status s = cat.setOrder(kCatByExhibitor);
        if (s.ok()) s = cat.goTop();
        if (!s.ok()) {
            reportReadFailure(app, s);
            return std::nullopt;
        }
        if (!cat.eof()) firstCode = cat.text("INZCD");
        if (kind == PickupRunKind::mail) mailExplanation(app);
    }

    InputScreen screen(app, print ? "Afhaalkaarten Word" : "Afhaalkaarten per mail", "Kaarten/labels/bonnen");
    Form& form = screen.form();
    screen.status(Session::cTekstZoek);
    screen.prompt(2, 1, "Showgroep (leeg = alles)", 30);
    // Blank is accepted without a lookup and later leaves the show group out of the filter on CAT.
    Field& showGroup = screen.field(2, 38, std::string(2, ' '), "@K 99", {[&app](Field& f) {
        return Empty(f.text()) || ZOEKINDBF(app, kSubshowArea, 2, numberForm(f.text(), 2), kCodeOrder, 2, 42, 4);
    }, "leeg, of een bestaande showgroep"});
    showGroup.checkOnEveryLeave();  // shows the group's name
    showGroup.normalise([](const std::string& t) { return numberForm(t, 2); });
    screen.prompt(3, 1, "Overzicht van de volgende diergroepen (zie F1):");
    Field& groups = screen.field(4, 1, PADRIGHT(app.user.m_DefaultGroepen, 53), "@K " + std::string(53, 'X'),
                                 {[](Field& f) { return typedGroupList(f.text()).has_value(); }, kGroupsAccepted});

    // The one-letter questions, from row `row` on at column 69.
    const auto question = [&screen](int row, const std::string& label, const std::string& initial,
                                    const char* letters) -> Field& {
        screen.prompt(row, 1, label, 65);
        return screen.field(row, 69, initial, "!", oneOf(letters));
    };
    Field* order = nullptr;
    // Rows are handed out as the questions are added, so leaving one out moves up what follows.
    // The print form has three questions the others lack, the others a start code and the two mail
    // text rows: both layouts end on row 21.
    int row = 5;
    if (print) order = &question(row++, "Op volgorde van (N)aam, (I)nzenderscode of (P)ostcode", "I", "NIP");
    Field& all = question(row++, "(A)lle inzenders of alleen (E)én inzender"_cp, "A", "AE");
    Field& vouchers = question(row++, "Vermelding wel of géén recht op catalogusbon (j/n)"_cp, Session::nee, "JN");
    Field& passCards = question(row++, "Vermelding wel of géén aantal doorloopkaarten (j/n)"_cp, Session::nee, "JN");
    Field& principal = question(row++, "Vermelding wel of géén principiële inzender (j/n)"_cp, Session::nee, "JN");
    Field& suppress = question(row++, "Indien vermelding \"Nee\" is, de tekst onderdrukken (j/n)", Session::nee, "JN");
    ++row;
    Field& judge = question(row++, "Gegevens definitieve keurmeester afdrukken", Session::nee, "JN");
    Field* email = print ? &question(row++, "E-mailadres inzender afdrukken", Session::ja, "JN") : nullptr;
    Field& note = question(row++, "Notitie van de inzender afdrukken", Session::nee, "JN");
    Field* envelope =
        print ? &question(row++, "Extra bovenmarge of inspringen adres voor vensterenveloppe (j/n)", Session::nee, "JN")
              : nullptr;
    Field* start = nullptr;
    // Must be the row of the "Naam van de inzender" prompt below, worked out ahead because the
    // checks need it. In print `row` is 16 here, the single code takes 16 and the name 17;
    // otherwise `row` is 13, the start code takes 13, the single code 14 and the name 15.
    const int nameRow = row + (print ? 1 : 2);
    if (!print) {
        screen.prompt(row, 1, "Beginnen bij inzender code", 65);
        start = &screen.field(row++, 69, firstCode, "@K 99999", exhibitorCheck(app, nameRow));
        // The mail run compares codes as text with `<`, which only follows the exhibitor order
        // when both sides have the same five-character form.
        start->normalise([](const std::string& t) { return numberForm(t, 5); });
        start->readOnlyWhen([&all] { return all.text() == "A"; });
    }
    screen.prompt(row, 1, "De code van één inzender"_cp, 65);
    Field& oneCode = screen.field(row++, 69, std::string(5, ' '), "@K 99999", exhibitorCheck(app, nameRow));
    oneCode.normalise([](const std::string& t) { return numberForm(t, 5); });
    oneCode.readOnlyWhen([&all] { return all.text() == "E"; });
    screen.prompt(row++, 1, "Naam van de inzender", 41);
    screen.prompt(row++, 1, "Op afhaalkaart af te drukken mededelingen (500 tekens per veld)", 65);
    // Padded to the full length to leave room for typing behind the present text; AllTrim takes
    // the padding off again below.
    Field& message1 = screen.field(row++, 1, PADRIGHT(messages.cTekstTTda1, kMessageLength), messagePicture(78));
    // Left as "Inkooien op:" without a day, the line is left off the cards (PgDn ends the form
    // here as everywhere).
    Field& message2 = screen.field(row++, 1, PADRIGHT(messages.cTekstTTda2, kMessageLength), messagePicture(78));
    Field& message3 = screen.field(row++, 1, PADRIGHT(messages.cTekstTTda3, kMessageLength), messagePicture(78));
    Field* mailText = nullptr;
    if (!print) {
        screen.prompt(row++, 1, "Extra mededeling in de mail (500 tekens):");
        // Starts blank on each call, unlike the three messages, which come from `messages` and
        // return to it.
        mailText = &screen.field(row++, 1, std::string(kMessageLength, ' '),
                                 messagePicture(kind == PickupRunKind::mail ? 78 : 73));
    }
    // Makes the search handler of one field. It keeps a reference to that field and changes it
    // only when the search yields a code.
    const auto search = [&app](Field& f) {
        return [&app, &f](SearchBy searchOrder) {
            std::string code = f.text();
            if (ZOEKOPINDBF(app, kInzArea, "", searchOrder, code)) f.set(Value(code));
        };
    };
    form.onSearch(form.numberOf(oneCode), search(oneCode));
    if (start != nullptr) form.onSearch(form.numberOf(*start), search(*start));

    while (screen.read()) {
        // A no goes back to reading the same form; only Esc there leaves the loop.
        if (!confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) continue;
        // Stored before the envelope window, so confirmed messages are kept for the next run even
        // when that window is left with Esc.
        messages.cTekstTTda1 = AllTrim(message1.text());
        messages.cTekstTTda2 = AllTrim(message2.text());
        messages.cTekstTTda3 = AllTrim(message3.text());
        PickupChoice choice;
        choice.showGroup = numberForm(showGroup.text(), 2);
        // Relies on the field's check having accepted this same text: an empty result must not be
        // dereferenced.
        choice.groups = *typedGroupList(groups.text());
        if (order != nullptr) choice.order = order->text();
        choice.one = all.text() == "E";
        choice.oneCode = numberForm(oneCode.text(), 5);
        if (start != nullptr) choice.startCode = numberForm(start->text(), 5);
        PickupCardSettings& card = choice.card;
        // Needed in both places: the choice filters the entries, the card settings go to the
        // writer.
        card.showGroup = choice.showGroup;
        card.vouchers = vouchers.text() == Session::ja;
        card.passCards = passCards.text() == Session::ja;
        card.principal = principal.text() == Session::ja;
        card.suppressNo = suppress.text() == Session::ja;
        card.judge = judge.text() == Session::ja;
        // Without the question the address is shown.
        card.email = email == nullptr || email->text() == Session::ja;
        card.note = note.text() == Session::ja;
        card.messages = {messages.cTekstTTda1, messages.cTekstTTda2, messages.cTekstTTda3};
        if (mailText != nullptr) choice.mailText = AllTrim(mailText->text());
        // The mail kinds have no yes/no question and get the window every time, since the cards
        // not mailed go into a post document that uses these offsets. Esc here drops the whole
        // run, not just the offsets.
        if ((envelope == nullptr || envelope->text() == Session::ja) && !askEnvelope(app, choice)) return std::nullopt;
        return choice;
    }
    return std::nullopt;
}

}  // namespace zandor
