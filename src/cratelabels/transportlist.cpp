// The address lists per transporter: the exhibitors who travel with each transporter, each
// transporter's list on new pages numbered from 1; and the copies of the pick-up cards of those
// exhibitors, each transporter's copies in a part of their own.
#include <optional>
#include <set>

#include "cratelabels/cratelabelruns.hpp"
#include "cratelabels/labelwalk.hpp"
#include "pickupcards/pickupcards.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/forms/forms.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/screenkit/allorone.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tempindex.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

bool askTransport(App& app, TransportChoice& choice) {
    InputScreen screen(app, "Vervoerslijsten", "Afhaalkaarten");
    Form& form = screen.form();
    useScreenColours(app, form);
    screen.prompt(9, 5, "Inkooien op:", 42);
    screen.status(Session::cTekstZoek);
    const AllOrOne one(screen, 8, 5, "(A)lle vervoerders of (E)én vervoerder"_cp, 60, 70, &choice.choice);
    const Field& who = one.choice();
    // The day the menu proposes is to be completed with the date and the hour.
    form.add(9, 50, &choice.cagingIn, "@KS25 " + std::string(50, 'X'), {[](Field& f) {
        return !Empty(f.text()) && AllTrim(f.text()) != "woensdag";
    }, "de dag met datum en tijd, zoals: woensdag 16-12 19.00 uur"});
    Field& code = one.one(form.add(11, 70, &choice.transporter, "@K 9999", Check([&app](Field& f) {
        return (!Empty(f.text()) && ZOEKINDBF(app, kMeewArea, 2, numberForm(f.text(), 4), kCodeOrder, 12, 50, 4)) ||
               f.refuse("geen bestaande vervoerder (F4/F6=Zoeken)");
    }).onEveryLeave()), "De code van de vervoerder", 60, "Naam van de vervoerder", 42);
    form.onSearch(form.numberOf(code), [&app, &code](SearchBy order) {
        std::string picked = AllTrim(code.text());
        if (ZOEKOPINDBF(app, kMeewArea, "", order, picked)) code.value() = picked;
    });
    // The transporter's name after his code whenever the form is shown with a code in it (kept
    // from the last run, or after Nee at the question), as its check shows it when it is typed.
    const auto showName = [&app, &who, &code] {
        if (who.text() == "E" && !Empty(code.text()))
            ZOEKINDBF(app, kMeewArea, 2, numberForm(code.text(), 4), kCodeOrder, 12, 50, 4);  // unknown: no name shown
    };
    int start = 0;
    for (;;) {
        screen.paint();
        showName();
        if (!form.readFields(1, form.fieldCount(), start)) return false;
        start = 0;
        if (confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) break;
    }
    choice.transporter = numberForm(choice.transporter, 4);
    return true;
}

// A line of a block: the style, the text (data escaped by the caller) and the closing piece.
std::string transportLine(const RtfPieces& p, const std::string& style, const std::string& text,
                          const std::string& close) {
    return p.rtf_begin + RTFOPMAAK(style) + text + close;
}

struct Transporter {
    std::string code, naam, adres, postcd, plaats, land, telefoon;
};

Transporter transporterOf(App& app, const std::string& code) {
    Transporter t{code, "", "", "", "", "", ""};
    WorkArea& meew = app.db.area(kMeewArea);
    if (!meew.used()) return t;
    if (!meew.useOrder(kCodeOrder) || !meew.seek(code)) return t;
    t.naam = meew.text("NAAM");
    t.adres = meew.text("ADRES");
    t.postcd = meew.text("POSTCD");
    t.plaats = meew.text("PLAATS");
    t.land = meew.text("LAND");
    t.telefoon = meew.text("TELEFOON");
    return t;
}

// "6711 AA  Ede", with the country of a place abroad ("... B"); empty when nothing is known.
std::string placeLine(const App& app, const std::string& postcd, const std::string& plaats, const std::string& land) {
    const std::string abroad = countryInBrackets(app.show, land).empty() ? std::string() : AllTrim(land);
    return AllTrim(AllTrim(postcd) + "  " + AllTrim(plaats) + " " + abroad);
}

