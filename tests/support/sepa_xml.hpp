#pragma once
// Reading the SEPA files the program writes (the direct-debit file, pain.008, and the credit
// transfer of the money prizes, pain.001) in a test: the check against the schema, and the
// text of the elements a test compares.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/paths.hpp"
#include "support/scratch.hpp"

namespace zandor::testsupport {

// Empty when `file` is valid against the schema `xsd` (a path below the checkout, e.g.
// "tests/finance/sepa/pain.008.001.02.xsd"), otherwise what xmllint said.
inline std::string xmlSchemaProblems(const std::string& file, const std::string& xsd) {
    const std::string schema = std::string(sourceDir()) + "/" + xsd;
    const std::string out = file + ".lint";
    const std::string command = "xmllint --noout --schema '" + schema + "' '" + file + "' > '" + out + "' 2>&1";
    const int rc = std::system(command.c_str());
    std::string said = readFile(out);
    std::filesystem::remove(out);
    return rc == 0 ? std::string() : said + " (xmllint " + std::to_string(rc) + ")";
}

// The text of each `<tag>` element of the file, in order.
inline std::vector<std::string> xmlElements(const std::string& xml, const std::string& tag) {
    std::vector<std::string> out;
    const std::string open = "<" + tag + ">", close = "</" + tag.substr(0, tag.find(' ')) + ">";
    for (std::size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
        const std::size_t from = at + open.size();
        out.push_back(xml.substr(from, xml.find(close, from) - from));
    }
    return out;
}

// The rules a bank holds a SEPA file to beside its schema, read from the file as a bank reads
// it and checked here on their own, without the program's code:
//  - the texts (MsgId, PmtInfId, EndToEndId, MndtId, Nm, Ustrd) in the Latin character set of
//    the guidelines: a-z A-Z 0-9 / - ? : ( ) . , ' + and the blank, so no escapes either;
//  - the identifiers (MsgId, PmtInfId, EndToEndId, MndtId) without "/" at start or end, no "//";
//  - the creditor identifier (the Id in CdtrSchmeId) with the check digits of ISO 7064 mod
//    97-10 over its national part, its country code and "00";
//  - the requested collection or execution date a day the banks settle on (not Saturday,
//    Sunday, 1 January, Good Friday, Easter Monday, 1 May, 25 or 26 December);
//  - a collection date after the day the file was made (CreDtTm): the bank must have a debit
//    file one of its working days before the collection;
//  - the debtor's bank of every debit named by a BIC or, for a debtor without one, by the
//    "not provided" form <Othr><Id>NOTPROVIDED</Id></Othr>;
//  - the MsgId none of `earlierMsgIds` (the bank's duplicate check), which it is added to.
// Empty when the file keeps them all; otherwise each rule it breaks, one per line.
inline std::string sepaRuleProblems(const std::string& xml, std::set<std::string>& earlierMsgIds) {
    std::string problems;
    const auto texts = [&xml](const std::string& tag) { return xmlElements(xml, tag); };
    const std::string latin = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/-?:().,'+ ";
    for (const char* tag : {"MsgId", "PmtInfId", "EndToEndId", "MndtId", "Nm", "Ustrd"}) {
        for (const std::string& t : texts(tag)) {
            if (t.find_first_not_of(latin) != std::string::npos) problems += std::string(tag) + " buiten de tekenset: " + t + "\n";
            const bool identifier = std::string(tag) != "Nm" && std::string(tag) != "Ustrd";
            if (identifier && (t.empty() || t.front() == '/' || t.back() == '/' || t.find("//") != std::string::npos))
                problems += std::string(tag) + " met een / die de bank weigert: " + t + "\n";
        }
    }
    const std::size_t scheme = xml.find("<CdtrSchmeId>");
    if (scheme != std::string::npos) {
        const std::vector<std::string> ids = xmlElements(xml.substr(xml.find("<Othr>", scheme)), "Id");
        const std::string id = ids.empty() ? std::string() : ids.front();
        bool right = id.size() >= 8;
        if (right) {
            std::string digits;  // the national part, the country code and "00", letters as 10 to 35
            for (char c : id.substr(7) + id.substr(0, 2) + "00")
                digits += c >= 'A' && c <= 'Z' ? std::to_string(c - 'A' + 10) : std::string(1, c);
            int remainder = 0;
            for (char d : digits) remainder = (remainder * 10 + (d - '0')) % 97;
            const int check = 98 - remainder;
            right = id.substr(2, 2) == std::string(1, char('0' + check / 10)) + char('0' + check % 10);
        }
        if (!right) problems += "incassant-ID met foute controlecijfers: " + id + "\n";
    }
    // Easter Sundays from a table, not from a formula.
    const std::set<std::string> easter = {"2025-04-20", "2026-04-05", "2027-03-28", "2028-04-16", "2029-04-01", "2030-04-21"};
    for (const char* tag : {"ReqdColltnDt", "ReqdExctnDt"}) {
        for (const std::string& day : texts(tag)) {
            using namespace std::chrono;
            const year_month_day ymd{year(std::stoi(day.substr(0, 4))), month(unsigned(std::stoi(day.substr(5, 2)))),
                                     std::chrono::day(unsigned(std::stoi(day.substr(8, 2))))};
            const sys_days at{ymd};
            const unsigned weekday = std::chrono::weekday(at).c_encoding();  // 0 = Sunday
            const std::string md = day.substr(5);
            bool closed = weekday == 0 || weekday == 6 || md == "01-01" || md == "05-01" || md == "12-25" || md == "12-26";
            for (const std::string& e : easter) {
                if (e.substr(0, 4) != day.substr(0, 4)) continue;
                const year_month_day sunday{year(std::stoi(e.substr(0, 4))), month(unsigned(std::stoi(e.substr(5, 2)))),
                                            std::chrono::day(unsigned(std::stoi(e.substr(8, 2))))};
                if (at == sys_days{sunday} - days{2} || at == sys_days{sunday} + days{1}) closed = true;
            }
            if (closed) problems += std::string(tag) + " geen werkdag van de banken: " + day + "\n";
        }
    }
    const std::vector<std::string> created = texts("CreDtTm");
    for (const std::string& day : texts("ReqdColltnDt"))
        if (!created.empty() && day <= created.front().substr(0, 10))
            problems += "ReqdColltnDt niet na de dag van het bestand (" + created.front() + "): " + day + "\n";
    for (const std::string& agent : texts("DbtrAgt")) {
        const std::vector<std::string> bic = xmlElements(agent, "BIC");
        const bool named = bic.size() == 1 && (bic[0].size() == 8 || bic[0].size() == 11) &&
                           bic[0].find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") == std::string::npos;
        const std::string compact = [&agent] {
            std::string c;
            for (char ch : agent)
                if (ch != ' ' && ch != '\n' && ch != '\r') c += ch;
            return c;
        }();
        if (!named && compact != "<FinInstnId><Othr><Id>NOTPROVIDED</Id></Othr></FinInstnId>")
            problems += "DbtrAgt zonder BIC en niet als NOTPROVIDED: " + agent + "\n";
    }
    for (const std::string& id : texts("MsgId"))
        if (!earlierMsgIds.insert(id).second) problems += "MsgId al eerder gebruikt: " + id + "\n";
    return problems;
}

}  // namespace zandor::testsupport
