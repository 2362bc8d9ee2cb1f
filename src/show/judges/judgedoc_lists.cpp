// The judging lists ("keurlijsten"): for every judge and animal group a section of its own,
// its pages numbered from 1, with the breeds, colours and classes as headings and per entry a
// line with the class, the mark, the cage and the column in which the judge writes his
// judgement (and on request the same for the secretariat). Each judge's sections are in his
// language. Also the menu of the judge documents and the selection screen of the lists.
#include "platform/docs/rtf.hpp"
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/judges/judgedocs.hpp"
#include "show/judges/judges.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

// The texts of a judge's sections in his language.
struct ListTexts {
    std::string judgeList;   // header line 1
    std::string group;       // header line 2
    std::string code;        // before the judge code
    // first and firstMore are printed directly after each other, so German reads
    // "Rasse/Farbe/Klasse". The slash belongs to the second text.
    std::string first, firstMore, mark, cage, judgement;  // column headings
    std::string secretariat;
    std::string total;
};

// Picks the texts for one language. points is true when judges give points besides the predicate,
// and it changes only the heading of the judgement column. Dutch leaves the switch and takes the
// return at the end, which also serves any value without a case of its own.
ListTexts listTexts(JudgeLanguage language, bool points) {
    switch (language) {
        case JudgeLanguage::German:
            // The literal is split after \x84 because a hex escape takes in every hex digit that
            // follows: with "fig" attached, the f would become part of the character code.
            return {"Name:      ", "Sparte:    ", "Kode: ", "Rasse/Farbe", "/Klasse", "Marke", "K\x84" "fig",
                    points ? "Beurteilung/Ptn" : "Beurteilung", "[Sekretariat]",
                    "Gesamtanzahl zu beurteilen Tiere: "};
        case JudgeLanguage::English:
            return {"Judge list: ", "Section: ", "Code:", "Breed/color", "/class", "Ring/ear", "Pen",
                    points ? "Pred/Points" : "Points", "[secretary]", "Total pens to judge: "};
        case JudgeLanguage::Dutch:
            break;
    }
    return {"Keurlijst: ", "Diergroep: ", "Code:", "Ras/kleur", "/klasse", "Merk", "Kooi",
            points ? "Pred | punten" : "Predikaat", "[Secretariaat]", "Totaal aantal te keuren dieren: "};
}

// Two boxes to be filled in by hand. With twoParts an entry line carries this text twice, once for
// the judge and once for the secretariat.
const std::string kFillIn = "|______|______|";

// Walks CAT once from top to bottom and writes while it goes. The nested loops recognise a new
// judge, group, breed, colour or class by comparing the current entry with the codes kept here, so
// CAT must be ordered by judge and then by breed, colour and class. The other tables are read as
// they stand beside the current CAT entry, without a seek, so their relations to CAT must be in
// place.
class JudgingLists {
public:
    JudgingLists(App& app, const JudgingListChoice& choice, JudgeDocument& doc)
        : app_(app), c_(choice), doc_(doc), p_(app.rtf), r_(app.user.r), cat_(app.db.area(kCatArea)),
          keurm_(app.db.area(kKeurmArea)), inz_(app.db.area(kInzArea)), progress_(app, "aanmaken keurlijsten"),
          marks_(GroupList::parseMarks(app.show.mm_MerkAfdrukkenOverig)),
          points_(CATINSTELLINGPUNTENPRED(app, 1) == Session::ja) {}
    void write();

private:
    // The end of the table counts as another judge. The group and breed tests build on this one,
    // so none of them compares fields past the last entry.
    bool sameJudge() const { return !cat_.eof() && cat_.text("KEURMCD") == judge_; }
    bool sameGroup() const { return sameJudge() && Left(cat_.text("RASCD"), 2) == group_; }
    bool sameBreed() const { return sameGroup() && cat_.text("RASCD") + cat_.text("SUBRASCD") == breed_; }
    // The result stays in read_, so that a failed read ends all the loops and write() can still
    // tell the reason.
    bool next() {
        read_ = cat_.skip(1);
        return read_.ok();
    }
    bool section();
    std::string sectionHeader() const;
    std::string breedLine();
    std::string entryLine();
    std::string markOf() const;
    std::string judgeEnd();
    std::string summary() const;
    std::string plain(std::string_view text) const {
        return p_.rtf_begin + RTFOPMAAK(r_) + RTFCONVERT(text) + p_.rtf_eind;
    }

