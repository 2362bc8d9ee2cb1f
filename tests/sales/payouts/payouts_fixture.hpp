#pragma once
// The sales of the pay-out lists and sale overviews: commission 10 % on the seller, no rounding.
// Besides the sales fixture's exhibitor 1 (with bank account; cage 12 at 20.00, the coupled
// group 20-22 at 30.00): exhibitor 2 without account, cage 40 at 40.00 (net 36.00), cage 43 at
// 10.00 put up during the show with a card fee of 1.00; exhibitor 3 without account, cage 41 at
// 25.00 (group 03); exhibitor 1 also cages 42 and 44 at 0.00. Nothing is sold yet.
#include <filesystem>
#include <string>

#include "platform/zandor/zandor.hpp"
#include "sales/payouts/payouts.hpp"
#include "sales/sales_fixture.hpp"
#include "support/rtf_text.hpp"
#include "support/textfolder.hpp"

namespace zandor::payouttest {

class PayoutTest : public salestest::SalesTest {
protected:
    void SetUp() override {
        SalesTest::SetUp();
        app().show.mm_VrkPrijsAfronden = Money();
        app().user.m_DefaultGroepen = "";
        tekst = testsupport::useTextFolder(app(), folder);
        exhibitor("2", "Pieters, A.", {{"ADRES", "Kerkpad 2"}, {"POSTCD", "1234 AB"}, {"PLAATS", "Ede"}, {"TELEFOON", "0318-1"}});
        exhibitor("3", "Smit, K.", {{"ADRES", "Laan 3"}, {"PLAATS", "Ulft"}});
        one().append(kRasArea, {{"RASCD", "03   2"}, {"RAS", "Barnevelder"}});
        forty = sale("2", "01   5", "   40 ", "!!!f", "40.00");
        twentyFive = sale("3", "03   2", "   41 ", "!!!g", "25.00");
        zero = sale("1", "01   5", "   42 ", "!!!h", "0.00");
        zeroToo = sale("1", "01   5", "   44 ", "!!!j", "0.00");
        putUp = sale("2", "01   5", "   43 ", "!!!i", "10.00",
                     {{"TEKOOPGEZ", "J"}, {"TEKDATUM", "20261212"}, {"TEKBEDRAG", "1.00"}});
        relate(app());
    }

    // A number for sale on its own: its entry and its sales record.
    std::uint32_t sale(const std::string& inzcd, const std::string& rascd, const std::string& cage, const std::string& number,
                       const std::string& price, testsupport::FieldValues more = {}) {
        entry(inzcd, rascd, cage, {{"NUMMER", number}, {"KOOP", "J"}, {"PRYS", price}, {"MERK", "NL-" + AllTrim(cage)}});
        more.insert(more.begin(), {{"SAMEN", number}, {"SAMEN1", number}, {"KOOI", cage}, {"KOOI1", cage}, {"INZCD", PADLEFT(inzcd, 5)}});
        return one().append(kVrkArea, more);
    }
    void sold(std::uint32_t recno, const std::string& date, const std::string& desk = "1") {
        store(recno, {{"VERKOCHT", "J"}, {"DATUM", date}, {"KASSA", desk}});
    }
    void paid(std::uint32_t recno, const std::string& date, const std::string& amount) {
        store(recno, {{"KASBET", "J"}, {"KASDATUM", date}, {"KASBEDRAG", amount}});
    }

    std::string document(const std::string& title) { return testsupport::fileText(path(title)); }
    std::string path(const std::string& title) { return tekst + "T_" + title + ".rtf"; }
    std::string tab() { return app().rtf.rtf_tab; }
    // Cells joined by tabs, as a line of a document holds them.
    std::string cells(std::initializer_list<std::string> texts) {
        std::string line;
        for (const std::string& t : texts) line += (line.empty() ? "" : tab()) + t;
        return line;
    }
    std::string line(std::initializer_list<std::string> texts) { return cells(texts) + app().rtf.rtf_eind; }
    // The document is made and shown: the file name as offered, then where it went.
    void acceptDocument() { con().keys({Key::Enter, testsupport::RecordingBackend::kWhenWaiting, Key::Enter}); }

    std::string tekst;
    std::uint32_t forty = 0, twentyFive = 0, zero = 0, zeroToo = 0, putUp = 0;
};

}  // namespace zandor::payouttest
