// The automatic catalogue-voucher selection: every exhibitor of this year gets one voucher,
// every other record none; optionally one voucher per address.
#include <string>

#include "members/screens.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/documents/progress.hpp"
#include "platform/zandor/app/frame.hpp"
#include "platform/zandor/screenkit/screenkit.hpp"
#include "platform/zandor/tablekit/runs.hpp"
#include "platform/zandor/tablekit/schema.hpp"
#include "platform/zandor/tablekit/tableareas.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/tablekit/tableservices.hpp"
#include "platform/zandor/zandor.hpp"

namespace zandor {

namespace {

// Has the exhibitor entered this year, or entries in this show?
bool voucherQualifies(const WorkArea& inz) { return inz.text("JAAR0") == Session::ja || inz.number("AANTAL") > 0; }

// Country, postcode and the last ten characters of the address: one address.
std::string voucherAddressKey(const WorkArea& inz) {
    return inz.text("LAND") + "|" + inz.text("POSTCD") + "|" + Right(AllTrim(inz.text("ADRES")), 10);
}

// Sets every voucher count; the run is journaled, so it is whole or not at all.
Status giveVouchers(App& app, WorkArea& inz, ShowRun& run, bool onePerAddress) {
    Status st = run.preserveAll(inz);
    if (st.ok()) st = inz.setOrder(onePerAddress ? kInzByPostcode : kInzByCode);
    Status walk = st.ok() ? inz.goTop() : st;
    RunProgress progress(app);
    std::string lastKey;
    bool anyKey = false;
    for (; st.ok() && walk.ok() && !inz.eof(); walk = inz.skip(1)) {
        std::string value = "0";
        if (voucherQualifies(inz)) {
            const std::string key = voucherAddressKey(inz);
            if (!onePerAddress || !anyKey || key != lastKey) value = "1";
            lastKey = key;
            anyKey = true;
        }
        progress.line([&inz, onePerAddress] {
            return onePerAddress ? inz.text("LAND") + " " + inz.text("POSTCD") + " " + inz.text("NAAM") + " " +
                                       inz.text("PLAATS")
                                 : JUSTLEFT(inz.text("INZCD")) + " " + inz.text("NAAM");
        });
        st = inz.putText("CATBON", value);
    }
    if (st.ok()) st = walk;  // a record that could not be read ends the run, the counts put back
    if (st.ok()) st = inz.commit();
    if (st.ok()) st = commitWrites(app);
    return run.finish(st);
}

}  // namespace

void TTddb(App& app) {
    const std::string year = app.show.mm_cShowJaar;
    InputScreen screen(app, "Automatische selectie", "Kaarten/labels/bonnen");
    screen.explain(5, {{4, "U kunt alle inzenders van " + year + " een catalogusbon toekennen."},
                       {5, "Inzenders met dieren of inzenders waarbij u voor het jaar " + year},
                       {6, "bij de inzendergegevens heeft opgegeven dat hij/zij in dit jaar heeft"},
                       {7, "ingezonden. De selectie van alle anderen worden op \"Nee\" gezet."},
                       {9, "Met handmatig selecteren kunt u indien nodig nog wijzigingen hierin"},
                       {10, "aanbrengen."},
                       {12, "Wees attent, herstel is niet mogelijk!"}});
    screen.prompt(15, 5, "Maximaal één bon per adres (j/n)"_cp, 60);
    screen.status(Session::cTekstPagedown);
    Field& onePerAddress = screen.field(15, 70, Session::ja, "!", oneOf("JN"));
    bool confirmedTwice = false;
    while (!confirmedTwice && screen.read()) {
        // Follows his PgDn.
        confirmedTwice = ANTWOORDJANEE(app, Comes::everyTime, "Oude selectie vervangen door bovenstaande selectie", 2) &&
                         ANTWOORDJANEE(app, Comes::lastChance, "Zeker weten", 2);  // cannot be undone
    }
    WorkArea& inz = app.db.area(kInzArea);
    if (confirmedTwice) {
        // One journaled run, begun before the lock: every count is set, or none.
        ShowRun run(app, "Automatisch selecteren voor catalogusbon");
        if (!run.began().ok()) {
            reportNotStored(app, inz, "Het toekennen van de catalogusbonnen", run.began());
        } else if (LOCKFILE(app, inz, 3)) {
            sayInColour(app, 7, 21, 0, CENTREER("*** Bezig met selecteren voor catalogusbon ***", 80));
            const Status st = giveVouchers(app, inz, run, onePerAddress.text() == Session::ja);
            inz.release();  // the run is over: committed or put back
            if (!st.ok()) reportNotStored(app, inz, "Het toekennen van de catalogusbonnen", st);
        }
        app.con.screen().clearRect(23, 0, 23, 79);
    }
    DBUNLOCKALL(app);
    inz.useOrder(kInzByCode);
}

}  // namespace zandor
