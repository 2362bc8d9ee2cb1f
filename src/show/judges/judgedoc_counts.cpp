// "Aantallen per keurmeester/ras" and ".../ras en kleur": the entries each judge has to judge,
// counted per animal group and breed (with the first and last cage of each run of entries),
// or per breed and colour, with a total per judge and a grand total. The entries are taken
// in the order of judge and cage, so that a run of cages of one breed gives one line.
#include "platform/docs/rtf.hpp"
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tempindex.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/judges/judgedocs.hpp"
#include "show/judges/judges.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

constexpr int kJudgeAndCageType = 62;  // the type of the temporary order of the counts

struct CountChoice {
    GroupList groups;
    // Absent means that no single judge was asked for, so the filter on the entries gets no code
    // to select on.
    std::optional<std::string> judge;
};

// Leaving the form without confirming gives nullopt, and countsPerJudge then stops before a
// document is opened. The colour report has its group field one row lower, at 10 instead of 9, and
// the explanation moves along because its row is derived from the field's row.
std::optional<CountChoice> askCounts(App& app, bool colours) {
    InputScreen screen(app, "Aantallen", "Keurmeesters");
    const int groupRow = colours ? 10 : 9;
    screen.explain(5, {{groupRow - 1, "Overzicht van de volgende diergroepen (zie F1):"}});
    screen.prompt(11, 5, "(A)lle keurmeesters of (E)\x82n keurmeester", 58);
    screen.prompt(12, 5, "Code van de keurmeester", 58);
    screen.prompt(13, 5, "Naam van de keurmeester", 40);
    screen.status(Session::cTekstZoek);
    Field& groups = animalGroupsField(app, screen, groupRow, 5);
    Field& which = screen.field(11, 65, std::string("A"), "@!", oneOf("AE"));
    Field& judge = oneJudgeField(app, screen, which, 12, 65, 13, 45);
    screen.form().confirm = [&app] { return confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };
    screen.paint();
    if (!screen.form().run()) return std::nullopt;
    // CHARONLY lets only digits and commas through, so "1, 3" reaches the parser as "1,3".
    CountChoice choice{GroupList::parse(CHARONLY("1234567890,", groups.text())), std::nullopt};
    if (which.text() == "E") choice.judge = JUSTRIGHT(judge.text());
    return choice;
}

// The judge's heading: his name and code, or "Niet gekoppeld" for the entries without one.
std::string judgeHeading(const App& app) {
    // Nothing is looked up here: the heading is right only while KEURM stands on the judge of the
    // current entry. It must therefore be made before the entries are moved on to the next judge.
    const std::string code = app.db.area(kCatArea).text("KEURMCD");
    const std::string name = AllTrim(NAAMNORMAAL(app.db.area(kKeurmArea).text("NAAM")));
    return name + (Empty(code) ? "Niet gekoppeld" : " (code " + AllTrim(code) + ")");
}

// Makes one report in a single pass over the entries, in the order and with the filter that
// countsPerJudge has set. write() puts down the headers and hands over to breeds() or colours();
// both use nested loops for judge, group and breed, and share one cursor, cat_, which only next()
// moves once the run has started. A level ends as soon as the entry under the cursor no longer
// matches the key remembered for it.
class JudgeCountsDocument {
public:
    JudgeCountsDocument(App& app, bool colours, JudgeDocument& doc)
        : app_(app), colours_(colours), doc_(doc), p_(app.rtf), r_(app.user.r), cat_(app.db.area(kCatArea)),
          progress_(app, "overzicht aantallen") {}
    void write();

private:
    // The end of the table is tested first, so it closes the judge and, through this test, also
    // the group and the breed.
    bool sameJudge() const { return !cat_.eof() && cat_.text("KEURMCD") == judge_; }
    bool sameGroup() const { return sameJudge() && Left(cat_.text("RASCD"), 2) == group_; }
    // The group needs no test of its own: breed_ starts with RASCD, whose first two characters are
    // the group, so the same breed implies the same group.
    bool sameBreed() const { return sameJudge() && cat_.text("RASCD") + cat_.text("SUBRASCD") == breed_; }
    // The status stays in read_, so the body can simply stop at a failed move and leave the
    // telling to write().
    bool next() {
        read_ = cat_.skip(1);
        return read_.ok();
    }
    void showProgress() {
        progress_.line([&] { return app_.db.area(kKeurmArea).text("NAAM") + " " + app_.db.area(kRasArea).text("RAS"); });
    }
    TabStops tabs(bool dots) const;
    std::string format(bool dots) const { return paragraphFormat({.tabs = tabs(dots)}); }
    std::string header() const;
    std::string groupHeading() const;
    // The heading of the animal group of the current entry when it differs from the last one.
    bool groupHeadingWhenNew() {
        if (Left(cat_.text("RASCD"), 2) == group_) return true;
        // Remembered before the heading is made, because groupHeading() takes the group from
        // group_ and not from the entry.
        group_ = Left(cat_.text("RASCD"), 2);
        return doc_.write(groupHeading());
    }
    void startJudge() {
        judge_ = cat_.text("KEURMCD");
        // A mark that differs from a group of two characters, so that each judge's first entry
        // gets a group heading even when the previous judge ended in the same group.
        group_ = "^";
    }
    // The body of each report; false when the run ended (told, or broken off).
    bool breeds();
    bool colours();
    // When this gives true the document has already been finished as broken off; the caller must
    // return false, or write() would finish it a second time.
    bool stopped() {
        if (!progress_.stopRequested()) return false;
        doc_.finishBrokenOff("de aantallen");
        return true;
    }

