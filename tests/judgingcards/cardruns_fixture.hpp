#pragma once
// Card runs on the card show: a run started as its settings screens leave it (the entries
// selected, part 001 open), and the cards of a document read back in their order.
#include <functional>
#include <memory>
#include <vector>
#include <string>
#include <utility>

#include "cardshow_fixture.hpp"
#include "judgingcards/cardrun.hpp"
#include "judgingcards/cardruns.hpp"

namespace zandor::cardstest {

class CardRuns : public CardShow {
protected:
    void SetUp() override {
        CardShow::SetUp();
        menu.cKaartTypeKaart = "normaal";
        menu.lPortrait = false;
        app().show.mm_KoppelInKlasse = "10";
    }

    // A run as the settings screens leave it, with their defaults and the `answers` given:
    // groups 01, 03, 11 and 12, all judges, two cards across on landscape A4, 25 pages a part;
    // with the program folder's logo when `logo` is given.
    std::unique_ptr<CardRun> started(const std::function<void(CardSettings&)>& answers = {},
                                     const std::string& logo = {}) {
        auto run = std::make_unique<CardRun>(app(), menu);
        CardSettings& s = run->settings;
        s.showGroup = "  ";
        s.animalGroups = "01,03,11,12";
        s.firstCage = "    1 ";
        s.lastCage = "99999 ";
        s.judge = "    ";
        s.showKind = "T";
        s.columns = "2";
        s.spacing = "C";
        s.pagesPerPart = 25;
        s.blankCards = 3;
        s.documentName = "Kaart";
        if (answers) answers(s);
        EXPECT_TRUE(entriesInJudgeOrder(*run));
        run->selection = CardSelection(s);
        cat().setFilter(run->selection.filter());
        EXPECT_TRUE(cat().goTop().ok());
        if (!logo.empty()) {
            run->logo = readRtfPicture(HUIDIGPAD(app()) + logo).value();
            s.logo = HUIDIGPAD(app()) + logo;
        }
        run->cKeurmCd = "~";
        run->nKaartAantalNaastElkaar = menu.lPortrait ? 2 : static_cast<int>(Val(s.columns));
        run->nKaartMaxInBestand = s.pagesPerPart * run->nKaartAantalNaastElkaar;
        con().keys({Key::Enter});  // the message on the parts
        EXPECT_TRUE(TTdcPrepairRtf(*run, "init"));
        con().keys({kLater, Key::Enter});  // told where the parts are
        return run;
    }

    std::string part(int n) {
        return readDocument("T_Beoordelingskaart Kaart " + std::string(n < 10 ? "00" : "0") + std::to_string(n) +
                            ".rtf");
    }

    // The cards of a part in their order: H the instructions, K a judge header card, L a
    // blank card, the cage number of an entry's card, "." an empty position; "/" before the
    // card a page break precedes.
    std::string cardsOf(const std::string& doc) {
        const std::string& kolom = p().rtf_kolom;
        const std::string cageStart = "Kooi: " + p().rtf_normal + RTFOPMAAK("28JNNN");
        std::string cards;
        std::size_t from = doc.find("\\endnhere");
        // Every card ends with a column break, but a full page's last card before a section
        // break: the section break begins the next page.
        std::vector<std::string> segments;
        for (std::size_t end; (end = doc.find(kolom, from)) != std::string::npos; from = end + kolom.size()) {
            std::string segment = doc.substr(from, end - from);
            if (const std::size_t sect = segment.find("\\sect "); sect != std::string::npos) {
                if (segment.substr(0, sect).find("\\par") != std::string::npos) segments.push_back(segment.substr(0, sect));
                segment = "\\page " + segment.substr(sect);
            }
            segments.push_back(segment);
        }
        for (const std::string& card : segments) {
            if (!cards.empty()) cards += ' ';
            if (card.find(p().rtf_hpg) != std::string::npos) cards += '/';
            if (card.find("Instructies voor correct") != std::string::npos) cards += 'H';
            else if (card.find("Bijgevoegd:") != std::string::npos) cards += 'K';
            else if (card.find("Kooi: .......") != std::string::npos) cards += 'L';
            else if (const auto at = card.find(cageStart); at != std::string::npos)
                cards += card.substr(at + cageStart.size(), card.find(p().rtf_eind, at) - at - cageStart.size());
            else cards += '.';
        }
        return cards;
    }
};

}  // namespace zandor::cardstest
