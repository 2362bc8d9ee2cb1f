#pragma once
// Pictures stored in an RTF document (JPEG or PNG), so that the word processor shows them
// without the picture file beside it:
//
//   DocResult<RtfPicture> logo = readRtfPicture(path);        // the file, its kind and size
//   const PageBox box = fittedBox(*logo, {left, top, 1127, 1190});
//   header += pictureShape(logo.value(), box, 1);             // placed on the page
#include <string>

#include "platform/docs/docstatus.hpp"

namespace zandor {

struct RtfPicture {
    bool png = false;      // otherwise JPEG
    int widthPx = 0;       // the picture's own size in pixels
    int heightPx = 0;
    std::string bytes;     // the file's content
};

// A JPEG or PNG picture file. Errors: notFound, readFailed, notPicture (any other content,
// or a JPEG or PNG whose size cannot be read).
DocResult<RtfPicture> readRtfPicture(const std::string& path);

// A place on the page in twips, measured from the page's top left corner.
struct PageBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PageBox&) const = default;
};

// The picture at the largest size that fits in `room` with its own proportions, in the top
// left corner of `room`.
PageBox fittedBox(const RtfPicture& picture, const PageBox& room);

// The picture as an RTF picture group (\pict with \jpegblip or \pngblip), shown at the
// size of `box`.
std::string rtfPict(const RtfPicture& picture, const PageBox& box);

// A picture shape of a page header, standing at `box` on every page, in front of nothing
// and with no text flowing round it. `id` numbers the shapes of one document.
std::string headerPictureShape(const RtfPicture& picture, const PageBox& box, int id);

}  // namespace zandor