    App& app_;
    bool colours_;
    JudgeDocument& doc_;
    const RtfPieces& p_;
    const RtfSettings& r_;
    WorkArea& cat_;
    RunProgress progress_;
    // The result of the latest move of cat_; it decides in write() between a finished document and
    // a reported read failure.
    Status read_;
    std::string judge_;
    std::string group_;
    std::string breed_;
    // Runs on over all judges and is never set back. breeds() gets its smaller counts as
    // differences from it, colours() keeps separate counters beside it.
    int total_ = 0;
};

TabStops JudgeCountsDocument::tabs(bool dots) const {
    const TabLeader leader = dots ? TabLeader::dots : TabLeader::none;
    // Positions in twips, about 567 to the centimetre: the name of the colour is indented by half
    // a centimetre and the four count columns stand one centimetre apart. Only the first count can
    // have a leader of dots, which joins it to the name.
    if (colours_) return {leftTab(280), rightTab(8500, leader), rightTab(9067), rightTab(9633), rightTab(10200)};
    // First cage, dash, last cage, count of the breed and total of the judge. A line that starts
    // with five tabs and no text therefore lands in the last column, at 12183.
    return {leftTab(0), rightTab(8499, leader), leftTab(8782), rightTab(9915), rightTab(11049), rightTab(12183)};
}

std::string JudgeCountsDocument::header() const {
    std::string text = paragraphFormat({.tabs = tabs(false)}) + p_.rtf_begin + RTFOPMAAK(r_.r_koplijsten) +
                       RTFCONVERT(colours_ ? "Overzicht aantallen per keurmeester/per Kleur"
                                           : "Overzicht aantallen per keurmeester") +
                       p_.rtf_eind + p_.rtf_begin + RTFOPMAAK(r_.r_tekst) +
                       RTFCONVERT(showNameWithYear(app_.show) + " " + DTOC(app_.clock.today())) +
                       p_.rtf_eind;
    if (colours_)
        text += p_.rtf_begin + RTFOPMAAK(r_.r_TekstVerrySmall) + "Groep/ras" + p_.rtf_tab + "Kleur" + p_.rtf_tab + "Ras" +
                p_.rtf_tab + "Groep" + p_.rtf_tab + "Totaal" + p_.rtf_eind + p_.rtf_regel;
    else
        text += p_.rtf_regel + p_.rtf_begin + "Groep/ras" + p_.rtf_tab + "Kooi" + p_.rtf_tab + RTFCONVERT("-") +
                p_.rtf_tab + "Kooi" + p_.rtf_tab + "Aantal" + p_.rtf_tab + "Totaal" + p_.rtf_eind;
    // The format after the page header sets the dotted tabs for the text of the document itself;
    // the tabs inside the header have no dots.
    return pageHeader(text) + format(true);
}

std::string JudgeCountsDocument::groupHeading() const {
    return p_.rtf_regelkp + p_.rtf_begin + RTFOPMAAK((colours_ ? r_.r_TekstSmall : r_.r_tekst) + "JNNN") +
           RTFCONVERT("Diergroep: " + AllTrim(GROEP(app_, group_, 3))) + p_.rtf_eindkp;
}

