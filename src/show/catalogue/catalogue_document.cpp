// The catalogue run: the selection, the document with its page set-up, the walk over the
// selected entries in catalogue order with its control breaks (show group, animal group,
// breed with variety, colour, class), the judge lines and the totals of groups of four.
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/zandor.hpp"
#include "show/catalogue/catalogue_run.hpp"

namespace zandor {

namespace {

// The page set-up by paper and model: in two columns with a line between them, or one.
PageSetup cataloguePage(const CatalogueModel& model, bool a4) {
    if (model.oneColumn)
        return a4 ? PageSetup{.marginLeft = 1015, .marginRight = 1015, .marginTop = 1416, .marginBottom = 1416,
                              .hyphenationZone = 1}
                  : PageSetup{.paper = Paper::A5, .marginLeft = 850, .marginRight = 850, .marginTop = 1077,
                              .marginBottom = 1077};
    PageSetup page = a4 ? PageSetup{.marginLeft = 1015, .marginRight = 1015, .marginTop = 1416, .marginBottom = 1416,
                                    .hyphenationZone = 1, .columnSpace = 225}
                        : PageSetup{.paper = Paper::A5, .marginLeft = 737, .marginRight = 737, .marginTop = 737,
                                    .marginBottom = 737, .hyphenationZone = 1, .columnSpace = 200};
    page.columns = 2;
    page.lineBetweenColumns = true;
    return page;
}

// The show-group title of the current entry: framed, in capitals; the first has no blank
// line before it.
std::string showGroupTitle(CatalogueRun& run) {
    run.cShowGroep = run.field("SUBSHOWCD");
    run.cGroep = run.cRasCd = run.cKleurCd = run.cKlasCd = run.cKeurmCd = kNoCode;
    std::string text = run.lLegeRegelKopShow ? run.rtf_regel : std::string();
    run.lLegeRegelKopShow = true;
    const std::string name = Empty(run.cShowGroep) ? std::string("ONBEKENDE SHOW")
                                                   : Upper(AllTrim(run.related(kSubshowArea, "NAAM")));
    return text + framedHeading(run.rtf, run.r.r_show, name, run.columnWidth);
}

// The judge line of the current entry, `level` "5" within a class (a blank line follows
// it). Empty when the judges' names are not printed; the flags move all the same.
std::string judgeLine(CatalogueRun& run, std::string_view level) {
    const RtfPieces& p = run.rtf;
    std::string judge = RTFCONVERT(RTrim(NAAMNORMAAL(run.related(kKeurmArea, "NAAM"))));
    if (inCapitals(run.r.r_keurmeester)) judge = Upper(judge);
    if (run.selection.qualifications == Session::ja) judge += RTFCONVERT(KEURBEVOEGDHEID(run.app));
    judge = AllTrim(judge);
    const std::string pointsTab = run.pointsTab();
    const std::string levelEnd = level == "5" ? run.rtf_regelkp : std::string();
    const std::string style = RTFOPMAAK(run.r.r_keurmeester);
    std::string text;
    using JudgeLine = CatalogueModel::JudgeLine;
    switch (run.prints.judgeLine) {
    case JudgeLine::afterTab:
        if (!run.a4 && judge.size() > 19)
            text = p.rtf_begin + pointsTab + p.rtf_tab + style + "Keurmeester: " + p.rtf_eindkp + p.rtf_begin +
                   pointsTab + p.rtf_tab + style + judge + p.rtf_eindkp + levelEnd;
        else
            text = p.rtf_begin + pointsTab + p.rtf_tab + style + "Keurmeester: " + judge + p.rtf_eindkp + levelEnd;
        break;
    case JudgeLine::atStart:
        text = p.rtf_begin + style + "Keurmeester: " + judge + p.rtf_eindkp + levelEnd;
        break;
    case JudgeLine::afterThreeTabs:
        text = (run.lNieuwRas ? std::string() : run.rtf_regel) + p.rtf_begin + p.rtf_tab + p.rtf_tab + p.rtf_tab +
               style + "Keurmeester: " + judge + p.rtf_eindkp + levelEnd;
        break;
    case JudgeLine::nameOnly:
        text = p.rtf_begin + p.rtf_tab + style + judge + p.rtf_eindkp + levelEnd;
        break;
    }
    if (!run.lNieuwRas) text = run.rtf_regel + text;
    run.lNieuwRas = true;
    return run.selection.judgeNames == Session::ja ? text : std::string();
}

// The totals line of a group of four, after its fourth entry.
std::string groupOfFourTotal(CatalogueRun& run) {
    // An entry of no group of four ends none and counts in none; the entry of a group after it
    // begins counting afresh, as its key differs from this one's.
    if (Empty(run.field("VIERTAL"))) {
        run.cEEViertalEigenschap = kNoCode;
        run.nEEAantal = 1;
        run.nEEPuntenTotaal = 0;
        return {};
    }
    const std::string key = run.field("SUBSHOWCD") + run.field("RASCD") + run.field("SUBRASCD") +
                            run.field("KLEURCD") + run.field("KLASCD") + run.field("INZCD") + run.field("VIERTAL");
    const double points = scoresOf(run.field("PUNTEN")).front();
    if (key != run.cEEViertalEigenschap) {
        run.cEEViertalEigenschap = key;
        run.nEEAantal = 1;
        run.nEEPuntenTotaal = points;
    } else {
        ++run.nEEAantal;
        run.nEEPuntenTotaal += points;
    }
    if (run.nEEAantal != 4) return {};
    const std::string stars(AllTrim(run.field("KOOI")).size(), '*');
    const std::string total = AllTrim(Str(run.nEEPuntenTotaal, 7, 1));
    run.nEEAantal = 0;
    run.nEEPuntenTotaal = 0;
    const std::string layout = Left(run.app.show.mm_PuntenOpmaak, 1);
    using GroupOfFour = CatalogueModel::GroupOfFour;
    const GroupOfFour kind = run.prints.groupOfFour;
    if (kind == GroupOfFour::none || (layout != "A" && layout != "V")) return {};
    const bool pointsFirst = layout == "A";
    const std::string& tab = run.rtf.rtf_tab;
    const std::string name = run.exhibitorName();
    std::string columns;
    if (kind == GroupOfFour::starsFirst || (kind == GroupOfFour::wide && !pointsFirst))
        columns = pointsFirst ? stars + tab + total + tab + "Tot." + tab + name
                              : stars + tab + "Tot." + tab + total + tab + name;
    else if (kind == GroupOfFour::totalFirst)
        columns = pointsFirst ? total + tab + "Tot." + tab + stars + " " + name
                              : "Tot." + tab + total + tab + stars + " " + name;
    else if (kind == GroupOfFour::wide)
        columns = stars + tab + total + tab + tab + "Tot. " + name;
    else  // totAfterStars
        columns = stars + tab + "Tot." + tab + total + tab + name;
    return run.rtf.rtf_begin + run.textStyle + columns + run.rtf.rtf_eind;
}

// The walk. Writes fail into `failed`; the user's break-off into `brokenOff`.
class CatalogueWalk {
public:
    CatalogueWalk(CatalogueRun& run, RtfRun& out) : run_(run), out_(out), progress_(run.app, "aanmaken catalogus") {}

