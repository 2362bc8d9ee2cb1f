/*
 * Lets the user edit the fonts, styles and text sizes for RTF documents on one form and saves them
 * as personal settings. Two tables tie screen positions to members of RtfSettings, and the same
 * rows drive both building the form and storing the answers. The two public checks accept a style
 * or a size on its own, and the form uses them as field validators. Nothing reaches the settings
 * until the form has been completed and confirmed.
 */
#include "platform/zandor/documents/rtfsettings.hpp"

#include <string>
#include <vector>

#include "platform/forms/form.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/app/messages.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/app/settingsstore.hpp"

namespace zandor {

namespace {

constexpr int kFontWidth = 60;  // shown in 36 columns

// One setting on the form: where it stands, its label and the member it edits.
struct SettingField {
    // Offsets are counted from col: the label starts at col + 5 and the field at col + 27. With
    // col 42 that gives columns 47 and 69, so a six-character style ends at column 74.
    int row;
    int col;
    const char* label;
    // A pointer to member, so one row can both read the current value and say where the new one
    // goes.
    std::string RtfSettings::*member;
};

const std::vector<SettingField> kStyles = {
    {9, 0, "Tekst catalogus", &RtfSettings::r_TekstCatalogus},
    {10, 0, "Showgroep", &RtfSettings::r_show},
    {11, 0, "Diergroep", &RtfSettings::r_diergroep},
    {12, 0, "Ras", &RtfSettings::r_ras},
    {13, 0, "Kleur", &RtfSettings::r_Kleur},
    {14, 0, "Klasse", &RtfSettings::r_klas},
    {15, 0, "Keurmeester", &RtfSettings::r_keurmeester},
    {9, 42, "Titel", &RtfSettings::r_kop},
    {10, 42, "Titel lijsten", &RtfSettings::r_koplijsten},
    {11, 42, "Subkop", &RtfSettings::r_subkop},
};

const std::vector<SettingField> kSizes = {
    {14, 42, "Tekst normaal", &RtfSettings::r_tekst},
    {15, 42, "Tekst klein", &RtfSettings::r_TekstSmall},
    {16, 42, "Tekst zeer klein", &RtfSettings::r_TekstVerrySmall},
};

// Exactly two digits are required, so 8 must be written as 08; 07 and 73 fall outside the range.
bool isSize(std::string_view digits) {
    if (digits.size() != 2 || !IsDigit(digits[0]) || !IsDigit(digits[1])) return false;
    const double size = Val(digits);
    return size >= 8 && size <= 72;
}

}  // namespace

bool isRtfStyle(const std::string& style) {
    const std::string s = AllTrim(style);
    if (s.size() != 6 || !isSize(s.substr(0, 2))) return false;
    // CHARONLY keeps just the J and N characters, so four left over means all four were valid:
    // 24JNNN passes, while 24JXNN leaves three and fails.
    return CHARONLY("JN", s.substr(2)).size() == 4;
}

bool isRtfTextSize(const std::string& size) { return isSize(AllTrim(size)); }

bool RTFINSTELLING(App& app) {
    const RtfSettings& r = app.user.r;
    Form form(app.con);
    useScreenColours(app, form);
    form.paintScreen = [&app](int) { BEELDSCHERM(app, "RTF-instellingen", "Opmaak Wordbestanden"); };

    form.heading(3, 0, "Lettertype");
    form.label(4, 5, "Keuze (T = lettertype 1, anders 2)", 34);
    Field& choice = form.add(4, 41, r.r_lettertype, "!", notEmpty());
    form.label(5, 5, "Lettertype 1", 34);
    // The value is padded to 60 characters so that there is room to type a longer name; the
    // padding is trimmed off again when storing.
    Field& font1 = form.add(5, 41, PADRIGHT(r.r_lettertype1, kFontWidth), "@KS36 " + std::string(kFontWidth, 'X'),
                               notEmpty());
    form.label(6, 5, "Lettertype 2", 34);
    Field& font2 = form.add(6, 41, PADRIGHT(r.r_lettertype2, kFontWidth), "@KS36 " + std::string(kFontWidth, 'X'),
                               notEmpty());

    const auto wrongStyle = [&app](Field& f) {
        if (isRtfStyle(f.text())) return true;
        MEDEDELING(app, Comes::sometimes,
                   "De opmaak is twee cijfers voor de grootte (08 t/m 72) en vier keer J of N, bijvoorbeeld 24JNNN.",
                   "Foute invoer");  // a refusal
        return false;
    };
    const auto wrongSize = [&app](Field& f) {
        if (isRtfTextSize(f.text())) return true;
        MEDEDELING(app, Comes::sometimes, "De grootte is twee cijfers: 08 t/m 72 halve punten.",
                   "Foute invoer");  // a refusal
        return false;
    };
    form.heading(8, 0, "Catalogus");
    form.heading(8, 42, "Overige documenten");
    form.heading(13, 42, "Tekstgrootte");
    // Filled in table order, so index i here belongs to row i of kStyles or kSizes when the
    // answers are stored.
    std::vector<Field*> styleFields, sizeFields;
    for (const SettingField& s : kStyles) {
        form.label(s.row, s.col + 5, s.label, 20);
        styleFields.push_back(&form.add(s.row, s.col + 27, PADRIGHT(r.*s.member, 6), "@! XXXXXX", wrongStyle));
    }
    for (const SettingField& s : kSizes) {
        form.label(s.row, s.col + 5, s.label, 20);
        sizeFields.push_back(&form.add(s.row, s.col + 27, PADRIGHT(r.*s.member, 2), "99", wrongSize));
    }
    form.text(18, 5, "Opmaak: de grootte in halve punten (24 = 12 punt), dan J of N voor");
    form.text(19, 5, "vet, cursief, onderstreept en hoofdletters. Voorbeeld: 24JNNN.");
    form.hint(Session::cTekstPagedown);
    form.confirm = [&app] { return ANTWOORDJANEE(app, Comes::everyTime, "Zijn deze gegevens juist", 1); };  // after PgDn
    // Leaving the form without completing it returns here, with the stored settings untouched.
    if (!form.run()) return false;

    // The callback reads the form's fields by reference, so it has to run while this function is
    // still active.
    return storePersonalSettings(app, [&](PersonalSettings& p) {
        p.r.r_lettertype = choice.trimmed();
        p.r.r_lettertype1 = font1.trimmed();
        p.r.r_lettertype2 = font2.trimmed();
        for (std::size_t i = 0; i < kStyles.size(); ++i) p.r.*kStyles[i].member = styleFields[i]->trimmed();
        for (std::size_t i = 0; i < kSizes.size(); ++i) p.r.*kSizes[i].member = sizeFields[i]->trimmed();
    });
}

}  // namespace zandor
