// The selection screen of the catalogue and its lists: which entries go into the document,
// the paper, the judges' lines; then the order, the document, the lock and the filter.
#include "platform/forms/forms.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// Puts the selection form on the screen, checks the answers and prepares CAT and the output
// document for the run that follows. TTgbMenu drives it: questionsFor supplies the prompts and
// accepted letters per document, the field checks look codes up in the tables, and the accepted
// answers are copied into CatalogueSelection. After that the order is chosen, the document
// prepared, the entries held and the filter set, in that order. selectionFilter turns the stored
// answers into the test that decides which entries the caller's loop will meet. The tables and
// CAT's relations have to be open before TTgbMenu is called.
constexpr int kSelectionFieldCol = 70;
constexpr int kPromptCol = 2;
constexpr int kPromptWidth = 65;

// A show group as typed ("5", "05") in the form CAT stores it (" 5"); blank stays blank.
std::string selectionShowGroupCode(const std::string& typed) {
    const std::string t = AllTrim(typed);
    // Blank comes back as two spaces. selectionFilter tests the code with Empty(), so it then adds
    // no show-group condition.
    return t.empty() ? std::string("  ") : JUSTRIGHT(REPLLEFT(PADLEFT(t, 2), ' ', '0'));
}

// What the list, paper, judges' and qualification questions ask, per document.
struct DocumentQuestions {
    // questionsFor fills these members by position and they are all strings, so a member inserted
    // or moved shifts the texts after it without a compile error. The Start members are first
    // values of a field, the Accepts members the letters passed to oneOf. The qualification
    // question has just a prompt, because its field starts at ja and takes J or N for every
    // document.
    std::string listPrompt, listStart, listAccepts;
    std::string paperPrompt, paperAccepts;
    std::string judgesPrompt, judgesStart, judgesAccepts;
    std::string qualificationPrompt;
};

DocumentQuestions questionsFor(CatalogueDocument kind) {
    const std::string paper = "Papierformaat A(4) of A(5)";
    switch (kind) {
        case CatalogueDocument::exhibitorList:
            return {"(A)lles in één lijst of per (D)iergroep of per (B)ond"_cp, "A", "DBA", paper, "45",
                    "Namen keurmeesters hier (N).v.t.", Session::nee, "N",
                    "AVG: adressen etc. onderdrukken bij GEEN toestemming (j/n)"};
        case CatalogueDocument::proofOverview:
            return {"(A)lles in één lijst"_cp, "A", "A", "Alleen papierformaat A(4) toegestaan", "4",
                    "Namen keurmeesters hier (N).v.t.", Session::nee, "N", "AVG: hier n.v.t."};
        case CatalogueDocument::privacyList:
            return {"(A)lles in één lijst (geen keuze)"_cp, "A", "A", paper, "45",
                    "Namen keurmeesters hier (N).v.t.", Session::nee, "N", "AVG: hier n.v.t."};
        case CatalogueDocument::catalogue:
            // The catalogue leaves the switch for the return below, which also gives a value
            // outside the enumerators a usable set of questions.
            break;
    }
    return {"Inzenderlijst hier (N).v.t.", Session::nee, "N", paper, "45",
            "Namen van de keurmeesters afdrukken (j/n)", Session::ja, "JN",
            "Bevoegdheden van de keurmeesters afdrukken (j/n)"};
}

// The result becomes out.cBestand. The heading counts for the exhibitor list alone and the model
// number for the catalogue alone; the other two titles are fixed.
std::string documentTitle(CatalogueDocument kind, int model, const std::string& heading) {
    if (kind == CatalogueDocument::proofOverview) return "Cat Overzicht inzenders bij de proefcatalogus";
    if (kind == CatalogueDocument::privacyList) return "Cat Overzicht inzenders AVG proof";
    if (kind == CatalogueDocument::exhibitorList) return "CAT " + heading;
    return catalogueTitle(model);
}

