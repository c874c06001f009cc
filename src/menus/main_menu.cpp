/*
 * Lays out the hub on its view and ties signs, switches and strip buttons to their actions. The
 * constructor first loads the sound settings, then adds the pictures from the signs down to the
 * link strip. On the first visit of a run slideIn brings the signs in one after another, and the
 * sign buttons stay deaf until it sets a flag in MenuState. That state outlives the scene, so
 * later visits show the signs in place at once.
 */
#include "menus/main_menu.h"

#include "core/game/game.h"
#include "menus/menu_state.h"
#include "platform/display/touch_area.h"
#include "platform/scenes/paper.h"

namespace zandor {
namespace {

constexpr double signsLeft = 24;
/// An advert keeps its own size unless it is larger than this, and so would cover a sign.
constexpr Size advertRoom{320, 70};
/// The link buttons stand on the strip, each over the middle of its touch area.
constexpr Size linkButtonSize{36, 38};
constexpr double linkButtonsY = 416.5;
/// A link button that would open nothing is dimmed to this.
constexpr double unavailableAlpha = 0.35;

// One sound setting as its picture sees it. The state is not kept here but asked for through
// `isOn`, so the picture follows what the sounds report.
struct SoundSwitch {
    std::string name;
    Size size;
    Point left;
    std::function<bool()> isOn;
    std::function<void(bool)> turn;

