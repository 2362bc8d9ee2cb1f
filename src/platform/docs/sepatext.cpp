/*
 * Builds and checks the texts of SEPA payment files: names, dates, amounts, identifiers, file
 * names and XML elements. Text in code page 850 goes through UTF-8 and is then reduced to plain
 * letters or escaped for XML. The date functions all lean on sepaClosedBecause, which names the
 * reason a day is closed, and the fault functions likewise answer with an empty string when
 * nothing is wrong. The last part finds temporary files left in a folder and renames or removes
 * them according to the caller's answer. Apart from those file functions, the work is done on the
 * arguments alone.
 */
#include "platform/docs/sepatext.hpp"

#include "platform/docs/atomic_output.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/tables/fileio.hpp"
#include "platform/tables/status.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/date.hpp"

namespace zandor {

namespace {

// The plain letters of a letter of Latin-1 (U+00C0 to U+00FF); empty for a sign that has none.
std::string_view sepaPlainLatin1(char32_t c) {
    // Indexed by the code point less 0xC0: é is U+00E9, index 41, which gives "e". The two empty
    // places are the multiplication and division signs, which vanish from a name.
    static constexpr std::string_view kPlain[64] = {
        "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",   // C0
        "D", "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "TH", "ss",  // D0
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",   // E0
        "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y",  // F0
    };
    return c >= 0xC0 && c <= 0xFF ? kPlain[c - 0xC0] : std::string_view();
}

// The next code point of UTF-8 text at `at`, moving `at` past it.
char32_t sepaNextCodePoint(std::string_view utf8, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char first = byte(at);
    // The lead byte tells how many bytes follow, and the mask below strips its length bits. For é,
    // C3 A9, one byte follows: 3 shifted by six bits, joined with 0x29, gives 0xE9. Text cut off
    // halfway ends the loop at its last byte.
    int more = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : 0;
    char32_t c = more == 0 ? first : first & (0x3F >> more);
    ++at;
    while (more-- > 0 && at < utf8.size()) c = (c << 6) | (byte(at++) & 0x3F);
    return c;
}

std::string sepaTwoDigits(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

std::string sepaTimeDigits(int seconds, std::string_view separator) {
    const std::string sep(separator);
    // 3725 seconds give 01, 02 and 05. The hours wrap at 24, so 86400 gives midnight again.
    return sepaTwoDigits(seconds / 3600 % 24) + sep + sepaTwoDigits(seconds / 60 % 60) + sep +
           sepaTwoDigits(seconds % 60);
}

}  // namespace

// A character outside the set is dropped, not replaced, so the result may be shorter or even
// empty.
std::string sepaCharacters(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (kSepaCharacters.find(c) != std::string_view::npos) kept += c;
    return kept;
}

std::string sepaName(std::string_view cp850) {
    const std::string utf8 = cp850ToUtf8(cp850);
    std::string plain;
    plain.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t c = sepaNextCodePoint(utf8, at);
        // Tested before the ASCII branch, which would pass the ampersand on for the final filter
        // to judge. "Café & Co" becomes "Cafe + Co".
        if (c == '&')
            plain += '+';
        else if (c < 0x80)
            plain += static_cast<char>(c);
        else if (c == 0x131)  // the dotless i
            plain += 'i';
        else
            plain += sepaPlainLatin1(c);
    }
    return sepaCharacters(plain);
}

std::string sepaXmlText(std::string_view cp850) {
    std::string out;
    out.reserve(cp850.size());
    for (char c : cp850ToUtf8(cp850)) {
        // The unsigned value lets the UTF-8 bytes from 0x80 up through; as signed chars they would
        // fall below 0x20 and be lost. Control characters, tabs and line breaks included, are left
        // out. Quotes stay as they are, so the result suits element content, not an attribute
        // value.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (byte >= 0x20 && byte != 0x7f)
            out += c;
    }
    return out;
}

namespace {

// Easter Sunday of `year` in the Gregorian calendar (the anonymous algorithm).
Date sepaEasterSunday(int year) {
    // For 2024: a = 10, b = 20, c = 24, h = 4, l = 5 and m = 0. Then 4 + 5 + 114 = 123 gives month
    // 3 and day 31: 31 March. The divisions must stay whole-number divisions.
    const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
    return Date::fromYmd(year, month, day);
}

// Why the banks do not settle on `day`: the name of the day; empty on a settlement day.
std::string sepaClosedBecause(const Date& day) {
    const int dow = day.dow(), month = day.month(), dom = day.day();
    // Days count from Sunday = 1 to Saturday = 7. The weekend goes first, so 25 December on a
    // Sunday is reported as "zondag".
    if (dow == 7) return "zaterdag";
    if (dow == 1) return "zondag";
    if (month == 1 && dom == 1) return "nieuwjaarsdag";
    if (month == 5 && dom == 1) return "1 mei";
    if (month == 12 && dom == 25) return "eerste kerstdag";
    if (month == 12 && dom == 26) return "tweede kerstdag";
    const Date easter = sepaEasterSunday(day.year());
    // Both movable days hang on Easter Sunday: in 2024 they are 29 March and 1 April.
    if (day == easter - 2) return "Goede Vrijdag";
    if (day == easter + 1) return "tweede paasdag";
    return {};
}

}  // namespace

// An empty date is tested first, so it is no settlement day and its parts are not looked at.
bool sepaSettlementDay(const Date& day) { return !day.empty() && sepaClosedBecause(day).empty(); }

Date sepaNextSettlementDay(const Date& day) {
    // A day that settles comes back itself. Good Friday 29 March 2024 moves past the weekend and
    // Easter Monday to 2 April. An empty date ends the loop and is returned.
    Date next = day;
    while (!next.empty() && !sepaSettlementDay(next)) next = next + 1;
    return next;
}

Date sepaSettlementDaysAfter(const Date& day, int n) {
    Date next = day;
    // Starting from the day after means that `day` itself does not count: Thursday 28 March 2024
    // with n = 1 gives 2 April, with n = 2 it gives 3 April. With n = 0 the day comes back
    // unchanged, even when the banks are closed on it.
    for (int i = 0; i < n && !next.empty(); ++i) next = sepaNextSettlementDay(next + 1);
    return next;
}

// The day of creation itself never qualifies, even when it is a settlement day.
Date sepaEarliestCollectionDate(const Date& created) { return sepaNextSettlementDay(created + 1); }

std::string sepaCollectionDateFault(const Date& day, const Date& earliest) {
    // The date named in the advice is itself moved to a settlement day, so a user who types it
    // over is not refused for a weekend or holiday.
    const std::string accepted = "Een werkdag van de banken op of na " + DTOC(sepaNextSettlementDay(earliest), true) +
                                 " s.v.p. (niet op zaterdag, zondag, 1 januari, Goede Vrijdag, tweede paasdag, 1 mei, "
                                 "25 en 26 december).";
    if (day.empty()) return "Geen datum ingevuld. " + accepted;
    // Too early is reported before closed, so a past Sunday gets the message about the earliest
    // date.
    if (day < earliest) return DTOC(day, true) + " ligt voor " + DTOC(earliest, true) + ". " + accepted;
    const std::string closed = sepaClosedBecause(day);
    if (closed.empty()) return {};
    return DTOC(day, true) + " is " + closed + ": dan verrekenen de banken niet. " + accepted;
}

std::string sepaDateRefusedWhenWritten(const Date& written, std::string_view fault) {
    return "Er is geen bestand gemaakt: het is inmiddels " + DTOC(written, true) + ". " + std::string(fault) +
           " Maak het bestand opnieuw.";
}

std::string sepaAmount(Money amount) { return amount.toString(2); }

std::string sepaDate(const Date& day) {
    return std::to_string(day.year()) + "-" + sepaTwoDigits(day.month()) + "-" + sepaTwoDigits(day.day());
}

std::string sepaDateDayFirst(const Date& day) {
    return sepaTwoDigits(day.day()) + "-" + sepaTwoDigits(day.month()) + "-" + std::to_string(day.year());
}

std::string sepaDateTime(const Date& day, int secondsSinceMidnight) {
    return sepaDate(day) + "T" + sepaTimeDigits(secondsSinceMidnight, ":");
}

std::string sepaPaymentInfoId(std::string_view iban, const Date& day, int secondsSinceMidnight) {
    // An account longer than 18 characters is cut, which bounds the length of the id. The time of
    // day keeps apart ids for one account made at different seconds.
    return sepaCharacters(std::string(iban.substr(0, 18)) + "-" + DTOS(day) + sepaTimeDigits(secondsSinceMidnight, ""));
}

std::string sepaMessageId(std::string_view prefix, const Date& day, int secondsSinceMidnight, long counter) {
    char count[16];
    // The remainder holds the counter to six digits: 42 gives 000042 and 1234567 gives 234567.
    // After a million the numbers repeat, and the date and time must tell the ids apart.
    std::snprintf(count, sizeof count, "%06ld", counter % 1000000);
    return sepaCharacters(std::string(prefix) + "-" + DTOS(day) + "-" + sepaTimeDigits(secondsSinceMidnight, "") + "-" +
                          count);
}

std::string sepaIdentifierFault(std::string_view id) {
    while (!id.empty() && id.back() == ' ') id.remove_suffix(1);
    // Trailing spaces are gone by now, so "AB/ " is refused for its final slash. An empty
    // identifier has no fault here; a caller that needs one must test for that itself.
    for (char c : id)
        if (kSepaCharacters.find(c) == std::string_view::npos) return std::string("het teken ") + c;
    if (!id.empty() && (id.front() == '/' || id.back() == '/')) return "een / aan begin of eind";
    if (id.find("//") != std::string_view::npos) return "twee / achter elkaar";
    return {};
}

std::string sepaMandateRefusal(std::string_view id) {
    const std::string fault = sepaIdentifierFault(id);
    if (fault.empty()) return {};
    // Depends on the exact wording of sepaIdentifierFault: "het teken " is ten characters long,
    // and what follows is the refused character. Change the two together.
    if (fault.starts_with("het teken "))
        return "Het teken " + fault.substr(10) + " mag niet in een mandaat. Wel: a-z A-Z 0-9 / - ? : ( ) . , ' + spatie";
    return "Een mandaat begint en eindigt niet met / en heeft geen //";
}

std::string sepaCreditorIdFault(std::string_view id) {
    while (!id.empty() && id.back() == ' ') id.remove_suffix(1);
    while (!id.empty() && id.front() == ' ') id.remove_prefix(1);
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const std::string form = "een incassant-ID als NL99ZZZ999999990000 (land, controlecijfers, ZZZ, nummer)";
    // Eight characters is the least that leaves something behind the first seven, so the substr
    // calls below stay in range.
    if (id.size() < 8 || id.size() > 35 || !upper(id[0]) || !upper(id[1]) || !digit(id[2]) || !digit(id[3]))
        return form;
    // Characters 5 to 7 are skipped because they do not count in the check digits. They must still
    // be capitals or digits.
    const std::string_view national = id.substr(7);
    for (char c : id.substr(4))
        if (!upper(c) && !digit(c)) return form;
    // ISO 7064 mod 97-10: letters count as 10 to 35, the remainder taken digit by digit.
    int remainder = 0;
    const auto add = [&remainder](char c) {
        const int value = c >= 'A' ? c - 'A' + 10 : c - '0';
        // A letter stands for two digits, so the remainder shifts by 100 instead of 10. Reducing
        // at each step keeps the number small however long the id is.
        remainder = (value >= 10 ? remainder * 100 : remainder * 10) + value;
        remainder %= 97;
    };
    // The order is fixed by the standard: national number, country, then 00 in the place of the
    // check digits. For NL92ZZZ1 that is 1, 23, 21, 00, or 1232100, with remainder 6, and 98 - 6 =
    // 92 matches.
    for (char c : national) add(c);
    for (char c : id.substr(0, 2)) add(c);
    add('0');
    add('0');
    const int check = 98 - remainder;
    if ((id[2] - '0') * 10 + (id[3] - '0') != check)
        return "de controlecijfers " + std::string(id.substr(2, 2)) + " passen niet bij het incassant-ID";
    return {};
}

std::string sepaFileName(std::string_view prefix, std::string_view iban, std::string_view dateText, int number) {
    char seq[16];
    // Padded to three digits, 7 as 007, the form that sepaNumberOfDay reads back.
    std::snprintf(seq, sizeof seq, "%03d", number);
    // The bank code is characters 5 to 8 of the IBAN. With a shorter account it is empty, and two
    // spaces stand side by side in the name.
    const std::string_view bank = iban.size() > 4 ? iban.substr(4, 4) : std::string_view();
    return std::string(prefix) + " " + std::string(bank) + " " + std::string(dateText) + " " + seq + ".xml";
}

std::optional<int> sepaNumberOfDay(std::string_view name, const Date& day) {
    // "<prefix> <bank> <date> 003.xml": the bank's four letters, or none.
    for (const std::string_view prefix : {"Incasso ", "Betalingen "}) {
        // Collection files carry the date year first, payment files day first. A search for the
        // wrong form would find no number.
        const std::string date = prefix == "Incasso " ? sepaDate(day) : sepaDateDayFirst(day);
        for (std::size_t at = name.find(prefix); at != std::string_view::npos; at = name.find(prefix, at + 1)) {
            // The search begins at the prefix's own last space, so a date right behind the prefix
            // is found too. The limit allows at most four characters for the bank. In "Incasso
            // ABCD 2024-03-28 003.xml" the date's space is at 12, just within it, and the rest
            // "003.xml" gives 3.
            const std::size_t dated = name.find(" " + date + " ", at + prefix.size() - 1);
            if (dated == std::string_view::npos || dated > at + prefix.size() + 4) continue;
            const std::string_view rest = name.substr(dated + date.size() + 2);
            // Text after ".xml" is accepted, and as the prefix may stand anywhere, the name can
            // sit inside a longer text.
            if (rest.size() < 7 || !rest.substr(3).starts_with(".xml")) continue;
            if (!std::all_of(rest.begin(), rest.begin() + 3, [](char c) { return c >= '0' && c <= '9'; })) continue;
            return (rest[0] - '0') * 100 + (rest[1] - '0') * 10 + (rest[2] - '0');
        }
    }
    return std::nullopt;
}

std::string sepaAccountInGroups(std::string_view iban) {
    std::string out;
    // The last group may be shorter: 18 characters make four groups of four and one of two. Spaces
    // already in the account would count as characters.
    for (std::size_t i = 0; i < iban.size(); i += 4) {
        if (!out.empty()) out += ' ';
        out += iban.substr(i, 4);
    }
    return out;
}

std::string sepaAccountOnPaper(std::string_view iban) {
    std::string trimmed(iban);
    // With nothing but spaces the search gives npos and everything is erased; the next line then
    // works on an empty string.
    trimmed.erase(0, trimmed.find_first_not_of(' '));
    trimmed.erase(trimmed.find_last_not_of(' ') + 1);
    // An account of more than 18 characters, which includes one already grouped, is printed as it
    // stands.
    return trimmed.size() > 18 ? trimmed : sepaAccountInGroups(trimmed);
}

std::string sepaBaseName(std::string_view path) {
    // Both kinds of slash count, whichever system the path comes from.
    const std::size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::vector<std::string> sepaXmlValues(std::string_view xml, std::string_view tag) {
    std::vector<std::string> out;
    // Matches the bare tag only: an element with attributes is not found. Values come back raw,
    // with entities such as &amp; still in them.
    const std::string open = "<" + std::string(tag) + ">", close = "</" + std::string(tag) + ">";
    for (std::size_t at = xml.find(open); at != std::string_view::npos; at = xml.find(open, at + 1)) {
        const std::size_t from = at + open.size(), to = xml.find(close, from);
        // Without a closing tag here there is none further on either, so the search stops and
        // keeps the values found so far.
        if (to == std::string_view::npos) break;
        out.emplace_back(xml.substr(from, to - from));
    }
    return out;
}

bool isSepaFileName(std::string_view name) {
    return (name.starts_with("Incasso ") || name.starts_with("Betalingen ")) && name.ends_with(".xml");
}

std::string sepaSettledName(std::string_view tempName, std::string_view prefix) {
    const std::string start = "." + std::string(prefix) + " ";
    if (!tempName.starts_with(start)) return {};
    const std::string target = temporaryTarget(std::string(tempName));  // with or without its owner
    // The empty result doubles as the answer "not such a file", on which leftSepaFiles selects.
    return target.ends_with(".xml") ? target : std::string();
}

std::vector<std::string> leftSepaFiles(const std::string& folder, std::string_view prefix) {
    namespace fs = std::filesystem;
    std::vector<std::string> left;
    std::error_code ec;
    // The calls with an error code keep a missing or unreadable folder from throwing; the list is
    // then empty or holds what was read so far.
    if (folder.empty() || !fs::is_directory(folder, ec)) return left;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (!sepaSettledName(it->path().filename().string(), prefix).empty()) left.push_back(it->path().filename().string());
    // A directory is read in no particular order, so sorting makes the result repeatable.
    std::sort(left.begin(), left.end());
    return left;
}

Status settleLeftSepaFile(const std::string& folder, const std::string& tempName, FileIo& io,
                          const std::function<std::optional<bool>(const std::string& xml)>& committed) {
    // The parts are joined without a separator, so `folder` must already end in one.
    const std::string temp = folder + tempName;
    // The prefix is cut from the name itself, between the leading dot and the first space:
    // ".Incasso ABCD ..." gives "Incasso". The name must be one that leftSepaFiles returned.
    const std::string target = folder + sepaSettledName(tempName, tempName.substr(1, tempName.find(' ') - 1));
    std::ifstream in(temp, std::ios::binary);
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || !in.is_open()) return {};  // not readable now: it waits
    const std::optional<bool> done = committed(xml);
    // No answer means undecided: the file stays for a later attempt, and the status is that of
    // success.
    if (!done) return {};
    std::error_code ec;
    // A committed file gets its real name unless that name is already taken; then the existing
    // file stays and the temporary one is removed. A file that was not committed is removed as
    // well.
    return *done && !std::filesystem::exists(target, ec) ? io.rename(temp, target) : io.remove(temp);
}

SepaXmlLines& SepaXmlLines::element(std::string_view tag, std::string_view value) {
    // The tag may carry attributes, which belong in the opening tag alone: 'Amt Ccy="EUR"' closes
    // with </Amt>. The value is written as given, so free text must go through sepaXmlText first.
    const std::string_view name = tag.substr(0, tag.find(' '));
    return line("<" + std::string(tag) + ">" + std::string(value) + "</" + std::string(name) + ">");
}

}  // namespace zandor