// The filter of the answers: whole animal-group codes, and the other choices.
Filter selectionFilter(App& app, const CatalogueSelection& s, int model) {
    const GroupList groups = GroupList::parse(s.animalGroups);
    // This text describes the same conditions that the lambda below tests. A condition added to
    // one belongs in the other too, or the description no longer matches the entries chosen.
    std::string text = "Left(CAT->rascd,2) in " + groups.text();
    const std::string showGroup = s.showGroup;
    const std::string breed = s.breeds == "E" ? s.breed : std::string();
    // TTgbMenu stores four spaces in s.club when no single club is asked, and empty() is false for
    // those. Testing the answer E here keeps the filter from searching for a blank club code.
    const std::string club = s.clubs == "E" ? s.club : std::string();
    const bool youth = s.exhibitors == "J";
    const bool forSale = s.entries == "V";
    // Model 7 keeps entries with a filled MARKCOLL. A blank mark takes every collection; a given
    // mark is compared with the first character, so mark "B" keeps a MARKCOLL of "B2" and drops
    // "C2".
    const bool collections = model == 7;
    const std::string mark = collections ? s.collection : std::string();
    if (!Empty(showGroup)) text += " .and. CAT->subshowcd = \"" + showGroup + "\"";
    if (!breed.empty()) text += " .and. CAT->rascd = \"" + breed + "\"";
    if (!club.empty()) text += " .and. INZ->spc1..spc4 = \"" + club + "\"";
    if (youth) text += " .and. INZ->jeugd = ja";
    if (forSale) text += " .and. CAT->koop = ja";
    if (collections) text += Empty(mark) ? " .and. !empty(CAT->markcoll)" : " .and. CAT->markcoll = \"" + mark + "\"";
    // The lambda copies the choices, so it does not depend on the selection after this function
    // returns. INZ is captured as a pointer, so that work area must stay in existence as long as
    // the filter is used.
    const WorkArea* inz = &app.db.area(kInzArea);
    return {text, [=](const WorkArea& cat) {
                if (!groups.contains(Left(cat.text("RASCD"), 2))) return false;
                if (!Empty(showGroup) && cat.text("SUBSHOWCD") != showGroup) return false;
                if (!breed.empty() && cat.text("RASCD") != breed) return false;
                if (forSale && cat.text("KOOP") != Session::ja) return false;
                if (collections && (Empty(mark) ? Empty(cat.text("MARKCOLL")) : Left(cat.text("MARKCOLL"), 1) != mark))
                    return false;
                // Without a club or youth condition the exhibitor is not consulted, and an entry
                // without a matching INZ record still passes. With either condition such an entry
                // is dropped by the next test.
                if (club.empty() && !youth) return true;
                // The exhibitor by CAT's relation.
                if (inz->eof() || inz->text("INZCD") != cat.text("INZCD")) return false;
                if (youth && inz->text("JEUGD") != Session::ja) return false;
                // An exhibitor can carry four club codes, and a match in one of them is enough.
                if (!club.empty() && inz->text("SPC1") != club && inz->text("SPC2") != club &&
                    inz->text("SPC3") != club && inz->text("SPC4") != club)
                    return false;
                return true;
            }};
}

}  // namespace

// Models 7, 8 and 9 have a title of their own; another number is put into the text, so 3 gives
// "CAT Catalogus model 3".
std::string catalogueTitle(int model) {
    switch (model) {
        case 7: return "CAT Catalogus collecties";
        case 8: return "CAT Proefcatalogus";
        case 9: return "CAT Model Belgie";
        default: return "CAT Catalogus model " + std::to_string(model);
    }
}

