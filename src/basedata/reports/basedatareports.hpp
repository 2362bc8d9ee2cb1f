#pragma once
// The reports of one code table: its lists, its export, the e-mail addresses and the labels.
// Every routine works on the code table it is given (breeds, colours, classes, judges, clubs,
// countries, staff, card groups, show groups or varieties).
namespace zandor {

class App;
class WorkArea;

// "Submenu overzichten": the lists, labels, export and (judges, clubs, staff) the e-mail
// addresses of the code table.
void Ohd(App& app, WorkArea& area);
// "Overzichten": the selection form of the lists and the list asked for.
void OHda(App& app, WorkArea& area);
// "Etiketten Word": the records on a sheet of labels, two or three across.
void OHdw(App& app, WorkArea& area);
// "Export naar Excel": the table as a workbook in the layout the rebuild of code tables reads.
void OHde(App& app, WorkArea& area);
// "Export E-mailadressen": the addresses as one text for a mail's BCC field, or a workbook.
void OHdm(App& app, WorkArea& area);

}  // namespace zandor
