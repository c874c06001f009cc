#pragma once

#include <map>

#include "core/game/sound_table.h"
#include "platform/display/shapes.h"
#include "platform/scenes/scene.h"
#include "platform/time/timeline.h"
#include "tools/shop/shop.h"

namespace zandor {

class Game;
struct ShopItem;

/// The weapons shop's screen, which comes before every story level.
class ToolsDialog : public Scene {
public:
    /// For the game's current level, or for the first if no story level has been chosen.
    ToolsDialog(Game& game, Node& view);

private:
    struct BasketIcon {
        Handle<Node> picture;
        ScopedTask slide;
    };

    void addButtons();
    void addItem(const ShopItem& item);
    void addHeading();
    void showBossBonusDescription();
    Text& addText(Node& parent, std::string text, TextStyle style, Point at, Point reference) const;

    void select(const ShopItem& item);
    void buy();
    void remove();
    void go();
    void back();

    /// Plays the answer's sound, and tells whether the deal was done.
    bool announce(Shop::Answer answer, Sound ifDone);
    void showCount();
    void showBasket();

    Game& game_;
    Node& view_;
    const int level_;
    Shop shop_;
    Timeline timeline_;

    const ShopItem* selected_ = nullptr;
    /// Holds the heading until a tool is selected, and that tool's card from then on.
    Handle<Node> board_;
    Handle<Text> coinValue_;
    Handle<Text> countText_;
    std::map<Tool, BasketIcon> icons_;
};

}  // namespace zandor