// Returns true with CAT filtered and held and the document prepared, ready for the caller to
// write. False means that the user left the form, the order could not be set, the document was not
// prepared or the entries could not be held. From the moment the form is accepted, selection and
// the user's paper setting are changed, also when a later step returns false.
bool TTgbMenu(App& app, const std::string& heading, CatalogueDocument kind, int model, RtfRun& out,
              CatalogueSelection& selection, RunLines& lines) {
    const bool catalogue = kind == CatalogueDocument::catalogue;
    const DocumentQuestions q = questionsFor(kind);
    Form form(app.con);
    useScreenColours(app, form);
    form.paintScreen = [&app](int) {
        // The description shown is the last of the history; back() needs the test for an empty
        // list before it.
        const auto& history = app.session.aMkHistorieOmschrijving;
        if (!history.empty()) sayInColour(app, 4, 2, 2, history.back());
    };
    const auto prompt = [&form](int row, std::string_view text, int width = kPromptWidth) {
        form.label(row, kPromptCol, text, width);
    };
    prompt(3, "Showgroep (leeg = alles)", 30);
    form.text(4, kPromptCol, "Overzicht van de volgende diergroepen (zie F1):");
    prompt(6, "(A)lle rassen of (E)én ras"_cp);
    prompt(7, "(A)lle verenigingen of (E)én vereniging"_cp);
    prompt(8, "(A)lle inzenders of alleen (J)eugd");
    prompt(9, "(A)lle inschrijvingen of alleen (V)erkoopdieren");
    prompt(10, q.listPrompt);
    prompt(11, q.paperPrompt);
    prompt(12, q.judgesPrompt);
    prompt(13, q.qualificationPrompt);
    prompt(15, "Code van het ras");
    prompt(16, "Naam", 46);
    prompt(18, "Code van de vereniging");
    prompt(19, "Naam", 46);
    if (model == 7) prompt(21, "Welke collectie (blanco=alle collecties)");

    Field& showGroup = form.add(3, 38, std::string("  "), "@K 99", {[&app](Field& f) {
        return Empty(f.text()) || ZOEKINDBF(app, kSubshowArea, 2, selectionShowGroupCode(f.text()), kCodeOrder, 3, 42, 4) ||
               f.refuse("geen bestaande showgroep (leeg = alle showgroepen)");
    }});
    showGroup.checkOnEveryLeave();  // shows the group's name
    // Starts with the user's default groups, padded to the 53 positions of the picture. The check
    // demands at least one group that GroupList can parse, so an empty list does not count as all
    // groups.
    Field& groups = form.add(5, 2, PADRIGHT(app.user.m_DefaultGroepen, 53), "@K " + std::string(53, 'X'),
                             {[](Field& f) {
                                  return !GroupList::parse(f.text()).empty() ||
                                         f.refuse("geef een of meer diergroepen, bijvoorbeeld 01,03");
                              }});
    // Parses the text afresh at each call, so it follows what is typed now. A single breed can be
    // chosen only within one animal group, because the breed code begins with that group: "03"
    // gives true, "01,03" gives false.
    const auto oneGroup = [&groups] { return GroupList::parse(groups.text()).codes().size() == 1; };
    Field& breeds = form.add(6, kSelectionFieldCol, std::string("A"), "@!", oneOf("AE"));
    Field& clubs = form.add(7, kSelectionFieldCol, std::string("A"), "@!", oneOf("AE"));
    Field& youth = form.add(8, kSelectionFieldCol, std::string("A"), "@!", oneOf("AJ"));
    // Blank is accepted as well as A and V. The filter looks for V, so blank works out as all
    // entries.
    Field& sale = form.add(9, kSelectionFieldCol, std::string("A"), "@!", {[](Field& f) {
        return Empty(f.text()) || f.text() == "A" || f.text() == "V";
    }, "A of V"});
    Field& layout = form.add(10, kSelectionFieldCol, q.listStart, "@!", oneOf(q.listAccepts));
    // The last used paper size is offered where both sizes are accepted. The proof overview
    // accepts 4 alone and therefore starts at 4, whatever the setting holds.
    Field& paper = form.add(11, kSelectionFieldCol, catalogue || q.paperAccepts == "45" ? app.user.r.r_PapierFormaat : "4",
                            "@K 9", oneOf(q.paperAccepts));
    Field& judges = form.add(12, kSelectionFieldCol, q.judgesStart, "@!", oneOf(q.judgesAccepts));
    Field& qualifications = form.add(13, kSelectionFieldCol, Session::ja, "@!", oneOf("JN"));
    // Joins the group and the number into the six characters of RASCD: group "03" and typed "12"
    // give "03  12". front() needs a code to be present, so callers first make sure that
    // oneGroup() holds.
    const auto breedCode = [&groups](const Field& f) {
        return GroupList::parse(groups.text()).codes().front() + PADLEFT(AllTrim(f.text()), 4);
    };
    Field& breed = form.add(15, kSelectionFieldCol, std::string(4, ' '), "@K 9999", {[&](Field& f) {
        // When no single breed is asked the field plays no part and whatever it holds is accepted.
        // Otherwise the code must be filled and be found in RAS.
        if (breeds.text() != "E" || !oneGroup()) return true;
        return (!Empty(f.text()) && ZOEKINDBF(app, kRasArea, 2, breedCode(f), kCodeOrder, 16, 50, 4)) ||
               f.refuse("geen ras van deze diergroep (F4/F6=Zoeken)");
    }});
    breed.checkOnEveryLeave();  // the breed and the club show their names
    Field& club = form.add(18, kSelectionFieldCol, std::string(4, ' '), "@K 9999", {[&](Field& f) {
        if (clubs.text() != "E") return true;
        // The number is padded on the left to four positions, "12" becoming "  12". The same form
        // is stored in s.club below, so the code checked here is the code filtered on.
        return (!Empty(f.text()) && ZOEKINDBF(app, kSpcArea, 2, PADLEFT(AllTrim(f.text()), 4), kCodeOrder, 19, 50, 4)) ||
               f.refuse("geen bestaande vereniging (F4/F6=Zoeken)");
    }});
    club.checkOnEveryLeave();
    // The field exists for model 7 alone; for other models the pointer is null and must be tested
    // before use.
    Field* collection = model == 7 ? &form.add(21, kSelectionFieldCol, std::string(" "), "@!") : nullptr;

    // These conditions repeat the tests in the checks of breed and club above, so a change in one
    // place belongs in the other.
    breeds.readOnlyWhen(oneGroup);
    breed.readOnlyWhen([&] { return breeds.text() == "E" && oneGroup(); });
    club.readOnlyWhen([&] { return clubs.text() == "E"; });
    form.fieldLeft = [&](Field& left) {
        // When the groups change to something other than one group, an earlier E no longer has a
        // group to pick a breed from. The answer goes back to A and the screen is painted again to
        // show it.
        if (&left == &groups && !oneGroup() && breeds.text() == "E") {
            breeds.value() = std::string("A");
            form.paintValues();
        }
    };
    form.onSearch(form.numberOf(showGroup), [&app, &showGroup](SearchBy order) {
        std::string code = showGroup.trimmed();
        if (ZOEKOPINDBF(app, kSubshowArea, "", order, code)) showGroup.value() = code;
    });
    form.onSearch(form.numberOf(breed), [&](SearchBy) {
        // The search is given the code of the one group; with several groups there is no single
        // code to pass, so the key does nothing.
        if (!oneGroup()) return;
        std::string code = breed.trimmed();
        if (ZOEKOPINDBF(app, kRasArea, "", kNameOrder, code, 3, GroupList::parse(groups.text()).codes().front()))
            breed.value() = code;
    });
    form.onSearch(form.numberOf(club), [&app, &club](SearchBy) {
        std::string code = club.trimmed();
        if (ZOEKOPINDBF(app, kSpcArea, "", kNameOrder, code)) club.value() = code;
    });
    form.hint(Session::cTekstAfbreken + "  F4/F6=Zoeken  PgDn=Klaar");
    form.checkScreen = [&](int) {
        // The paper field accepts 5 for every catalogue model, so the exception for model 9 is
        // made here, where model and paper are known together.
        if (model == 9 && paper.text() == "5") {
            MEDEDELING(app, Comes::sometimes, "Van deze catalogus is geen A5 versie beschikbaar.",
                       "Niet beschikbbaar");  // a refusal
            return false;
        }
        return true;
    };
    // Follows the form's PgDn.
    form.confirm = [&app] { return ANTWOORDJANEE(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    // Leaving the form here changes neither the selection nor the paper setting, because both are
    // written further down.
    if (!form.run()) return false;

    WorkArea& cat = app.db.area(kCatArea);
    CatalogueSelection& s = selection;
    // Clears what an earlier run left behind. The collection mark is filled for model 7 alone and
    // would otherwise keep its old value.
    s = {};
    s.showGroup = selectionShowGroupCode(showGroup.text());
    s.animalGroups = GroupList::parse(groups.text()).text();
    // Applies the rule of one group again, so that E in s.breeds guarantees a group for breedCode
    // below.
    s.breeds = oneGroup() ? breeds.text() : "A";
    s.clubs = clubs.text();
    s.exhibitors = youth.text();
    s.entries = sale.text();
    s.listLayout = layout.text();
    s.paper = paper.text();
    s.judgeNames = judges.text();
    s.qualifications = qualifications.text();
    s.breed = s.breeds == "E" ? breedCode(breed) : std::string();
    s.club = s.clubs == "E" ? PADLEFT(AllTrim(club.text()), 4) : std::string(4, ' ');
    if (collection != nullptr) s.collection = collection->text();
    // The choice becomes the user's setting and the first value of the next form. A proof overview
    // thus leaves 4 behind.
    app.user.r.r_PapierFormaat = s.paper;

    // The catalogue reads in the show-group order of the models menu (temporary type 2) once
    // the cage numbers are given; the lists that order the entries themselves afterwards may
    // lack it, and keep CAT's order then.
    // Follows the form.
    const bool given = ANTWOORDJANEE(app, Comes::everyTime, "Heeft u de kooinummers al toegekend", 1);
    const OrderName order = given ? tempOrderName(2) : kCatByBreed;
    const bool wanted = !given || cat.orderNumber(order) > 0;
    // If the temporary order is lacking, wanted is false and the empty Status counts as success,
    // so the run goes on in the order CAT has at that moment.
    if (const Status ordered = wanted ? cat.setOrder(order) : Status{}; !ordered.ok()) {
        tellFault(app, ordered, Situation::doing("De volgorde van de inschrijvingen kan niet worden gekozen."));
        return false;
    }
    out.cBestand = documentTitle(kind, model, heading);
    if (!PREPAIRPRINTTOFILE(app, out)) return false;
    // Asked all: the entries are held from here to the document's last line.
    if (!holdForPrint(app, cat, 5)) {
        // The document has already been prepared at this point, and the caller gets false and will
        // not write it, so it is given up here.
        out.abandon();
        return false;
    }
    lines.hint(Session::cTekstMoment);
    // The filter goes on before goTop, so that the move ends on the first entry that passes it.
    // TTgClose takes the filter off again and also releases the locks.
    cat.setFilter(selectionFilter(app, s, model));
    reportReadFailure(app, cat.goTop());
    lines.hint(Session::cTekstAfbreken);
    return true;
}

}  // namespace zandor
