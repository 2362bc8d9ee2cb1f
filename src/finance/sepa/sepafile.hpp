#pragma once
// The collection file of one debit kind (pain.008.001.02) and its batch report: what the
// writer, the file's pieces and the report share.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/docs/docstatus.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/date.hpp"
#include "platform/text/money.hpp"
#include "platform/zandor/tablekit/debitstate.hpp"

namespace zandor {

class App;
struct ShowSettings;

// One collection file as the run makes it.
struct CollectionFile {
    DebitStatus kind = DebitStatus::OneOff;
    Date runDate;              // the day the file is written (the form's day until then)
    int startSeconds = 0;      // the clock when the file was begun
    Date processingDate;       // the requested collection date
    std::string description;   // as the file holds it: the bank's characters only, trimmed
    std::string path;          // folder and name
    std::string pmtInfId;      // the payment-information identifier ("Batchkenmerk")
    std::string msgId;         // the message identifier, unique to the file
    std::vector<std::uint32_t> items;  // the FIN records written, in FIN order
    Money total;
};

// "Ve", "V1" or "Vd"; "OOFF", "FRST" or "RCUR".
std::string kindCode(DebitStatus kind);
std::string sequenceType(DebitStatus kind);

// "Incasso " + characters 5 to 8 of the creditor's IBAN + " " + yyyy-mm-dd + " " + the
// three-digit number + ".xml".
std::string collectionFileName(const ShowSettings& show, const Date& runDate, int number);
// The first 18 characters of the creditor's IBAN, "-", the run date as yyyymmdd and the start
// time as hhmmss, the bank's characters only.
std::string paymentInfoId(const ShowSettings& show, const Date& runDate, int startSeconds);

// The pieces of the file, each ending in a line end: the group header, the payment
// information, one transaction (FIN on the item, INZ on its member), the closing lines.
std::string groupHeaderPiece(const ShowSettings& show, const CollectionFile& file);
std::string paymentInfoPiece(const ShowSettings& show, const CollectionFile& file);
std::string transactionPiece(const CollectionFile& file, const WorkArea& fin, const WorkArea& inz);
std::string closingPiece();

// A collection file left finished under its temporary name by a workstation that died after
// its items were marked is named; one whose items were put back is removed. Done only while no
// writer holds FIN.
void settleLeftCollectionFiles(App& app);

// The title of the batch report of the collection file `fileName` (without its folder):
// "INC Specificatie incasso bij Incasso ABNA 2026-12-16 001.xml".
std::string batchReportTitle(const std::string& fileName);

// The batch report of the file just written: the summary and a line per FIN item of the file's
// kind, shown when made. Otherwise why not (cancelled when the user declined its name or stopped
// it), not told: the file stays as written either way, and is told as made before the report.
DocStatus printBatchReport(App& app, const CollectionFile& file);

}  // namespace zandor
