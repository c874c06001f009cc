/*
 * Sets out fixed pictures without touch handlers: six in a column, 60 apart from y 80 to 380, and
 * three in a row at x 40, 160 and 280.
 */
#include "menus/spare/menu_layout.h"

#include "platform/display/shapes.h"

namespace zandor {

MenuLayout::MenuLayout(Node& view) {
    for (double y = 80; const char* file : {"endlessmode.png", "childmode.png", "stroymode.png",
                                            "settings.png", "help.png", "exit.png"}) {
        view.add<Image>(Picture{file, {200, 50}}, Point{160, y});
        y += 60;
    }
    for (double x = 40; const char* file : {"facebook.png", "twitter.png", "social.png"}) {
        view.add<Image>(Picture{file, {50, 50}}, Point{x, 449});
        x += 120;
    }
}

}  // namespace zandor
