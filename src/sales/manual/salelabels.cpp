// The sale labels: "TE KOOP" (with the price and the seller), "VERKOCHT" (with a blank for
// the buyer) and "AFHAALKAART" (the buyer's pick-up card), one for every cage put up for sale,
// on label sheets of 7 rows of 2 or 3 labels.
#include <array>
#include <optional>

#include "platform/docs/labelcode.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/manual/manualruns.hpp"
#include "sales/sales.hpp"

namespace zandor {

namespace {

enum class SaleLabelKind { forSale = 1, sold = 2, pickUp = 3 };

struct SaleLabelKindText {
    const char* title;    // of the run's screen
    const char* word;     // of the document's name
    const char* heading;  // the label's first line (bold), before its cage
};

const SaleLabelKindText& kindText(SaleLabelKind kind) {
    static const std::array<SaleLabelKindText, 3> texts = {{
        {"\"Te koop\"-etiketten", "te koop", "TE KOOP kooi: "},
        {"\"Verkocht\"-etiketten", "verkocht", "VERKOCHT kooi: "},
        {"\"Afhaal\"-etiketten", "afhalen", "AFHAALKAART kooi: "},
    }};
    return texts[static_cast<std::size_t>(kind) - 1];
}

struct SaleLabelChoice {
    GroupList groups;
    int across = 2;
    int marginMm = 4;
};

std::optional<SaleLabelChoice> askSaleLabels(App& app, SaleLabelKind kind) {
    InputScreen screen(app, kindText(kind).title, "Verkoop normaal");
    screen.alsoPaint([&app] {
        sayInColour(app, 4, 3, 5, "Etikettenformaat: 105*42,4 of 70*42,4 (7 etiketten hoog, 2 of 3 breed)");
        app.con.screen().say(14, 5, "(Dit wordt ook als ondermarge gebruikt)");
    });
    screen.prompt(9, 5, "Overzicht van de volgende diergroepen (zie F1):");
    screen.prompt(12, 5, "Aantal etiketten naast elkaar (hier alleen 2)", 55);
    screen.prompt(13, 5, "Bovenmarge in millimeters (2-20)", 55);
    screen.status(Session::cTekstPagedown);
    Field& groups = screen.field(10, 5, PADRIGHT(app.user.m_DefaultGroepen, 53), "@K " + std::string(53, 'X'),
                                 manualGroupListCheck(false));
    Field& across = screen.field(12, 63, std::string("2"), "9", oneOf("23"));
    Field& margin = screen.field(13, 63, std::string(" 4"), "@K 99", between(2, 20));
    for (;;) {
        if (!screen.read()) return std::nullopt;
        if (!confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) continue;
        return SaleLabelChoice{GroupList::parse(groups.text()), across.text() == "3" ? 3 : 2,
                               static_cast<int>(Val(margin.text()))};
    }
}

// The characters of a name in capitals that one line of a label holds.
constexpr int kLabelNameWidth = 27;

// The text of one label (a table cell) for the entry on which CAT stands.
std::string saleLabel(App& app, SaleLabelKind kind, int across) {
    const WorkArea& cat = app.db.area(kCatArea);
    const bool wide = across == 2;
    const std::string tab = app.rtf.rtf_tab;
    const std::string cage = CHARREM(" ", cat.text("KOOI"));
    // A name in capitals on one line of the label: a longer one wrapped, and the label's last
    // line ran into the next label.
    const auto oneLine = [](const std::string& name) { return RTFCONVERT(AllTrim(Left(Upper(AllTrim(name)), kLabelNameWidth))); };
    const std::string group = oneLine(GROEP(app, Left(cat.text("RASCD"), 2), 3));
    const std::string breed = oneLine(relatedText(app, kRasArea, "RAS"));
    const std::string colour = oneLine(relatedText(app, kKleurArea, "KLEUR"));
    const std::string klass =
        RTFCONVERT(Upper(AllTrim(relatedText(app, kKlasArea, "KLASKORT"))) + " " + AllTrim(cat.text("MERK")));
    const std::string seller = RTFCONVERT(relatedText(app, kInzArea, "NAAM"));
    const bool coupled = !Empty(cat.text("SAMEN"));
    // The look-up of the cages sold together moves the sales table: done last.
    const std::string together = coupled ? ZOEKVERKOOP(app) : std::string();
    std::string price = euroSign() + " " + documentAmount(VERKOOPPRIJS(app, 4, cat.money("PRYS")), 9);
    if (coupled) price += RTFCONVERT(" met " + together);

    // Wide labels: only the captions small. Narrow labels: the whole line small.
    constexpr CharStyle small{.halfPoints = 15};
    const auto captioned = [&](const char* caption, const std::string& value) {
        return wide ? styledText(small, caption) + tab + value : inStyle(small, RTFCONVERT(caption) + tab + value);
    };
    const auto plain = [&](const char* caption, const std::string& value) { return captioned(caption, value) + lineBreak(); };
    const auto underlined = [&](const char* caption, const std::string& value) {
        return underlinedToTab(captioned(caption, value)) + lineBreak();
    };
    std::string s = styledText({.bold = true}, kindText(kind).heading + cage) + lineBreak();
    s += plain("Diergroep:", group) + plain("Ras:", breed) + plain("Kleur:", colour);
    if (kind != SaleLabelKind::pickUp) {
        s += plain("Klasse:", klass) + underlined("Prijs:", price);
    } else if (coupled) {
        s += plain("Klasse:", klass);
        s += underlinedToTab(wide ? styledText(small, "Samen met:") + RTFCONVERT(" kooi " + together)
                                  : styledText(small, "Samen met: kooi " + together)) +
             lineBreak();
    } else {
        s += underlined("Klasse:", klass);
    }
    if (kind == SaleLabelKind::forSale) s += plain("Verkoper:", seller);
    else s += styledText(small, "Koper:") + tab + lineBreak();
    return s + cellEnd();
}

// Every cage of every sales record in cage order whose entry is of a chosen group: one label.
ManualRunEnd writeSaleLabels(App& app, RtfRun& out, SaleLabelKind kind, const SaleLabelChoice& choice) {
    WorkArea& vrk = app.db.area(kVrkArea);
    WorkArea& cat = app.db.area(kCatArea);
    LabelSheet sheet;
    RunProgress progress(app, "aanmaken etiketten");
    Status moved = vrk.goTop();
    for (; moved.ok() && !vrk.eof(); moved = vrk.skip(1)) {
        const std::string seller = vrk.text("INZCD");
        progress.line([&] {
            return JUSTLEFT(seller) + " " + relatedFieldText(app, kInzArea, kInzByCode, "INZCD", seller, "NAAM");
        });
        if (progress.stopRequested()) return {ManualRunEnd::brokenOff};
        const std::uint32_t recno = vrk.recNo();
        const std::array<std::string, 3> cages = {vrk.text("KOOI1"), vrk.text("KOOI2"), vrk.text("KOOI3")};
        for (const std::string& cage : cages) {
            if (Empty(cage)) continue;
            const Result<bool> found = cat.trySeek(cage);
            if (!found.ok()) return {ManualRunEnd::readFailed, found.status(), kCatArea};
            if (!found.value() || !choice.groups.contains(Left(cat.text("RASCD"), 2))) continue;
            std::string piece;
            if (sheet.nAantalNaastElkaar == 0) piece = LABELCODE(sheet, choice.across, choice.marginMm);
            piece += saleLabel(app, kind, choice.across);
            // A full row is ended by the next label's row code, or by the end of the sheet.
            if (++sheet.nAantalNaastElkaar == choice.across) sheet.nAantalNaastElkaar = 0;
            if (!out.RTFWRITE(piece)) return {ManualRunEnd::writeFailed};
        }
        // Back on the sales record, in cage order.
        Status back = vrk.setOrder(kVrkByCage);
        if (back.ok()) back = vrk.goTo(recno);
        if (!back.ok()) return {ManualRunEnd::readFailed, back, kVrkArea};
    }
    if (!moved.ok()) return {ManualRunEnd::readFailed, moved, kVrkArea};
    // The last row filled with empty cells, and the sheet ended.
    std::string end;
    if (sheet.nAantalNaastElkaar > 0)
        for (int filler = sheet.nAantalNaastElkaar; filler < choice.across; ++filler) end += emptyCell();
    end += LABELEND(sheet);
    if (!end.empty() && !out.RTFWRITE(end)) return {ManualRunEnd::writeFailed};
    return {};
}

void TThabSub(App& app, SaleLabelKind kind) {
    const std::optional<SaleLabelChoice> choice = askSaleLabels(app, kind);
    if (!choice) return;  // nothing locked, nothing written
    WorkArea& vrk = app.db.area(kVrkArea);
    WorkArea& cat = app.db.area(kCatArea);
    RtfRun out;
    out.cBestand = std::string("Verkoop Etiketten - ") + kindText(kind).word;
    if (!PREPAIRPRINTTOFILE(app, out)) return TThdClose(app, out);
    // Asked all: the sales table stays as it is while the labels are made, whatever the
    // personal setting (holdForReading).
    if (!holdForReading(app, vrk, 5)) {
        out.abandon();
        return TThdClose(app, out);
    }
    ManualRunEnd end;
    RunLines lines(app);  // it goes at the box that ends the run (endManualRun)
    if (Status s = cat.setOrder(kCatByCage); !s.ok()) {
        end = {ManualRunEnd::readFailed, s, kCatArea};
    } else if (s = vrk.setOrder(kVrkByCage); !s.ok()) {
        end = {ManualRunEnd::readFailed, s, kVrkArea};
    } else {
        const std::string page =
            pageSetupString({.marginLeft = 0, .marginRight = 0, .marginTop = mmToTwips(choice->marginMm),
                             .marginBottom = 0, .footnotes = false});
        lines.hint(Session::cTekstAfbreken);
        if (!out.RTFWRITE(documentHeader(app.rtf, app.user.r, page))) end = {ManualRunEnd::writeFailed};
        else end = writeSaleLabels(app, out, kind, *choice);
    }
    endManualRun(app, out, end, "de etiketten");
    // The labels leave the sales table in cage order; a failure to get there that the run has
    // not told already is told now.
    if (const Status s = vrk.setOrder(kVrkByCage); !s.ok() && end.kind != ManualRunEnd::readFailed)
        reportShowTableFailure(app, kVrkArea, s);
}

}  // namespace

void TThab(App& app) {
    const auto item = [&app](SaleLabelKind kind) { return [&app, kind] { TThabSub(app, kind); }; };
    runMenu(app, "Submenu", "Verkoop normaal", [&] {
        Menu menu;
        menu.add("Te koop - etiketten", "Te koop - etiketten van alle te koop gezette nummers",
                 item(SaleLabelKind::forSale));
        menu.add("Verkocht - etiketten", "Verkocht - etiketten van alle te koop gezette nummers",
                 item(SaleLabelKind::sold));
        menu.add("Afhaaletiketten", "Afhaaletiketten van alle te koop gezette nummers", item(SaleLabelKind::pickUp));
        menu.add("Einde", "Terug naar vorig menu");
        return menu;
    });
}

}  // namespace zandor
