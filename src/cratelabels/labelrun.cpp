// The crate-label run: its form and voucher-text window, and the label sheets it writes, one
// exhibitor cell, the exhibitor's catalogue vouchers and one label per entry, each exhibitor
// on a new row.
#include <optional>

#include "cratelabels/cratelabelruns.hpp"
#include "cratelabels/labelwalk.hpp"
#include "platform/docs/labelcode.hpp"
#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/forms/forms.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/screenkit/allorone.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Asks for the choices of the label sheet and writes the labels as an RTF table, cell by cell.
// `askSheet` fills a `SheetChoice`, of which `selection` steers the `LabelWalk` and `content` the
// texts of the cells. `TTdba` then goes through the entries in the walk's order and hands each
// finished cell to the `SheetWriter`, which alone knows where a row begins and ends. The document
// header must be written before the first cell, and the table closed before the document is.
// Leaving the form or the voucher window ends the run before a document is prepared.
struct SheetChoice {
    LabelSelection selection;
    LabelOptions content;
    bool vouchers = false;
    int marginMm = 4;
};

}  // namespace

// The voucher texts in their window over rows 9 to 14.
bool askVoucherTexts(App& app, std::string& line1, std::string& line2) {
    Form form(app.con);
    useScreenColours(app, form);
    Screen& screen = app.con.screen();
    form.paintScreen = [&screen](int) {
        screen.clearRect(9, 0, 14, 79);
        screen.box(9, 0, 14, 79);
        screen.say(10, 6, "Tekst op catalogusbon");
        screen.say(11, 1, std::string(78, static_cast<char>(196)));
        screen.say(12, 6, PADRIGHT("1e regel", 25, '.') + ":");
        screen.say(13, 6, PADRIGHT("2e regel (datum show?)", 25, '.') + ":");
    };
    // One `!` and 34 times `X` make 35 positions, the width to which both fields are padded.
    const std::string picture = "@K !" + std::string(34, 'X');
    Field& first = form.add(12, 34, PADRIGHT("** CATALOGUSBON " + app.show.mm_cShowJaar + " **", 35), picture,
                            notEmpty());
    Field& second = form.add(13, 34, std::string(35, ' '), picture);
    // The fields live outside the loop, so after Nee the window comes back with the texts as
    // typed. `line1` and `line2` are set only after the confirmation; on a break-off the caller's
    // strings are untouched.
    for (;;) {
        form.paint();
        if (!form.readFields(1, 2)) return false;
        if (!confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) continue;
        line1 = first.text();
        line2 = second.text();
        return true;
    }
}

