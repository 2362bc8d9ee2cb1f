#include "platform/zandor/documents/labelsheet.hpp"

#include "platform/docs/rtf.hpp"
#include "platform/docs/rtf_run.hpp"
#include "platform/zandor/app/app.hpp"

namespace zandor {

AddressLabelSheet::AddressLabelSheet(App& app, RtfRun& run, int across, int topMarginMm)
    : app_(app), run_(run), across_(across), margin_(topMarginMm) {}

int AddressLabelSheet::marginTwips(int mm) { return mmToTwips(mm); }

bool AddressLabelSheet::begin() {
    sheet_ = LabelSheet{};
    const PageSetup page{.marginLeft = 0, .marginRight = 0, .marginTop = marginTwips(margin_), .marginBottom = 0,
                         .footnotes = false};
    return run_.RTFWRITE(documentHeader(app_.rtf, app_.user.r, pageSetupString(page)));
}

bool AddressLabelSheet::add(const std::string& cell) {
    // A row is opened by its first label; a full row is ended by the next one's code.
    std::string piece = sheet_.nAantalNaastElkaar == 0 ? LABELCODE(sheet_, across_, margin_) : std::string();
    piece += cell;
    if (++sheet_.nAantalNaastElkaar == across_) sheet_.nAantalNaastElkaar = 0;
    return run_.RTFWRITE(piece);
}

bool AddressLabelSheet::end() {
    std::string piece;
    if (sheet_.nAantalNaastElkaar > 0)
        for (int filler = sheet_.nAantalNaastElkaar; filler < across_; ++filler) piece += emptyCell();
    piece += LABELEND(sheet_) + app_.rtf.rtf_enddoc;
    return run_.RTFWRITE(piece);
}

}  // namespace zandor
