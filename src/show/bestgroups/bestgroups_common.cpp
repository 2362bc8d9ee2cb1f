// The points of an entry, the wanted classes, the quartet selection and the end of a list run
// that did not complete.
#include <cmath>

#include "platform/docs/rtf_run.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/zandor.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tempindex.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "show/bestgroups/bestgroups_run.hpp"
#include "show/catalogue/catalogue.hpp"

namespace zandor {

// Decides which catalogue entries count for a best-group list and carries a list run from its
// opening to its end. Typed class and group text is checked and then parsed, and classOf tests one
// catalogue record against the parsed choice. beginListRun opens the document, holds and orders
// the catalogue and writes the header; once it returns true, the outcome of the caller's pass goes
// to finishListRun, which hands incomplete runs to endListRun. The exhibitor and show-group texts
// read the current catalogue record and its related tables, so the record pointer must stand on
// the entry being printed.
bool isPairEntry(std::string_view punten) { return punten.find('/') != std::string_view::npos; }

// One decimal is kept and the padding trimmed: 965 gives "96.5".
std::string tenthsText(long tenths) { return AllTrim(Str(static_cast<double>(tenths) / 10.0, 7, 1)); }

// Empty text passes and stands for no classes. "01, 02" passes because blanks around a piece are
// trimmed; "1,2" fails on length, and "01," fails on the empty piece after its comma.
bool WantedClasses::accepted(std::string_view typed) {
    const std::string text = AllTrim(typed);
    if (text.empty()) return true;
    std::size_t from = 0;
    for (;;) {
        std::size_t comma = text.find(',', from);
        if (comma == std::string::npos) comma = text.size();
        const std::string piece = AllTrim(text.substr(from, comma - from));
        // Two digits other than "00" keep each class within 1 to 99, which leaves 0 free as the
        // "no class" answer of classOf.
        if (piece.size() != 2 || !IsDigit(piece[0]) || !IsDigit(piece[1]) || piece == "00") return false;
        if (comma == text.size()) return true;
        from = comma + 1;
    }
}

WantedClasses WantedClasses::parse(std::string_view typed) {
    WantedClasses wanted;
    // Refused text gives an empty set, so the loop below meets only two-digit pieces and needs no
    // checks of its own.
    if (!accepted(typed)) return wanted;
    const std::string text = AllTrim(typed);
    for (std::size_t from = 0; from < text.size();) {
        std::size_t comma = text.find(',', from);
        if (comma == std::string::npos) comma = text.size();
        wanted.classes_.set(static_cast<std::size_t>(Val(AllTrim(text.substr(from, comma - from)))));
        // After the last piece this is one past the end of the text, which ends the loop.
        from = comma + 1;
    }
    return wanted;
}

bool groupListAccepted(std::string_view typed) {
    for (char ch : typed) {
        if (!IsDigit(ch) && ch != ',' && ch != ' ') return false;
    }
    const GroupList groups = GroupList::parse(typed);
    // Unlike the class text, a list that names no group is refused.
    if (groups.empty()) return false;
    for (const std::string& code : groups.codes()) {
        if (animalGroupNumber(code) == 0) return false;
    }
    return true;
}

bool QuartetChoice::takesGroup(std::string_view group) const {
    const int n = animalGroupNumber(group);
    // The test on n comes first because 0 marks an unknown group and must not reach the wanted
    // table. A listed group for which no class is wanted is not taken either.
    return n > 0 && groups.contains(group) && !wanted[n].empty();
}

int QuartetChoice::classOf(const WorkArea& cat) const {
    const std::string punten = cat.text("PUNTEN");
    // Pairs and entries under 10 tenths, that is 1.0 point, never count for a quartet.
    if (isPairEntry(punten) || pointsTenths(punten) < 10) return 0;
    const int group = animalGroupNumber(Left(cat.text("RASCD"), 2));
    if (group == 0) return 0;
    const std::string klascd = cat.text("KLASCD");
    const std::string last = Right(klascd, 2);
    // The class is the last two characters, right-justified, so " 5" is read as class 5 while "5 "
    // is rejected.
    if (last.size() != 2 || !(IsDigit(last[1])) || !(IsDigit(last[0]) || last[0] == ' ')) return 0;
    const int classNumber = static_cast<int>(Val(last));
    return wanted[group].contains(classNumber) ? classNumber : 0;
}

std::string exhibitorText(App& app) {
    std::string text = RTFCONVERT(AllTrim(NAAMNORMAAL(relatedText(app, kInzArea, "NAAM"))));
    if (relatedText(app, kInzArea, "JEUGD") == Session::ja) text += " (jeugdlid)";
    return text + RTFCONVERT(" (" + AllTrim(app.db.area(kCatArea).text("INZCD")) + ")");
}

std::string listShowLine(App& app) {
    const std::string show = showNameAndPlace(app.show);
    if (show.empty()) return {};
    return app.rtf.rtf_begin + RTFOPMAAK(app.user.r.r_tekst + "NJNN") + RTFCONVERT(show) + app.rtf.rtf_eind;
}

std::string showGroupHeading(App& app) {
    const RtfPieces& p = app.rtf;
    const std::string name = Empty(app.db.area(kCatArea).text("SUBSHOWCD"))
                                 ? std::string("ONBEKENDE SHOW")
                                 : Upper(AllTrim(relatedText(app, kSubshowArea, "NAAM")));
    if (name.empty()) return {};  // a show group without a name yet: no empty frame
    return p.rtf_regel + p.rtf_omlijningkop + RTFOPMAAK(app.user.r.r_tekst + "JNNN") + RTFCONVERT(name) +
           p.rtf_eindkp + p.rtf_enddoc;
}

std::string animalGroupHeading(App& app, const std::string& group, const std::string& sizeStyle) {
    const RtfPieces& p = app.rtf;
    return p.rtf_regel + p.rtf_begin + RTFOPMAAK(Left(sizeStyle, 2) + "JNJJ") +
           RTFCONVERT(Upper(AllTrim(GROEP(app, group, 3)))) + p.rtf_eindkp + p.rtf_regelkp;
}

// Runs on every way out of the owner's scope, early returns included.
CatRunEnd::~CatRunEnd() { TTgClose(app); }

// On false the document has already been abandoned or closed here, so the caller must not finish
// the run again.
bool beginListRun(App& app, RunLines& lines, RtfRun& out, const std::string& title, int type,
                  const BreedRange& range, const PageSetup& page) {
    WorkArea& cat = app.db.area(kCatArea);
    out.cBestand = title;
    if (!PREPAIRPRINTTOFILE(app, out)) return false;
    if (!holdForPrint(app, cat, 3)) {  // asked all
        out.abandon();
        return false;
    }
    statusLine(app, Session::cTekstMoment);
    std::string file;
    const Result<OrderName> added = INDEXTIJDELIJK(app, cat, type, file);
    // A failure to build the index and a failure to select it share one exit, since records in the
    // wrong order would spoil the list.
    const Status ordered = added.ok() ? cat.setOrder(added.value()) : added.status();
    if (!ordered.ok()) {
        reportReadFailure(app, ordered);
        out.abandon();
        return false;
    }
    if (range.some) {
        // Both bounds are inclusive and compared as text. They are captured by value, so the
        // filter does not depend on the caller's range object.
        cat.setFilter({"CAT->rascd >= cVanRas .and. CAT->rascd <= cTmRas",
                       [from = range.from, to = range.to](const WorkArea& a) {
                           const std::string rascd = a.text("RASCD");
                           return rascd >= from && rascd <= to;
                       }});
    }
    if (!out.RTFWRITE(documentHeader(app.rtf, app.user.r, pageSetupString(page), true))) {
        FCLOSE(app, out);  // tells that the document was not made
        return false;
    }
    lines.hint(Session::cTekstAfbreken);
    app.con.screen().say(24, 0, std::string(80, ' '));
    return true;
}

void finishListRun(App& app, RtfRun& out, Pass pass, const std::string& closingNotes, const std::string& what) {
    if (pass != Pass::complete) return endListRun(app, out, pass, what);
    if (!out.RTFWRITE(closingNotes)) {
        FCLOSE(app, out);  // tells that it was not made
        return;
    }
    finishDocument(app, out);
}

// A run broken off by the user keeps its partial document; a write failure or a failed read leaves
// none.
void endListRun(App& app, RtfRun& out, Pass pass, const std::string& what) {
    closeRun(app);
    if (pass == Pass::brokenOff && !out.failed()) {
        const bool ended = out.RTFWRITE(app.rtf.rtf_enddoc);
        // FCLOSE stands before the test of ended, so the document is closed even when its end
        // could not be written.
        if (FCLOSE(app, out) && ended) {
            MEDEDELING(app, Comes::everyTime,
                       what + " is afgebroken. Het document bevat wat tot dan toe is geschreven:" + Session::cLineFeed +
                           out.path(),
                       "Attentie");  // follows his J to stop
        }
        return;  // a failed end or close is told by FCLOSE
    }
    if (out.failed()) {
        FCLOSE(app, out);  // drops the document and tells that it was not made
        return;
    }
    out.abandon();  // a read failed (told by the pass): no document appears
}

}  // namespace zandor