namespace {

// Repeats the form until the answers agree with each other and are confirmed. An empty result
// means that the user left the form or the voucher window, and the caller then stops without a
// document.
std::optional<SheetChoice> askSheet(App& app) {
    app.db.area(kCatArea).useOrder(kCatByExhibitor);
    InputScreen screen(app, "Kistlabels", "Kaarten/labels/bonnen");
    Form& form = screen.form();
    screen.alsoPaint([&app] {
        sayInColour(app, 4, 2, 5, "Etikettenformaat: 105*42,4 of 70*42,4 (7 etiketten hoog, 2 of 3 breed)");
        app.con.screen().say(14, 8, "(en van hen bij wie \"Afhaalkaarten mailen etc\" op Nee staat)");
        app.con.screen().say(18, 8, "(Dit wordt ook als ondermarge gebruikt)");
        app.con.screen().say(24, 0, "Standaard wordt bij kleine knaagdieren (groep 04) de inzendersnaam niet vermeld!");
    });
    screen.prompt(4, 5, "Showgroep (leeg = alles)", 65);
    screen.prompt(5, 5, "Overzicht van de volgende diergroepen (zie F1):");
    screen.prompt(7, 5, "Op volgorde van (N)aam, (I)nzenderscode of (P)ostcode", 65);
    // The list of 16 stands where it fits the screen.
    screen.prompt(9, 5, "Bij welke diergroepen inzendersnaam onderdrukken", 55);
    screen.prompt(10, 5, "Bij onderdrukking naam wel inzenderscode afdrukken", 65);
    screen.prompt(11, 5, "Bon voor catalogus afdrukken (j/n)", 65);
    screen.prompt(12, 5, "Volgnummer van de eerste catalogusbon", 65);
    screen.prompt(13, 5, "Alleen van inzenders ZONDER e-mailadres afdrukken (J/N)", 65);
    screen.prompt(15, 5, "Alleen labels voor inzenders via gezamenlijk vervoer", 65);
    screen.prompt(16, 5, "Aantal etiketten naast elkaar in Word (2 of 3)", 65);
    screen.prompt(17, 5, "Bovenmarge in millimeters (2-20)", 65);
    screen.status(Session::cTekstAfbreken);

    Field& showGroup = screen.field(4, 72, std::string("  "), "@K 99", showGroupCheck(app, 4));
    Field& groups = screen.field(6, 5, PADRIGHT(app.user.m_DefaultGroepen, 53), "@K " + std::string(53, 'X'),
                                 labelGroupsCheck(false));
    Field& order = screen.field(7, 72, std::string("I"), "!", oneOf("NIP"));
    const AllOrOne who(screen, 8, 5, "(A)lle inzenders of alleen (E)en inzender", 65, 72);
    Field& withoutName = screen.field(9, 62, PADRIGHT("04", 16), "@K " + std::string(16, 'X'),
                                      labelGroupsCheck(true));
    Field& codeWithoutName = screen.field(10, 72, Session::nee, "!", yesNo());
    Field& vouchers = screen.field(11, 72, std::string("N"), "!", yesNo());
    Field& firstVoucher = screen.field(12, 72, std::string("1   "), "9999", firstVoucherCheck());
    Field& withoutMail = screen.field(13, 72, Session::nee, "!", yesNo());
    Field& transport = screen.field(15, 72, Session::nee, "!", yesNo());
    Field& across = screen.field(16, 72, std::string("3"), "9", oneOf("23"));
    // The bounds are exclusive: 2 and 20 pass, 1 and 21 are refused. An empty field counts as 0
    // and is refused too.
    Field& margin = screen.field(17, 72, std::string(" 4"), "@K 99", {[](Field& f) {
        return (Val(f.text()) > 1 && Val(f.text()) < 21) || f.refuse("2 - 20");
    }});
    // The typed code is brought to the five positions of the table's codes before the search. An
    // empty code is refused, because this field matters only when one exhibitor was chosen.
    Field& exhibitor = who.one(screen.field(20, 72, std::string(5, ' '), "@K 99999", Check([&app](Field& f) {
        return (!Empty(f.text()) && ZOEKINDBF(app, kInzArea, 2, numberForm(f.text(), 5), kInzByCode, 21, 50, 4)) ||
               f.refuse("geen bestaande inzender (F4/F6=Zoeken)");
    }).onEveryLeave()), "De code van een inzender", 65, "Naam van de inzender", 41);
    // The search works on a trimmed copy of the code; the field takes it over only when the search
    // succeeds, so a search without a result leaves the typed code standing.
    form.onSearch(form.numberOf(exhibitor), [&app, &exhibitor](SearchBy searchOrder) {
        std::string code = AllTrim(exhibitor.text());
        if (ZOEKOPINDBF(app, kInzArea, "", searchOrder, code)) exhibitor.value() = code;
    });

    // `start` is the field where the next round begins. Only the question about the rodents sets
    // it, and it is put back to 0 after each reading so that a later round begins normally.
    int start = 0;
    for (;;) {
        screen.paint();
        if (!form.readFields(1, form.fieldCount(), start)) return std::nullopt;
        start = 0;
        // Only when group 04 is not among the groups whose names are left out.
        const bool rodentsAsked = !GroupList::parse(withoutName.text()).contains(4);
        if (rodentsAsked && !ANTWOORDJANEE(app, Comes::sometimes, "Wel inzendersnaam bij kleine knagers", 1)) {
            start = form.numberOf(withoutName);
            continue;
        }
        // Checked after the rodents' question, so a refusal here starts the form again and that
        // question can return in the next round.
        if (withoutMail.text() == Session::ja && transport.text() == Session::ja) {
            MEDEDELING(app, Comes::sometimes,
                       "Het antwoord bij \"Alleen van inzenders zonder mail\" en \"Gezamenlijk vervoer\" mag niet "
                       "allebei Ja zijn.",
                       "Attentie");  // a refusal
            continue;
        }
        // Follows PgDn, or the answer to the rodents' question when that came first, every time.
        if (!confirmed(app, Comes::everyTime, "Zijn deze gegevens juist", 1)) continue;
        break;
    }
    SheetChoice c;
    // A blank answer stays blank, which the walk reads as every show group; "5" becomes " 5", the
    // form in which the filter compares it with the entries.
    c.selection.showGroup = Empty(showGroup.text()) ? std::string("  ") : labelShowGroupCode(showGroup.text());
    c.selection.groups = GroupList::parse(groups.text());
    c.selection.order = order.text()[0];
    c.selection.oneExhibitor = who.chosen(numberForm(exhibitor.text(), 5));
    c.selection.withoutMailOnly = withoutMail.text() == Session::ja;
    c.selection.transportOnly = transport.text() == Session::ja;
    c.content.withoutName = GroupList::parse(withoutName.text());
    c.content.codeWithoutName = codeWithoutName.text() == Session::ja;
    // The field accepts only 2 or 3, so everything other than "2" is 3 here.
    c.content.across = across.text() == "2" ? 2 : 3;
    c.content.nextVoucher = static_cast<int>(Val(firstVoucher.text()));
    c.content.showName = app.show.mm_cShowNaam;
    c.content.showYear = app.show.mm_cShowJaar;
    c.vouchers = vouchers.text() == Session::ja;
    c.marginMm = static_cast<int>(Val(margin.text()));
    // The voucher texts are asked last, and only when vouchers are wanted. Leaving their window
    // gives up the whole run, not just the vouchers.
    if (c.vouchers && !askVoucherTexts(app, c.content.voucherLine1, c.content.voucherLine2)) return std::nullopt;
    return c;
}

// The cells of the sheet: each row opened when its first cell comes, each exhibitor's last
// row filled up, and the table closed at the end.
class SheetWriter {
public:
    // `across` must be at least 1 and stay the same for the whole table: a row closes at the
    // moment its count equals this number.
    SheetWriter(RtfRun& out, int across, int marginMm) : out_(out), across_(across), margin_(marginMm) {}
    bool cell(const std::string& text) {
        std::string s;
        // The row's opening code goes in front of the text of its first cell, in the same write.
        // With 3 across, cells 1, 4 and 7 carry it if no row was filled up in between.
        if (!rowOpen_) {
            s = LABELCODE(sheet_, across_, margin_);
            rowOpen_ = true;
        }
        s += text;
        // Back to 0 at a full row, so the next cell opens a new one. With 3 across the count after
        // successive cells is 1, 2, 0.
        if (++sheet_.nAantalNaastElkaar == across_) {
            sheet_.nAantalNaastElkaar = 0;
            rowOpen_ = false;
        }
        return out_.RTFWRITE(s);
    }
    // Empty cells up to the end of the row.
    bool fillRow() {
        std::string s;
        // An open row has at least one cell and lacks at least one, so this loop ends. With 3
        // across and one cell written, two empty cells follow and the row is closed.
        while (rowOpen_) {
            s += emptyCell() + " ";
            if (++sheet_.nAantalNaastElkaar == across_) {
                sheet_.nAantalNaastElkaar = 0;
                rowOpen_ = false;
            }
        }
        // Nothing to add means that the row was already full, which is a success and not a failed
        // write.
        return s.empty() || out_.RTFWRITE(s);
    }
    // The table's last row ended, then the document's end.
    bool end(const RtfPieces& p) {
        // The row must be complete before the closing code of the table. After a normal run it
        // already is; after a break-off halfway through an exhibitor it is filled here.
        if (!fillRow()) return false;
        return out_.RTFWRITE(LABELEND(sheet_) + p.rtf_enddoc);
    }

private:
    RtfRun& out_;
    LabelSheet sheet_;
    int across_;
    int margin_;
    // True from a row's first cell until its last; `fillRow` relies on it to tell a full row from
    // one that still needs cells.
    bool rowOpen_ = false;
};

}  // namespace