// The street and the place on one line, each only where it is there.
std::string addressLine(const App& app, const std::string& adres, const std::string& postcd, const std::string& plaats,
                        const std::string& land) {
    const std::string street = AllTrim(adres), place = placeLine(app, postcd, plaats, land);
    return street.empty() || place.empty() ? street + place : street + ", " + place;
}

std::string transporterHeader(App& app, const Transporter& t, const TransportChoice& choice) {
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    const std::string tab = p.rtf_tab;
    // A line of the transporter's data only where it holds something: no label before nothing.
    const auto labelled = [&](const std::string& label, const std::string& value) {
        const std::string text = AllTrim(value);
        return text.empty() ? std::string() : transportLine(p, r.r_tekst, label + tab + RTFCONVERT(text), p.rtf_eind);
    };
    return paragraphFormat({.tabs = {leftTab(1408)}}) +
           transportLine(p, r.r_kop, RTFCONVERT("Vervoerderslijst " + showNameWithYear(app.show)),
                         p.rtf_eind) +
           p.rtf_regel +
           transportLine(p, r.r_tekst, RTFCONVERT("Inkooien op: " + AllTrim(choice.cagingIn)), p.rtf_eind) + p.rtf_regel +
           transportLine(p, r.r_tekst + "JNNN", "Vervoerder:" + tab + RTFCONVERT(AllTrim(t.naam)), p.rtf_eind) +
           labelled("Adres:", t.adres) + labelled("Plaats:", placeLine(app, t.postcd, t.plaats, t.land)) +
           labelled("Tel:", t.telefoon) + p.rtf_regel +
           transportLine(p, r.r_tekst + "NNJN", "Inzenders die zich hebben aangemeld:", p.rtf_eind) +
           transportLine(p, r.r_tekst + "NJNN", "Code" + tab + "Gegevens", p.rtf_eind) + p.rtf_regel;
}

std::string exhibitorBlock(App& app, const WorkArea& inz) {
    const RtfPieces& p = app.rtf;
    const std::string& style = app.user.r.r_tekst;
    const std::string tab = p.rtf_tab;
    std::string name = AllTrim(inz.text("NAAM"));
    if (inz.text("JEUGD") == Session::ja) name += " (Jeugdlid)";
    std::string s = transportLine(p, style, RTFCONVERT(AllTrim(inz.text("INZCD"))) + tab + RTFCONVERT(name), p.rtf_eindkp);
    const std::string address = addressLine(app, inz.text("ADRES"), inz.text("POSTCD"), inz.text("PLAATS"), inz.text("LAND"));
    if (!address.empty()) s += transportLine(p, style, tab + RTFCONVERT(address), p.rtf_eindkp);
    const std::string phone = AllTrim(inz.text("TELEFOON"));
    const std::string mobile = AllTrim(inz.text("MOBIEL"));
    if (!phone.empty() || !mobile.empty()) {
        const std::string numbers = phone.empty() ? mobile : (mobile.empty() ? phone : phone + " / " + mobile);
        s += transportLine(p, style, tab + RTFCONVERT("Telefoon: " + numbers), p.rtf_eindkp);
    }
    s += transportLine(p, style, tab + RTFCONVERT("Aantal dieren (nummers): " + AllTrim(Str(inz.number("AANTAL"), 3))),
                       p.rtf_eindkp);
    s += transportLine(p, style, tab + RTFCONVERT("Aantal kisten: "), p.rtf_eindkp);
    return s + p.rtf_regel;
}

std::string totalBlock(App& app, int counted, const Transporter& t) {
    const RtfPieces& p = app.rtf;
    const RtfSettings& r = app.user.r;
    return transportLine(p, r.r_tekst, p.rtf_regel + "Totaal aantal inzenders " + std::to_string(counted), p.rtf_eindkp) +
           transportLine(p, r.r_TekstSmall + "NJNN", RTFCONVERT("(" + AllTrim(NAAMNORMAAL(t.naam)) + ")"), p.rtf_eindkp);
}

