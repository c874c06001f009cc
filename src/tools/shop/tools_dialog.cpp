/*
 * Shows the shop and turns touches into deals. `select` sets the tool that `buy` and `remove` then
 * pass to `shop_`, and the answer decides the sound and whether the pictures change. `icons_`
 * mirrors the basket, with one icon for each tool in it, and has to be brought in line before
 * `showBasket` runs. `go` starts the level with the basket, and `back` drops it.
 */
#include "tools/shop/tools_dialog.h"

#include "core/game/game.h"
#include "platform/display/touch_area.h"
#include "platform/scenes/paper.h"
#include "tools/shop/shop_items.h"

namespace zandor {
namespace {

constexpr std::array<Point, Shop::basketSlots> slotCentres{{{64, 448}, {131, 448}, {198, 448}, {264, 448}}};

}  // namespace

// `shop_` looks its level up by `level_`, so `level_` must stay declared before it.
ToolsDialog::ToolsDialog(Game& game, Node& view)
    : game_(game),
      view_(view),
      level_(std::max(game.currentLevelNumber, 1)),
      shop_(*getLevelDataByLevelNumber(level_)),
      timeline_(game.platform.clock) {
    game.sounds.stopSound(MenuMusicChannel);
    game.currentGameStage = GameStage::inToolsDialog;

    addPaper(view);
    coinValue_ = addText(view, std::to_string(shop_.coins()), inkText(18), {187, 22}, anchor::left);
    addText(view, "Coins : ", inkText(18), {95, 22}, anchor::left);
    addText(view, levelLabel(level_), inkText(18), {55, 22}, anchor::bottomLeft);
    view.add<Image>(Picture{"tools_dialog_bkg.png", contentSize}, contentCentre);

    addButtons();
    for (const ShopItem& item : shopItems) addItem(item);
    // `addHeading` writes on this node, so it has to be there first.
    board_ = view.add();
    addHeading();
    // A child of the view and not of the board, so it survives when `select` clears the board.
    countText_ = addText(view, "", inkText(15), {278, 65}, anchor::centre);
}

void ToolsDialog::addButtons() {
    onPhase(addTouchArea(view_, Box::around({277, 137}, {43, 32})), TouchPhase::ended, [this] { remove(); });
    onPhase(addTouchArea(view_, Box::around({277, 99}, {43, 32})), TouchPhase::ended, [this] { buy(); });
    onPhase(addTouchArea(view_, Box::around({263, 19}, {74, 27})), TouchPhase::ended, [this] { go(); });
    onPhase(addTouchArea(view_, Box::around({15, 447}, {29, 47})), TouchPhase::began, [this] { back(); });
}

void ToolsDialog::addItem(const ShopItem& item) {
    if (shop_.sells(item.name)) {
        Node& button = addTouchArea(view_, Box::around(item.centre, {42, 42}), item.angle);
        onPhase(button, TouchPhase::ended, [this, &item] { select(item); });
    } else {
        view_.add<Image>(Picture{"locked_tool_icon.png", {44, 44}}, item.centre).rotation = item.angle;
    }
}

void ToolsDialog::addHeading() {
    if (isBossLevel(level_)) {
        showBossBonusDescription();
    } else {
        addText(*board_, "Weapons Shop", lightText(20), {62, 80}, anchor::topLeft);
    }
}

void ToolsDialog::showBossBonusDescription() {
    addText(*board_, "Collect 55 Golden Bug \n To Get 2 Extra Lifes", lightText(15), {35, 75},
            anchor::topLeft);
}

Text& ToolsDialog::addText(Node& parent, std::string text, TextStyle style, Point at, Point reference) const {
    return parent.add<Text>(std::move(text), style, game_.layout.text(at), reference);
}

void ToolsDialog::select(const ShopItem& item) {
    game_.sounds.playSound(Sound::select2);
    selected_ = &item;
    board_->removeChildren();
    board_->add<Image>(Picture{item.imageName, {275, 114}}, Point{25, 40}, anchor::topLeft);
    showCount();
}

void ToolsDialog::buy() {
    // With no tool selected, this sounds like a refusal, whereas `remove` stays silent. Past this
    // line a tool is sure to be selected.
    if (!announce(selected_ ? shop_.buy(selected_->name) : Shop::Answer::refused, Sound::buy)) return;

    if (!icons_.contains(selected_->name)) {
        Node& icon = view_.add<Image>(Picture{iconFileOf(selected_->name), {61, 47}}, selected_->centre);
        // Binds the row itself and not `selected_`, so the icon goes on selecting its own tool
        // after another has been chosen.
        onPhase(icon, TouchPhase::ended, [this, &item = *selected_] { select(item); });
        icons_[selected_->name].picture = icon;
    }
    showCount();
    showBasket();
}

void ToolsDialog::remove() {
    if (!selected_ || !announce(shop_.remove(selected_->name), Sound::remove)) return;

    const Tool tool = selected_->name;
    showCount();
    // The last charge is gone. The icon is handed to the timeline before its entry, which holds
    // the handle, is erased.
    if (shop_.currentCount(tool) == 0) {
        timeline_.dissolve(*icons_.at(tool).picture, 200ms);
        icons_.erase(tool);
        // Wipes the "0/3" or the like that `showCount` has just written; an unlimited tool keeps
        // its sign.
        if (!isUnlimited(tool)) countText_->text.clear();
    }
    showBasket();
}

void ToolsDialog::go() {
    game_.sounds.playSound(Sound::select);
    game_.startLevel(level_, shop_.basket(), SceneEffect::moveFromLeft);
}

void ToolsDialog::back() {
    game_.sounds.playSound(Sound::select);
    game_.currentGameStage = GameStage::inMenu;
    game_.changeScene(levelSelectorSceneName(stageOf(level_)), SceneEffect::crossfade);
}

bool ToolsDialog::announce(Shop::Answer answer, Sound ifDone) {
    if (answer == Shop::Answer::ignored) return false;
    const bool done = answer == Shop::Answer::done;
    game_.sounds.playSound(done ? ifDone : Sound::noMoney);
    return done;
}

void ToolsDialog::showCount() {
    const Tool tool = selected_->name;
    const bool unlimited = isUnlimited(tool);
    countText_->style.size = unlimited ? 30 : 15;
    countText_->text =
        unlimited ? "∞"
                  : std::to_string(shop_.currentCount(tool)) + "/" + std::to_string(shop_.maxCount(tool));
}

void ToolsDialog::showBasket() {
    coinValue_->text = std::to_string(shop_.coins());
    // Slots follow the basket's order, so a gap closes by itself: when the first of three tools
    // goes, the second slides from x 131 to 64 and the third from 198 to 131. `at` throws for a
    // tool without an icon, so `buy` adds the icon before it calls this.
    for (std::size_t slot = 0; const ToolEntry& entry : shop_.basket()) {
        BasketIcon& icon = icons_.at(entry.name);
        icon.slide = timeline_.tween(*icon.picture, {.position = slotCentres.at(slot++), .time = 120ms});
    }
}

}  // namespace zandor
