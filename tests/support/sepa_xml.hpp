#pragma once
// Reading the SEPA files the program writes (the direct-debit file, pain.008, and the credit
// transfer of the money prizes, pain.001) in a test: the check against the schema, and the
// text of the elements a test compares.
#include <cstdlib>
#include <filesystem>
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

}  // namespace zandor::testsupport