    App& app_;
    // Held by reference, like the document: both must outlive this object.
    const JudgingListChoice& c_;
    JudgeDocument& doc_;
    const RtfPieces& p_;
    const RtfSettings& r_;
    WorkArea& cat_;
    WorkArea& keurm_;
    WorkArea& inz_;
    RunProgress progress_;
    GroupList marks_;
    bool points_;
    Status read_;
    ListTexts texts_;
    std::string judge_;
    std::string group_;
    std::string breed_;
    int judges_ = 0;
    int entries_ = 0;
    // Runs on over all animal groups of one judge and starts at 0 with the next judge, while
    // entries_ counts the whole run.
    int judgeEntries_ = 0;
    int sections_ = 0;
    // This flag and the next are set by entryLine() when a mark is really printed, read by
    // judgeEnd() to decide on the explanation, and cleared by section() when a new judge begins.
    bool clubLetterPrinted_ = false;
    bool provincialPrinted_ = false;
};

// Writes the document head, then section after section until CAT is at its end. A false from
// section() means that writing failed or the user stopped; then no summary follows and finish() is
// not called.
void JudgingLists::write() {
    const std::string page = pageSetupString({.marginLeft = 623, .marginTop = 1133, .hyphenationZone = 673});
    if (!doc_.write(documentHeader(p_, r_, page))) return;
    read_ = cat_.goTop();
    while (read_.ok() && !cat_.eof())
        if (!section()) return;
    // A failed read makes section() return true with the error in read_, so it is reported here,
    // in one place, before the summary could show totals that are too low.
    if (!read_.ok()) return doc_.readFailed(read_);
    // Without any entry there is no section and no summary, just the document head.
    if (judges_ > 0 && !doc_.write(summary())) return;
    doc_.finish();
}

// One judge in one animal group; the judge's end after his last group.
bool JudgingLists::section() {
    // A copy, because CAT moves on while the section is written. The test on judges_ makes the
    // first judge count even if his code equals the empty start value of judge_.
    const std::string judge = cat_.text("KEURMCD");
    if (judges_ == 0 || judge != judge_) {
        judge_ = judge;
        ++judges_;
        judgeEntries_ = 0;
        clubLetterPrinted_ = provincialPrinted_ = false;
    }
    texts_ = listTexts(judgeLanguage(app_, keurm_.text("LAND")), points_);
    group_ = Left(cat_.text("RASCD"), 2);
    // The break stands between sections, so the first section gets none; otherwise the document
    // would open with an empty page or section.
    const std::string start = sections_++ > 0 ? sectionBreak(true) : "";
    if (!doc_.write(start + sectionHeader())) return false;
    while (read_.ok() && sameGroup()) {
        if (!doc_.write(breedLine())) return false;
        // Must be set before the loop below, since sameBreed() compares with it. Until then it
        // holds the previous breed.
        breed_ = cat_.text("RASCD") + cat_.text("SUBRASCD");
        // A start value that matches no colour code, so the first colour of every breed gets its
        // heading, even when the previous breed ended with the same colour.
        std::string colourAndClass = "^";
        while (read_.ok() && sameBreed()) {
            std::string colour;
            // The key is the colour code followed by the class code, and its first 6 characters
            // are the colour. From "000101"+"1" to "000101"+"2" the class changes but the colour
            // part does not, so no heading is repeated. This counts on KLEURCD being 6 characters
            // wide.
            if (Left(colourAndClass, 6) != cat_.text("KLEURCD")) {
                // A colour without a name gets no heading; its entries are still printed.
                const std::string name = AllTrim(app_.db.area(kKleurArea).text("KLEUR"));
                if (!name.empty()) colour = p_.rtf_begin + RTFOPMAAK(r_) + RTFCONVERT(Lower(name)) + p_.rtf_eindkp;
            }
            colourAndClass = cat_.text("KLEURCD") + cat_.text("KLASCD");
            if (!colour.empty() && !doc_.write(colour)) return false;
            while (read_.ok() && sameBreed() && cat_.text("KLEURCD") + cat_.text("KLASCD") == colourAndClass) {
                if (progress_.stopRequested()) {
                    // This closes the document as broken off, so the false must reach write()
                    // without another finish().
                    doc_.finishBrokenOff("de keurlijsten");
                    return false;
                }
                progress_.line([&] { return keurm_.text("NAAM") + " " + app_.db.area(kRasArea).text("RAS"); });
                ++judgeEntries_;
                ++entries_;
                // The line is made from the current entry, so it has to be written before next()
                // moves CAT.
                if (!doc_.write(entryLine())) return false;
                if (!next()) return true;
            }
        }
    }
    // A judge with groups 01 and 03 still has entries after the section of 01, so no total is
    // written there. After 03 CAT stands on another judge or at the end, and the total over both
    // groups follows.
    if (!read_.ok() || sameJudge()) return true;
    return doc_.write(judgeEnd());
}

