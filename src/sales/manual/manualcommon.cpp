// The pieces the sale forms, the sale labels and the website list share.
#include "platform/docs/rtf_run.hpp"
#include "platform/text/chartools.hpp"
#include "platform/text/cp850.hpp"
#include "platform/text/grouplist.hpp"
#include "platform/text/picture.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/tablekit/codes.hpp"
#include "platform/zandor/tablekit/tablefaults.hpp"
#include "platform/zandor/zandor.hpp"
#include "sales/manual/manualruns.hpp"
#include "sales/sales.hpp"

namespace zandor {

bool manualGroupListAccepted(std::string_view typed, bool emptyAllowed) {
    for (char ch : typed) {
        if (!IsDigit(ch) && ch != ',' && ch != ' ') return false;
    }
    const GroupList groups = GroupList::parse(typed);
    if (groups.empty()) return emptyAllowed;
    for (const std::string& code : groups.codes()) {
        if (code.size() != 2 || animalGroupNumber(code) == 0) return false;
    }
    return true;
}

Check manualGroupListCheck(bool emptyAllowed) {
    return {[emptyAllowed](Field& f) { return manualGroupListAccepted(f.text(), emptyAllowed); },
            kManualGroupsAccepted};
}

std::string documentAmount(Money amount, int width) { return AllTrim(ESTR(amount, width, 2)); }

std::string bankAccountText(std::string_view bgnr) {
    const std::string account = AllTrim(bgnr);
    if (account.empty()) return "?";
    if (account.size() > 18) return account;  // printed whole, never cut to a picture
    return AllTrim(Transform(account, "@R XXXX XXXX XXXX XXXX XX"));
}

void endManualRun(App& app, RtfRun& out, const ManualRunEnd& end, const std::string& what) {
    closeRun(app);
    bool made = false;
    if (end.kind == ManualRunEnd::complete || end.kind == ManualRunEnd::brokenOff) {
        made = out.RTFWRITE(app.rtf.rtf_enddoc) && out.FCLOSE();
    }
    if (!made) out.abandon();  // nothing appears; an earlier document of the name stays
    TThdClose(app, out);       // the sales table as the sales lists leave it, the locks released
    if (end.kind == ManualRunEnd::readFailed) {
        reportShowTableFailure(app, end.area, end.readError);
        MEDEDELING(app, Comes::sometimes, "Het maken van " + what + " is mislukt; er is geen document gemaakt.",
                   "Fout");  // a fault
        return;
    }
    if (!made) {
        tellNotMade(app, out);
        return;
    }
    if (end.kind == ManualRunEnd::brokenOff) {
        MEDEDELING(app, Comes::everyTime,
                   "Het maken van " + what + " is afgebroken. Het document bevat wat tot dan toe is geschreven:" +
                       Session::cLineFeed + utf8ToCp850(out.path()),
                   "Attentie");  // follows his J to stop
        return;
    }
    showFinishedFile(app, out.path());
}

}  // namespace zandor
