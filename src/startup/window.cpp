// The window settings files and the size of the character cells.
//
//   "DFT_Resolutie.sys"  exactly 11 characters: factor 1 in five characters with three
//                        decimals, a comma, factor 2 the same ("0.750,0.600"); content of any
//                        other length is ignored and the defaults apply
//   "DFT_Font.sys"       "Consolas" (blanks around it allowed) switches that font on; any
//                        other content keeps the console's own font
//
// Both lie in the program folder and are written once, on the first start.
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/files.hpp"
#include "startup/startup.hpp"

namespace zandor {

namespace {

constexpr int kRows = 25;
constexpr int kCols = 80;
constexpr int kWideDesktop = 1440;  // from this width on a terminal session shrinks again
const std::string kFont = "Consolas";

}  // namespace

WindowSetup computeWindow(int desktopWidth, int desktopHeight, double factor1, double factor2,
                          bool terminalSession) {
    WindowSetup w;
    w.factor1 = factor1;
    w.factor2 = factor2;
    w.offsetX = static_cast<int>(desktopWidth * 0.05);
    w.offsetY = static_cast<int>(desktopHeight * 0.05);
    double height = desktopHeight * factor1;
    double width = desktopWidth * factor1;
    if (terminalSession && width >= kWideDesktop) {
        height *= factor2;
        width *= factor2;
    }
    w.fontHeight = static_cast<int>(height / kRows);
    w.fontWidth = static_cast<int>(width / kCols);
    return w;
}

WindowSetup AppSys(App& app, int desktopWidth, int desktopHeight) {
    double factor1 = 0.75;
    double factor2 = 0.6;
    const std::string resolution = app.folders.cMapMain + "DFT_Resolutie.sys";
    if (FILEEXISTS(resolution)) {
        const std::string content = INLEZENFILE(resolution, false);
        if (Len(content) == 11) {
            factor1 = Val(Left(content, 5));
            factor2 = Val(Right(content, 5));
        }
    } else {
        SCHRIJFFILE(resolution, Str(factor1, 5, 3) + "," + Str(factor2, 5, 3));
    }

    WindowSetup w = computeWindow(desktopWidth, desktopHeight, factor1, factor2, ISTERMINALSESSION());

    const std::string font = app.folders.cMapMain + "DFT_Font.sys";
    if (FILEEXISTS(font)) {
        if (AllTrim(INLEZENFILE(font, false)) == kFont) w.fontName = kFont;
    } else {
        SCHRIJFFILE(font, kFont);
        w.fontName = kFont;
    }
    return w;
}

}  // namespace zandor