// The page header of the section (on each of its pages) and the format of its lines.
std::string JudgingLists::sectionHeader() const {
    // Trimmed for printing; judge_ itself keeps its blanks, because it is compared with the field
    // as stored.
    const std::string code = AllTrim(judge_);
    const std::string groupName = AllTrim(GROEP(app_, group_, 3));
    const std::string name = AllTrim(NAAMNORMAAL(keurm_.text("NAAM")));
    const std::string title = p_.rtf_begin + RTFOPMAAK(r_.r_koplijsten);
    std::string header = paragraphFormat({.tabs = {leftTab(0), leftTab(1700), rightTab(9922)}});
    header += title + RTFCONVERT(texts_.judgeList) + p_.rtf_tab + RTFCONVERT(name + " (" + code + ")") + p_.rtf_tab +
              RTFCONVERT(groupName) + p_.rtf_eind;
    header += title + RTFCONVERT(texts_.group) + p_.rtf_tab + RTFCONVERT(groupName) + p_.rtf_tab +
              RTFCONVERT(AllTrim(Left(keurm_.text("NAAM"), 19))) + p_.rtf_eind;
    // This line has two parts, so the stop at 1700 is dropped. With it, a short show name would
    // put the code and page number there instead of at the right edge.
    header += paragraphFormat({.tabs = {leftTab(0), rightTab(9922)}});
    header += title + RTFCONVERT(showNameWithYear(app_.show)) + p_.rtf_tab +
              RTFCONVERT(texts_.code + code + "  (") + pageNumberField() + ")" + p_.rtf_eind;
    // The stops must match the number of tabs in the headings below. With twoParts the mark ends
    // at 3402, the cage at 4678, the judgement at 6521 and the secretariat at 9921; otherwise the
    // mark ends at 5383, the cage at 7650 and the judgement at 9921.
    const TabStops headingTabs =
        c_.twoParts ? TabStops{leftTab(0), leftTab(284), rightTab(3402, TabLeader::dots), rightTab(4678), rightTab(6521),
                               rightTab(9921)}
                    : TabStops{leftTab(0), leftTab(284), rightTab(5383, TabLeader::dots), rightTab(7650), rightTab(9921)};
    header += paragraphFormat({.tabs = headingTabs});
    std::string headings = RTFCONVERT(texts_.first) + RTFCONVERT(texts_.firstMore) + p_.rtf_tab +
                           RTFCONVERT(texts_.mark) + p_.rtf_tab + RTFCONVERT(texts_.cage) + p_.rtf_tab +
                           RTFCONVERT(texts_.judgement);
    if (c_.kind == "GV") headings += RTFCONVERT(" VerTT");
    if (c_.twoParts) headings += p_.rtf_tab + RTFCONVERT(texts_.secretariat);
    header += p_.rtf_begin + RTFOPMAAK(r_.r_subkop) + headings + p_.rtf_eind + p_.rtf_regel;
    // The stops for entryLine(), in the order of its tabs: class at 284, mark ending at 3402, cage
    // ending at 4678 and boxes from 4820, then for the secretariat the cage ending at 8222 and
    // boxes from 8363. Adding or removing a tab there shifts every later column.
    const TabStops bodyTabs =
        c_.twoParts ? TabStops{leftTab(0), leftTab(284), rightTab(3402, TabLeader::dots), rightTab(4678), leftTab(4820),
                               rightTab(8222), leftTab(8363)}
                    : TabStops{leftTab(0), leftTab(284), rightTab(5383, TabLeader::dots), rightTab(7650), leftTab(7792)};
    return pageHeader(header) + paragraphFormat({.lineSpacing = 360, .tabs = bodyTabs});
}

