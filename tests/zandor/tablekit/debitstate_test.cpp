// The debit item's statuses and the table of their transitions: for each operation, from which
// stored codes it applies and what it leaves; and the debit menu's gates from the codes met.
#include <gtest/gtest.h>

#include "platform/zandor/tablekit/debitstate.hpp"

namespace zandor::testing {
namespace {

using enum DebitOperation;

struct Case {
    DebitOperation operation;
    const char* from;
    bool applies;
    const char* to;  // with the file kind "Vd" and the saved status "V1"
    DebitAmount amount;
};

TEST(DebitState, EveryOperationMovesOnlyFromItsStatusesToItsStatus) {
    const Case cases[] = {
        {AutoSelect, "", true, "S", DebitAmount::Computed},
        {AutoSelect, "XX", true, "S", DebitAmount::Computed},
        {AutoSelect, " S", true, "S", DebitAmount::Computed},
        {BrowseEnter, "S", true, "", DebitAmount::Zero},
        {BrowseEnter, "", false, "", DebitAmount::Zero},
        {BrowseDeselect, "XX", true, "", DebitAmount::Zero},
        {FormCollect, "", true, "S", DebitAmount::Entered},
        {FormDrop, "S", true, "", DebitAmount::Zero},
        {FileWritten, "S", true, "Vd", DebitAmount::Kept},
        {FileWritten, "Ve", false, "", DebitAmount::Kept},
        {UndoSelection, "S ", true, "", DebitAmount::Zero},
        {UndoSelection, "V1", false, "", DebitAmount::Zero},
        {UndoRun, "Ve", true, "S", DebitAmount::Kept},
        {UndoRun, "S", false, "", DebitAmount::Kept},
        {StornoMark, "Vd", true, "XX", DebitAmount::Kept},
        {StornoMark, "XX", false, "", DebitAmount::Kept},  // a returned item keeps its saved status
        {StornoUnmark, "XX", true, "V1", DebitAmount::Kept},
        {StornoRestore, "XX", true, "V1", DebitAmount::Kept},
        {StornoFinal, "XX", true, "", DebitAmount::Zero},
        {StornoFinal, "Ve", false, "", DebitAmount::Zero},
        {Booked, "Ve", true, "", DebitAmount::Zero},
        {Booked, "V", true, "", DebitAmount::Zero},
        {Booked, "S", false, "", DebitAmount::Zero},
        {Booked, "XX", false, "", DebitAmount::Zero},
        {FeeRecordReused, "Vd", true, "", DebitAmount::Zero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("operation ") + std::to_string(static_cast<int>(c.operation)) + " from '" + c.from + "'");
        const auto t = debitTransition(c.operation, c.from);
        ASSERT_EQ(t.has_value(), c.applies);
        if (!c.applies) continue;
        EXPECT_EQ(debitStatusAfter(*t, c.from, DebitStatus::Recurring, "V1 "), c.to);
        EXPECT_EQ(t->amount, c.amount);
        EXPECT_TRUE(t->stamp);  // every status change writes the change stamp
        EXPECT_EQ(t->saveOldStatus, c.operation == StornoMark);
    }
}

TEST(DebitState, CodesReadAfterTrimmingAndOlderCodesCountAsProcessed) {
    EXPECT_EQ(debitStatusOf(" "), DebitStatus::None);
    EXPECT_EQ(debitStatusOf("S "), DebitStatus::Selected);
    EXPECT_EQ(debitStatusOf("Ve"), DebitStatus::OneOff);
    EXPECT_EQ(debitStatusOf("XX"), DebitStatus::Returned);
    EXPECT_EQ(debitStatusOf("D"), DebitStatus::Unknown);
    for (DebitStatus s : {DebitStatus::Selected, DebitStatus::OneOff, DebitStatus::First, DebitStatus::Recurring,
                          DebitStatus::Returned})
        EXPECT_EQ(debitStatusOf(debitStatusCode(s)), s);

    const struct {
        std::vector<const char*> codes;
        bool preparation;
    } menus[] = {
        {{}, true},                    // an empty table
        {{"", "S", "S", "XX"}, true},  // only unprocessed items
        {{"S", "Ve", "S"}, false},     // one processed item among selected ones
        {{"", "1"}, false},            // older data
        {{"D"}, false},
        {{"E"}, false},
    };
    for (const auto& m : menus) {
        DebitMenuGates gates;
        for (const char* code : m.codes) gates.see(code);
        EXPECT_EQ(gates.preparationAllowed(), m.preparation);
        EXPECT_EQ(gates.correctionsAllowed(), !m.preparation);
    }
}

}  // namespace
}  // namespace zandor::testing
