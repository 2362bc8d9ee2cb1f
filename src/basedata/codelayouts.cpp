// The building blocks of the code form's layouts: the elements, texts and shared checks the
// table files (codetable_<table>.cpp) lay their forms out with.
#include "basedata/codeform.hpp"
#include "basedata/codetable_parts.hpp"
#include "platform/zandor/tablekit/lookups.hpp"
#include "platform/zandor/tablekit/validators.hpp"

namespace zandor {

using namespace codetableparts;

void CodeForm::addElement(int labelRow, const std::string& label, int labelWidth, int row, int col,
                          const std::string& picture, Check check) {
    if (!label.empty()) form_.label(labelRow, 5, label, labelWidth);
    addField(row, col, picture, std::move(check));
}

void CodeForm::label(int row, int col, const std::string& text, int width) { form_.label(row, col, text, width); }

void CodeForm::addField(int row, int col, const std::string& picture, Check check) {
    // A picture without template ("@!") is as wide as its value: one character.
    form_.add(row, col, std::string(picture == "@!" ? " " : ""), picture, std::move(check));
}

void CodeForm::text(int row, int col, const std::string& text) { form_.text(row, col, text); }

void CodeForm::heading(int row, int col, const std::string& text) { form_.heading(row, col, text); }

void CodeForm::addAddressLines(int labelWidth, int col, int countryCol) {
    addElement(10, "Adres", labelWidth, 10, col, "@K !" + xs(29));
    addElement(11, "Postcode", labelWidth, 11, col, "@K! XXXXXXXX");
    addElement(12, "Plaats en land", labelWidth, 12, col, "@K !" + xs(29));
    addElement(12, "", 0, 12, countryCol, "@K! XXX", countryCheck());
    addElement(13, "Telefoon", labelWidth, 13, col, "@K! " + xs(13));
    addElement(14, "Mobiel", labelWidth, 14, col, "@K! " + xs(13));
}

// The group of a split code shows its name; the group kept for the next code shows it again.
Check CodeForm::animalGroupCheck() {
    return Check([this](Field& group) {
        return !Empty(el(1)) &&
               ZOEKINARRAY(app_, "aDiergroep", groupForm(el(1)), group.row(), description_->groupNameColumn, 4);
    }, kAnimalGroup).onEveryLeave();
}

Check CodeForm::splitCodeCheck() {
    return Check([this](Field& code) { return !Empty(el(2)) && OHaGoodNr(code, storedSplitCode(table_, el(1), el(2))); },
                 kAnyCode);
}

Check CodeForm::codeCheck() {
    return Check([this](Field& code) { return OHaGoodNr(code, el(1)); }, kAnyCode);
}

Check CodeForm::countryCheck() {
    return Check([this](Field&) { return ZoekLand(app_, el(description_->countryElement), 1); },
                 "een bestaande landcode" + kSearchable);
}

Check CodeForm::mailCheck(int k) {
    return Check([this, k](Field&) { return GoodMail(app_, el(k)); }, "een e-mailadres of leeg");
}

}  // namespace zandor
