/*
 * Fetches a list of links from the configured server, then the advert picture that the list names,
 * and answers questions from what has arrived. Each download starts the next step from its own
 * callback, so the links are parsed before the picture is requested. The update offer runs on a
 * separate timer and uses whatever is known when it fires.
 */
#include "menus/update_information.h"

#include "core/game/game.h"
#include "platform/web/web_link.h"

namespace zandor {
namespace {

constexpr double thisVersion = 1;
constexpr const char* advertFile = "homeads.png";

std::string linksPath(const Device& device) {
    // Any platform name other than "iPhone OS" gets the Android list, "Linux" included.
    return device.platformName == "iPhone OS" ? "/Quellix/quellix_ios_links.txt"
                                              : "/Quellix/quellix_android_links.txt";
}

}  // namespace

UpdateInformation::UpdateInformation(Game& game) : game_(game), timeline_(game.platform.clock) {}

void UpdateInformation::ParseServerResponse() {
    Platform& platform = game_.platform;
    // Comes before the early return, so a list from an earlier run is dropped even when no server
    // is set.
    platform.documents.remove(LevelConfig::linksFile);
    if (game_.settings.linksServer.empty()) return;

    const std::string url = "http://" + game_.settings.linksServer + linksPath(platform.device);
    platform.downloader.download(url, platform.documents, std::string{LevelConfig::linksFile},
                                 [this](bool succeeded) {
                                     if (!succeeded) return;
                                     links_ = parseLinks(game_.levelConfig.getLinks());
                                     getAddsImage();
                                 });
}

void UpdateInformation::getAddsImage() {
    if (!isWebLink(links_.Adds_Image_Link)) return;
    game_.platform.downloader.download(links_.Adds_Image_Link, game_.platform.temporary, advertFile,
                                       [this](bool succeeded) { ImageSaved_ = succeeded; });
}

void UpdateInformation::offerUpdateAfter(Duration delay) {
    timeline_.after(delay, [this] {
        // Checked when the delay has passed, not when it is set, so an answer that arrives in
        // between still counts.
        if (isLatestVersion() || !Platform::canOpenLink(getUpdateLink())) return;
        game_.platform.alerts.show(
            {.title = "Zandor",
             .text = "New update available get it now",
             .buttons = {{"OK", [this] { game_.platform.openLink(getUpdateLink()); }}, {"Cancel"}}});
    });
}

bool UpdateInformation::isLatestVersion() const {
    // With this version at 1, a latest version of 1.1 counts as news and 1 does not.
    return links_.Latest_Version <= thisVersion;
}

std::optional<Picture> UpdateInformation::houseAdvert() const {
    if (!ImageSaved_) return std::nullopt;
    // Made absolute because a picture's file is otherwise taken as the name of one of the game's
    // own.
    const std::string file = std::filesystem::absolute(game_.platform.temporary.pathOf(advertFile)).string();
    const std::optional<Size> size = game_.platform.host.pictureSize(file);
    return size ? std::optional{Picture{file, *size}} : std::nullopt;
}

}  // namespace zandor
