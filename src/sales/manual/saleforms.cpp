// The manual-sale menu and the sale forms: one A4 "Verkoopformulier" per number for sale, with
// its animals, the seller, the lines the buyer's details are written on, the administration of
// sale price, commission and pay-out, and the receipt. The run only reads the tables, so the
// forms can be printed again at any time.
#include <array>
#include <optional>
#include <vector>

#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/manual/manualruns.hpp"
#include "sales/manual/manualsales.hpp"
#include "sales/sales.hpp"
#include "show/tables/showtables.hpp"

namespace zandor {

namespace {

struct SaleFormChoice {
    bool byExhibitor = false;  // "I": in exhibitor-code order, otherwise in cage order
    GroupList groups;
};

std::optional<SaleFormChoice> askSaleForms(App& app) {
    InputScreen screen(app, "Verkoopformulieren", "Verkoopkaarten");
    screen.alsoPaint([&app] { sayInColour(app, 4, 5, 5, "Eerst kooinummers toekennen!"); });
    screen.prompt(8, 5, "Op volgorde van (I)nzenderscode of (K)ooi", 60);
    screen.prompt(10, 5, "Overzicht van de volgende diergroepen (zie F1):");
    screen.status(Session::cTekstPagedown);
    Field& order = screen.field(8, 70, std::string("K"), "!", oneOf("IK"));
    Field& groups = screen.field(11, 5, PADRIGHT(app.user.m_DefaultGroepen, 53), "@K " + std::string(53, 'X'),
                                 manualGroupListCheck(false));
    for (;;) {
        if (!screen.read()) return std::nullopt;
        if (!confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) continue;
        return SaleFormChoice{order.text() == "I", GroupList::parse(groups.text())};
    }
}

// One animal's column of the animal lines.
struct FormAnimal {
    std::string kooi, group, breed, variety, colour, klass, price;
};

// The form of one sales record, built while its cages are looked up.
class SaleForm {
public:
    explicit SaleForm(App& app) : app_(app) {}

    // The entry on which CAT stands (its codes and exhibitor related): the first found gives
    // the title and the seller; a chosen one is put on the form. `firstCage`: the entry is the
    // one at the record's first cage, whose asking price is the record's price.
    void take(const GroupList& groups, bool firstCage) {
        const WorkArea& cat = app_.db.area(kCatArea);
        const std::string group = Left(cat.text("RASCD"), 2);
        const bool chosen = groups.contains(group);
        const Money asking = cat.money("PRYS");
        if (firstCage) recordPrice_ = asking;
        if (!chosen && seller_) return;
        FormAnimal a;
        if (chosen) {
            a.kooi = AllTrim(cat.text("KOOI"));
            a.group = AllTrim(GROEP(app_, group, 3));
            a.breed = AllTrim(relatedText(app_, kRasArea, "RAS"));
            a.variety = AllTrim(relatedText(app_, kVarieteitArea, "NAAM"));
            a.colour = AllTrim(relatedText(app_, kKleurArea, "KLEUR"));
            a.klass = AllTrim(relatedText(app_, kKlasArea, "KLASKORT")) + " " + AllTrim(cat.text("MERK"));
            a.price = documentAmount(VERKOOPPRIJS(app_, 4, asking), 9);
        }
        // The look-up of the cages sold together moves the sales table (which leads nowhere).
        const std::string together = Empty(cat.text("SAMEN")) ? std::string() : ZOEKVERKOOP(app_);
        if (!seller_) readSeller(group, together);
        if (!chosen) return;
        if (!together.empty()) a.price += " met " + together;
        if (!firstAnimalPrice_) firstAnimalPrice_ = asking;
        animals_.push_back(std::move(a));
    }

    bool hasAnimals() const { return !animals_.empty(); }
    // The progress line of the run.
    std::string progress(bool byExhibitor) const {
        return byExhibitor ? sellerCode_ + " " + sellerName_ : titleCage_ + " " + breedName_;
    }