    bool brokenOff = false;

    // False when a write failed or the user broke off.
    bool walk() {
        for (Status s = run_.cat.goTop(); !run_.cat.eof(); s = run_.cat.skip(1)) {
            if (!s.ok()) return readFailed(s);
            if (!entry()) return false;
        }
        return true;
    }

    Status readError;

private:
    bool write(const std::string& text) { return text.empty() || out_.RTFWRITE(text); }
    bool readFailed(const Status& s) {
        readError = s;
        return false;
    }
    // The keys of the current entry's levels, read once for the entry: its show group, animal
    // group, breed with variety, colour, class, and its judge.
    struct LevelKeys {
        std::string showGroup, group, breed, colour, klass, judge;
    };
    LevelKeys levelKeys() const {
        LevelKeys keys{run_.field("SUBSHOWCD"), {}, run_.field("RASCD"), run_.field("KLEURCD"), run_.field("KLASCD"),
                       run_.field("KEURMCD")};
        keys.group = Left(keys.breed, 2);
        keys.breed += run_.field("SUBRASCD");
        return keys;
    }

    bool judgeTest(const LevelKeys& keys, std::string_view level) {
        if (keys.judge == run_.cKeurmCd || Empty(keys.judge)) return true;
        run_.cKeurmCd = keys.judge;
        return write(judgeLine(run_, level));
    }

