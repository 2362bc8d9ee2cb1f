/*
 * Builds reusable field checks, each a predicate paired with the Dutch words for what it accepts.
 * The predicates work on the field's trimmed text or on its typed value, and capture copies of
 * their limits, so a check does not depend on the arguments it was built from.
 */
#include "platform/forms/checks.hpp"

#include "platform/text/xbase.hpp"

namespace zandor {

std::string choiceText(std::string_view letters) {
    std::string out;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // The last separator differs: "ABC" gives "A, B of C", "JN" gives "J of N", and a single
        // letter stands alone.
        if (i > 0) out += i + 1 == letters.size() ? " of " : ", ";
        out += letters[i] == ' ' ? std::string("leeg") : std::string(1, letters[i]);
    }
    return out;
}

Check oneOf(std::string_view letters) {
    return {[allowed = std::string(letters)](Field& f) {
                const std::string v = f.trimmed();
                // Trimming has already removed a typed blank, so an empty text stands for the
                // blank letter here.
                if (v.empty()) return allowed.find(' ') != std::string::npos;
                return v.size() == 1 && allowed.find(v[0]) != std::string::npos;
            },
            choiceText(letters)};
}

Check yesNo() { return oneOf("JN"); }

Check notEmpty() {
    return {[](Field& f) { return !f.trimmed().empty(); }, "een waarde, het veld mag niet leeg zijn"};
}

Check between(long low, long high, bool blankAllowed) {
    std::string accepts = std::to_string(low) + " - " + std::to_string(high);
    if (blankAllowed) accepts += " of leeg";
    return {[low, high, blankAllowed](Field& f) {
                const std::string v = f.trimmed();
                if (v.empty()) return blankAllowed;
                // A text must be digits throughout, so "1a" is refused before it is read as a
                // number.
                if (std::holds_alternative<std::string>(f.value()) && v.find_first_not_of("0123456789") != std::string::npos)
                    return false;
                const double n = f.number();
                return n >= static_cast<double>(low) && n <= static_cast<double>(high);
            },
            accepts};
}

Check notNegative() {
    return {[](Field& f) {
                if (std::holds_alternative<Money>(f.value())) return !f.money().isNegative();
                if (std::holds_alternative<Rate>(f.value())) return !f.rate().isNegative();
                return f.number() >= 0;
            },
            "0 of meer"};
}

}  // namespace zandor