    // The three pieces of the form.
    std::string animalsPiece() const {
        const RtfPieces& p = app_.rtf;
        const RtfSettings& r = app_.user.r;
        std::string s = paragraphFormat({.tabs = {leftTab(0), rightTab(9633)}}) + line(r.r_kop, title_) +
                        line(r.r_tekst, RTFCONVERT(showNameAndPlace(app_.show))) +
                        p.rtf_regel;
        s += paragraphFormat({.tabs = animals_.size() > 2 ? leftTabs({0, 1134, 3967, 6799}) : leftTabs({0, 2268, 5950})});
        const auto animalLine = [&](const std::string& label, std::string FormAnimal::*value, bool euro) {
            std::string text = RTFCONVERT(label);
            for (const FormAnimal& a : animals_)
                text += p.rtf_tab + (euro ? euroSign() + " " : std::string()) + RTFCONVERT(a.*value);
            return line(r.r_TekstSmall, text);
        };
        s += animalLine("Kooi:", &FormAnimal::kooi, false) + animalLine("Diergroep:", &FormAnimal::group, false) +
             animalLine("Ras:", &FormAnimal::breed, false) + animalLine("Variëteit:"_cp, &FormAnimal::variety, false) +
             animalLine("Kleur:", &FormAnimal::colour, false) + animalLine("Klasse:", &FormAnimal::klass, false) +
             animalLine("Prijs:", &FormAnimal::price, true);
        return s;
    }

    std::string sellerPiece() const {
        const RtfPieces& p = app_.rtf;
        const RtfSettings& r = app_.user.r;
        std::string s = paragraphFormat({.tabs = leftTabs({0, 2268, 5101, 7369})}) + p.rtf_regel +
                        line(r.r_subkop, "Inzender:");
        for (const auto& [label, value] : sellerLines_) s += line(r.r_tekst, label + value);
        return s;
    }

    std::string buyerPiece() const {
        const RtfPieces& p = app_.rtf;
        const RtfSettings& r = app_.user.r;
        const TabStops dotted = {leftTab(0), leftTab(2268), leftTab(9633, TabLeader::dots)};
        const auto writeOn = [&](const std::string& text) {
            return line(r.r_tekst, text + p.rtf_tab + p.rtf_tab) + p.rtf_regel;
        };
        // The buyer pays the price of the sales record; the seller gets that price less the
        // commission.
        const Money price = recordPrice_.value_or(firstAnimalPrice_.value_or(Money()));
        const Money gross = VERKOOPPRIJS(app_, 4, price);
        const Money net = VERKOOPPRIJS(app_, 5, price);
        const std::string euro = euroSign();
        std::string s = p.rtf_regel + p.rtf_regel + line(r.r_subkop, "Koper:") + paragraphFormat({.tabs = dotted});
        for (const char* label : {"Naam:", "Adres:", "Plaats:", "Telefoon:", "Gekocht op:"}) s += writeOn(label);
        s += writeOn("Betaald:" + p.rtf_tab + euro + " " + documentAmount(gross, 9) + "  Ja  /  Nee");
        s += writeOn("Behandeld door:");
        s += paragraphFormat({.tabs = leftTabs({0, 2268, 5101, 7369})}) + p.rtf_regel +
             line(r.r_subkop, RTFCONVERT("Administratie/uitbetaling:"));
        s += paragraphFormat({.tabs = {leftTab(0), leftTab(2268), rightTab(4533), leftTab(5101)}});
        const bool buyerPays = VERKOOPPRIJSSYSTEEM(app_) == "K";
        s += line(r.r_tekst, "Verkoopprijs" + p.rtf_tab + euro + p.rtf_tab + documentAmount(gross, 15) + p.rtf_tab +
                                 (buyerPays ? " (inclusief provisie)" : ""));
        s += line(r.r_tekst, "Provisie " + PADLEFT(VERKOOPPRIJSPROVISIE(app_).toString(2), 5) + "%" + p.rtf_tab + euro +
                                 p.rtf_tab + documentAmount(gross - net, 15));
        s += line(r.r_tekst, "Uitbetaald" + p.rtf_tab + euro + p.rtf_tab + p.rtf_b + " " + documentAmount(net, 15) +
                                 p.rtf_normal + RTFOPMAAK(r.r_tekst) + p.rtf_tab + "per Kas / Bank  ..................");
        s += paragraphFormat({.tabs = dotted});
        for (const char* label :
             {"Afgehandeld door:", "Datum:", "Handtekening ontvanger:", "Naam ontvanger (voluit):", "Legitimatiebewijs:"})
            s += writeOn(label);
        return s;
    }

private:
    std::string line(const std::string& style, const std::string& rtfText) const {
        return app_.rtf.rtf_begin + RTFOPMAAK(style) + rtfText + app_.rtf.rtf_eind;
    }

