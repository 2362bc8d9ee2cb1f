// scratch: catalogue documents for looking at (not committed)
#include <filesystem>
#include "catalogue_fixture.hpp"
#include "show/show.hpp"

namespace zandor::showtest {
namespace {
// Fills the show with a spread of entries and drives the catalogue screens by keyboard, copying
// each RTF document they write to a folder under /tmp for reading by eye. Nothing about the
// contents is asserted here; a document that was not written shows up as the exception copy_file
// throws. All documents come from the same entries, so the copies differ only by model, paper or
// the J/N answer.
struct ZzRender : CatalogueTest {};

TEST_F(ZzRender, Catalogue) {
    const std::string out = "/tmp/render/cat/";
    std::filesystem::create_directories(out);
    one().append(kSubshowArea, {{"SUBSHOWCD", " 3"}, {"NAAM", "Tentoonstellingsklasse"}, {"AFKORTING", "TK"}});
    one().append(kRasArea, {{"RASCD", "05   2"}, {"RAS", "Hollander"}});
    one().append(kKleurArea, {{"KLEURCD", "05   2"}, {"KLEUR", "Geel"}});
    one().append(kKlasArea, {{"KLASCD", "  30"}, {"KLAS", "Duivin jong"}, {"KLASKORT", "DJ"}});
    exhibitor("30", "Smits-van der Heijden-Overbeek", {{"AANTAL", "9"}, {"PLAATS", "Zoeterwoude"}});
    int cage = 1;
    // Adds n entries of one group. The cage counter is captured by reference and runs on across
    // calls: the first call takes cages 1-18, the second starts at 19, and the last ends at 126.
    auto put = [&](const std::string& show, const std::string& ras, const std::string& kleur, const std::string& klas, int n, const std::string& inz) {
        for (int i = 0; i < n; ++i) {
            // The cage number decides the varying fields: cage 15 goes to exhibitor 30 (a multiple
            // of 3), gets 90 + 7 = 97 points and so "U", and is for sale (a multiple of 5).
            add(std::to_string(cage), {{"SUBSHOWCD", show}, {"RASCD", ras}, {"KLEURCD", kleur}, {"KLASCD", klas},
                                       {"INZCD", (cage % 3 == 0) ? "30" : inz}, {"PUNTEN", std::to_string(90 + cage % 8)},
                                       {"PRED", cage % 8 == 7 ? "U" : "ZG"}, {"MERK", "NL 26-XY " + std::to_string(cage)},
                                       {"KOOP", cage % 5 == 0 ? "J" : "N"}, {"PRYS", "12.5"}});
            ++cage;
        }
    };
    put(" 3", "06   1", "06   1", "  10", 18, "1");
    put(" 3", "06   1", "06   2", "  20", 17, "12");
    put(" 3", "06   2", "06   1", "  10", 20, "1");
    put(" 3", "05   1", "05   1", "  10", 23, "1");
    put(" 3", "05   2", "05   2", "  30", 1, "12");
    put(" 3", "05   2", "05   2", "  10", 26, "1");
    put(" 2", "06   1", "06   1", "  10", 12, "1");
    put(" 2", "05   2", "05   2", "  30", 9, "1");
    for (int model = 1; model <= 9; ++model) {
        if (model == 7) continue;
        for (const char* paper : {"4", "5"}) {
            // With model 7 left out and model 9 on paper 4 only, 15 documents result.
            if (model == 9 && paper[0] == '5') continue;
            con().keys({'0' + model, Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, Key::Down});
            one().type(paper);
            con().keys({Key::PgDn, 'J', 'J', Key::Enter, kLater, Key::Enter, Key::Esc});
            TTgb(app());
            // The source name carries the model's title but not the paper, so each copy must be
            // made before the next paper's run.
            std::filesystem::copy_file(tekst + "T_" + catalogueTitle(model) + ".rtf",
                                       out + "M" + std::to_string(model) + "A" + paper + ".rtf",
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    for (const char* paper : {"4", "5"}) {
        for (const char* pred : {"N", "J"}) {
            // Here the paper comes from the user's settings, not from a typed field, and must be
            // set before TTgbw runs.
            app().user.r.r_PapierFormaat = paper;
            con().keys({Key::Down, Key::Down});
            one().type("J");
            con().keys({Key::Down});
            one().type("J");
            con().keys({Key::Down});
            one().type(pred);
            con().keys({Key::PgDn, 'J', Key::Enter, kLater, Key::Enter});
            TTgbw(app());
            std::filesystem::copy_file(tekst + "T_CAT Catalogus website.rtf",
                                       out + std::string("Web") + paper + pred + ".rtf",
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
}
}  // namespace
}  // namespace zandor::showtest