std::string JudgingLists::breedLine() {
    std::string line = p_.rtf_regel + p_.rtf_begin + RTFOPMAAK(r_.r_subkop) + RTFCONVERT(Upper(AllTrim(RASNAAM(app_))));
    // The breed's group is added only when points are given, the breed has a group code and that
    // code has a description.
    if (points_) {
        const std::string groepcd = app_.db.area(kRasArea).text("GROEPCD");
        if (!Empty(groepcd)) {
            const std::string groep = relatedFieldText(app_, kGroepArea, kCodeOrder, "GROEPCD", groepcd, "GROEP");
            if (!Empty(groep))
                line += p_.rtf_normal + RTFOPMAAK("18NJNN") + RTFCONVERT(" groep: " + POSITIEGROEP(groep));
        }
    }
    return line + p_.rtf_eindkp;
}

// Empty for animal groups that the show settings do not list for marks. Without wholeMark the part
// after the first dash is printed, at most 15 characters: "AB12-345" gives "345", and with
// wholeMark "AB12-345". A mark without a dash is printed whole either way.
std::string JudgingLists::markOf() const {
    const std::string group = Left(cat_.text("RASCD"), 2);
    if (!marks_.contains(group)) return "";
    const std::string merk = cat_.text("MERK");
    const auto dash = merk.find('-');
    if (!c_.wholeMark && dash != std::string::npos) return AllTrim(merk.substr(dash + 1, 15));
    return Upper(AllTrim(merk));
}

std::string JudgingLists::entryLine() {
    // A youth entry has a J before its cage number, so cage 12 becomes "J12", in the secretariat's
    // column too.
    const std::string youth = inz_.text("JEUGD") == Session::ja ? "J" : "";
    const std::string cage = youth + AllTrim(cat_.text("KOOI"));
    std::string line = p_.rtf_begin + p_.rtf_normal + RTFOPMAAK(r_) + p_.rtf_tab +
                       RTFCONVERT(AllTrim(app_.db.area(kKlasArea).text("KLASKORT"))) + p_.rtf_tab +
                       RTFCONVERT(markOf()) + p_.rtf_tab + RTFOPMAAK("26JNNN") + RTFCONVERT(cage) + p_.rtf_normal +
                       RTFOPMAAK("24NNNN") + p_.rtf_tab + kFillIn;
    if (c_.kind == "GV") {
        line += RTFOPMAAK(r_.r_tekst + "NNNN");
        // Blanks become zeros on both sides, so codes compare equal whichever way they were
        // padded: fields " 12" and "  5" give "012|005|...", in which "  5" is found as "005". The
        // bars keep a match from running over two fields.
        const std::string clubs = CHARREPL(" ", inz_.text("SPC1") + "|" + inz_.text("SPC2") + "|" + inz_.text("SPC3") +
                                                    "|" + inz_.text("SPC4"), "0");
        for (const auto& [code, letter] : c_.clubs) {
            // An unused club must be skipped: its blank code would turn into zeros and match every
            // entry with an unfilled club field. An entry in several clubs gets several letters.
            if (Empty(code) || clubs.find(CHARREPL(" ", code, "0")) == std::string::npos) continue;
            line += RTFCONVERT(letter);
            clubLetterPrinted_ = true;
        }
        line += p_.rtf_normal + RTFOPMAAK("24NNNN");
    } else if (c_.kind == "PT") {
        const std::string number = inz_.text("BONDSNR" + BONDCODE(app_));
        // The letter may stand anywhere in the number. The test for an empty province is needed
        // because an empty text is found in every number, which would mark all entries of these
        // groups.
        if (c_.provincialGroups.contains(Left(cat_.text("RASCD"), 2)) && !c_.province.empty() &&
            number.find(c_.province) != std::string::npos) {
            line += " PT ";
            provincialPrinted_ = true;
        }
    }
    if (c_.twoParts) line += p_.rtf_tab + RTFCONVERT(cage) + p_.rtf_tab + kFillIn;
    return line + p_.rtf_eind;
}