    // The title and the seller's lines, from the entry on which CAT stands and its exhibitor.
    void readSeller(const std::string& group, const std::string& together) {
        const WorkArea& cat = app_.db.area(kCatArea);
        seller_ = true;
        titleCage_ = AllTrim(cat.text("KOOI"));
        breedName_ = AllTrim(relatedText(app_, kRasArea, "RAS"));
        title_ = RTFCONVERT("Verkoopformulier " + Upper(AllTrim(GROEP(app_, group, 3)))) + app_.rtf.rtf_tab +
                 RTFCONVERT(" Kooi: " + titleCage_ + (together.empty() ? std::string() : " met " + together));
        const auto inz = [this](const char* field) { return relatedText(app_, kInzArea, field); };
        sellerCode_ = AllTrim(inz("INZCD"));
        sellerName_ = AllTrim(inz("NAAM"));
        const std::string tab = app_.rtf.rtf_tab;
        std::string place = AllTrim(AllTrim(inz("POSTCD")) + " " + AllTrim(inz("PLAATS")));
        place += countryInBrackets(app_.show, inz("LAND"));
        std::string breederNumbers;
        for (int kind : {1, 2}) {
            const std::string number = AllTrim(inz(kind == 1 ? "BONDSNR1" : "BONDSNR2"));
            if (!number.empty()) breederNumbers += tab + RTFCONVERT(AllTrim(FKNRNAAM(kind)) + " " + number);
        }
        sellerLines_ = {
            {"Code:", tab + RTFCONVERT(sellerCode_)},
            {"Naam:", tab + app_.rtf.rtf_b + " " + RTFCONVERT(AllTrim(NAAMNORMAAL(inz("NAAM"))))},
            {"Adres:", tab + RTFCONVERT(RTrim(inz("ADRES")))},
            {"Plaats:", tab + RTFCONVERT(place)},
            {"Fokkersnummer:", breederNumbers},
            {"Telefoon:", tab + RTFCONVERT(inz("TELEFOON"))},
            {"Mobiel:", tab + RTFCONVERT(inz("MOBIEL"))},
            {"Bank:", tab + RTFCONVERT(bankAccountText(inz("BGNR")))},
        };
    }

