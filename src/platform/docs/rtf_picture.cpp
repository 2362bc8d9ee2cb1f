/*
 * Reads a JPEG or PNG file whole and turns it into RTF text that carries the picture's bytes as
 * hexadecimal digits. readRtfPicture takes the kind and pixel size from the leading bytes,
 * whatever the file is called, and its result feeds the other functions. fittedBox scales that
 * pixel size into a space on the page, and the box it gives goes to rtfPict or to
 * headerPictureShape, which wraps the group of rtfPict in a shape. The functions share no state,
 * so the caller passes the same picture and box along.
 */
#include "platform/docs/rtf_picture.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/docs/file_names.hpp"
#include "platform/text/cp850.hpp"

namespace zandor {

namespace {

// The cast keeps bytes from 0x80 up positive where char is signed; otherwise 0xFF would read as -1
// and spoil the shifts and marker tests. The index is not checked here: callers test the size
// first.
int byteAt(const std::string& b, std::size_t i) { return static_cast<unsigned char>(b[i]); }
int bigEndian16(const std::string& b, std::size_t i) { return byteAt(b, i) << 8 | byteAt(b, i + 1); }
long bigEndian32(const std::string& b, std::size_t i) {
    return static_cast<long>(bigEndian16(b, i)) << 16 | bigEndian16(b, i + 2);
}

// The size in the header chunk (IHDR) that follows the PNG signature.
bool pngSize(const std::string& b, RtfPicture& p) {
    // 24 bytes hold the signature (8), chunk length (4), chunk type (4), width (4) and height (4),
    // hence the offsets 12, 16 and 20.
    if (b.size() < 24 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || b.compare(12, 4, "IHDR") != 0) return false;
    // The cap comes before the narrowing to int, so a huge 32-bit size cannot turn into another
    // number.
    p.widthPx = static_cast<int>(std::min(bigEndian32(b, 16), 65535L));
    p.heightPx = static_cast<int>(std::min(bigEndian32(b, 20), 65535L));
    p.png = true;
    return true;
}

// The size in the first start-of-frame segment of a JPEG, walking the segments from the
// start-of-image marker.
bool jpegSize(const std::string& b, RtfPicture& p) {
    if (b.size() < 4 || byteAt(b, 0) != 0xFF || byteAt(b, 1) != 0xD8) return false;
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
        if (byteAt(b, at) != 0xFF) return false;
        const int marker = byteAt(b, at + 1);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // markers without a length
            at += 2;
            continue;
        }
        // The length counts its own two bytes but not the marker. A segment at 2 with length 16
        // therefore ends at 20, where the next marker must stand.
        const std::size_t length = static_cast<std::size_t>(bigEndian16(b, at + 2));
        // C4, C8 and CC lie in the range of the frame markers but do not start a frame, so their
        // segments are skipped like others.
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                                  marker != 0xCC;
        if (startOfFrame) {
            if (at + 9 > b.size()) return false;
            // Behind the marker and length comes one byte of sample precision, then the height,
            // and the width last.
            p.heightPx = bigEndian16(b, at + 5);
            p.widthPx = bigEndian16(b, at + 7);
            return true;
        }
        if (marker == 0xDA || length < 2) return false;  // image data before any frame
        at += 2 + length;
    }
    return false;
}

}  // namespace

DocResult<RtfPicture> readRtfPicture(const std::string& path) {
    const std::string shown = shownFileName(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Copied at once, because later library calls may change errno.
        const int err = errno;
        if (err == ENOENT) return DocStatus{DocErrc::notFound, "Het bestand " + shown + " bestaat niet.", path};
        return DocStatus::ofStep(DocErrc::readFailed, path, "lezen", err);
    }
    RtfPicture picture;
    picture.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return DocStatus::ofStep(DocErrc::readFailed, path, "lezen", errno);
    // The JPEG test runs only when the PNG test failed. A picture with a recognised header but a
    // zero side is refused too.
    if ((!pngSize(picture.bytes, picture) && !jpegSize(picture.bytes, picture)) || picture.widthPx <= 0 ||
        picture.heightPx <= 0)
        return DocStatus{DocErrc::notPicture, "Het bestand " + shown + " is geen jpg- of png-afbeelding.", path};
    return picture;
}

PageBox fittedBox(const RtfPicture& picture, const PageBox& room) {
    PageBox box = room;
    // Without a usable size there are no proportions to keep and the divisions below would fail,
    // so the room comes back unchanged.
    if (picture.widthPx <= 0 || picture.heightPx <= 0) return box;
    // Width over height of the picture against the room's: the narrower side decides.
    if (static_cast<long>(picture.widthPx) * room.height > static_cast<long>(room.width) * picture.heightPx) {
        // A 400 x 200 picture in a room of 1127 x 1190 compares 476000 with 225400: the width
        // stays 1127 and the height becomes 563, rounded down.
        box.height = static_cast<int>(static_cast<long>(room.width) * picture.heightPx / picture.widthPx);
    } else {
        // A 200 x 400 picture in the same room compares 238000 with 450800: the height stays 1190
        // and the width becomes 595.
        box.width = static_cast<int>(static_cast<long>(room.height) * picture.widthPx / picture.heightPx);
    }
    return box;
}

std::string rtfPict(const RtfPicture& picture, const PageBox& box) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out = "{\\pict" + std::string(picture.png ? "\\pngblip" : "\\jpegblip") + "\\picw" +
                      std::to_string(picture.widthPx) + "\\pich" + std::to_string(picture.heightPx) + "\\picwgoal" +
                      std::to_string(box.width) + "\\pichgoal" + std::to_string(box.height) + "\n";
    // Two digits a byte and a line break per 64 bytes, reserved in one go so that a large picture
    // does not make the string grow repeatedly.
    out.reserve(out.size() + picture.bytes.size() * 2 + picture.bytes.size() / 64 + 2);
    for (std::size_t i = 0; i < picture.bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(picture.bytes[i]);
        out += kDigits[c >> 4];
        out += kDigits[c & 0x0F];
        // Breaks the line after 128 digits; RTF readers skip line breaks inside the picture data.
        if (i % 64 == 63) out += '\n';
    }
    return out + "}";
}

std::string headerPictureShape(const RtfPicture& picture, const PageBox& box, int id) {
    const auto n = [](int v) { return std::to_string(v); };
    // The shape wants edges, not sizes: left 100 with width 1127 gives \shpright1227. The id sets
    // both the stacking order and the shape number, so two shapes of one document need different
    // ids.
    return "{\\shp{\\*\\shpinst\\shpleft" + n(box.left) + "\\shptop" + n(box.top) + "\\shpright" +
           n(box.left + box.width) + "\\shpbottom" + n(box.top + box.height) +
           "\\shpfhdr1\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt0\\shpz" +
           n(id) + "\\shplid" + n(1024 + id) +
           "{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn fLine}{\\sv 0}}{\\sp{\\sn pib}{\\sv " + rtfPict(picture, box) +
           "}}}}";
}

}  // namespace zandor