void JudgeCountsDocument::write() {
    const PageSetup page = colours_ ? PageSetup{.hyphenationZone = 1}
                                    : PageSetup{.landscape = true, .marginTop = 850};
    if (!doc_.write(documentHeader(p_, r_, pageSetupString(page), true) + header())) return;
    // The order and the filter must be in place before this, since the run starts from the first
    // entry they give. Without entries the body skips its loop and the report shows only a grand
    // total of 0.
    read_ = cat_.goTop();
    // A body that returns false has already told why, so nothing more is done here. A failed read
    // comes back as true and is reported by the next line.
    if (read_.ok() && !(colours_ ? colours() : breeds())) return;
    if (!read_.ok()) return doc_.readFailed(read_);
    doc_.finish();
}

bool JudgeCountsDocument::breeds() {
    // The value of total_ when the previous breed line, or the previous judge, was closed. With 12
    // entries before a breed and 17 after it, the line shows 17 - 12 = 5.
    int atBreed = 0;
    int atJudge = 0;
    const std::string style = r_.r_tekst;
    // The first entry must open a heading whatever its code is, as judge_ has no meaningful value
    // yet.
    bool first = true;
    while (read_.ok() && !cat_.eof()) {
        if (first || cat_.text("KEURMCD") != judge_) {
            if (!doc_.write(p_.rtf_begin + RTFOPMAAK(style + "JNJN") + RTFCONVERT("Keurmeester: " + judgeHeading(app_)) +
                            p_.rtf_eindkp))
                return false;
            startJudge();
            first = false;
        }
        while (read_.ok() && sameJudge()) {
            if (!groupHeadingWhenNew()) return false;
            while (read_.ok() && sameGroup()) {
                breed_ = cat_.text("RASCD") + cat_.text("SUBRASCD");
                // The first half of the line is made before the loop, while the breed name and the
                // first cage can still be read from the first entry of the run.
                std::string line = format(true) + p_.rtf_begin + RTFOPMAAK(style) + RTFCONVERT(RASNAAM(app_)) +
                                   p_.rtf_tab + RTFCONVERT(AllTrim(cat_.text("KOOI"))) + p_.rtf_tab + "-";
                std::string last;
                while (sameBreed()) {
                    if (stopped()) return false;
                    ++total_;
                    // Kept before the move, because afterwards the cursor stands on the first
                    // entry of the next run. A single entry in cage 12 gives "12 - 12" with count
                    // 1.
                    last = cat_.text("KOOI");
                    showProgress();
                    // True although the run failed: read_ holds the failure and write() reports
                    // it. The line under construction is dropped.
                    if (!next()) return true;
                }
                line += p_.rtf_tab + RTFCONVERT(AllTrim(last)) + p_.rtf_tab + std::to_string(total_ - atBreed) + p_.rtf_eind;
                atBreed = total_;
                if (!doc_.write(line)) return false;
            }
        }
        if (!read_.ok()) return true;
        // The total of the judge alone: what total_ has grown since the previous judge was closed.
        if (!doc_.write(format(false) + p_.rtf_begin + RTFOPMAAK(style) + Replicate(p_.rtf_tab, 5) +
                        std::to_string(total_ - atJudge) + p_.rtf_eind))
            return false;
        atJudge = total_;
    }
    return !read_.ok() || doc_.write(p_.rtf_regel + p_.rtf_begin + RTFOPMAAK(style + "JNNN") + "Totaal" +
                                     Replicate(p_.rtf_tab, 5) + std::to_string(total_) + p_.rtf_eind);
}

