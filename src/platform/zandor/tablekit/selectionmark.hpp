#pragma once
// The print-selection mark (`afdruk`) of the record under the cursor of a selection browse, in
// the browser's own table.
namespace zandor {

class App;
class Browser;

// SelectieAfdrukkenJN: ENTER reverses the mark of the current record, J sets it to yes and N
// to no, under the record's lock; the cursor then goes to the next row. A failed write is
// told, naming the table.
void SelectieAfdrukkenJN(App& app, Browser& browser);

}  // namespace zandor