    // The first level whose key differs from the last heading written: 1 show group ...
    // 5 class, 6 none.
    int changedLevel(const LevelKeys& keys) const {
        const std::string* now[] = {&keys.showGroup, &keys.group, &keys.breed, &keys.colour, &keys.klass};
        const std::string* last[] = {&run_.cShowGroep, &run_.cGroep, &run_.cRasCd, &run_.cKleurCd, &run_.cKlasCd};
        for (int level = 0; level < 5; ++level) {
            if (*now[level] != *last[level]) return level + 1;
        }
        return 6;
    }

    // One entry: the breaks from the level above the one that changed (as the nested loops of
    // the levels do), the judge line, the entry line and a total of a group of four.
    bool entry() {
        const LevelKeys keys = levelKeys();
        const int changed = changedLevel(keys);
        for (int level = std::max(1, changed - 1); changed <= 5 && level <= 5; ++level) {
            if (!levelTop(keys, level)) return false;
        }
        if (progress_.stopRequested()) {
            brokenOff = true;
            return false;
        }
        if (!judgeTest(keys, "5")) return false;
        run_.lNieuwRas = false;
        progress_.line([this, &keys] { return progressLine(keys); });
        if (!write(entryLine(run_))) return false;
        return write(groupOfFourTotal(run_));
    }

    // The heading of `level` where its key changed; the headings set the run's keys.
    bool levelTop(const LevelKeys& keys, int level) {
        switch (level) {
            case 1:
                if (keys.showGroup == run_.cShowGroep) return true;
                run_.lNieuwShowGroep = true;
                return write(showGroupTitle(run_));
            case 2:
                if (keys.group == run_.cGroep) return true;
                if (!write(animalGroupHeading(run_))) return false;
                run_.lNieuwShowGroep = false;
                run_.lNieuwDierGroep = true;
                return true;
            case 3:
                if (keys.breed != run_.cRasCd) {
                    if (!write(breedHeading(run_))) return false;
                    run_.lNieuwDierGroep = false;
                    run_.lNieuwRas = true;
                }
                return judgeTest(keys, "");
            case 4:
                if (!judgeTest(keys, "3")) return false;
                if (keys.colour == run_.cKleurCd) return true;
                if (!write(colourHeading(run_))) return false;
                run_.lNieuwRas = false;
                return true;
            default:
                if (!judgeTest(keys, "4")) return false;
                if (keys.klass == run_.cKlasCd) return true;
                return write(classHeading(run_));
        }
    }

    // The progress line: the animal group, the cage and the breed. The names are looked up
    // again where the breed changes.
    std::string progressLine(const LevelKeys& keys) {
        if (keys.breed != progressBreedCode_) {
            progressBreedCode_ = keys.breed;
            progressGroup_ = GROEP(app(), keys.group, 3);
            progressBreed_ = run_.related(kRasArea, "RAS");
        }
        return progressGroup_ + run_.field("KOOI") + " " + progressBreed_;
    }

    App& app() { return run_.app; }