// What the list leaves to undo at every end: the exhibitors' own orders with the code order
// in control, no filter, no lock.
class TransportListEnd {
public:
    TransportListEnd(App& app, WorkArea& inz) : app_(app), inz_(inz) {}
    ~TransportListEnd() {
        inz_.clearFilter();
        if (const Status s = setShowOrders(app_, inz_, kInzArea); !s.ok()) reportReadFailure(app_, s);
        DBUNLOCKALL(app_);
    }
    TransportListEnd(const TransportListEnd&) = delete;
    TransportListEnd& operator=(const TransportListEnd&) = delete;

private:
    App& app_;
    WorkArea& inz_;
};

}  // namespace

void TTdea(App& app, TransportChoice& choice) {
    if (!askTransport(app, choice)) return;
    WorkArea& inz = app.db.area(kInzArea);
    TransportListEnd end(app, inz);
    RtfRun out;
    out.cBestand = "Keuring Vervoerslijst met inzenders";
    if (!PREPAIRPRINTTOFILE(app, out)) return;
    // The list reads the exhibitors: their table is the one held still while it is written,
    // once everything is asked. The document goes with `out` when the hold is refused.
    if (!holdForPrint(app, inz, 5)) return;
    const std::string footer =
        pageFooter(paragraphFormat({.align = Align::right}) +
                   inStyle({.halfPoints = 18, .bold = true, .plain = true}, RTFCONVERT("Pagina ") + pageNumberField()) +
                   paragraphEnd());
    const std::string setup = pageSetupString({.marginLeft = 849, .marginRight = 902, .marginTop = 567,
                                               .marginBottom = 567}) + footer;
    if (!out.RTFWRITE(documentHeader(app.rtf, app.user.r, setup))) {
        FCLOSE(app, out);
        return;
    }
    statusLine(app, Session::cTekstMoment);
    std::string file;
    const Result<OrderName> added = INDEXTIJDELIJK(app, inz, 12, file);
    Status moved = added.ok() ? inz.setOrder(added.value()) : added.status();
    const bool one = choice.choice == "E";
    const std::string wanted = choice.transporter;
    if (one) {
        inz.setFilter({"INZ->relacd=aInputGet[3]", [wanted](const WorkArea& a) { return a.text("RELACD") == wanted; }});
    } else {
        inz.setFilter({"!Empty(INZ->relacd)", [](const WorkArea& a) { return !Empty(a.text("RELACD")); }});
    }
    if (moved.ok()) moved = inz.goTop();
    RunLines lines(app);  // they go at the box that closes the run
    lines.hint(Session::cTekstAfbreken);
    RunProgress progress(app, "printen vervoerderslijsten");
    // A break-off or a failed write still ends the document with its closing piece.
    const auto stop = [&] {
        out.RTFWRITE(app.rtf.rtf_enddoc);  // a failed write is told by the close
        FCLOSE(app, out);
    };
    const auto brokenOff = [&] {
        out.RTFWRITE(app.rtf.rtf_enddoc);  // a failed write is told by the close
        if (FCLOSE(app, out)) tellDocumentBrokenOff(app, out, "de vervoerders");
    };
    while (moved.ok() && !inz.eof()) {
        const Transporter t = transporterOf(app, inz.text("RELACD"));
        if (!out.RTFWRITE(transporterHeader(app, t, choice))) return stop();
        progress.line([&t] { return t.naam; });
        int counted = 0;
        while (moved.ok() && !inz.eof() && inz.text("RELACD") == t.code) {
            if (progress.stopRequested()) return brokenOff();
            if (inz.number("AANTAL") > 0) {
                if (!out.RTFWRITE(exhibitorBlock(app, inz))) return stop();
                ++counted;
            }
            moved = inz.skip();
        }
        if (!out.RTFWRITE(totalBlock(app, counted, t))) return stop();
        if (moved.ok() && !inz.eof() && !out.RTFWRITE(sectionBreak(true))) return stop();
    }
    if (!moved.ok()) {
        reportReadFailure(app, moved);
        out.abandon();
        return;
    }
    if (!out.RTFWRITE(app.rtf.rtf_enddoc)) {
        FCLOSE(app, out);
        return;
    }
    finishDocument(app, out);
}

