// The form of the special operations on codes (CodePairForm).
#include "honourprizes/basefile/codepairform.hpp"

#include "honourprizes/basefile/basefile.hpp"
#include "honourprizes/basefile/prizetables.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"

namespace zandor {

// Builds a form in which each prize code is a pair of fields, number and letter, judged as one
// code. addCode puts the same check on both fields and registers the number with pairs_, which
// steers the field loop past the letter; read then paints the values and runs that loop. The check
// seeks the code in EPV and so moves that area's record and order. The pairs and the field hooks
// hold references into this object, so form_ must be built before pairs_ and the object must stay
// where it is.
CodePairForm::CodePairForm(App& app) : app_(app), form_(app.con) {}

// The check of a code: true for a prize of the base file, whose name it shows, and for an
// empty number where the place allows it.
bool CodePairForm::EPafaGoodNr(const std::string& epcd, const CodePlace& place) {
    // Only the five places of the number count here, so with emptyAllowed a letter without a
    // number passes too; the blanks wipe the name shown earlier.
    if (AllTrim(Left(epcd, 5)).empty() && place.emptyAllowed) {
        app_.con.screen().say(place.nameRow, place.nameCol, Space(place.nameWidth));
        return true;
    }
    if (AllTrim(epcd).empty()) return false;
    const bool found = seekInOrder(app_, kEpvArea, kEpvByCode, epcd);
    // A code that is not found gives an empty name, whose padding erases that of the previous
    // prize.
    const std::string naam = found ? app_.db.area(kEpvArea).text("NAAM") : std::string();
    KLEUR(app_, 4);
    if (place.nameLines == 1) app_.con.screen().say(place.nameRow, place.nameCol, PADRIGHT(naam, place.nameWidth));
    for (int line = 1; place.nameLines > 1 && line <= place.nameLines; ++line)
        app_.con.screen().say(place.nameRow + line - 1, place.nameCol,
                              PADRIGHT(MemoLine(naam, place.nameWidth, line), place.nameWidth + 1));
    KLEUR(app_, 1);
    return found;
}

PrizeCodeInput CodePairForm::addCode(int row, int nameRow) { return addCode(CodePlace{.row = row, .nameRow = nameRow}); }

PrizeCodeInput CodePairForm::addCode(const CodePlace& place) {
    const PrizeCodeInput made{&form_.add(place.row, place.numberCol, Space(5), "@K 99999"),
                              &form_.add(place.row, place.letterCol, Space(1), "@! A")};
    // The pair and its place are captured by value, because the check runs after addCode has
    // returned.
    const Check codeCheck([this, made, place](Field&) { return EPafaGoodNr(code(made), place); }, "de code van een ereprijs");
    made.number->validator(codeCheck);
    made.letter->validator(codeCheck);
    const int number = form_.numberOf(*made.number);
    pairs_.add(number);
    form_.onSearch(number, [this, made](SearchBy) {
        // The search starts from the code typed so far and hands back the picked one in target,
        // which is split over both fields.
        std::string target = code(made);
        if (!ZOEKOPINDBF(app_, kEpvArea, "", kEpvByCode, target)) return;
        made.number->value() = prizeNumber(target);
        made.letter->value() = Right(target, 1);
        KLEUR(app_, 4);
        form_.paintValues();  // the letter too
        KLEUR(app_, 1);
    });
    return made;
}

std::string CodePairForm::code(const PrizeCodeInput& input) { return prizeCode(input.number->text(), input.letter->text()); }

bool CodePairForm::read(int start) {
    app_.con.screen().say(24, 0, PADRIGHT(keysLine, 80));
    KLEUR(app_, 4);
    form_.paintValues();
    KLEUR(app_, 1);
    return form_.readFields(1, form_.fieldCount(), start);
}

}  // namespace zandor
