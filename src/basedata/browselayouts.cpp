// The layouts of the code browser, as the description of the browsed code table gives them:
// the list column of screen type 2 with its detail boxes, and the views of screen type 1.
#include "basedata/codetable.hpp"
#include "basedata/codetable_parts.hpp"
#include "basedata/screens.hpp"
#include "platform/forms/browser.hpp"

namespace zandor {

namespace {

// The view of screen type 1 as the browser's columns and headings.
void showViews(Browser& browser, const std::vector<HeadedColumn>& views) {
    browser.aVeld.clear();
    browser.aVeldNaam.clear();
    for (const HeadedColumn& view : views) {
        browser.aVeld.push_back(view.line);
        browser.aVeldNaam.push_back(view.heading);
    }
}

}  // namespace

void setDetailBoxes(Browser& browser) {
    const CodeTable* table = codeTable(browser.area().number());
    browser.detailBoxes = table ? table->detailBoxes : std::vector<Browser::DetailBox>{};
}

void setCodeBrowseLayout(App& app, Browser& browser) {
    const CodeTable* table = codeTable(browser.area().number());
    setDetailBoxes(browser);
    if (!table) return;
    browser.layoutType2 = [&app, &browser, table] { browser.aVeld = {table->listColumn(app)}; };
    browser.layoutType1 = [&app, &browser, table] { showViews(browser, table->browseViews(app)); };
}

void setSelectionLayout(App& app, Browser& browser) {
    const CodeTable* table = codeTable(browser.area().number());
    setDetailBoxes(browser);
    if (!table || !table->selectionViews) return;
    browser.layoutType2 = [&app, &browser, table] {
        if (table->selectionColumn) {
            browser.aVeld = {table->selectionColumn(app)};
            return;
        }
        browser.aVeld = {[list = table->listColumn(app)](const WorkArea& a) { return codetableparts::mark(a) + " " + list(a); }};
    };
    browser.layoutType1 = [&app, &browser, table] { showViews(browser, table->selectionViews(app)); };
}

}  // namespace zandor