// The judge's total, and what his marks mean.
std::string JudgingLists::judgeEnd() {
    std::string end = p_.rtf_regel + p_.rtf_begin + RTFOPMAAK(r_) + RTFCONVERT(texts_.total) +
                      PADLEFT(std::to_string(judgeEntries_), 4) + p_.rtf_eind;
    if (clubLetterPrinted_) {
        end += p_.rtf_regel + plain("Verklaring letters VerTT (achter de (1e) predikaat/puntenkolom):");
        // Explains every club with a code and a known name, also those whose letter this judge's
        // lists do not show.
        for (const auto& [code, letter] : c_.clubs) {
            if (Empty(code)) continue;
            const std::string name = relatedFieldText(app_, kSpcArea, kCodeOrder, "SPECCD", code, "NAAM");
            if (!Empty(name)) end += plain(letter + " = " + AllTrim(name));
        }
    }
    if (provincialPrinted_)
        end += p_.rtf_regel +
               plain("PT achter de invulkolom betekent dat het dier deel uitmaakt van de Provinciale Tentoonstelling.");
    return end;
}

// On a page of its own, a section without the last judge's header and column headings.
std::string JudgingLists::summary() const {
    return sectionBreak(false) + pageHeader("") + p_.rtf_regel + p_.rtf_regel + p_.rtf_regel + p_.rtf_regel +
           plain("Keurlijsten " + showNameWithYear(app_.show)) +
           plain("Aantal keurmeesters: " + std::to_string(judges_)) + plain("Aantal dieren: " + std::to_string(entries_)) +
           plain("Afgedrukt op: " + DTOC(app_.clock.today()) + "  " + app_.clock.time());
}

// The judge documents menu's choice of lists, or nothing after Esc.
std::optional<JudgingListChoice> askJudgingLists(App& app, const std::string& kind) {
    const bool provincial = kind == "PT";
    InputScreen screen(app, provincial ? "Keurlijsten Prov.TT" : "Keurlijsten", "Keurmeesters");
    screen.explain(5, {{4, "Overzicht van de volgende diergroepen (zie F1):"}});
    screen.prompt(7, 5, "(A)lle keurmeesters of (E)\x82n keurmeester", 60);
    screen.prompt(8, 5, "Gegevens voor keurmeester en administratie op een blad (j/n)", 60);
    screen.prompt(9, 5, "Bij de konijnen verenigingsmerk afdrukken", 60);
    screen.prompt(11, 5, "Code van \x82\x82n keurmeester", 60);
    screen.prompt(12, 5, "Naam van de keurmeester", 30);
    if (provincial) {
        screen.prompt(14, 5, "Letter van de provincie", 60);
        screen.explain(5, {{15, "Prov. TT voor de volgende diergroepen:"},
                           {19, "Als het dier onderdeel is van de Provinciale TT wordt er \"PT\" tussen"},
                           {20, "de invulkolommen afgedrukt."}});
    }
    screen.status(Session::cTekstZoek);
    Field& groups = animalGroupsField(app, screen, 5, 5);
    Field& which = screen.field(7, 68, std::string("A"), "@!", oneOf("AE"));
    Field& twoParts = screen.field(8, 68, std::string(Session::ja), "@!", oneOf("JN"));
    Field& wholeMark = screen.field(9, 68, std::string(Session::ja), "@!", oneOf("JN"));
    Field& judge = oneJudgeField(app, screen, which, 11, 68, 12, 40);
    // These two fields exist only for the provincial lists, so the pointers may be used only where
    // provincial is true.
    Field* province = nullptr;
    Field* provincialGroups = nullptr;
    if (provincial) {
        // A blank is refused here, so a confirmed screen gives a province that is not empty.
        province = &screen.field(14, 68, std::string(" "), "@!",
                                 {[](Field& f) { return !f.text().empty() && IsAlpha(f.text()[0]); }, "de letter van de provincie"});
        // The 17 codes with their commas take 50 characters; the width of 53 leaves room for one
        // more code with its comma.
        provincialGroups = &screen.field(16, 5, PADRIGHT("01,02,03,04,06,07,08,09,10,11,12,13,14,15,16,17,18", 53),
                                         "@K " + Replicate("X", 53), animalGroupsCheck());
    }
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    screen.paint();
    if (!screen.form().run()) return std::nullopt;
    JudgingListChoice choice;
    choice.kind = kind;
    choice.groups = GroupList::parse(CHARONLY("1234567890,", groups.text()));
    // Right-justified like the codes in the table. With all judges chosen, judge stays without a
    // value and the filter gets no single judge.
    if (which.text() == "E") choice.judge = JUSTRIGHT(judge.text());
    choice.twoParts = twoParts.text() == Session::ja;
    choice.wholeMark = wholeMark.text() == Session::ja;
    if (provincial) {
        choice.province = AllTrim(province->text());
        choice.provincialGroups = GroupList::parse(CHARONLY("1234567890,", provincialGroups->text()));
    }
    return choice;
}

}  // namespace

