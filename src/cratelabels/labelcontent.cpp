// The content of the crate labels: the exhibitor cell, the catalogue vouchers and one label
// per entry, in Dutch or German, wide (2 across) or narrow (3 across).
#include "cratelabels/cratelabelruns.hpp"

#include <cctype>

#include "platform/docs/rtf.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/showline.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

constexpr int kNarrowWidth = 29;  // characters of a value on a narrow label
const std::string kTab = tabStep();

// Plain text goes through here before it is joined to RTF. The code below hands converted text to
// inStyle and underlinedToTab but plain text to styledText, so a new line has to keep to the same
// split.
std::string conv(std::string_view text) { return RTFCONVERT(text); }

// "Caption:" in a size of its own.
std::string caption(std::string_view text) { return styledText({.halfPoints = 15}, std::string(text) + ":"); }

// Gives an empty string when the area is not in use or stands at its end, which is where a
// relation without a match leaves it. The text comes back untrimmed, so callers trim it
// themselves.
std::string related(const App& app, int area, const char* field) {
    const WorkArea& a = app.db.area(area);
    return !a.used() || a.eof() ? std::string() : a.text(field);
}

}  // namespace

// Both sets are filled by position, so their order must follow the fields of LabelCaptions. The
// count, exhibitor, with and collection texts carry their own punctuation and blanks; the others
// get a colon where they are used.
const LabelCaptions& LabelCaptions::of(bool german) {
    static const LabelCaptions dutch{"Aantal: ", "Inzender: ", "Bon", "Kooi", "Diergroep", "Ras", "Kleur", "Klasse",
                                     "Merk", "Te koop", " met ", " Collectie(", "Variëteit"_cp};
    static const LabelCaptions germanTexts{"Anzahl: ", "Aussteller: ", "Nummer Guttschein", "Käfig"_cp, "Sparte",
                                           "Rasse", "Farbe", "Klasse", "Kennzeichen", "Verkauf", " mit ", " Sammlung(",
                                           "Varietät"_cp};
    return german ? germanTexts : dutch;
}

// The result is trimmed on both sides, so label can compare its length with the narrow width
// without counting the blanks of the table field. A German name of blanks only counts as missing
// and gives the Dutch one.
std::string labelName(const LabelExhibitor& ex, std::string_view dutch, std::string_view german) {
    return AllTrim(ex.german && !AllTrim(german).empty() ? german : dutch);
}

std::string CrateLabelCells::exhibitorCell(const LabelExhibitor& ex) const {
    const LabelCaptions& c = LabelCaptions::of(ex.german);
    std::string place = LTrim(ex.postcd) + " " + AllTrim(ex.plaats);
    // labelExhibitor leaves the country empty for an address in the show's own country, so the
    // brackets appear only for one abroad.
    if (!AllTrim(ex.land).empty()) place += " (" + AllTrim(ex.land) + ")";
    return styledText({.halfPoints = 15}, c.count + "  " + std::to_string(ex.aantal) + "  " + c.exhibitor + "  " +
                                              AllTrim(ex.inzcd)) +
           lineBreak() + lineBreak() + conv(AllTrim(NAAMNORMAAL(ex.naam))) + lineBreak() + conv(AllTrim(ex.adres)) +
           lineBreak() + conv(place) + cellEnd();
}

std::string CrateLabelCells::voucherCell(const LabelExhibitor& ex) {
    const LabelCaptions& c = LabelCaptions::of(ex.german);
    std::string s = styledText({.bold = true}, AllTrim(o_.voucherLine1)) + lineBreak() +
                    styledText({.halfPoints = 15, .italic = true}, AllTrim(o_.voucherLine2)) + lineBreak() +
                    conv(AllTrim(NAAMNORMAAL(ex.naam)) + " (" + AllTrim(ex.inzcd) + ")") + lineBreak() +
                    conv(AllTrim(ex.adres)) + lineBreak() + underlinedToTab(conv(ex.postcd + " " + AllTrim(ex.plaats))) +
                    lineBreak() + styledText({.halfPoints = 15, .bold = true, .italic = true}, nameWithYear(o_.showName, o_.showYear)) +
                    lineBreak() + styledText({.halfPoints = 15}, c.voucher + ":  " + std::to_string(o_.nextVoucher)) +
                    cellEnd();
    // Raised only after the text has been built: with nextVoucher at 7 this cell shows 7 and the
    // next one 8. Each call uses up a number, so a cell must be made once and then kept.
    ++o_.nextVoucher;
    return s;
}

