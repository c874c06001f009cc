/*
 * Reads a scene name from a save file and, if the director has that scene, changes to it two
 * seconds later.
 */
#include "menus/spare/reloader.h"

#include <sstream>

#include "platform/display/shapes.h"
#include "platform/platform.h"

namespace zandor {

Reloader::Reloader(Platform& platform, Node& view, std::string& return_to) : timeline_(platform.clock) {
    // Extraction takes the first word alone, without surrounding white space.
    std::istringstream{platform.documents.readSave("loadlast.txt").value_or(Folder::Beginning{}).text} >>
        return_to;
    view.add<Image>(Picture{"loading.png", {301, 255}}, contentCentre);

    if (platform.director.hasScene(return_to)) {
        timeline_.after(2s, [&platform, return_to] { platform.director.changeScene(return_to); });
    }
}

}  // namespace zandor
