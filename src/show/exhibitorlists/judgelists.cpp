// The judges lists of the catalogue: per animal group each judge with his qualification and
// the breeds he judges, and per breed and colour the judges of each colour.
#include "platform/docs/rtf.hpp"
#include "platform/forms/checks.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/exhibitorlists/listruns.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

constexpr const char* kJudgeListWork = "aanmaken overzicht";

Field& judgeListGroupsField(App& app, InputScreen& screen, int row) {
    // The default groups are padded to 53 characters to fill the picture of 53 X's; the two widths
    // belong together. The padding does no harm to the check, which looks at digits and commas
    // only.
    return screen.field(row, 5, PADRIGHT(app.user.m_DefaultGroepen, 53), "@K " + Replicate("X", 53),
                        animalGroupListCheck());
}

// The page of a judges list: A4 with the margins of the catalogue's lists, or A5 with
// `a5Left`, `a5Right` and `a5Ends` (top and bottom).
std::string judgeListHead(App& app, bool a4, int a5Left, int a5Right, int a5Ends, bool footnotes) {
    // The three `a5` values count for A5 only: with `a4` true the fixed A4 margins are taken and
    // the caller's numbers are ignored.
    PageSetup page{.paper = a4 ? Paper::A4 : Paper::A5, .marginLeft = a4 ? 849 : a5Left,
                   .marginRight = a4 ? 902 : a5Right, .marginTop = a4 ? 1416 : a5Ends,
                   .marginBottom = a4 ? 1416 : a5Ends, .hyphenationZone = 673, .footnotes = footnotes};
    return documentHeader(app.rtf, app.user.r, pageSetupString(page)) + Session::cLineFeed;
}

// The heading of an animal group: "Keurmeesters " and the group's name in lower case.
std::string judgesOfGroup(App& app, const std::string& group) {
    return "Keurmeesters " + Lower(AllTrim(GROEP(app, group, 3)));
}

// The judge of the current entry in reading order, and his qualification for its group.
std::string judgeName(App& app) { return RTFCONVERT(AllTrim(NAAMNORMAAL(relatedText(app, kKeurmArea, "NAAM")))); }
std::string judgeQualification(App& app, const std::string& group) {
    return RTFCONVERT(KEURBEVOEGDHEID(app, group));
}

// Opens the document `title` (its name asked), then locks CAT when the personal setting asks
// for it. False when no document was opened or the lock was refused (the document dropped).
bool startJudgeList(App& app, RtfRun& out, const std::string& title) {
    // The document is opened before CAT is locked, so a refused lock must drop the document again.
    // After true the caller has to finish through endListRun, which closes or abandons the
    // document and lets the locks go.
    WorkArea& cat = app.db.area(kCatArea);
    out.cBestand = title;
    if (!PREPAIRPRINTTOFILE(app, out)) return false;
    if (!holdForPrint(app, cat, 5)) {
        out.abandon();
        return false;
    }
    statusLine(app, Session::cTekstMoment);
    return true;
}

}  // namespace