void TTdba(App& app) {
    std::optional<SheetChoice> choice = askSheet(app);
    if (!choice) return;
    WorkArea& cat = app.db.area(kCatArea);
    // Made before the first return that could leave a lock behind, so its destructor also cleans
    // up when the preparation or the hold is refused and `begin` was never called.
    LabelWalk walk(app, cat);  // releases the lock, the order and the filter at every end
    RtfRun out;
    out.cBestand = "Keuring Kistlabels";
    if (!PREPAIRPRINTTOFILE(app, out)) return;
    if (!holdForPrint(app, cat, 5)) return;  // asked all; the document goes with `out`
    app.con.screen().say(24, 0, std::string(80, ' '));
    const std::string pageSetup = pageSetupString(
        {.marginLeft = 0, .marginRight = 0, .marginTop = mmToTwips(choice->marginMm), .marginBottom = 0,
         .footnotes = false});
    if (!out.RTFWRITE(documentHeader(app.rtf, app.user.r, pageSetup))) {
        FCLOSE(app, out);  // tells that the document was not made
        return;
    }
    RunLines lines(app);  // they go at the box that closes the run
    lines.hint(Session::cTekstMoment);
    // `begin` has already told the read error, so the document, which holds only its header, is
    // dropped without a second message.
    if (!walk.begin(choice->selection)) {
        out.abandon();
        return;
    }
    lines.hint(Session::cTekstAfbreken);
    CrateLabelCells cells(choice->content);
    SheetWriter sheet(out, choice->content.across, choice->marginMm);
    RunProgress progress(app, "aanmaken labels");
    Status moved;
    // A break-off keeps the document whole: the row filled up and the document ended.
    const auto stop = [&] {
        sheet.end(app.rtf);
        if (FCLOSE(app, out)) tellDocumentBrokenOff(app, out, "de labels");  // a failed write is told there
    };
    // Each round handles one exhibitor and the inner loop moves the table on. This needs the
    // entries of an exhibitor to stand together: in two stretches he would get his own cell and
    // his vouchers twice.
    while (moved.ok() && !cat.eof()) {
        const LabelExhibitor ex = labelExhibitor(app);
        const std::string shown = JUSTLEFT(ex.inzcd) + " " + ex.naam;
        progress.line([&] { return shown; });
        if (progress.stopRequested("aanmaken etiketten")) return stop();
        if (!sheet.cell(cells.exhibitorCell(ex))) {
            FCLOSE(app, out);
            return;
        }
        // The vouchers come between the exhibitor's cell and his labels. With 3 across, 1 voucher
        // and 3 entries there are 5 cells, and `fillRow` adds a sixth to complete two rows.
        if (choice->vouchers) {
            for (int i = 0; i < ex.vouchers; ++i) {
                if (!sheet.cell(cells.voucherCell(ex))) {
                    FCLOSE(app, out);
                    return;
                }
            }
        }
        // The end of the table is tested before the code is read, and the code is compared with
        // the one kept in `ex`, since the current record changes with every skip.
        while (moved.ok() && !cat.eof() && cat.text("INZCD") == ex.inzcd) {
            progress.line([&] { return shown; });
            if (progress.stopRequested("aanmaken labels")) return stop();
            if (!sheet.cell(cells.label(ex, labelEntry(app)))) {
                FCLOSE(app, out);
                return;
            }
            // Moves on only after the label has been written. A failed skip ends both loops and is
            // told after them.
            moved = cat.skip();
        }
        if (!sheet.fillRow()) {
            FCLOSE(app, out);
            return;
        }
    }
    // After a read error entries may be lacking, so the document is abandoned, unlike a break-off
    // by the user, which leaves a finished document.
    if (!moved.ok()) {
        reportReadFailure(app, moved);
        out.abandon();
        return;
    }
    // With no entry selected the loop never ran, and this writes only the closing pieces after the
    // header.
    if (!sheet.end(app.rtf)) {
        FCLOSE(app, out);
        return;
    }
    finishDocument(app, out);
}

}  // namespace zandor