    App& app_;
    bool seller_ = false;
    std::string title_, titleCage_, breedName_, sellerCode_, sellerName_;
    std::vector<std::pair<std::string, std::string>> sellerLines_;
    std::vector<FormAnimal> animals_;
    std::optional<Money> recordPrice_;       // of the entry at the record's first cage
    std::optional<Money> firstAnimalPrice_;  // when that entry is not found
};

// Every sales record in the chosen order; a record with a chosen animal gives one page.
ManualRunEnd writeSaleForms(App& app, RtfRun& out, const SaleFormChoice& choice) {
    WorkArea& vrk = app.db.area(kVrkArea);
    WorkArea& cat = app.db.area(kCatArea);
    const OrderName order = choice.byExhibitor ? kVrkByExhibitor : kVrkByCage;
    RunProgress progress(app, "aanmaken formulieren");
    bool firstPage = true;
    Status moved = vrk.goTop();
    for (; moved.ok() && !vrk.eof(); moved = vrk.skip(1)) {
        if (progress.stopRequested()) return {ManualRunEnd::brokenOff};
        const std::uint32_t recno = vrk.recNo();
        const std::string firstCage = vrk.text("KOOI");
        const std::array<std::string, 3> cages = {vrk.text("KOOI1"), vrk.text("KOOI2"), vrk.text("KOOI3")};
        SaleForm form(app);
        for (const std::string& cage : cages) {
            if (Empty(cage)) continue;
            const Result<bool> found = cat.trySeek(cage);
            if (!found.ok()) return {ManualRunEnd::readFailed, found.status(), kCatArea};
            if (found.value()) form.take(choice.groups, cage == firstCage);
        }
        // Back on the sales record, in the order of the run.
        Status back = vrk.setOrder(order);
        if (back.ok()) back = vrk.goTo(recno);
        if (!back.ok()) return {ManualRunEnd::readFailed, back, kVrkArea};
        if (!form.hasAnimals()) continue;
        progress.line([&] { return form.progress(choice.byExhibitor); });
        // A page break before every form but the first: the document ends on its last form.
        const std::string pageBreak = firstPage ? std::string() : app.rtf.rtf_hpg;
        firstPage = false;
        if (!out.RTFWRITE(pageBreak + form.animalsPiece()) || !out.RTFWRITE(form.sellerPiece()) ||
            !out.RTFWRITE(form.buyerPiece()))
            return {ManualRunEnd::writeFailed};
    }
    if (!moved.ok()) return {ManualRunEnd::readFailed, moved, kVrkArea};
    return {};
}

}  // namespace

void TThaa(App& app) {
    const std::optional<SaleFormChoice> choice = askSaleForms(app);
    if (!choice) return;  // nothing locked, nothing written
    WorkArea& vrk = app.db.area(kVrkArea);
    WorkArea& cat = app.db.area(kCatArea);
    if (Status s = cat.setOrder(kCatByCage); !s.ok()) return reportShowTableFailure(app, kCatArea, s);
    RtfRun out;
    out.cBestand = "Verkoop Verkoopformulieren";
    if (!PREPAIRPRINTTOFILE(app, out)) return TThdClose(app, out);
    // Asked all: the sales table stays as it is while the forms are made, whatever the
    // personal setting (holdForReading).
    if (!holdForReading(app, vrk, 5)) {
        out.abandon();
        return TThdClose(app, out);
    }
    ManualRunEnd end;
    RunLines lines(app);  // it goes at the box that ends the run (endManualRun)
    if (Status s = vrk.setOrder(choice->byExhibitor ? kVrkByExhibitor : kVrkByCage); !s.ok()) {
        end = {ManualRunEnd::readFailed, s, kVrkArea};
    } else {
        const std::string page = pageSetupString({.marginLeft = 850, .marginRight = 567, .marginTop = 1134,
                                                  .marginBottom = 567, .hyphenationZone = 673, .headerDistance = 1416});
        lines.hint(Session::cTekstAfbreken);
        if (!out.RTFWRITE(documentHeader(app.rtf, app.user.r, page))) end = {ManualRunEnd::writeFailed};
        else end = writeSaleForms(app, out, *choice);
    }
    endManualRun(app, out, end, "de verkoopformulieren");
}

void TTha(App& app) {
    WorkArea& vrk = app.db.area(kVrkArea);
    // Before each item: CAT in breed order, VRK on its first record, and the entry leads to
    // its exhibitor and codes (the sales record itself leads nowhere).
    const auto item = [&app, &vrk](void (*run)(App&)) {
        return [&app, &vrk, run] {
            if (!useCatOrder(app, kCatByBreed)) return;
            vrk.clearRelations();
            TThRelatie(app, 2);
            if (Status s = vrk.goTop(); !s.ok()) return reportShowTableFailure(app, kVrkArea, s);
            run(app);
        };
    };
    runMenu(app, "Submenu", "Verkoop", [&] {
        Menu menu;
        menu.add("Verkoopformulieren",
                 "Verkoopformulieren van \"te koop\"-staande nummers voor het verkoopburo", item(TThaa), 8);
        menu.add("Verkoopetiketten", "Etiketten \"Te koop\", \"Verkocht\" en \"Afhaal\"", item(TThab), 11);
        menu.add("Einde", "Terug naar vorig menu");
        // Said every time the menu is shown: these are for sales without the tracking system.
        BEELDSCHERM(app, "Submenu", "Verkoop", true);
        MEDEDELING(app, Comes::everyTime,
                   "Deze formulieren en etiketten zijn ter ondersteuning bij handmatige verkoop (GEEN verkoop "
                   "volgsysteem) !",
                   "Attentie");  // the menu always shows it
        return menu;
    });
    vrk.clearRelations();
}

}  // namespace zandor
