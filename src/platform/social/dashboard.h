#pragma once

#include "platform/scenes/slide_show.h"
#include "platform/signal.h"
#include "platform/social/social_catalogue.h"

namespace zandor {

class Image;

/// The screen of leaderboards and achievements, with a tab for each. It takes every touch.
class Dashboard {
public:
    Dashboard(Node& view, double top, Clock& clock, TouchRouter& touches, const SocialCatalogue& catalogue,
              const SocialRecords& records);

    /// A listener may destroy the dashboard.
    Signal<> closePressed;

private:
    struct Tab {
        Image& button;
        Node& page;
    };

    Node& addTab(Node& view, const std::string& label, double x);
    void choose(const Node& page);

    std::vector<Tab> tabs_;
    std::optional<SlideShow> achievements_;
};

}  // namespace zandor
