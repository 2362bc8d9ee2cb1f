#include "platform/zandor/documents/browsetoscreen.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/console/console.hpp"
#include "platform/tables/tables.hpp"
#include "platform/text/xbase.hpp"
#include "platform/zandor/app/app.hpp"
#include "platform/zandor/documents/progress.hpp"

namespace zandor {

namespace {

using Rows = PagedListRows;

class PagedList {
public:
    PagedList(App& app, const PageProducer& producer)
        : app_(app), screen_(app.con.screen()), producer_(producer) {}

    int run() {
        const SavedRegion status = screen_.save(Rows::firstStatus, 0, Rows::lastStatus, screen_.maxCol());
        const CursorShape cursor = screen_.cursor();
        screen_.setCursor(CursorShape::Off);
        // A list that holds its table while it reads it (the hold of a print, holdForPrint)
        // makes every page before it waits for a key, then lets go: nothing waits for the
        // user's key while another workstation may wait for the table. Without the hold
        // (Bestanden blokkeren off) each page reads the entries as they are when it is made.
        const bool held = std::any_of(app_.heldForPrint.begin(), app_.heldForPrint.end(),
                                      [](const WorkArea* area) { return area->fileLocked(); });
        bool made = true;
        if (held) made = makeEveryPage();
        else produce();
        releasePrintHolds(app_);
        if (!made) {
            tellBrokenOff(app_, brokenOff());
            return leave(status, cursor);
        }
        show(0);
        for (;;) {
            paintStatus();
            const int key = app_.con.keyboard().waitKey();
            if (key == Key::Esc || key == Key::CtrlQ) break;
            switch (key) {
                case Key::PgDn:
                case Key::Enter:
                case Key::Down:
                case Key::Space: next(); break;
                case Key::PgUp:
                case Key::Up: show(shown_ == 0 ? 0 : shown_ - 1); break;
                case Key::Home: show(0); break;
                default: break;
            }
        }
        return leave(status, cursor);
    }

private:
    // Every page made before the first is shown, as a run: the word that the list is being
    // made comes at once, over the screen as it stood before the list (the pages go by
    // unseen), and Esc stops it. False when it stopped; the page area then shows what stood
    // before the list again.
    bool makeEveryPage() {
        const SavedRegion before = screen_.save(Rows::firstPage, 0, Rows::lastPage, screen_.maxCol());
        RunLines lines(app_);
        lines.hint(Session::cTekstAfbreken);
        RunProgress progress(app_);
        while (more_) {
            progress.line([this] { return "Bezig met maken van de lijst: pagina " + std::to_string(pages_.size() + 1); },
                          [this, &before] { screen_.restore(before); }, Rows::lastStatus);
            if (progress.stopRequested()) break;
            produce();
        }
        progress.takeAway();  // the first page comes in its place, or the box that says it stopped
        if (more_) screen_.restore(before);
        return !more_;
    }

    // How a list stopped while its pages were made ended: nothing of it shown.
    std::string brokenOff() const {
        const std::size_t made = pages_.size();
        const std::string how = made == 0   ? "er was nog geen pagina gemaakt"
                                : made == 1 ? "1 pagina was gemaakt, de rest niet"
                                            : std::to_string(made) + " pagina's waren gemaakt, de rest niet";
        return "Er is geen lijst getoond: " + how + ". Kies het opnieuw om de lijst te zien.";
    }

    int leave(const SavedRegion& status, CursorShape cursor) {
        screen_.restore(status);
        screen_.setCursor(cursor);
        return static_cast<int>(pages_.size());
    }

    // The producer paints the next page into a clear page area; a copy of it is kept.
    void produce() {
        const int page = static_cast<int>(pages_.size()) + 1;
        screen_.clearRect(Rows::firstPage, 0, Rows::lastPage, screen_.maxCol());
        app_.session.nNummerArray = page;
        const ColorSet colours = screen_.colors();
        more_ = producer_(page);
        screen_.setColors(colours);
        pages_.push_back(screen_.save(Rows::firstPage, 0, Rows::lastPage, screen_.maxCol()));
        shown_ = pages_.size() - 1;
    }

    void next() {
        if (shown_ + 1 < pages_.size()) {
            show(shown_ + 1);
        } else if (more_) {
            produce();
        }
    }

    void show(std::size_t index) {
        if (index == shown_) return;
        shown_ = index;
        screen_.restore(pages_[index]);
    }

    void paintStatus() {
        const int width = screen_.maxCol() + 1;
        screen_.clearRect(Rows::firstStatus, 0, Rows::lastStatus, screen_.maxCol());
        screen_.say(Rows::firstStatus, 0, Left(Session::cStreep, width));
        std::string keys = "Esc=Terug";
        if (shown_ > 0) keys += "  PgUp=Vorige pagina  Home=Eerste pagina";
        const bool hasNext = shown_ + 1 < pages_.size() || more_;
        if (hasNext) keys += "  PgDn=Volgende pagina";
        screen_.say(Rows::firstStatus + 1, 0, Left(keys, width));
        std::string where = "Pagina " + std::to_string(shown_ + 1);
        if (!hasNext) where += " (einde van de lijst)";
        screen_.say(Rows::lastStatus, 0, Left(where, width));
    }

    App& app_;
    Screen& screen_;
    const PageProducer& producer_;
    std::vector<SavedRegion> pages_;
    std::size_t shown_ = 0;
    bool more_ = true;
};

}  // namespace

int BROWSETOSCREEN(App& app, const PageProducer& producer) { return PagedList(app, producer).run(); }

}  // namespace zandor
