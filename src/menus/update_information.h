#pragma once

#include <optional>

#include "menus/links_file.h"
#include "platform/display/shapes.h"
#include "platform/time/timeline.h"

namespace zandor {

class Game;

/// The update check: what the links server says of newer versions, and its house advert.
/// Until the server has answered, and when it fails to, there is simply no news.
class UpdateInformation {
public:
    explicit UpdateInformation(Game& game);

    /// Starts to download the links file, and then the advert that it names.
    void ParseServerResponse();
    /// Asks the player, over whatever scene is then shown, if a newer version is known by that time and
    /// its link can be opened.
    void offerUpdateAfter(Duration delay);

    [[nodiscard]] bool isLatestVersion() const;
    [[nodiscard]] const std::string& getUpdateLink() const { return links_.updateLink; }
    [[nodiscard]] const std::string& getAddsLink() const { return links_.Adds_Link; }
    /// None unless this run has downloaded a picture that can be shown.
    [[nodiscard]] std::optional<Picture> houseAdvert() const;

private:
    void getAddsImage();

    Game& game_;
    Timeline timeline_;
    Links links_;
    bool ImageSaved_ = false;
};

}  // namespace zandor