// Makes the lists for a choice already made and returns whether the document was finished. CAT
// must already be in the order by judge, since that is not set here.
bool TTedasub(App& app, const JudgingListChoice& choice) {
    std::string title = "Keuring Keurmeesters keurlijsten";
    if (choice.kind == "PT") title += " Prov.TT";
    if (choice.kind == "GV") title += " GezVerTT";
    JudgeDocument doc(app, title);
    if (!doc.openHeld()) return false;
    WorkArea& cat = app.db.area(kCatArea);
    RunLines lines(app);  // they go at the box that tells where the lists went
    lines.hint(Session::cTekstMoment);
    // Must come before write(), whose goTop() then lands on the first entry that fits. The filter
    // is still set on return; the menu clears it.
    cat.setFilter(judgeEntriesFilter(choice.groups, choice.judge));
    lines.hint(Session::cTekstAfbreken);
    JudgingLists lists(app, choice, doc);
    lists.write();
    return doc.finished();
}

void TTeda(App& app, const std::string& kind) {
    WorkArea& cat = app.db.area(kCatArea);
    if (const Status s = cat.setOrder(kCatByJudge); !s.ok()) return reportShowTableFailure(app, kCatArea, s);
    const std::optional<JudgingListChoice> choice = askJudgingLists(app, kind);
    if (!choice) return;
    TTedasub(app, *choice);
}

void TTed(App& app) {
    runMenu(app, "Submenu", "Keurmeesters", [&app] {
        WorkArea& cat = app.db.area(kCatArea);
        // Receipts and labels seek CAT while they walk the judges: without relations.
        const auto withoutRelations = [&app, &cat](void (*run)(App&)) {
            // The relations go back as soon as the run returns, because the lists read judge,
            // breed, colour and class through them.
            cat.clearRelations();
            run(app);
            TTERelation(app);
        };
        Menu menu;
        menu.add("Keurlijsten", "Keurlijsten per keurmeester", [&app] { TTeda(app, "GEWOON"); }, 1, "1");
        menu.add("Keurlijsten bij een ondergebrachte provinciale TT",
                 "Keurlijsten voor een ONDERGEBRACHTE provinciale tentoonstelling", [&app] { TTeda(app, "PT"); }, 13,
                 "2");
        menu.add("Keurlijsten gezamenlijke TT / markeren eigen leden",
                 "Keurlijsten voor een gezamenlijke TT met aparte prijzen", [&app] { TTedf(app); }, 13, "3");
        menu.add("Opgave/brief te keuren dieren", "Lijst voor de keurmeesters ter voorbereiding op de keuring",
                 [&app] { TTedb(app); }, 1, "4");
        // The item takes withoutRelations by value: it is a local of the function that builds the
        // menu and is gone by the time the item is chosen.
        menu.add("Kwitanties", "Kwitanties keurvergoeding met totaallijst", [withoutRelations] { withoutRelations(TTedc); },
                 1, "5");
        menu.add("Etiketten", "Eiketten van de ambterende keurmeesters", [withoutRelations] { withoutRelations(TTedw); }, 1,
                 "6");
        menu.add("Aantallen per keurmeester/ras", "Aantal per keurmeester oa voor controle en uitzoeken prijzen",
                 [&app] { TTedd(app); }, 3, "7");
        menu.add("Aantallen per keurmeester/ras en kleur", "Aantal per keurmeester oa voor controle en uitzoeken prijzen",
                 [&app] { TTede(app); }, 1, "8");
        menu.add("Einde", "Terug naar vorig menu", {}, 1, "0");
        // Removes the filter that an earlier choice left on CAT, so that the next choice starts
        // from all entries.
        cat.clearFilter();
        return menu;
    });
}

}  // namespace zandor