    [[nodiscard]] std::string file() const { return name + (isOn() ? "_enabled.png" : "_disabled.png"); }
};

void addSwitch(Node& parent, const SoundSwitch& sound) {
    auto& picture = parent.add<Image>(Picture{sound.file(), sound.size}, sound.left, anchor::left);
    onPhase(picture, TouchPhase::began, [&picture, sound] {
        // The switch is turned before the file name is asked for again, since file() reads the new
        // state; the other way round the picture would lag one touch behind.
        sound.turn(!sound.isOn());
        picture.file = sound.file();
        picture.toFront();
    });
}

}  // namespace

MainMenu::MainMenu(Game& game, Node& view, MenuState& state)
    : game_(game), view_(view), state_(state), timeline_(game.platform.clock) {
    game.currentGameStage = GameStage::menu;
    // Must come before addSettings, whose pictures show the state of the switches at the moment
    // they are added.
    game.sounds.loadSwitches();
    game.sounds.PlayMenuMusic();

    const double top = game.layout.screenTopOriginPoint;
    addPaper(view);
    view.add<Image>(Picture{"wooden_sign.png", {145, 143}}, Point{0, top}, anchor::topLeft);
    Node& endless = addButton({"endlessmode.png", {145, 61}}, 162, [this] { openMode("scoringmode"); });
    Node& story = addButton({"storymode.png", {145, 61}}, 101,
                            [&game] { game.changeScene("stageselectloader", SceneEffect::moveFromRight); });
    view.add<Image>(Picture{"logo.png", {220, 122}}, Point{98, top + 2}, anchor::topLeft);
    Node& child = addButton({"childmode.png", {145, 60}}, 225, [this] { openMode("childsmode"); });
    Node& settings = addSettings();
    // A picture alone: its touches are taken by the areas from addExitAreas, so they work even
    // while the sign is still sliding in.
    Node& exit = view.add<Image>(Picture{"exit.png", {145, 60}}, Point{signsLeft, 349}, anchor::topLeft);
    addHouseAdvert();
    view.add<Image>(Picture{"map.png", {148, 244}}, Point{160, 142}, anchor::topLeft);
    addExitAreas();
    addSocialStrip();

    // Despite its name the flag is false on the first visit and true afterwards. The signs come in
    // by the order of this list.
    if (!state.isFirstStartUp) slideIn({&story, &endless, &child, &settings, &exit});
}

Node& MainMenu::addButton(Picture picture, double y, std::function<void()> action) {
    Node& button = view_.add<Image>(std::move(picture), Point{signsLeft, y}, anchor::topLeft);
    // Checked at each touch, not when the button is made, so the same handler starts to work once
    // slideIn has finished.
    onPhase(button, TouchPhase::ended, [this, action = std::move(action)] {
        if (!state_.isFirstStartUp) return;
        game_.sounds.playSound(Sound::select);
        action();
    });
    return button;
}

Node& MainMenu::addSettings() {
    Sounds& sounds = game_.sounds;
    // The switches and their sign share one node, so slideIn can move them as a single sign.
    Node& group = view_.add();
    addSwitch(group, {.name = "music",
                      .size = {29, 27},
                      .left = {95, 317},
                      .isOn = [&sounds] { return sounds.MusicEnabled(); },
                      .turn = [&sounds](bool on) { sounds.muteOrUnMuteMusicSounds(on, MenuMusicChannel); }});
    addSwitch(group, {.name = "effects",
                      .size = {30, 30},
                      .left = {135, 317},
                      .isOn = [&sounds] { return sounds.EffectsEnabled(); },
                      .turn = [&sounds](bool on) { sounds.muteOrUnMuteEffectsSounds(on); }});
    group.add<Image>(Picture{"settings.png", {145, 60}}, Point{signsLeft, 287}, anchor::topLeft);
    return group;
}

void MainMenu::addHouseAdvert() {
    const std::optional<Picture> picture = state_.updates.houseAdvert();
    if (!picture) return;

    Node& advert =
        view_.add<Image>(*picture, Point{contentCentre.x, game_.layout.screenBottom}, anchor::bottomCentre);
    // The tightest of the three limits wins and keeps the proportions. An advert of 640 by 100
    // gives 1, 0.5 and 0.7, so it is shown at half size, 320 by 50.
    advert.scale =
        std::min({1.0, advertRoom.width / advert.size.width, advertRoom.height / advert.size.height});
    advert.alpha = 0;
    timeline_.tween(advert, {.alpha = 1, .time = 1500ms});
    onPhase(advert, TouchPhase::began, [this] { game_.platform.openLink(state_.updates.getAddsLink()); });
}

void MainMenu::addExitAreas() {
    Node& areas = view_.add();
    addTouchArea(areas, Box::fromCorner({76, 366}, {90, 28}));
    addRoundTouchArea(areas, {54, 380}, 28);
    // The handler sits on the parent of the box and the circle, so a touch on either one asks to
    // quit.
    onPhase(areas, TouchPhase::began, [this] { game_.askToQuit(); });
}

void MainMenu::addSocialStrip() {
    Platform& platform = game_.platform;
    const auto addButton = [this](const std::string& name, double left, double width,
                                  std::function<void()> action) -> Node& {
        // The picture is centred on its area across but has its own height. For "update" the area
        // runs from 122 to 159, so the button stands at 140.5.
        const Box area = Box::fromCorner({left, 400}, {width, 34});
        Node& button = view_.add<Image>(Picture{"link_" + name + ".png", linkButtonSize},
                                        Point{area.centre().x, linkButtonsY});
        onPhase(addTouchArea(view_, area), TouchPhase::began, std::move(action));
        return button;
    };
    const auto addLink = [&platform, &addButton](const std::string& name, double left, double width,
                                                 const std::string& link) {
        // The handler holds a copy of the link, as it runs long after this call. Dimming changes
        // the look alone; the touch area stays.
        Node& button = addButton(name, left, width, [&platform, link] { platform.openLink(link); });
        if (!Platform::canOpenLink(link)) button.alpha = unavailableAlpha;
    };

    view_.add<Image>(Picture{"socialnw.png", {188, 35}}, Point{310, 435}, anchor::bottomRight);
    addLink("update", 122, 37, state_.updates.getUpdateLink());
    addLink("friends", 161, 37, game_.settings.socialNetworkLink);
    addLink("news", 199, 37, game_.settings.microBloggingLink);
    // Opens the dashboard instead of a link, so it goes past addLink and is never dimmed.
    addButton("scores", 238, 35,
              [this, &platform] { platform.social.showDashboard(game_.layout.screenTopOriginPoint); });
    addLink("video", 276, 35, game_.settings.videoLink);
}

void MainMenu::slideIn(std::initializer_list<Node*> signs) {
    constexpr double offset = 170;
    constexpr Duration moveTime = 150ms;

    Duration start = 500ms;
    for (Node* sign : signs) {
        // The target is read while the sign is still in its proper place. If the shift below came
        // first, the sign would stay 170 to the left.
        timeline_.tween(*sign, {.x = sign->position.x, .time = moveTime, .delay = start});
        sign->position.x -= offset;
        start += moveTime;
    }
    // By now `start` is the end of the last slide. Five signs begin at 500, 650, 800, 950 and 1100
    // ms, so the buttons wake at 1250 ms.
    timeline_.after(start, [this] { state_.isFirstStartUp = true; });
}

void MainMenu::openMode(const std::string& scene) {
    // The modes leave the menu music behind; the way to the stages does not stop it.
    game_.sounds.stopSound(MenuMusicChannel);
    game_.changeScene(scene, SceneEffect::moveFromRight);
}

}  // namespace zandor
