/*
 * Builds the whole screen as nodes under the caller's view: the paper first, then the sign, then
 * one page for each tab. Catalogue and records are read only during construction, so the rows do
 * not follow later scores. After that the object reacts to touches: a tab button calls `choose`,
 * which shows its page and hides the other, and the cross on the sign raises `closePressed`.
 */
#include "platform/social/dashboard.h"

#include "platform/display/touch_area.h"
#include "platform/scenes/paper.h"

namespace zandor {
namespace {

constexpr Size rowSize{296, 40};
constexpr double rowSpacing = 46;
constexpr int rowsPerSlide = 6;
constexpr Box listFrame = Box::fromCorner({12, 122}, {rowSize.width, rowsPerSlide* rowSpacing});
// Measured from the centre of the card, whose left edge is at -148. The badge covers -140 to -108,
// so text from -100 clears it by 8.
constexpr double rowTextLeft = -100;
/// The list lies in the middle of the screen, and this keeps the pages beside the one in view off it.
constexpr double pageGap = contentSize.width - listFrame.size().width;
// 12 + 296 / 2 = 160 has to be the middle, or the gap would not keep both neighbouring pages off
// the screen evenly.
static_assert(listFrame.centre().x == contentCentre.x);

/// A card with a badge at its left end, `place` rows below `corner`. Its origin is its centre.
Node& addRow(Node& parent, Point corner, int place, const std::string& badge) {
    // The half puts a card in the middle of its 46 units: place 0 lies 23 below the corner, place
    // 5 lies 253 below it.
    const Point centre = corner + Point{rowSize.width / 2, rowSpacing * (place + 0.5)};
    Node& row = parent.add<Image>(Picture{"dashboard_row.png", rowSize}, centre);
    row.add<Image>(Picture{badge, {32, 32}}, Point{-124, -1});
    return row;
}

void listLeaderboards(Node& page, const std::vector<Leaderboard>& leaderboards,
                      const SocialRecords& records) {
    for (int place = 0; const auto& [id, title] : leaderboards) {
        const auto best = records.find(id);
        Node& row = addRow(page, {listFrame.left, listFrame.top}, place++, "trophy.png");
        row.add<Text>(title, inkText(16), Point{rowTextLeft, -2}, anchor::left);
        // A board without a record shows 0.
        row.add<Text>(std::to_string(best == records.end() ? 0 : best->second), inkText(18), Point{134, -2},
                      anchor::right);
    }
}

/// Returns how many have been won.
int listAchievements(SlideShow& slides, const std::vector<Achievement>& achievements,
                     const SocialRecords& records) {
    Node* slide = nullptr;
    int wonCount = 0;
    for (int listed = 0; const auto& [id, title, condition] : achievements) {
        const int place = listed++ % rowsPerSlide;
        // The first pass always comes here, so `slide` is set before it is used. Seven
        // achievements make two slides, the second with one row; none make no slide.
        if (place == 0) slide = &slides.addSlide();

        // Being in the records is enough; the value is not looked at.
        const bool won = records.contains(id);
        if (won) ++wonCount;
        Node& row = addRow(*slide, {}, place, won ? "medal_won.png" : "medal_locked.png");
        row.add<Text>(title, inkText(15), Point{rowTextLeft, -8}, anchor::left).alpha = won ? 1 : 0.6;
        row.add<Text>(condition, inkText(11), Point{rowTextLeft, 6}, anchor::left).alpha = 0.6;
    }
    return wonCount;
}

void addCaption(Node& page, const std::string& text) {
    page.add<Text>(text, inkText(14), Point{contentCentre.x, listFrame.top - 9});
}

}  // namespace

Dashboard::Dashboard(Node& view, double top, Clock& clock, TouchRouter& touches,
                     const SocialCatalogue& catalogue, const SocialRecords& records) {
    Node& paper = addPaper(view);
    paper.onTouch = [](const Touch&) { return true; };
    paper.onTap = [] {};

    Node& sign = view.add<Image>(Picture{"dashboard_header.png", {320, 56}}, Point{160, top + 28});
    sign.add<Text>("Hall of Fame", lightText(26), Point{0, -1});
    // Raising the signal is the last thing the handler does, since a listener may destroy the
    // dashboard.
    onPhase(sign.add<Image>(Picture{"dashboard_close.png", {36, 36}}, Point{132, 0}), TouchPhase::ended,
            [this] { closePressed(); });

    Node& scores = addTab(view, "Leaderboards", 85);
    addCaption(scores, "Your best level scores, added up");
    listLeaderboards(scores, catalogue.leaderboards, records);
    scores.add<Image>(Picture{"logo.png", {220, 122}}, Point{160, 390});

    Node& medals = addTab(view, "Achievements", 235);
    achievements_.emplace(
        medals, clock, touches,
        SlideShow::Options{
            .frame = listFrame, .gap = pageGap, .marks = {contentCentre.x, listFrame.bottom + 22}});
    // The rows come before the caption because listing them is what yields the count.
    const int won = listAchievements(*achievements_, catalogue.achievements, records);
    addCaption(medals, std::to_string(won) + " of " + std::to_string(catalogue.achievements.size()) + " won");

    // Needs both tabs in place: it hides the other page and gives the buttons their first
    // pictures.
    choose(scores);
}

Node& Dashboard::addTab(Node& view, const std::string& label, double x) {
    auto& button = view.add<Image>(Picture{.size = {144, 32}}, Point{x, 80});
    button.add<Text>(label, lightText(17), Point{0, -2});
    Node& page = view.add();
    // The handler keeps `this` and the page, while the nodes belong to `view`. Whoever destroys
    // the dashboard has to clear the view as well, before another touch arrives.
    onPhase(button, TouchPhase::began, [this, &page] { choose(page); });
    tabs_.push_back({button, page});
    return page;
}

void Dashboard::choose(const Node& page) {
    for (const Tab& tab : tabs_) {
        tab.page.visible = &tab.page == &page;
        tab.button.file = tab.page.visible ? "dashboard_tab_chosen.png" : "dashboard_tab.png";
    }
}

}  // namespace zandor
