// The code tables that the code files refill, each with what it keeps and what it takes.
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "codefiles/codefiles.hpp"

namespace zandor {

namespace {

// Used for both `replaced` and `wanted` it gives a whole replacement: no code is kept, so none of
// the code file's records is held back.
bool everyRecord(const WorkArea&) { return true; }

// A code whose first two characters are an animal group 01 to 18.
int codeMemberGroup(const std::string& code) {
    // 0 stands for "no group". "0712" gives 7 and "1801" gives 18, while "1901", "0001", "A123"
    // and a single character all give 0.
    if (code.size() < 2 || !IsDigit(code[0]) || !IsDigit(code[1])) return 0;
    const int group = (code[0] - '0') * 10 + (code[1] - '0');
    return group >= 1 && group <= 18 ? group : 0;
}

CodeImportOutcome wholeTable(App& app, int n, const std::string& name, const std::string& field) {
    return importCodeTable(app, {n, name, field, everyRecord, everyRecord, {}});
}

// The groups not skipped are replaced; the code file gives only groups 01 to 18 not skipped.
CodeImportOutcome byGroup(App& app, int n, const std::string& name, const std::string& field, const GroupList& skip) {
    // Decides for the show's records and the code file's alike. With 13 and 14 skipped, the show's
    // "1305" stays and the file's "1305" is not wanted, while "0712" is replaced by what the file
    // holds.
    const auto skipped = [&skip, field](const WorkArea& a) {
        const std::string code = a.text(field);
        const int group = codeMemberGroup(code);
        // A code outside groups 01 to 18 is looked up by its first two characters as text. The
        // show's "99xx" is thus removed unless the list contains "99", and the code file cannot
        // bring it back, since `wanted` demands a group above 0.
        return group > 0 ? skip.contains(group) : skip.contains(code.substr(0, 2));
    };
    return importCodeTable(app, {n, name, field, [skipped](const WorkArea& a) { return !skipped(a); },
                                 [field, skipped](const WorkArea& a) {
                                     return codeMemberGroup(a.text(field)) > 0 && !skipped(a);
                                 },
                                 {}});
}

}  // namespace

CodeImportOutcome OHUpdateSubshow(App& app) { return wholeTable(app, kSubshowArea, "showgroepen", "SUBSHOWCD"); }

CodeImportOutcome OHUpdateVereniging(App& app) {
    // The range compares text, not numbers, which agrees with numeric order for codes of equal
    // length: "1500" is replaced and "2001" is kept. The code file itself is not limited to the
    // range; a code there that the show keeps is reported as not taken.
    const auto standard = [](const WorkArea& a) {
        const std::string code = a.text("SPECCD");
        return code >= "1000" && code <= "2000";
    };
    return importCodeTable(app, {kSpcArea, "verenigingen", "SPECCD", standard, everyRecord, {}});
}

CodeImportOutcome OHUpdateLand(App& app) {
    CodeImportOutcome outcome = wholeTable(app, kLandArea, "landen", "LANDCD");
    // importCodeTable leaves the area closed, so the table is opened again for LOADLAND. If that
    // open fails, the outcome still reports the import as done, because the files have been
    // replaced.
    if (outcome.done && useShowTable(app, kLandArea, false, 5, 0)) {
        LOADLAND(app, app.db.area(kLandArea));
        app.db.closeQuietly(kLandArea);  // only read: closing it writes nothing
    }
    return outcome;
}

CodeImportOutcome OHUpdatePuntenGroep(App& app) {
    return wholeTable(app, kGroepArea, "groepen voor de puntenkeuring", "GROEPCD");
}

CodeImportOutcome OHUpdateRas(App& app, const GroupList& skip) { return byGroup(app, kRasArea, "rassen", "RASCD", skip); }
CodeImportOutcome OHUpdateVarieteit(App& app, const GroupList& skip) {
    return byGroup(app, kVarieteitArea, "variëteiten"_cp, "SUBRASCD", skip);
}
CodeImportOutcome OHUpdateKleur(App& app, const GroupList& skip) {
    return byGroup(app, kKleurArea, "kleuren", "KLEURCD", skip);
}
CodeImportOutcome OHUpdateKlasse(App& app, const GroupList& skip) {
    return byGroup(app, kKlasArea, "klassen", "KLASCD", skip);
}

CodeImportOutcome importJudgesTable(App& app) {
    const auto standard = [](const WorkArea& a) {
        // Whole codes 1000 to 3999 and 9000 to 9199 are replaced, the same ranges the import
        // screen announces. Text without a number has the value 0 and is therefore kept.
        const double n = Val(a.text("KEURMCD"));
        return (n > 999 && n < 4000) || (n > 8999 && n < 9200);
    };
    return importCodeTable(app, {kKeurmArea, "keurmeesters", "KEURMCD", standard, everyRecord, {}});
}

CodeImportOutcome importAlmanacTable(App& app, const AlmanacChoices& c) {
    // Just the first five characters of EPCD count as the number; whatever follows them does not
    // affect the range tests.
    const auto prizeNumber = [](const WorkArea& a) { return static_cast<int>(Val(Left(a.text("EPCD"), 5))); };
    const auto standard = [prizeNumber](const WorkArea& a) {
        const int n = prizeNumber(a);
        return n > 399 && n < 9901;
    };
    // Called once for each record of the new table, own prizes included. The range test of 400 to
    // 9900 keeps the kind and bantam changes away from prizes outside the standard numbers. A
    // failed putText is returned at once and ends the import.
    const auto convert = [prizeNumber, c](WorkArea& a) -> Status {
        const int n = prizeNumber(a);
        if (n > 399 && n < 9901) {
            if (AllTrim(a.text("EPSOORT")) == "4") {
                if (Status s = a.putText("EPSOORT", c.federationKind); !s) return s;
            }
            if (AllTrim(a.text("EPSOORT")) == "6") {
                if (Status s = a.putText("EPSOORT", c.clubKind); !s) return s;
            }
            // Clearing wins over filling in: with `clearGroups` set, no 07 is written that the
            // step below would wipe again. A group code already present is left alone.
            if (!c.clearGroups && c.bantams && n > c.lowestChicken && n < c.highestChicken &&
                Empty(a.text("GROEPCD"))) {
                if (Status s = a.putText("GROEPCD", "07"); !s) return s;
            }
        }
        // This stands outside the number range on purpose of the screen's question, which speaks
        // of all prizes: the show's own prizes lose their group code too.
        if (c.clearGroups) return a.putText("GROEPCD", "");
        return {};
    };
    return importCodeTable(app, {kEpvArea, "ereprijzen", "EPCD", standard, everyRecord, convert});
}

}  // namespace zandor