    CatalogueRun& run_;
    RtfRun& out_;
    RunProgress progress_;
    std::string progressBreedCode_ = kNoCode;
    std::string progressGroup_;
    std::string progressBreed_;
};

}  // namespace

CatalogueRun::CatalogueRun(App& app, int model, const CatalogueSelection& selection)
    : app(app), rtf(app.rtf), r(app.user.r), selection(selection), cat(app.db.area(kCatArea)), model(model),
      prints(catalogueModel(model)), a4(r.r_PapierFormaat == "4"), page(cataloguePage(prints, a4)),
      columnWidth(zandor::columnWidth(page)), textStyle(RTFOPMAAK(r.r_TekstCatalogus)),
      highScoreStyle(RTFOPMAAK(a4 ? "30JJJJ" : "24JJJJ")) {
    const std::string blank = rtf.rtf_begin + textStyle + RTFCONVERT("\xFF") + rtf.rtf_normal;
    rtf_regel = blank + rtf.rtf_eind;
    rtf_regelkp = blank + rtf.rtf_eindkp;
}

bool CatalogueRun::groupHasPoints() const { return CATINSTELLINGPUNTENPRED(app, 1, nGroep) == Session::ja; }
std::string CatalogueRun::pointsTab() const { return groupHasPoints() ? rtf.rtf_tab : std::string(); }
std::string CatalogueRun::field(const char* name) const { return cat.text(name); }
std::string CatalogueRun::related(int area, const char* name) const {
    const WorkArea& child = app.db.area(area);
    return child.eof() ? std::string() : child.text(name);
}
void CatalogueRun::nameExhibitor() const {
    std::string naam = related(kInzArea, "NAAM");
    if (named_ && naam == namedFrom_) return;
    readingName_ = NAAMNORMAAL(naam);
    exhibitorName_ = RTFCONVERT(AllTrim(readingName_));
    namedFrom_ = std::move(naam);
    named_ = true;
}
const std::string& CatalogueRun::readingName() const {
    nameExhibitor();
    return readingName_;
}
const std::string& CatalogueRun::exhibitorName() const {
    nameExhibitor();
    return exhibitorName_;
}

void TTgba(App& app, int model) {
    BEELDSCHERM(app, "Catalogus/inzendingen", "Catalogus");
    RtfRun out;
    CatalogueSelection selection;
    RunLines lines(app);  // they go at the box that tells how the catalogue ended
    if (!TTgbMenu(app, "Catalogus model " + std::to_string(model), CatalogueDocument::catalogue, model, out,
                  selection, lines))
        return;
    CatalogueRun run(app, model, selection);
    const CatalogueWritten written = writeCatalogue(run, out);
    if (written.complete) {
        finishDocument(app, out);  // a failed close is told by finishDocument
        return;
    }
    endUnfinished(app, out, written, "De catalogus");
}

void endUnfinished(App& app, RtfRun& out, const CatalogueWritten& written, const std::string& what) {
    closeRun(app);
    if (written.brokenOff) {
        const bool ended = out.RTFWRITE(app.rtf.rtf_enddoc);
        if (ended && FCLOSE(app, out)) {
            MEDEDELING(app, Comes::everyTime,
                       what + " is afgebroken. Het document bevat wat tot dan toe is geschreven:" + Session::cLineFeed +
                           out.path(),
                       "Attentie");  // follows his J to stop
            return;
        }
    }
    out.abandon();  // nothing of it appears; an earlier document of the name stays as it was
    const std::string noDocument = "Er is geen document gemaakt" +
                                   std::string(FILEEXISTS(out.path()) ? "; het eerdere document met die naam is niet veranderd." : ".");
    // A table that could not be read is told as such; the document's own failure names its file.
    if (!written.readError.ok()) {
        tellFault(app, written.readError.withOutcome(noDocument), Situation::doing(what + " kon niet worden geschreven."));
        return;
    }
    if (!out.lastError().ok()) {
        tellFault(app, out.lastError().withOutcome(noDocument), Situation::doing(what + " kon niet worden geschreven."));
        return;
    }
    MEDEDELING(app, Comes::sometimes, what + " kon niet worden geschreven." + Session::cLineFeed + noDocument,
               "Fout");  // a fault
}

CatalogueWritten writeCatalogue(CatalogueRun& run, RtfRun& out) {
    const RtfPieces& p = run.rtf;
    CatalogueWalk walk(run, out);
    const bool complete = out.RTFWRITE(documentHeader(p, run.r, pageSetupString(run.page), run.prints.pageNumbers)) &&
                          walk.walk() && out.RTFWRITE(p.rtf_enddoc);
    return {complete, walk.brokenOff, walk.readError};
}

}  // namespace zandor
