// What the documents about the debit items share: the kinds asked for, the item cells, the
// page header and the total line of the debit lists.
#include "finance/fees/fees.hpp"
#include "finance/sepa/sepadocs.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/debitstate.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

// Turns the answers of a form into a filter on the stored debit status, and builds the RTF pieces
// a debit list consists of. A document places the questions with debitKindFields, reads them with
// choice() once the form has run, and tests each record with takes(). In its output the set-up
// comes first, then the header, the item rows and the total. The cells come from the rows on which
// FIN and INZ stand at the call; nothing here moves a record, so the caller positions both.
bool DebitKindChoice::takes(std::string_view incstatus) const {
    switch (debitStatusOf(incstatus)) {
    case DebitStatus::OneOff: return oneOff;
    case DebitStatus::First: return first;
    case DebitStatus::Recurring: return recurring;
    default: return false;
    }
}

// The pointers are null until debitKindFields fills them, so call this only on its result. An
// answer other than J counts as no.
DebitKindChoice DebitKindFields::choice() const {
    return {.oneOff = oneOff->text() == Session::ja,
            .first = first->text() == Session::ja,
            .recurring = recurring->text() == Session::ja};
}

Field& debitYesNoField(InputScreen& screen, int row, std::string_view label, const std::string& proposed) {
    screen.prompt(row, 5, label, 60);
    // The picture "!" makes a typed letter a capital, so a typed "j" still equals Session::ja when
    // the answer is compared.
    return screen.field(row, 68, proposed, "!", yesNo());
}

DebitKindFields debitKindFields(InputScreen& screen) {
    DebitKindFields f;
    f.oneOff = &debitYesNoField(screen, 9, "Eenmalige incasso afdrukken (j/n)", Session::ja);
    f.first = &debitYesNoField(screen, 10, "Eerste van doorlopende incasso afdrukken (j/n)", Session::ja);
    f.recurring = &debitYesNoField(screen, 11, "Overig doorlopende incasso afdrukken (j/n)", Session::ja);
    return f;
}

std::string accountOnPaper(std::string_view bgnr) {
    const std::string account = AllTrim(bgnr);
    // The mask below has room for 18 characters; a longer account would lose its tail there, so it
    // is returned ungrouped.
    if (account.size() > 18) return account;
    // "@R" inserts the blanks without using up characters: "NL12ABCD0123456789" becomes "NL12 ABCD
    // 0123 4567 89". The outer trim drops the blanks a shorter account leaves behind.
    return AllTrim(Transform(account, "@R XXXX XXXX XXXX XXXX XX"));
}

std::string debitMemberCode(const App& app) {
    const WorkArea& inz = app.db.area(kInzArea);
    return AllTrim(inz.text("INZCD")) + (AllTrim(inz.text("JEUGD")) == Session::ja ? Session::ja : "");
}

ParagraphFormat debitListTabs(std::initializer_list<int> further) {
    ParagraphFormat format;
    // Five stops for the second to the sixth cell of debitListCells; the first cell needs none.
    // Stops in `further` follow in the order given, so they should ascend from beyond 10908.
    format.tabs = {leftTab(850), leftTab(3825), rightTab(6942), rightTab(8075), rightTab(10908)};
    for (int at : further) format.tabs.push_back(leftTab(at));
    return format;
}

std::vector<std::string> debitListCells(const App& app) {
    const WorkArea& fin = app.db.area(kFinArea);
    const WorkArea& inz = app.db.area(kInzArea);
    // The order is tied to the stops of debitListTabs and to the heads a list passes; callers
    // append their own cells behind these six. The open balance is worked out by FeeAmounts, while
    // the amount to collect is the stored INCBEDRAG.
    return {debitMemberCode(app),
            AllTrim(inz.text("NAAM")),
            AllTrim(inz.text("PLAATS")),
            feeAmount(FeeAmounts::read(fin).open(), 12),
            feeAmount(fin.money("INCBEDRAG"), 12),
            accountOnPaper(inz.text("BGNR"))};
}

std::string debitListHeader(const App& app, const ParagraphFormat& tabs, std::string_view title,
                            std::string_view selection, std::string_view headStyle,
                            const std::vector<std::string>& heads) {
    const RtfPieces& p = app.rtf;
    const ShowSettings& show = app.show;
    const std::string showLine = showNameAndPlace(show);
    // The tab stops are written twice: the first set holds inside the page header, the second is
    // for the body after it, where the item rows would otherwise not line up under their heads.
    return pageHeader(paragraphFormat(tabs) + paragraphOf(p, app.user.r.r_kop, title) +
                      paragraphOf(p, "18NJNN", showLine + std::string(selection)) + p.rtf_begin +
                      RTFOPMAAK(headStyle) + tabbed(p, heads) + p.rtf_eind + p.rtf_regel) +
           paragraphFormat(tabs);
}

std::string debitListTotal(const App& app, std::string_view label, int count, Money sum) {
    const RtfPieces& p = app.rtf;
    return p.rtf_regel +
           paragraphOf(p, "20JNNN",
                       std::string(label) + std::to_string(count) + " opdrachten, totaalbedrag " + VALUTA(1) + " " +
                           feeAmount(sum, 13)) +
           p.rtf_regel;
}

std::string debitListSetup(const App& app) {
    return documentHeader(app.rtf, app.user.r, pageSetupString({.landscape = true, .footnotes = false}), true);
}

}  // namespace zandor
