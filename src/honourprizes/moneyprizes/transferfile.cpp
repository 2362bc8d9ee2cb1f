// The lines of the credit-transfer file: every element on a line of its own, names and
// descriptions in the bank's characters, every other value escaped for XML.
#include "honourprizes/moneyprizes/payments.hpp"
#include "honourprizes/moneyprizes/transfer.hpp"
#include "platform/docs/sepatext.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/showsettings.hpp"
#include "platform/zandor/tablekit/validators.hpp"

namespace zandor {

// Builds the text of the credit-transfer file in pieces, which writeTransferFile writes in the
// order header, payment information, one piece per prize, closing lines. A piece is not
// well-formed XML by itself: the header leaves Document and CstmrCdtTrfInitn open, the payment
// information leaves PmtInf open, and transferClosingPiece closes the three. Counts and totals
// come from the TransferFile, which must therefore be complete before the first piece is made.
std::string transferFileName(const ShowSettings& show, const Date& runDate, int number) {
    return sepaFileName("Betalingen", show.mm_cShowBank, sepaDateDayFirst(runDate), number);
}

std::string transferHeaderPiece(const ShowSettings& show, const TransferFile& file) {
    std::string initiator = AllTrim(sepaName(show.mm_cShowNaam));
    // A show name without a single usable character would leave the element empty; the debtor name
    // cannot be empty, because the form refuses one that is blank after cleaning.
    if (initiator.empty()) initiator = file.debtorName;
    SepaXmlLines x(Session::cLineFeed);
    x.line("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
        .line("<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03\" "
              "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">")
        .open("CstmrCdtTrfInitn")
        .open("GrpHdr")
        .element("MsgId", file.msgId)
        .element("CreDtTm", sepaDateTime(file.runDate, file.startSeconds))
        .element("NbOfTxs", std::to_string(file.payments.size()))
        .element("CtrlSum", sepaAmount(file.total))
        .line("<InitgPty><Nm>" + initiator + "</Nm></InitgPty>")
        .close("GrpHdr")
        .line("");
    return std::move(x).text();
}

// All payments go in one PmtInf block, so its number and sum equal those of the group header. The
// schema fixes the order of the elements, so keep it when adding one.
std::string transferPaymentInfoPiece(const ShowSettings& show, const TransferFile& file) {
    SepaXmlLines x(Session::cLineFeed);
    x.open("PmtInf")
        .element("PmtInfId", file.pmtInfId)
        .element("PmtMtd", "TRF")
        .element("BtchBookg", "true")
        .element("NbOfTxs", std::to_string(file.payments.size()))
        .element("CtrlSum", sepaAmount(file.total))
        .open("PmtTpInf")
        .open("SvcLvl")
        .element("Cd", "SEPA")
        .close("SvcLvl")
        .close("PmtTpInf")
        .element("ReqdExctnDt", sepaDate(file.processingDate))
        .line("<Dbtr><Nm>" + file.debtorName + "</Nm></Dbtr>")
        .line("<DbtrAcct><Id><IBAN>" + sepaXmlText(bankNumberCompact(show.mm_cShowBank)) + "</IBAN></Id></DbtrAcct>")
        .line("<DbtrAgt><FinInstnId><BIC>" + sepaXmlText(Upper(AllTrim(show.mm_cShowBic))) +
              "</BIC></FinInstnId></DbtrAgt>")
        .element("ChrgBr", "SLEV");
    return std::move(x).text();
}

std::string transferPiece(const App& app, const TransferFile& file, long sequence, const WorkArea& epi,
                          const WorkArea& inz) {
    // The compact form has no blanks and is in capitals, which the test on the leading NL in
    // dutchIban needs.
    const std::string iban = payeeIban(inz);
    SepaXmlLines x(Session::cLineFeed);
    // The sequence number makes the EndToEndId differ within the file: the third payment ends in
    // "/3". The amount is read from EPI again, and matches the control sum because the run keeps
    // EPI locked from the walk until the file is written.
    x.open("CdtTrfTxInf")
        .line("<PmtId><EndToEndId>" + sepaDate(file.processingDate) + "/" + std::to_string(sequence) +
              "</EndToEndId></PmtId>")
        .line("<Amt><InstdAmt Ccy=\"EUR\" >" + sepaAmount(epi.money("BEDRAG")) + "</InstdAmt></Amt>");
    const std::string bic = Upper(AllTrim(inz.text("BIC")));
    // An NL account gets no CdtrAgt even when its BIC is filled in; a BE account gets one with a
    // BIC and goes without when the field is blank.
    if (!dutchIban(iban) && !bic.empty())  // without it the bank finds the payee's bank by the IBAN
        x.line("<CdtrAgt><FinInstnId><BIC>" + sepaXmlText(bic) + "</BIC></FinInstnId></CdtrAgt>");
    // paymentRefusal has already turned away a name that is empty after sepaName, so Nm has
    // content here.
    x.line("<Cdtr><Nm>" + AllTrim(sepaName(AllTrim(inz.text("NAAM")))) + "</Nm></Cdtr>")
        .line("<CdtrAcct><Id><IBAN>" + sepaXmlText(iban) + "</IBAN></Id></CdtrAcct>")
        .line("<RmtInf><Ustrd>" + paymentDescription(app, epi) + "</Ustrd></RmtInf>")
        .close("CdtTrfTxInf");
    return std::move(x).text();
}

std::string transferClosingPiece() {
    // The tags are closed from the inside out, and must match what the header and payment
    // information pieces opened.
    return "</PmtInf>" + Session::cLineFeed + "</CstmrCdtTrfInitn>" + Session::cLineFeed + "</Document>";
}

}  // namespace zandor