// Builds the cell from top to bottom: cage, group, breed, variety, colour, class, mark or price,
// name, show. Any value of `across` other than 2 gives the narrow form, in which long values are
// cut or wrapped to limit the height.
std::string CrateLabelCells::label(const LabelExhibitor& ex, const LabelEntry& e) const {
    const LabelCaptions& c = LabelCaptions::of(ex.german);
    const bool wide = o_.across == 2;
    const std::string breed = labelName(ex, e.ras, e.ras2);
    const std::string variety = labelName(ex, e.variety, e.variety2);
    const std::string colour = labelName(ex, e.kleur, e.kleur2);
    const std::string klass = labelName(ex, e.klaskort, e.klaskort2);

    // A line of a caption and its value: the value in 8.5 point on narrow labels.
    const auto line = [&](const std::string& cap, const std::string& value) {
        // The value is converted here and not by the caller. Text that already holds RTF must
        // therefore not be passed in, or it would be converted twice.
        return wide ? caption(cap) + kTab + conv(value) + lineBreak()
                    : caption(cap) + inStyle({.halfPoints = 17}, kTab + conv(value)) + lineBreak();
    };
    // A narrow value that may take two lines, or is cut to one.
    const auto narrowLine = [&](const std::string& cap, const std::string& value, bool twoLines) {
        if (!twoLines) return line(cap, Left(value, kNarrowWidth));
        // The value is wrapped at 29 characters and only the first two lines are taken; whatever
        // would need a third line is left off.
        return line(cap, AllTrim(MemoLine(value, kNarrowWidth, 1))) +
               inStyle({.halfPoints = 17}, kTab + conv(AllTrim(MemoLine(value, kNarrowWidth, 2)))) + lineBreak();
    };

    std::string s = caption(c.cage) + kTab + styledText({.halfPoints = wide ? 0 : 17, .bold = true}, AllTrim(e.kooi));
    if (!AllTrim(e.markcoll).empty()) {
        // The collection caption ends with an opening bracket, which is closed here: markcoll "A"
        // gives " Collectie(A)" in Dutch.
        const std::string mark = conv(c.collection + e.markcoll + ")");
        s += wide ? mark : inStyle({.halfPoints = 17}, mark);
    }
    s += lineBreak();
    s += line(c.group, AllTrim(e.groupName));
    if (wide) {
        s += line(c.breed, breed);
        if (e.hasVariety) s += line(c.variety, variety);
        s += line(c.colour, colour);
    } else {
        const bool breedGerman = ex.german && !AllTrim(e.ras2).empty();
        const std::string colourMeasured = AllTrim(breedGerman ? e.kleur2 : e.kleur);
        const int width = kNarrowWidth;
        // Without a variety one extra line is free, and the colour goes first. For a Dutch
        // exhibitor, a breed of 35 characters with a colour of 20 puts the breed on two lines;
        // with a colour of 35 the breed is cut to 29 and the colour takes both lines. With a
        // variety, that line holds the variety and all three values stay on one line.
        const bool breedTwo = !e.hasVariety && static_cast<int>(breed.size()) > width &&
                              static_cast<int>(colourMeasured.size()) <= width;
        const bool colourTwo = !e.hasVariety && static_cast<int>(colour.size()) > width;
        s += narrowLine(c.breed, breed, breedTwo);
        if (e.hasVariety) s += narrowLine(c.variety, variety, false);
        s += narrowLine(c.colour, colour, colourTwo);
    }
    // The value in 8.5 point on narrow labels.
    const auto value = [wide](const std::string& rtf) { return wide ? rtf : inStyle({.halfPoints = 17}, rtf); };
    if (!e.forSale) {
        s += line(c.klass, klass);
        const std::string gap = ex.german ? (wide ? " " : " ") : kTab;
        s += underlinedToTab(caption(c.mark) + value(gap + conv(AllTrim(e.merk)))) + lineBreak();
    } else {
        // The mark moves up behind the class because the line below is needed for the price.
        // Labels for sale and not for sale so keep the same number of lines.
        s += line(c.klass, klass + " " + AllTrim(e.merk));
        std::string price = AllTrim(ESTR(e.price, 9, 2));
        std::string coupled = AllTrim(e.coupled).empty() ? "" : conv(c.with + e.coupled);
        s += underlinedToTab(caption(c.sale) + value(kTab + euroSign() + " " + conv(price) + coupled)) + lineBreak();
    }
    // Three outcomes: name and code when the group is not in the list, the code alone when it is
    // and codeWithoutName is set, and otherwise no line at all.
    if (!o_.withoutName.contains(e.group)) {
        s += styledText({.halfPoints = wide ? 15 : 14}, AllTrim(NAAMNORMAAL(ex.naam)) + " (" + AllTrim(ex.inzcd) + ")") +
             lineBreak();
    } else if (o_.codeWithoutName) {
        s += styledText({.halfPoints = 15}, c.exhibitor + AllTrim(ex.inzcd)) + lineBreak();
    }
    s += styledText({.halfPoints = 15, .bold = true, .italic = true}, nameWithYear(o_.showName, o_.showYear)) + cellEnd();
    return s;
}

