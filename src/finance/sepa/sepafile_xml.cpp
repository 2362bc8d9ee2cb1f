// The lines of the collection file: every element on a line of its own, names and descriptions
// in the bank's characters, every other value escaped for XML.
#include "finance/sepa/sepafile.hpp"
#include "platform/docs/sepatext.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/session.hpp"
#include "platform/zandor/app/showsettings.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/validators.hpp"

namespace zandor {

// Builds the direct-debit message as pieces that form valid XML only when joined in order. The
// group header opens Document and CstmrDrctDbtInitn, the payment information opens PmtInf, each
// transaction is complete in itself, and the closing piece ends the three elements left open. The
// first two pieces draw on the CollectionFile and the show settings, so the file's identifiers,
// items and total must be final before they are made. A transaction reads the current rows of FIN
// and INZ.
std::string kindCode(DebitStatus kind) { return std::string(debitStatusCode(kind)); }

std::string sequenceType(DebitStatus kind) {
    // settleLeftCollectionFiles reads this code back from SeqTp to find the kind of a file left
    // behind, so both mappings must stay in step.
    switch (kind) {
        case DebitStatus::First: return "FRST";
        case DebitStatus::Recurring: return "RCUR";
        default: return "OOFF";
    }
}

std::string collectionFileName(const ShowSettings& show, const Date& runDate, int number) {
    // settleLeftCollectionFiles searches the folder with the same word "Incasso"; change it in
    // both places or neither.
    return sepaFileName("Incasso", show.mm_cShowBank, sepaDate(runDate), number);
}

std::string paymentInfoId(const ShowSettings& show, const Date& runDate, int startSeconds) {
    // 18 characters of IBAN, the dash, 8 of date and 6 of time make 33, within the 35 the standard
    // allows for this identifier.
    return sepaPaymentInfoId(show.mm_cShowBank, runDate, startSeconds);
}

std::string groupHeaderPiece(const ShowSettings& show, const CollectionFile& file) {
    // The count and the control sum must agree with the transactions that follow, as a bank checks
    // them: three items of 10.00 need 3 and 30.00 here. Both come from `file`, not from the
    // tables.
    SepaXmlLines x(Session::cLineFeed);
    x.line("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")
        .line("<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.001.02\" "
              "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">")
        .open("CstmrDrctDbtInitn")
        .open("GrpHdr")
        .element("MsgId", file.msgId)
        .element("CreDtTm", sepaDateTime(file.runDate, file.startSeconds))
        .element("NbOfTxs", std::to_string(file.items.size()))
        .element("CtrlSum", sepaAmount(file.total))
        .open("InitgPty")
        .element("Nm", sepaName(show.mm_cShowNaam))
        .close("InitgPty")
        .close("GrpHdr");
    return std::move(x).text();
}

std::string paymentInfoPiece(const ShowSettings& show, const CollectionFile& file) {
    SepaXmlLines x(Session::cLineFeed);
    // There is one PmtInf per file, so its sequence type and collection date hold for every
    // transaction in it; that is why a file takes a single debit kind. The schema fixes the order
    // of the elements, so they cannot be rearranged freely.
    x.open("PmtInf")
        .element("PmtInfId", file.pmtInfId)
        .element("PmtMtd", "DD")
        .open("PmtTpInf")
        .open("SvcLvl").element("Cd", "SEPA").close("SvcLvl")
        .open("LclInstrm").element("Cd", "CORE").close("LclInstrm")
        .element("SeqTp", sequenceType(file.kind))
        .close("PmtTpInf")
        .element("ReqdColltnDt", sepaDate(file.processingDate))
        .open("Cdtr").element("Nm", sepaName(show.mm_cShowNaam)).close("Cdtr")
        .open("CdtrAcct").open("Id").element("IBAN", sepaXmlText(bankNumberCompact(show.mm_cShowBank))).close("Id").close("CdtrAcct")
        .open("CdtrAgt").open("FinInstnId").element("BIC", sepaXmlText(Upper(AllTrim(show.mm_cShowBic))))
        .close("FinInstnId").close("CdtrAgt")
        .open("CdtrSchmeId").open("Id").open("PrvtId").open("Othr")
        .element("Id", sepaXmlText(AllTrim(show.mm_cShowIncVergunning)))
        .open("SchmeNm").element("Prtry", "SEPA").close("SchmeNm")
        .close("Othr").close("PrvtId").close("Id").close("CdtrSchmeId");
    return std::move(x).text();
}

std::string transactionPiece(const CollectionFile& file, const WorkArea& fin, const WorkArea& inz) {
    const std::string code = AllTrim(inz.text("INZCD"));
    SepaXmlLines x(Session::cLineFeed);
    // The end-to-end identifier takes INZCD as stored, not the trimmed `code`:
    // settleLeftCollectionFiles cuts off the eight characters of "Incasso " and seeks the rest as
    // a key in FIN.
    x.open("DrctDbtTxInf")
        .open("PmtId").element("EndToEndId", sepaCharacters("Incasso " + fin.text("INZCD"))).close("PmtId")
        .element("InstdAmt Ccy=\"EUR\"", sepaAmount(fin.money("INCBEDRAG")))
        .element("ChrgBr", "SLEV")
        .open("DrctDbtTx").open("MndtRltdInf")
        .element("MndtId", sepaXmlText(AllTrim(inz.text("MANDAAT"))))
        .element("DtOfSgntr", sepaDate(inz.date("INCDATUM")))
        .close("MndtRltdInf").close("DrctDbtTx")
        .open("DbtrAgt").open("FinInstnId");
    // Without a BIC the debtor's bank is "not provided": the bank finds it by the IBAN.
    const std::string bic = Upper(AllTrim(inz.text("BIC")));
    // FinInstnId is already open and is closed after both branches, so each must put exactly one
    // identification in it. A BIC of blanks only was trimmed to empty and takes the first branch.
    if (bic.empty())
        x.open("Othr").element("Id", "NOTPROVIDED").close("Othr");
    else
        x.element("BIC", sepaXmlText(bic));
    // The name is stored in alphabetical form, so NAAMNORMAAL puts it in normal order before it is
    // limited to the bank's characters. The member code goes behind the description: "Contributie"
    // for member 123 reads "Contributie 123".
    x.close("FinInstnId").close("DbtrAgt")
        .open("Dbtr").element("Nm", AllTrim(sepaName(AllTrim(NAAMNORMAAL(inz.text("NAAM")))))).close("Dbtr")
        .open("DbtrAcct").open("Id").element("IBAN", sepaXmlText(bankNumberCompact(inz.text("BGNR")))).close("Id").close("DbtrAcct")
        .open("RmtInf").element("Ustrd", sepaName(file.description + " " + code)).close("RmtInf")
        .close("DrctDbtTxInf");
    return std::move(x).text();
}

std::string closingPiece() {
    SepaXmlLines x(Session::cLineFeed);
    // Closes from the inside out, and belongs after the last transaction:
    // settleLeftCollectionFiles takes "</Document>" as the sign that the whole file was written.
    x.close("PmtInf").close("CstmrDrctDbtInitn").close("Document");
    return std::move(x).text();
}

}  // namespace zandor
