#pragma once
// Members with mandates and fee records with debit items, on the tables the fee, contribution
// and debit menu opens, the show's creditor data complete.
#include "../contributions/contribruns_fixture.hpp"
#include "finance/debits/debitscreens.hpp"
#include "platform/zandor/tablekit/debitstate.hpp"

namespace zandor::testing {

inline const std::string kGoodIban = "NL91ABNA0417164300";

class DebitTest : public ContribRunTest {
protected:
    void SetUp() override {
        ContribRunTest::SetUp();
        ShowSettings& show = app().show;
        show.mm_cShowNaam = "Kleindiervereniging";
        show.mm_cShowBank = kGoodIban;
        show.mm_cShowBic = "ABNANL2A";
        show.mm_cShowIncVergunning = "NL69ZZZ123456780000";
    }
};

}  // namespace zandor::testing