// Everything is copied out of the tables, so the result stays valid while CAT moves on through the
// same exhibitor's entries. It must be read again once CAT reaches another exhibitor.
LabelExhibitor labelExhibitor(App& app) {
    LabelExhibitor ex;
    const WorkArea& cat = app.db.area(kCatArea);
    ex.inzcd = cat.text("INZCD");
    ex.naam = related(app, kInzArea, "NAAM");
    ex.adres = related(app, kInzArea, "ADRES");
    ex.postcd = related(app, kInzArea, "POSTCD");
    ex.plaats = related(app, kInzArea, "PLAATS");
    // The labels name the country of an address abroad only, as the other address documents do.
    const std::string land = related(app, kInzArea, "LAND");
    // Only whether countryInBrackets gives anything is used, as the test for an address abroad;
    // what is kept is the trimmed code itself.
    ex.land = countryInBrackets(app.show, land).empty() ? std::string() : AllTrim(land);
    const WorkArea& inz = app.db.area(kInzArea);
    ex.aantal = inz.used() && !inz.eof() ? static_cast<int>(inz.number("AANTAL")) : 0;
    const std::string catbon = AllTrim(related(app, kInzArea, "CATBON"));
    // Exactly one digit counts: "3" gives 3 vouchers, while "12" gives 0 just as a blank does. The
    // number of vouchers for an exhibitor therefore never exceeds 9.
    ex.vouchers = catbon.size() == 1 && std::isdigit(static_cast<unsigned char>(catbon[0])) ? catbon[0] - '0' : 0;
    // The language follows the country as stored, not ex.land, which has been emptied for an
    // address in the show's own country. A blank country means Dutch.
    ex.german = !AllTrim(land).empty() && TAALCODE(app, land) == "D";
    return ex;
}

LabelEntry labelEntry(App& app) {
    LabelEntry e;
    const WorkArea& cat = app.db.area(kCatArea);
    e.kooi = cat.text("KOOI");
    e.markcoll = AllTrim(cat.text("MARKCOLL"));
    // A breed code beginning with "04" belongs to group "04"; this text is what the list of groups
    // without a name is searched for.
    e.group = Left(cat.text("RASCD"), 2);
    e.groupName = GROEP(app, e.group, 3);
    e.ras = related(app, kRasArea, "RAS");
    e.ras2 = related(app, kRasArea, "RAS2");
    // The variety names are read only when the entry has a variety code. Without one they stay
    // empty and hasVariety keeps the variety line off the label.
    e.hasVariety = !AllTrim(cat.text("SUBRASCD")).empty();
    if (e.hasVariety) {
        e.variety = related(app, kVarieteitArea, "NAAM");
        e.variety2 = related(app, kVarieteitArea, "NAAM2");
    }
    e.kleur = related(app, kKleurArea, "KLEUR");
    e.kleur2 = related(app, kKleurArea, "KLEUR2");
    e.klaskort = related(app, kKlasArea, "KLASKORT");
    e.klaskort2 = related(app, kKlasArea, "KLASKORT2");
    e.merk = cat.text("MERK");
    e.forSale = cat.text("KOOP") == Session::ja;
    // For an entry that is not for sale the price and the coupled cages keep their defaults; label
    // and exportEntryLines look at them only when forSale is set.
    if (e.forSale) {
        e.price = VERKOOPPRIJS(app, 4, cat.money("PRYS"));
        if (!AllTrim(cat.text("SAMEN")).empty()) e.coupled = ZOEKVERKOOP(app);
    }
    return e;
}

bool groupListAccepted(std::string_view typed, bool emptyAllowed) {
    // Characters are checked before parsing, so a letter or a full stop refuses the whole text
    // whatever GroupList would make of it. Blanks are let through because the form pads its field
    // with them.
    for (char ch : typed) {
        if (!std::isdigit(static_cast<unsigned char>(ch)) && ch != ',' && ch != ' ') return false;
    }
    const GroupList groups = GroupList::parse(typed);
    // A text without any code, such as a field of blanks, is decided by emptyAllowed alone; the
    // loop below would accept it without looking.
    if (groups.empty()) return emptyAllowed;
    for (const std::string& code : groups.codes()) {
        // Digits alone are not enough: one code for which animalGroupNumber gives 0 refuses the
        // complete list.
        if (animalGroupNumber(code) == 0) return false;
    }
    return true;
}

}  // namespace zandor