void TTgda(App& app) {
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    WorkArea& cat = app.db.area(kCatArea);
    // This order is tried before the form appears, so a table that cannot be read is told before
    // the user has typed anything. The list itself is walked in the temporary order that
    // orderEntries sets later.
    if (const Status s = cat.setOrder(kCatByJudge); !s.ok()) {
        reportReadFailure(app, s);
        return;
    }
    InputScreen screen(app, "Opgave keurmeesters", "Catalogus");
    screen.prompt(8, 5, "Overzicht van de volgende diergroepen (zie F1):");
    screen.prompt(11, 5, "Is de catalogus op A(4) of A(5)", 55);
    screen.prompt(13, 5, "Kopje gekeurd met dispensatie toevoegen", 55);
    screen.explain(10, {{14, "U moet dan zelf de keurmeesters en wat zij"}, {15, "met dispensatie hebben gekeurd invoegen."}});
    screen.status(Session::cTekstAfbreken);
    Field& groups = judgeListGroupsField(app, screen, 9);
    Field& paper = screen.field(11, 63, r.r_PapierFormaat, "9", oneOf("45"));
    Field& dispensation = screen.field(13, 63, Session::nee, "@K! A", oneOf("JN"));
    do {
        if (!screen.read()) return;  // Esc: nothing written, nothing locked
    } while (!confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1));
    // The answers are taken over once, after the confirmation. The filter below keeps its own copy
    // of `chosen`, as it is called again and again while CAT is walked.
    const GroupList chosen = GroupList::parse(groups.text());
    const bool a4 = paper.text() == "4";
    const bool withDispensation = dispensation.text() == Session::ja;

    RtfRun out;
    if (!startJudgeList(app, out, "CAT Lijst keurmeesters")) return;
    // Entries without a judge have no paragraph to stand in.
    cat.setFilter({"Left(CAT->rascd,2) in " + chosen.text() + " .and. !Empty(CAT->keurmcd)", [chosen](const WorkArea& a) {
                       // The text above and this function state the same condition in two forms;
                       // change them together.
                       return chosen.contains(Left(a.text("RASCD"), 2)) && !Empty(a.text("KEURMCD"));
                   }});
    ListRunEnd end;
    RunLines lines(app);  // the hint goes at the box that tells how the list ended
    // The filter has to be in place first, because orderEntries goes to the first entry that the
    // filter shows. The loops below compare neighbouring entries only, so they count on order 21
    // to keep group, judge and breed together; otherwise a heading or a judge would come back
    // further on.
    end.readError = orderEntries(app, lines, 21);
    // A hanging indent: the first line starts at indent minus indent, so at 0, with the judge's
    // name. One tab leads to the qualification (3119 on A4), the next to the breeds (3686), and
    // long lists of breeds wrap under that last position.
    const int indent = a4 ? 3686 : 2408;
    const int qualificationAt = a4 ? 3119 : 1983;
    // After a failed order nothing is written: `writing` becomes false, the loops are passed over
    // and endListRun tells the read error.
    bool writing = end.readError.ok() && out.RTFWRITE(judgeListHead(app, a4, 849, 902, 1416, true)) &&
                   out.RTFWRITE(paragraphFormat({.firstLineIndent = -indent, .leftIndent = indent,
                                                 .tabs = leftTabs({qualificationAt, indent})}));
    RunProgress progress(app, kJudgeListWork);
    bool firstBlock = true;
    while (writing && end.readError.ok() && !cat.eof()) {
        const std::string group = Left(cat.text("RASCD"), 2);
        // The separating line comes before a group rather than after it, so the first heading has
        // none above it. Only the first two characters of the heading format are used; the rest is
        // fixed here.
        writing = out.RTFWRITE((firstBlock ? std::string() : p.rtf_regel) +
                               paragraphOf(p, Left(r.r_kop, 2) + "JNNN", judgesOfGroup(app, group)) + p.rtf_regel);
        firstBlock = false;
        while (writing && end.readError.ok() && !cat.eof() && Left(cat.text("RASCD"), 2) == group) {
            const std::string judge = cat.text("KEURMCD");
            // Name and qualification belong to the entry CAT stands on now. They must be fetched
            // before the loop below moves on, because by its end CAT is already at the next judge
            // or at the end of the table.
            std::string paragraph = p.rtf_begin + RTFOPMAAK(r.r_TekstCatalogus) + judgeName(app) + p.rtf_tab +
                                    judgeQualification(app, group) + p.rtf_tab;
            int breeds = 0;
            while (end.readError.ok() && !cat.eof() && Left(cat.text("RASCD"), 2) == group &&
                   cat.text("KEURMCD") == judge) {
                // Asked once per breed, not per entry. Leaving here ends the inner loop only; the
                // tests on `brokenOff` further down end the other two.
                if (progress.stopRequested()) {
                    end.brokenOff = true;
                    break;
                }
                progress.line([&] { return relatedText(app, kKeurmArea, "NAAM") + " " + relatedText(app, kRasArea, "RAS"); });
                if (breeds++ > 0) paragraph += ", ";
                paragraph += RTFCONVERT(AllTrim(relatedText(app, kRasArea, "RAS")));
                const std::string breed = cat.text("RASCD");
                // Passes over the further entries of the same breed, so that a breed is named once
                // per judge: entries of breeds A, A, A, B give "A, B". The group needs no test
                // here, as it is the first two characters of the breed code.
                while (end.readError.ok() && !cat.eof() && cat.text("KEURMCD") == judge && cat.text("RASCD") == breed)
                    end.readError = cat.skip(1);
            }
            // The unfinished paragraph of this judge is dropped, so a document that was broken off
            // ends with the last judge whose breeds are complete.
            if (end.brokenOff) break;
            writing = out.RTFWRITE(paragraph + p.rtf_eind);
        }
        if (end.brokenOff) break;
    }
    if (writing && end.readError.ok() && !end.brokenOff && withDispensation)
        writing = out.RTFWRITE(p.rtf_regel + paragraphOf(p, Left(r.r_kop, 2) + "JNNN", "Gekeurd met dispensatie") +
                               p.rtf_regel);
    // The closing piece is written here for a complete list only. For one broken off endListRun
    // writes it, so it must not be added before the call in that case.
    end.complete = writing && end.readError.ok() && !end.brokenOff && out.RTFWRITE(p.rtf_enddoc);
    endListRun(app, out, end);
}