// Every colour line carries its own name and count; where the breed line, the animal group or
// the judge ends, it carries their counts too. The judge's total follows on a line of its own.
bool JudgeCountsDocument::colours() {
    const std::string& small = r_.r_TekstSmall;
    const WorkArea& kleur = app_.db.area(kKleurArea);
    // Each counter goes up with every entry and back to 0 when its own level has been printed, so
    // the four of them run side by side.
    int byColour = 0, byBreed = 0, byGroup = 0, byJudge = 0;
    std::string pending;  // the judge's total goes with the next write
    bool first = true;
    const auto counts = [&](std::initializer_list<int> values) {
        std::string out;
        for (int v : values) out += p_.rtf_tab + std::to_string(v);
        return out;
    };
    while (read_.ok() && !cat_.eof()) {
        if (first || cat_.text("KEURMCD") != judge_) {
            pending += p_.rtf_regel + p_.rtf_begin + RTFOPMAAK(r_.r_tekst + "JNJN") + RTFCONVERT(judgeHeading(app_)) +
                       p_.rtf_eindkp;
            if (!doc_.write(pending)) return false;
            pending.clear();
            startJudge();
            first = false;
        }
        while (read_.ok() && sameJudge()) {
            if (!groupHeadingWhenNew()) return false;
            while (read_.ok() && sameGroup()) {
                breed_ = cat_.text("RASCD") + cat_.text("SUBRASCD");
                // The breed name is a heading here, written before its colours are counted, since
                // the counting moves the cursor past the breed.
                if (!doc_.write(p_.rtf_begin + RTFOPMAAK(small) + RTFCONVERT(RASNAAM(app_)) + p_.rtf_eindkp)) return false;
                while (read_.ok() && sameBreed()) {
                    if (stopped()) return false;
                    // Code and name are taken from the first entry of the colour; by the time the
                    // line is written the cursor has left it.
                    const std::string colour = cat_.text("KLEURCD");
                    const std::string name = Empty(kleur.text("KLEUR")) ? "<Geen Kleur>" : AllTrim(kleur.text("KLEUR"));
                    while (sameBreed() && cat_.text("KLEURCD") == colour) {
                        ++byColour, ++byBreed, ++byGroup, ++byJudge, ++total_;
                        showProgress();
                        if (!next()) return true;
                    }
                    std::string line = format(true) + p_.rtf_begin + RTFOPMAAK(small) + p_.rtf_tab + RTFCONVERT(name);
                    // The cursor already stands on the next entry, so these tests tell which
                    // levels have just ended; they go from narrow to wide because the same breed
                    // implies the same group and judge. Two colours of 3 and 2 entries in one
                    // breed give "3" and then "2" and "5", and the last colour of a judge gets all
                    // four counts.
                    if (sameBreed()) line += counts({byColour});
                    else if (sameGroup()) line += counts({byColour, byBreed});
                    else if (sameJudge()) line += counts({byColour, byBreed, byGroup});
                    else line += counts({byColour, byBreed, byGroup, byJudge});
                    if (!doc_.write(line + p_.rtf_eind)) return false;
                    byColour = 0;
                }
                byBreed = 0;
            }
            byGroup = 0;
        }
        if (!read_.ok()) return true;
        // Held back and written together with the next judge's heading, or with the grand total
        // after the last judge.
        pending += format(false) + p_.rtf_begin + RTFOPMAAK(small) + Replicate(p_.rtf_tab, 4) + std::to_string(byJudge) +
                   p_.rtf_eind;
        byJudge = 0;
    }
    return !read_.ok() || doc_.write(pending + p_.rtf_regel + p_.rtf_begin + RTFOPMAAK(small + "JNNN") + "Totaal" +
                                     Replicate(p_.rtf_tab, 4) + std::to_string(total_) + p_.rtf_eind);
}

// The document is opened before the temporary order is made, so a document that can't be opened
// costs no indexing and leaves no orders to reset.
void countsPerJudge(App& app, bool colours) {
    WorkArea& cat = app.db.area(kCatArea);
    if (const Status s = cat.setOrder(kCatByJudge); !s.ok()) return reportShowTableFailure(app, kCatArea, s);
    const std::optional<CountChoice> choice = askCounts(app, colours);
    if (!choice) return;
    {
        JudgeDocument doc(app, colours ? "Keuring Keurmeesters aantallen per ras en kleur"
                                       : "Keuring Keurmeesters aantallen per ras");
        if (!doc.openHeld()) return;
        RunLines lines(app);  // they go at the box that tells where the counts went
        lines.hint(Session::cTekstMoment);
        std::string file;
        const Result<OrderName> order = INDEXTIJDELIJK(app, cat, kJudgeAndCageType, file);
        // One status covers both steps: a failure to make the temporary order is taken over as it
        // is, otherwise the result of selecting that order counts.
        if (const Status ordered = order.ok() ? cat.setOrder(order.value()) : order.status(); ordered.ok()) {
            // Set on the temporary order and before the report starts, because write() goes to the
            // first entry of the selection.
            cat.setFilter(judgeEntriesFilter(choice->groups, choice->judge));
            lines.hint(Session::cTekstAfbreken);
            JudgeCountsDocument(app, colours, doc).write();
        } else {
            reportShowTableFailure(app, kCatArea, ordered);  // nothing is made: the document goes with `doc`
        }
    }
    // Reached only after the inner block, so the document and the message lines are gone before
    // the orders change. It runs after a failed index as well.
    resetCatOrders(app);
    useCatOrder(app, kCatByJudge);
}

}  // namespace

void TTedd(App& app) { countsPerJudge(app, false); }
void TTede(App& app) { countsPerJudge(app, true); }

}  // namespace zandor
