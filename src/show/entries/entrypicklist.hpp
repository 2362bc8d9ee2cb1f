#pragma once
namespace zandor {

class EntryScreen;

// TTbaZoekOpInDbf: the check of the breed, variety and colour fields (field 5, 6 or 7 of the
// row). A number is looked up in its code table of the row's animal group; any other text is
// taken as the first letters of a name and opens a pick list of the animal group's codes in
// name order, on the first name that begins with them (the last when none does). Enter puts the
// row's number into the field and accepts it; Esc asks other first letters, and Esc there leaves
// the field as it was (the save's checks refuse what the table does not hold).
bool codeOrPickList(EntryScreen& screen, int field);

}  // namespace zandor