void TTgdc(App& app) {
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    WorkArea& cat = app.db.area(kCatArea);
    InputScreen screen(app, "Opgave keurmeesters", "Catalogus");
    screen.prompt(6, 5, "Overzicht van de volgende diergroepen (zie F1):");
    screen.prompt(9, 5, "Is de catalogus op A(4) of A(5)", 55);
    screen.prompt(10, 5, "(A)lles of (E)én ras"_cp, 55);
    screen.prompt(12, 5, "Code van het ras", 55);
    screen.prompt(13, 5, "Naam van het ras", 25);
    screen.explain(5, {{17, "Bij om-en-om keuren in klasse is een normale keurmeestersvermelding"},
                       {18, "niet mogelijk. Maak een extra catalogus zonder keurmeesters en kopieer"},
                       {19, "het ras naar de gewone versie. Uit deze keurmeestersopgave kopieert"},
                       {20, "u de keurmeestersvermelding en zet die aan het begin van het ras."}});
    screen.status(Session::cTekstAfbreken + "  F4/F6=Zoeken  PgDn=Klaar");
    Field& groups = judgeListGroupsField(app, screen, 7);
    // Worked out anew from the field at each call, so the checks below follow what is typed now:
    // "05" gives true, "05,06" false.
    const auto oneGroup = [&groups] { return GroupList::parse(groups.text()).codes().size() == 1; };
    Field& paper = screen.field(9, 63, r.r_PapierFormaat, "9", oneOf("45"));
    // Three outcomes: A passes, a letter other than A or E fails with the general text "A of E",
    // and E together with several groups is refused with a message of its own, since a breed code
    // is looked up within one group.
    Field& which = screen.field(10, 63, std::string("A"), "@!", {[&oneGroup](Field& f) {
        if (f.text() == "A") return true;
        if (f.text() != "E") return false;
        return oneGroup() || f.refuse("Keuze één ras is niet beschikbaar wanneer u meer dan een diergroep heeft "_cp
                                      "geselecteerd."_cp);
    }, "A of E"});
    // The full code is the first group followed by the typed number, right-aligned in four: group
    // "05" and "12" give "05  12". At least one group must be present for front(); the check on
    // the groups field refuses a list without one.
    const auto breedCode = [&groups](const Field& f) {
        return GroupList::parse(groups.text()).codes().front() + PADLEFT(AllTrim(f.text()), 4);
    };
    Field& breed = screen.field(12, 63, std::string(4, ' '), "@K 9999", {[&](Field& f) {
        return (!Empty(f.text()) && ZOEKINDBF(app, kRasArea, 2, breedCode(f), kCodeOrder, 13, 35, 4)) ||
               f.refuse("geen ras van deze diergroep (F4/F6=Zoeken)");
    }});
    breed.checkOnEveryLeave();  // shows the breed's name
    // The same condition decides below whether `oneBreed` is filled; keep the two alike.
    breed.readOnlyWhen([&] { return which.text() == "E" && oneGroup(); });
    // The search is limited to the chosen group and therefore does nothing unless there is exactly
    // one. The field changes only when the search reports a choice.
    screen.form().onSearch(screen.form().numberOf(breed), [&](SearchBy order) {
        if (!oneGroup()) return;
        std::string code = breed.trimmed();
        if (ZOEKOPINDBF(app, kRasArea, "", order, code, 3, GroupList::parse(groups.text()).codes().front()))
            breed.value() = code;
    });
    do {
        if (!screen.read()) return;  // Esc: nothing written
    } while (!confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1));
    const GroupList chosen = GroupList::parse(groups.text());
    const bool a4 = paper.text() == "4";
    // Empty stands for all breeds of the chosen groups, and the filter tests for that. The group
    // count is tested here too, so an E left beside several groups gives the list of those whole
    // groups.
    const std::string oneBreed = which.text() == "E" && oneGroup() ? breedCode(breed) : std::string();

    RtfRun out;
    if (!startJudgeList(app, out, "Catalogus Keurmeesterslijst opgave per kleur")) return;
    // Entries without a judge are left out: a colour or breed of those only gets no line.
    cat.setFilter({oneBreed.empty() ? "Left(CAT->rascd,2) in " + chosen.text() + " .and. !Empty(CAT->keurmcd)"
                                    : "CAT->rascd = \"" + oneBreed + "\" .and. !Empty(CAT->keurmcd)",
                   [chosen, oneBreed](const WorkArea& a) {
                       if (Empty(a.text("KEURMCD"))) return false;
                       return oneBreed.empty() ? chosen.contains(Left(a.text("RASCD"), 2)) : a.text("RASCD") == oneBreed;
                   }});
    ListRunEnd end;
    RunLines lines(app);  // the hint goes at the box that tells how the list ended
    // As in TTgda the filter comes first. Here order 41 must keep group, breed with sub-breed,
    // colour and judge together, as each loop level ends when its own value changes.
    end.readError = orderEntries(app, lines, 41);
    const int indent = a4 ? 3119 : 1843;
    bool writing = end.readError.ok() && out.RTFWRITE(judgeListHead(app, a4, 709, 709, 709, false)) &&
                   out.RTFWRITE(paragraphFormat({.firstLineIndent = -indent, .leftIndent = indent,
                                                 .widowControl = true, .tabs = leftTabs({indent})}));
    RunProgress progress(app, kJudgeListWork);
    // Sub-breeds count as breeds of their own: a change in either code starts a new heading.
    const auto breedKey = [&cat] { return cat.text("RASCD") + cat.text("SUBRASCD"); };
    // The shared condition of the three outer loops. A break-off, a failed write or read, or the
    // end of the table met at the deepest level thus ends all of them without further tests.
    const auto going = [&] { return writing && end.readError.ok() && !end.brokenOff && !cat.eof(); };
    while (going()) {
        const std::string group = Left(cat.text("RASCD"), 2);
        writing = out.RTFWRITE(p.rtf_regel + paragraphOf(p, r.r_kop, judgesOfGroup(app, group)));
        // Shorter than a real key, so the first entry of a group always gets its breed heading.
        std::string breedShown = "^";
        while (going() && Left(cat.text("RASCD"), 2) == group) {
            if (breedKey() != breedShown) {
                breedShown = breedKey();
                writing = out.RTFWRITE(p.rtf_regel + paragraphOf(p, r.r_tekst + "JJNN", RASNAAM(app)));
            }
            while (going() && breedKey() == breedShown) {
                // Asked before a colour's line is begun, so breaking off never leaves half a line;
                // the judges of a colour once started are all gathered.
                if (progress.stopRequested()) {
                    end.brokenOff = true;
                    break;
                }
                std::string line = p.rtf_begin + RTFOPMAAK(r.r_tekst) +
                                   RTFCONVERT(AllTrim(relatedText(app, kKleurArea, "KLEUR"))) + p.rtf_tab;
                const std::string colour = cat.text("KLEURCD");
                int judges = 0;
                while (end.readError.ok() && !cat.eof() && breedKey() == breedShown && cat.text("KLEURCD") == colour) {
                    progress.line([&] {
                        return cat.text("KOOI") + AllTrim(relatedText(app, kKeurmArea, "NAAM")) + " " +
                               AllTrim(relatedText(app, kRasArea, "RAS")) + " " +
                               AllTrim(relatedText(app, kKleurArea, "KLEUR"));
                    });
                    if (judges++ > 0) line += ", ";
                    line += judgeName(app) + judgeQualification(app, group);
                    const std::string judge = cat.text("KEURMCD");
                    // Brings the entries of one judge in this colour down to one mention: with
                    // alternate judging, judges 7, 7, 12, 12 on four entries give two names,
                    // divided by a comma.
                    while (end.readError.ok() && !cat.eof() && breedKey() == breedShown &&
                           cat.text("KLEURCD") == colour && cat.text("KEURMCD") == judge)
                        end.readError = cat.skip(1);
                }
                writing = out.RTFWRITE(line + p.rtf_eind);
            }
        }
    }
    end.complete = writing && end.readError.ok() && !end.brokenOff && out.RTFWRITE(p.rtf_enddoc);
    endListRun(app, out, end);
}

}  // namespace zandor
