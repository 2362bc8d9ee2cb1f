#pragma once
// A show with a small catalogue: the catalogue tables opened as the catalogue menu opens
// them, code tables for animal groups 06 (points and predicates) and 05 (ornamental pigeons,
// marks printed), and helpers that run a catalogue model and read the document back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/text/cp850.hpp"
#include "show/catalogue/catalogue.hpp"
#include "show/catalogue/catalogue_run.hpp"
#include "show/show_fixture.hpp"
#include "support/rtf_text.hpp"
#include "support/textfolder.hpp"

namespace zandor::showtest {

// The keys after it are typed once the program waits: the run does not take them for a
// break-off.
constexpr int kLater = testsupport::RecordingBackend::kWhenWaiting;

class CatalogueTest : public ShowTest {
protected:
    void SetUp() override {
        ShowTest::SetUp();
        App& a = app();
        tekst = testsupport::useTextFolder(a, folder);
        a.user.m_DefaultGroepen = "05,06";
        a.user.r.r_PapierFormaat = "4";
        a.show.aDiergroep[4] = "Sierduiven";
        a.show.aDiergroep[5] = "Hoenders";
        a.show.aCatPunten[5] = "J";
        a.show.aCatPredikaat[5] = "J";
        a.show.aCatPunten[4] = "J";
        a.show.mm_PuntenOpmaak = "A";
        a.show.mm_MerkInCatalogus = "X05,";
        ASSERT_TRUE(TTgOpenDbf(a));
        one().append(kSubshowArea, {{"SUBSHOWCD", " 1"}, {"NAAM", "Standaard"}, {"AFKORTING", "STD"}});
        one().append(kSubshowArea, {{"SUBSHOWCD", " 2"}, {"NAAM", "Jeugd"}, {"AFKORTING", "JGD"}});
        one().append(kRasArea, {{"RASCD", "06   1"}, {"RAS", "Wyandotte"}});
        one().append(kRasArea, {{"RASCD", "06   2"}, {"RAS", "Barnevelder"}});
        one().append(kRasArea, {{"RASCD", "05   1"}, {"RAS", "Kingduif"}});
        one().append(kVarieteitArea, {{"SUBRASCD", "  1"}, {"NAAM", "krielvorm"}});
        one().append(kKleurArea, {{"KLEURCD", "06   1"}, {"KLEUR", "Wit"}, {"KLEUR2", "White"}});
        one().append(kKleurArea, {{"KLEURCD", "06   2"}, {"KLEUR", "Zwart"}});
        one().append(kKleurArea, {{"KLEURCD", "05   1"}, {"KLEUR", "Blauw"}});
        one().append(kKlasArea, {{"KLASCD", "  10"}, {"KLAS", "oude haan"}, {"KLASKORT", "OH"}, {"KLAS2", "cock"}});
        one().append(kKlasArea, {{"KLASCD", "  20"}, {"KLAS", "oude hen"}, {"KLASKORT", "OHe"}});
        one().append(kKeurmArea, {{"KEURMCD", "  12"}, {"NAAM", "Vries, J. de"}, {"BEVOEGD6", "A"}});
        one().append(kKeurmArea, {{"KEURMCD", "  13"}, {"NAAM", "Bakker, K."}});
        one().append(kSpcArea, {{"SPECCD", "  77"}, {"NAAM", "Pluimvee Ede"}});
        exhibitor("1", "Jansen, P.", {{"SPC2", "  77"}, {"AANTAL", "3"}, {"POSTCD", "1234 AB"}, {"PLAATS", "Ede"},
                                      {"ADRES", "Dorp 1"}, {"TELEFOON", "0318-1"}});
        exhibitor("12", "Vri" + "ë"_cp + "s {Jan}, A\\B", {{"JEUGD", "J"}, {"AANTAL", "7"}, {"PLAATS", "Gent"},
                                                          {"MOBIEL", "06-2"}});
    }

    // An entry in show group 1, group 06, Wyandotte, white, class 10, judge 12.
    std::uint32_t add(const std::string& kooi, const FieldValues& more = {}) {
        const auto given = [&more](std::string_view name, const char* otherwise) -> std::string {
            for (const auto& [field, value] : more) {
                if (name == field) return value;
            }
            return otherwise;
        };
        FieldValues values;
        for (const char* name : {"SUBSHOWCD", "KLEURCD", "KLASCD", "KEURMCD"}) values.push_back({name, {}});
        values[0].second = given("SUBSHOWCD", " 1");
        values[1].second = given("KLEURCD", "06   1");
        values[2].second = given("KLASCD", "  10");
        values[3].second = given("KEURMCD", "  12");
        for (const auto& [field, value] : more) {
            const std::string_view name = field;
            if (name != "SUBSHOWCD" && name != "KLEURCD" && name != "KLASCD" && name != "KEURMCD" &&
                name != "RASCD" && name != "INZCD")
                values.push_back({field, value});
        }
        return entry(given("INZCD", "1"), given("RASCD", "06   1"), PADLEFT(kooi, 5) + " ", values);
    }

    // Runs catalogue model `model` from the models menu with the selection's defaults,
    // `formKeys` typed into the selection screen before PgDn. Returns the document.
    std::string runModel(int model, const std::string& formKeys = {}) {
        con().keys({'0' + model});
        one().type(formKeys);
        con().keys({Key::PgDn, 'J', 'J', Key::Enter, kLater, Key::Enter, Key::Esc});
        TTgb(app());
        return readDocument("T_" + catalogueTitle(model) + ".rtf");
    }

    std::string readDocument(const std::string& name) { return testsupport::fileText(tekst + name); }
    static int openGroups(const std::string& rtf) { return testsupport::openGroups(rtf); }

    // The catalogue's blank line that belongs to a heading.
    std::string regelkp() {
        return p().rtf_begin + RTFOPMAAK(r().r_TekstCatalogus) + "\\'a0" + p().rtf_normal + p().rtf_eindkp;
    }

    const RtfPieces& p() { return app().rtf; }
    const RtfSettings& r() { return app().user.r; }

    std::string tekst;
};

}  // namespace zandor::showtest
