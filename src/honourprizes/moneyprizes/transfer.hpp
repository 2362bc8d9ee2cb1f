#pragma once
// The credit-transfer file of the money prizes (pain.001.001.03) and its batch report: what the
// run, the file's pieces and the report share.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/docs/docstatus.hpp"
#include "platform/text/date.hpp"
#include "platform/text/money.hpp"

namespace zandor {

class App;
class WorkArea;
struct ShowSettings;

// A prize of the file: its EPI record and amount.
struct TransferPayment {
    std::uint32_t recno = 0;
    Money amount;
};
// A payable money prize left out of the file, and why.
struct TransferLeftOut {
    std::uint32_t recno = 0;
    std::string reason;
};

// One credit-transfer file as the run makes it.
struct TransferFile {
    Date runDate;               // the day the file is written (the form's day until then)
    int startSeconds = 0;       // the clock when the file was begun
    Date processingDate;        // the requested execution date
    std::string debtorName;     // the show's name at the bank, in the bank's characters
    std::string path;           // folder and name
    std::string pmtInfId;       // the payment-information identifier ("Batchkenmerk")
    std::string msgId;          // the message identifier, unique to the file
    std::vector<TransferPayment> payments;  // in EP-code order
    Money total;
    std::vector<TransferLeftOut> leftOut;   // payable, not paid by bank: with the reason
    long alreadyPaid = 0;       // payable prizes paid by an earlier file, left out
};

// "Betalingen " + characters 5 to 8 of the show's IBAN + " " + dd-mm-yyyy + " " + the
// three-digit number + ".xml".
std::string transferFileName(const ShowSettings& show, const Date& runDate, int number);

// The pieces of the file: the group header (and an empty line), the payment information, one
// transaction (EPI on the prize, INZ on its winner; `sequence` counts from 1), the closing lines
// (the last without a line end).
std::string transferHeaderPiece(const ShowSettings& show, const TransferFile& file);
std::string transferPaymentInfoPiece(const ShowSettings& show, const TransferFile& file);
std::string transferPiece(const App& app, const TransferFile& file, long sequence, const WorkArea& epi,
                          const WorkArea& inz);
std::string transferClosingPiece();

// A file left finished under its temporary name by a workstation that died after its prizes
// were marked paid is named; one whose prizes were put back is removed. Done only while no
// writer holds EPI.
void settleLeftTransferFiles(App& app);

// The title of the batch report of the credit-transfer file `fileName` (without its folder).
std::string transferReportTitle(const std::string& fileName);

// The batch report of the file just written: the summary, a line per payment and a line per
// prize left out with its reason, shown when made. Otherwise why not (cancelled when the user
// declined its name or stopped it), not told: the file stays, and is told as made before the
// report.
DocStatus printTransferReport(App& app, const TransferFile& file);

}  // namespace zandor
