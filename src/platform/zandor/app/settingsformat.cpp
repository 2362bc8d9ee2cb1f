/*
 * Turns the show's and the personal settings into the text of a store and back, by way of a map
 * from key to written value. One walk per struct names its stored members; a Writer or a Reader
 * passed to that walk decides the direction, so both use the same keys. formatSettings writes the
 * map under a heading that counts its settings, and readSettingsText uses that count, or a list of
 * expected keys, to notice a store that was cut off. Values stay in their written form inside the
 * map and are unquoted only when a Reader puts them in a struct.
 */
#include "platform/zandor/app/settingsformat.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

#include "platform/text/xbase.hpp"

namespace zandor {

// ---- Values ------------------------------------------------------------------------------

std::string quoteSettingText(std::string_view text) {
    // Line breaks must be escaped because a store holds one setting per line. Other control
    // characters become a hex escape, so byte 7 is written as \x07; bytes from 128 up go out
    // unchanged.
    std::string out = "\"";
    for (char c : text) {
        // Where char is signed, a byte from 128 up would be negative and pass the `u < 32` test
        // below as a control character.
        unsigned char u = static_cast<unsigned char>(c);
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (u < 32 || u == 127) {
                    char hex[5];
                    std::snprintf(hex, sizeof hex, "\\x%02X", u);
                    out += hex;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string unquoteSettingText(std::string_view value) {
    // Text without quotes at both ends comes back as it is. The Reader relies on this: it sends
    // numbers through here too, so 12 and "12" read alike.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::string(value);
    std::string out;
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        char c = value[i];
        // A backslash right before the closing quote has nothing to escape and stays as a plain
        // character.
        if (c != '\\' || i + 2 >= value.size()) {
            out += c;
            continue;
        }
        char e = value[++i];
        switch (e) {
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'x':
                // Here `i` stands on the x. If fewer than two hex digits follow, only the
                // backslash is lost: \xZZ gives xZZ. The closing quote cannot be taken for a
                // digit, as hexValue gives -1 for it.
                if (i + 2 < value.size() && hexValue(value[i + 1]) >= 0 && hexValue(value[i + 2]) >= 0) {
                    out += static_cast<char>(hexValue(value[i + 1]) * 16 + hexValue(value[i + 2]));
                    i += 2;
                } else {
                    out += 'x';
                }
                break;
            default: out += e;  // \\ and \" and anything else stand for the character itself
        }
    }
    return out;
}

namespace {

std::string formatDouble(double d) {
    char buffer[64];
    // to_chars without a precision gives the shortest text that reads back as the same double,
    // with a point whatever the locale; 0.1 is written as 0.1.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
    return std::string(buffer, result.ptr);
}

// ---- Walking the settings ----------------------------------------------------------------
// One list of every stored setting, walked by a writer (struct -> map) and a reader
// (map -> struct). Derived arrays (aDiergroepKleurCd, aBtw) are rebuilt, not stored.

struct Writer {
    SettingsMap& map;
    void operator()(const std::string& key, const std::string& v) { map[key] = quoteSettingText(v); }
    void operator()(const std::string& key, int v) { map[key] = std::to_string(v); }
    void operator()(const std::string& key, double v) { map[key] = formatDouble(v); }
    void operator()(const std::string& key, Money v) { map[key] = v.toString(2); }
    void operator()(const std::string& key, Rate v) { map[key] = v.text(); }
};

struct Reader {
    const SettingsMap& map;
    // A key missing from the map gives nullptr, and the overloads below then leave the member as
    // it was. This is how a store without a newer setting keeps the default of the base struct.
    const std::string* find(const std::string& key) {
        auto it = map.find(key);
        return it == map.end() ? nullptr : &it->second;
    }
    void operator()(const std::string& key, std::string& v) {
        if (auto* s = find(key)) v = unquoteSettingText(*s);
    }
    void operator()(const std::string& key, int& v) {
        // The file is untrusted: a number beyond the range of an int keeps the default.
        if (auto* s = find(key)) {
            double d = Val(unquoteSettingText(*s));
            // The test comes before the cast because converting a double outside the range of int
            // is undefined. A fraction is cut off towards zero: 12.9 becomes 12.
            if (d >= -2147483648.0 && d <= 2147483647.0) v = static_cast<int>(d);
        }
    }
    void operator()(const std::string& key, double& v) {
        if (auto* s = find(key)) v = Val(unquoteSettingText(*s));
    }
    void operator()(const std::string& key, Money& v) {
        if (auto* s = find(key)) {
            // Text that Money cannot parse leaves the default in place, as a missing key does;
            // Rate below follows the same rule.
            if (auto m = Money::parse(unquoteSettingText(*s))) v = *m;
        }
    }
    void operator()(const std::string& key, Rate& v) {
        if (auto* s = find(key)) {
            if (auto r = Rate::parse(unquoteSettingText(*s))) v = *r;
        }
    }
};

// Keys count from 1 while the arrays count from 0: index 0 of aBond is stored as aBond[1].
std::string indexed(const std::string& name, std::size_t i) { return name + "[" + std::to_string(i + 1) + "]"; }

// The plain case hands the member to the writer or reader. The overloads below take arrays and
// structs apart until plain values are left; a call inside an array finds the ones declared later
// through the namespace of V.
template <class V, class T>
void each(V& v, const std::string& name, T& value) { v(name, value); }

template <class V, class T, std::size_t N>
void each(V& v, const std::string& name, std::array<T, N>& values) {
    // Calls each and not `v`, so that an array of arrays or of structs is taken apart further:
    // keys such as name[2][1] or name[2].naam come out of it.
    for (std::size_t i = 0; i < N; ++i) each(v, indexed(name, i), values[i]);
}
// Needed for writing, where the struct is const: without it a const array would match the plain
// overload, and the Writer has no operator for arrays.
template <class V, class T, std::size_t N>
void each(V& v, const std::string& name, const std::array<T, N>& values) {
    for (std::size_t i = 0; i < N; ++i) each(v, indexed(name, i), values[i]);
}

// The constraint strips const, so this one template serves both the const struct being written and
// the plain one being filled.
template <class V, class P>
    requires std::is_same_v<std::remove_const_t<P>, NaamAfkorting>
void each(V& v, const std::string& name, P& value) {
    v(name + ".naam", value.naam);
    v(name + ".afkorting", value.afkorting);
}

template <class V, class R>
    requires std::is_same_v<std::remove_const_t<R>, FeeRow>
void each(V& v, const std::string& name, R& row) {
    v(name + ".titel", row.titel);
    v(name + ".senior", row.senior);
    v(name + ".jeugd", row.jeugd);
    v(name + ".knagers", row.knagers);
}

// The key is the member's name as spelled in the source. Renaming a member therefore changes its
// key, and the value under the old key in existing stores is no longer found.
#define ZD_SETTING(member) each(v, #member, s.member)
// The key leaves out the `s.r.` path: r_kop is stored as r_kop.
#define ZD_RTF(member) each(v, #member, s.r.member)

template <class S, class V>
void walkShow(S& s, V& v) {
    // A member not listed here is neither written nor read back. Adding a line also adds its key
    // to keysOfEveryShowStore, which matters for stores without a count.
    ZD_SETTING(aDiergroep);
    ZD_SETTING(aDiergroepAfkorting);
    ZD_SETTING(aBond);
    ZD_SETTING(aDiergroepBond);
    ZD_SETTING(aDiergroepVolgordeCat);
    ZD_SETTING(mm_MerkInCatalogus);
    ZD_SETTING(mm_MerkAfdrukkenOverig);
    ZD_SETTING(aEpSoort);
    ZD_SETTING(mm_EpAfkortingAan);
    ZD_SETTING(mm_EpPerKasUitbetalen);
    ZD_SETTING(aCatPunten);
    ZD_SETTING(aCatPredikaat);
    ZD_SETTING(aCatHalvePunten);
    ZD_SETTING(aCatKoppel);
    ZD_SETTING(aDiergroepPuntenPred);
    ZD_SETTING(aDiergroepLetterPred);
    ZD_SETTING(mm_PuntenOpmaak);
    ZD_SETTING(mm_cShowNaam);
    ZD_SETTING(mm_cShowNaamKort);
    ZD_SETTING(mm_cShowPlaats);
    ZD_SETTING(mm_cWebsiteZandor);
    ZD_SETTING(mm_cShowJaar);
    ZD_SETTING(mm_cShowLand);
    ZD_SETTING(mm_cShowSecretaris);
    ZD_SETTING(mm_cShowAdres);
    ZD_SETTING(mm_cShowPostcode);
    ZD_SETTING(mm_cShowPlaatsSecretaris);
    ZD_SETTING(mm_cShowTelefoon);
    ZD_SETTING(mm_cShowEmail);
    ZD_SETTING(mm_cShowBank);
    ZD_SETTING(mm_cShowBic);
    ZD_SETTING(mm_cShowIncVergunning);
    ZD_SETTING(mm_nShowIncMaxBedrag);
    ZD_SETTING(mm_nShowIncMaxPosten);
    ZD_SETTING(mm_nShowIncMaxPerPost);
    ZD_SETTING(mm_nSepaBestanden);
    ZD_SETTING(mm_cSepaDag);
    ZD_SETTING(mm_nSepaDagBestanden);
    ZD_SETTING(mm_VrkPrijsSysteem);
    ZD_SETTING(mm_VrkPrijsProvisie);
    ZD_SETTING(mm_VrkPrijsAfronden);
    ZD_SETTING(mm_VerkoopKosten);
    ZD_SETTING(mm_cAnimalOffice);
    ZD_SETTING(mm_NietToegestaneTekens);
    ZD_SETTING(mm_ViertalInKlasse);
    ZD_SETTING(mm_KoppelInKlasse);
    ZD_SETTING(mm_cCollectieMarkering);
    ZD_SETTING(aKleur);
    ZD_SETTING(aFinancieelGeld);
    ZD_SETTING(aJournaalAfkorting);
    ZD_SETTING(aJournaalNaam);
    ZD_SETTING(mm_btw1);
    ZD_SETTING(mm_btw2);
    ZD_SETTING(mm_btw3);
    ZD_SETTING(mm_IncassoInvullenBijInschrijven);
    ZD_SETTING(mm_KortingBerekenen);
    ZD_SETTING(mm_KortingVanaf);
    ZD_SETTING(mm_KortingSysteem);
    ZD_SETTING(mm_KortingKolom);
    ZD_SETTING(mm_KortingInschrijfgeldSr);
    ZD_SETTING(mm_KortingInschrijfgeldJr);
    ZD_SETTING(mm_KortingInschrijfgeldKK);
    ZD_SETTING(mm_ParenInschrijfgeldBerekenen);
    ZD_SETTING(mm_TriosInschrijfgeldBerekenen);
    ZD_SETTING(mm_TomenInschrijfgeldBerekenen);
    ZD_SETTING(mm_KoppelsInschrijfgeldBerekenen);
    ZD_SETTING(mm_VolieresInschrijfgeldBerekenen);
    ZD_SETTING(mm_ParenInschrijfgeldExtraSr);
    ZD_SETTING(mm_ParenInschrijfgeldExtraJr);
    ZD_SETTING(mm_TriosInschrijfgeldExtraSr);
    ZD_SETTING(mm_TriosInschrijfgeldExtraJr);
    ZD_SETTING(mm_TomenInschrijfgeldExtraSr);
    ZD_SETTING(mm_TomenInschrijfgeldExtraJr);
    ZD_SETTING(mm_KoppelsInschrijfgeldExtraSr);
    ZD_SETTING(mm_KoppelsInschrijfgeldExtraJr);
    ZD_SETTING(mm_VolieresInschrijfgeldExtraSr);
    ZD_SETTING(mm_VolieresInschrijfgeldExtraJr);
    ZD_SETTING(mm_KooiNummerToegekend);
    ZD_SETTING(cKooiNummerVolgende);
    ZD_SETTING(mm_SoortRekeningschema);
    ZD_SETTING(mm_RegioNummerHernummerd23);
}

template <class S, class V>
void walkPersonal(S& s, V& v) {
    ZD_SETTING(m_map_tekst);
    ZD_SETTING(m_ScreenSaverTime);
    ZD_SETTING(m_VeiligAan);
    ZD_SETTING(m_BackupDrive);
    ZD_SETTING(m_LockBestand);
    ZD_SETTING(m_DefaultDierGroep);
    ZD_SETTING(m_DefaultGroepen);
    ZD_SETTING(m_ShowGroep);
    ZD_SETTING(m_Cc);
    ZD_SETTING(m_Bcc);
    ZD_SETTING(m_Email);
    ZD_SETTING(m_BladerschermType);
    ZD_RTF(r_lettertype);
    ZD_RTF(r_lettertype1);
    ZD_RTF(r_lettertype2);
    ZD_RTF(r_TekstCatalogus);
    ZD_RTF(r_show);
    ZD_RTF(r_diergroep);
    ZD_RTF(r_ras);
    ZD_RTF(r_Kleur);
    ZD_RTF(r_klas);
    ZD_RTF(r_keurmeester);
    ZD_RTF(r_kop);
    ZD_RTF(r_koplijsten);
    ZD_RTF(r_subkop);
    ZD_RTF(r_tekst);
    ZD_RTF(r_TekstSmall);
    ZD_RTF(r_TekstVerrySmall);
}

#undef ZD_SETTING
#undef ZD_RTF

// The writer takes values; give it copies of const members.
struct ConstWriter {
    Writer w;
    template <class T>
    void operator()(const std::string& key, const T& v) { w(key, v); }
};

}  // namespace

// ---- File text ---------------------------------------------------------------------------

namespace {

// One line of a store: a comment or blank (no key), "key = value", or a line that cannot be read.
struct StoreLine {
    std::string key;
    std::string value;
    bool unreadable = false;
};

// As AllTrim, without a copy.
std::string_view trimmedView(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Whether a quoted value ends in its closing quote: a quote at its end that no backslash
// escapes. "abc\" holds a quote inside the text and was cut before its closing quote.
bool quoteClosed(std::string_view value) {
    // A lone quote is the opening one and cannot close the value as well.
    if (value.size() < 2 || value.back() != '"') return false;
    std::size_t backslashes = 0;
    // Counts the backslashes just before the last quote, stopping short of the opening one. An
    // even number pairs off among themselves and leaves the quote free; with an odd number the
    // last one escapes it.
    for (std::size_t i = value.size() - 1; i > 1 && value[i - 1] == '\\'; --i) ++backslashes;
    return backslashes % 2 == 0;
}

StoreLine readStoreLine(std::string_view line) {
    // Goes before the trimming, which removes blanks only and would stop at a carriage return.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string_view trimmed = trimmedView(line);
    if (trimmed.empty() || trimmed[0] == '#') return {};
    // The first = divides the line, so a value may hold others: a = "b=c" gives key a and value
    // "b=c".
    const std::size_t eq = trimmed.find('=');
    if (eq == std::string_view::npos) return {.unreadable = true};
    StoreLine read{std::string(trimmedView(trimmed.substr(0, eq))), std::string(trimmedView(trimmed.substr(eq + 1)))};
    const std::string& v = read.value;
    // Only a value that opens with a quote must also close; an empty or unquoted value is accepted
    // here.
    read.unreadable = read.key.empty() || (!v.empty() && v[0] == '"' && !quoteClosed(v));
    return read;
}

}  // namespace

// Drops the report of damage and gives whatever settings were read up to or around it. A caller
// that must know whether the store is complete needs readSettingsText.
SettingsMap parseSettings(std::string_view fileText) { return readSettingsText(fileText).settings; }

namespace {

constexpr std::string_view kCountTail = " instellingen";

// The count of a heading "# Zandor showinstellingen: 636 instellingen"; none in a heading of a
// store written before the heading counted.
std::optional<std::size_t> headingCount(std::string_view line) {
    if (!line.starts_with("#") || !line.ends_with(kCountTail)) return std::nullopt;
    line.remove_suffix(kCountTail.size());
    // Searches from the end, so that a heading with a colon of its own still gives the number.
    const std::size_t colon = line.rfind(": ");
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view digits = line.substr(colon + 2);
    std::size_t count = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    // The whole rest must be digits. A blank, a sign or a letter in it means no count, and the
    // store is then treated as one without a count.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return count;
}

std::vector<std::string> keysLeavingOut(const SettingsMap& map, std::initializer_list<std::string_view> later) {
    std::vector<std::string> keys;
    for (const auto& entry : map)
        if (std::find(later.begin(), later.end(), entry.first) == later.end()) keys.push_back(entry.first);
    return keys;
}

}  // namespace

std::string formatSettings(const SettingsMap& settings, std::string_view heading) {
    // headingCount reads this line back, so the colon, the number and the tail must keep this
    // form. The values are expected in written form already: a raw line break in one would split
    // its line.
    std::string text = "# " + std::string(heading) + ": " + std::to_string(settings.size()) + std::string(kCountTail) + "\n";
    for (const auto& [key, value] : settings) text += key + " = " + value + "\n";
    return text;
}

SettingsText readSettingsText(std::string_view fileText, const std::vector<std::string>& keysOfUncountedStores) {
    SettingsText read;
    // The first fault found is the one told; the lines after it are still read.
    const auto damaged = [&read](std::string why) {
        if (read.damage.empty()) read.damage = std::move(why);
    };
    if (fileText.empty()) damaged("is leeg");
    if (fileText.find('\0') != std::string_view::npos) damaged("bevat tekens die er niet in horen");
    // Empty text or a zero byte ends the reading here, with no settings at all.
    if (!read.whole()) return read;
    std::optional<std::size_t> counted;
    std::size_t settings = 0;
    std::size_t lines = 0;
    for (std::size_t pos = 0; pos < fileText.size();) {
        const std::size_t end = fileText.find('\n', pos);
        ++lines;
        if (end == std::string_view::npos) {
            // Every line is written with its line end: the store was cut inside this one, so
            // what stands in it is no setting ("= 1" of "= 12", a text without its end).
            damaged("is midden in regel " + std::to_string(lines) + " afgebroken");
            break;
        }
        const std::string_view text = fileText.substr(pos, end - pos);
        pos = end + 1;
        // Only the first line can carry the count. The carriage return goes first, as otherwise
        // the line would not end in the expected tail.
        if (lines == 1) counted = headingCount(trimmedView(text.ends_with('\r') ? text.substr(0, text.size() - 1) : text));
        StoreLine line = readStoreLine(text);
        if (line.unreadable) {
            damaged("heeft een onleesbare regel (regel " + std::to_string(lines) + ")");
            continue;
        }
        if (line.key.empty()) continue;
        // A key that stands twice keeps its last value, while the count goes up for each line.
        read.settings[std::move(line.key)] = std::move(line.value);
        ++settings;
    }
    // A fault found above already explains why settings are missing, so the completeness checks
    // are left out.
    if (!read.whole()) return read;
    const std::string cut = "is afgebroken na regel " + std::to_string(lines);
    // Only too few is a fault. With 636 in the heading and 600 lines read, the message says 600 of
    // the 636; more lines than counted are accepted.
    if (counted && settings < *counted)
        damaged(cut + ": er staan " + std::to_string(settings) + " van de " + std::to_string(*counted) +
                " instellingen in");
    // Without a count the expected keys are the only sign of a cut; the first one missing is
    // named. With an empty list nothing is checked.
    if (!counted)
        for (const std::string& key : keysOfUncountedStores)
            if (!read.settings.contains(key)) {
                damaged(cut + ": de instelling " + key + " en wat erna kwam ontbreken");
                break;
            }
    return read;
}

const std::vector<std::string>& keysOfEveryShowStore() {
    // Built at the first call and kept. The names in the braces are settings that a store without
    // a count may lack; any other setting of the walk is required there, so a newly added one
    // belongs in this list if such stores must still read as whole.
    static const std::vector<std::string> keys =
        keysLeavingOut(toSettingsMap(ShowSettings::defaults()),
                       {"mm_cWebsiteZandor", "mm_nSepaBestanden", "mm_cShowEmail", "mm_cSepaDag", "mm_nSepaDagBestanden"});
    return keys;
}

const std::vector<std::string>& keysOfEveryPersonalStore() {
    // Only the keys matter, so a default struct will do and no folders are needed.
    static const std::vector<std::string> keys = keysLeavingOut(toSettingsMap(PersonalSettings{}), {"m_Email"});
    return keys;
}

// ---- Structs and maps --------------------------------------------------------------------

SettingsMap toSettingsMap(const ShowSettings& s) {
    SettingsMap map;
    ConstWriter v{Writer{map}};
    walkShow(s, v);
    return map;
}

ShowSettings showSettingsFromMap(const SettingsMap& map, ShowSettings base) {
    Reader v{map};
    walkShow(base, v);
    // Must follow the walk, as the derived arrays are made from the values just read.
    base.rebuildDerived();
    return base;
}

SettingsMap toSettingsMap(const PersonalSettings& s) {
    SettingsMap map;
    ConstWriter v{Writer{map}};
    walkPersonal(s, v);
    return map;
}

PersonalSettings personalSettingsFromMap(const SettingsMap& map, PersonalSettings base) {
    // `base` is the caller's copy to fill: what the map lacks keeps the value it came with.
    Reader v{map};
    walkPersonal(base, v);
    return base;
}

// Carries one user's edits over to a store that may have changed meanwhile. With before a=1 b=2,
// after a=1 b=3 and onto a=5 b=2, only b differs, and the result is a=5 b=3. A key that is gone
// from `after` is not removed.
SettingsMap applyChanges(const SettingsMap& before, const SettingsMap& after, SettingsMap onto) {
    for (const auto& [key, value] : after) {
        auto it = before.find(key);
        if (it == before.end() || it->second != value) onto[key] = value;
    }
    return onto;
}

}  // namespace zandor