void TTdeb(App& app, TransportChoice& choice) {
    WorkArea& cat = app.db.area(kCatArea);
    cat.useOrder(kCatByExhibitor);
    if (!askTransport(app, choice)) return;
    LabelWalk end(app, cat);  // the filter, the temporary order and the locks undone at every end
    RtfRun out;
    out.cBestand = "Keuring Vervoerslijst met afhaalkaarten";
    if (!PREPAIRPRINTTOFILE(app, out)) return;
    if (!holdForPrint(app, cat, 5)) return;  // asked all; the document goes with `out`
    if (!out.RTFWRITE(pickupDocumentHead(app, 0))) {
        FCLOSE(app, out);
        return;
    }
    statusLine(app, Session::cTekstMoment);
    // By transporter, exhibitor and animal group; only exhibitors with a transporter (or the
    // one chosen).
    std::string file;
    const Result<OrderName> added = INDEXTIJDELIJK(app, cat, 11, file);
    Status moved = added.ok() ? cat.setOrder(added.value()) : added.status();
    const bool one = choice.choice == "E";
    std::set<std::string> travelling;
    WorkArea& inz = app.db.area(kInzArea);
    Status read = moved.ok() ? inz.goTop() : moved;
    for (; read.ok() && !inz.eof(); read = inz.skip()) {
        const std::string code = inz.text("RELACD");
        if (one ? code == choice.transporter : !Empty(code)) travelling.insert(inz.text("INZCD"));
    }
    moved = read;
    cat.setFilter({one ? "INZ->relacd=aInputGet[3]" : "!Empty(INZ->relacd)",
                   [travelling = std::move(travelling)](const WorkArea& c) {
                       return travelling.contains(c.text("INZCD"));
                   }});
    if (moved.ok()) moved = cat.goTop();
    if (!moved.ok()) {
        reportReadFailure(app, moved);
        out.abandon();
        return;
    }
    RunLines lines(app);  // they go at the box that closes the run
    lines.hint(Session::cTekstAfbreken);
    PickupCardSettings settings;
    settings.email = false;
    settings.messages = {"", "Inkooien op: " + AllTrim(choice.cagingIn), ""};
    PickupCardWriter writer(app, out, settings);
    RunProgress progress(app, "printen vervoerderslijsten");
    // A break-off still ends the document with its closing piece.
    const auto stop = [&] {
        out.RTFWRITE(app.rtf.rtf_enddoc);  // a failed write is told by the close
        if (FCLOSE(app, out)) tellDocumentBrokenOff(app, out, "de afhaalkaarten");
    };
    std::optional<std::string> transporter;
    while (!cat.eof()) {
        const std::string code = inz.text("RELACD");
        if (code != transporter) {
            transporter = code;
            // Also puts the transporter's record in place for the card's own transporter lines.
            const Transporter t = transporterOf(app, code);
            writer.beginCopies("Kopie afhaalkaart vervoerder " + AllTrim(NAAMNORMAAL(t.naam)));
        }
        switch (writer.writeCard(progress)) {
            case PickupCardWriter::Outcome::written:
                break;
            case PickupCardWriter::Outcome::stopped:
                return stop();
            case PickupCardWriter::Outcome::failed:
                if (writer.readFailed()) return out.abandon();
                FCLOSE(app, out);  // tells what was not written
                return;
        }
    }
    if (!out.RTFWRITE(app.rtf.rtf_enddoc)) {
        FCLOSE(app, out);
        return;
    }
    finishDocument(app, out);
}

}  // namespace zandor
