/*
 * Runs the game without a window, on a clock that moves when wait() steps it. Signals from the
 * platform, the host and the open level are turned into events as they fire, while screen() and
 * touchAreas() read the present state on request. The methods that open scenes and levels skip the
 * menus and let the platform settle before they return, so a caller can use the level at once.
 */
#include "drive/headless_game.h"

#include "app/scenes.h"
#include "app/settings_file.h"
#include "core/field/decorations.h"
#include "platform/display/shapes.h"
#include "platform/overloaded.h"
#include "platform/sdl/find_assets.h"

namespace zandor {
namespace {

constexpr Duration stepTime = Duration{1s} / stepsPerSecond;

/// The real time that a download is given before the game's clock runs on without it.
constexpr auto downloadPatience = 1500ms;

/// Walks the nodes as a touch does: a hidden node is passed over unless it takes touches.
void findAreas(const Node& node, const Transform& outer, std::vector<TouchArea>& areas) {
    if (!node.alive() || (!node.visible && !node.takesTouchesWhileHidden)) return;
    // Positions go through the outer transform, rotations add up, and scales and alphas multiply
    // down the tree.
    const Transform own{outer.apply(node.position), outer.rotation + node.rotation, outer.scale * node.scale,
                        outer.alpha * node.alpha};
    // Just the hidden ones are listed, since they leave no trace in what is drawn.
    if (!node.visible) {
        areas.push_back(
            {.placement = {own.apply(node.localBox().centre()), node.size * own.scale, own.rotation, 1},
             .round = dynamic_cast<const Circle*>(&node) != nullptr});
    }
    for (const Node* child : node.children()) findAreas(*child, own, areas);
}

}  // namespace

HeadlessGame::HeadlessGame(const Options& options)
    : host(findAssets(), options.device),
      platform({.device = options.device,
                .assets = findAssets(),
                .documents = options.documents.value_or(scratch_.path() / "documents"),
                .temporary = scratch_.path(),
                .home = options.home,
                .seed = options.seed},
               host),
      game(platform, options.settings ? *options.settings : loadSettings(findAssets(), std::nullopt)) {
    // Listening starts before the game does, so that the events of its start are recorded too.
    listen();
    startGame(game);
}

void HeadlessGame::wait(Duration time) {
    // Time that does not fill a step is carried over, rounded to the nearest step. If a step were
    // 20 ms, a wait of 50 ms would run three and leave -10 ms owed; a second one would run two,
    // which makes five steps for the 100 ms.
    for (owed_ += time; owed_ >= stepTime / 2; owed_ -= stepTime) {
        platform.downloader.wait(downloadPatience);
        platform.step();
        // Fires after each step rather than once a wait, so listeners keep pace with the game.
        stepped();
    }
}

bool HeadlessGame::waitUntil(const std::function<bool()>& done, Duration limit) {
    const Duration deadline = platform.clock.now() + limit;
    // The condition is tested before the deadline, so one that already holds costs no time, and
    // one that comes true on the last step still counts.
    while (!done()) {
        if (platform.clock.now() >= deadline) return false;
        wait(stepTime);
    }
    return true;
}

void HeadlessGame::tap(Point at) {
    touch(TouchPhase::began, at);
    touch(TouchPhase::ended, at);
}

void HeadlessGame::choose(Tool tool) {
    // The icon's position is taken as the lower left corner of its slot. For a slot of 40 by 40 at
    // (100, 440) the tap lands in the middle, at (120, 420). A level must be open and its toolbar
    // must hold the tool.
    tap(level()->tools.toolbar.iconOf(tool)->position + Point{toolSlotSize.width, -toolSlotSize.height} / 2);
}

void HeadlessGame::use(Tool tool, Point at) {
    choose(tool);
    tap(at);
}

void HeadlessGame::openScene(const std::string& name) {
    skipMenus();
    game.changeScene(name);
    platform.settle();
}

Level& HeadlessGame::openLevel(int number, Basket basket) {
    skipMenus();
    game.startLevel(number, std::move(basket), SceneEffect::none);
    platform.settle();
    return *level();
}

Level& HeadlessGame::openEmptyLevel(Basket basket, int number) {
    // This way in goes round startLevel(), so the number and the basket are set by hand, before
    // the level is built.
    game.currentLevelNumber = number;
    game.basket = std::move(basket);
    platform.director.addScene("empty", [this](Node& view) {
        return std::make_unique<Level>(game, view, LevelSetup{.room = livingRoom});
    });
    openScene("empty");
    return *level();
}

std::vector<Event> HeadlessGame::leaveAndListen(Duration time) {
    openEmptyLevel();
    // Drops what the opening of the level caused, so the result holds just what happens during
    // `time`.
    events.clear();
    wait(time);
    return events;
}

Handle<Bug> HeadlessGame::spawn(const BugKind& kind, Point at, Duration speed) {
    Swarm& swarm = level()->swarm;
    // The count before and after tells whether a bug has come. If so, the last in the table is
    // taken to be it; if not, the handle is empty.
    const std::size_t before = swarm.getActiveBugsTable().size();
    swarm.spawners.generateBugsOverLinearPath({.kind = kind, .start = at, .pace = {.speed = speed}});
    // Needed before the second count, so that the release has had its chance to take effect.
    platform.settle();
    const std::vector<Bug*> bugs = swarm.getActiveBugsTable();
    return bugs.size() > before ? Handle{*bugs.back()} : Handle<Bug>{};
}

std::vector<DrawnObject> HeadlessGame::screen() {
    std::vector<DrawnObject> objects;
    collect(platform.draw(), {}, 1, objects);
    return objects;
}

std::vector<TouchArea> HeadlessGame::touchAreas() const {
    std::vector<TouchArea> areas;
    // Starts at the overlay's parent, so that the overlay's siblings are searched as well as the
    // overlay.
    findAreas(*platform.overlay.parent(), {}, areas);
    return areas;
}

std::vector<DrawnObject> HeadlessGame::drawn(const std::string& imageOrText) {
    std::vector<DrawnObject> objects = screen();
    std::erase_if(objects, [&](const DrawnObject& object) {
        // One string is compared with both fields, so a text that reads like a file name would
        // match too.
        return object.image != imageOrText && object.text != imageOrText;
    });
    return objects;
}

int HeadlessGame::timesPlayed(Sound sound) const {
    return static_cast<int>(std::ranges::count(all<SoundPlayed>(), fileOf(sound), &SoundPlayed::file));
}

void HeadlessGame::listen() {
    platform.director.sceneBuilt.connect([this](const std::string& name) {
        record(SceneBuilt{name});
        // Each new level has signals of its own and has to be connected afresh. In a scene without
        // a level there is nothing to connect.
        if (Level* built = level()) listenTo(*built);
    });
    platform.audio.played.connect([this](const std::string& file, Channel channel) {
        record(SoundPlayed{file, channel});
    });
    platform.alerts.opened.connect([this](const Alert& alert) {
        record(AlertOpened{alert.title, alert.text});
    });
    platform.social.requested.connect([this](const SocialRequest& request) { record(request); });
    host.linkOpened.connect([this](const std::string& url) { record(LinkOpened{url}); });
    host.quitRequested.connect([this] { record(Quit{}); });
}

void HeadlessGame::listenTo(Level& level) {
    level.swarm.spawners.released.connect([this](const Release& release) { record(release); });
    // Number and place are copied out while the bug is at hand, so the event does not depend on it
    // later.
    level.swarm.killed.connect([this](const Bug& bug) { record(Killed{{bug.id, &bug.kind, bug.position}}); });
    level.swarm.escaped.connect([this](const Bug& bug) {
        record(Escaped{{bug.id, &bug.kind, bug.position}});
    });
    level.winCheck.started.connect([this](Duration delay) { record(WinCheckStarted{delay}); });
}

/// Does what the scenes on the way to a level would have done.
void HeadlessGame::skipMenus() {
    game.sounds.initSounds();
    game.sounds.loadSwitches();
    game.sounds.stopSound(MenuMusicChannel);
    game.socialService.start(game.settings);
    platform.social.closeDashboard();
}

// Flattens a draw list into objects placed on the screen. A snapshot holds a list of its own, so
// the walk goes down into it with the offsets added and the alphas multiplied: a picture of alpha
// 0.5 in a snapshot of 0.5 is reported with 0.25. Plain shapes are left out.
void HeadlessGame::collect(const DrawList& list, Point offset, double alpha,
                           std::vector<DrawnObject>& objects) {
    const auto add = [&](DrawnObject object) {
        object.placement.centre = object.placement.centre + offset;
        object.placement.alpha *= alpha;
        objects.push_back(std::move(object));
    };
    const Overloaded visitor{
        [&](const PictureItem& picture) {
            // The folder is cut off, so drawn() has to be asked for the bare file name.
            add({.image = std::filesystem::path{picture.file}.filename(), .placement = picture.placement});
        },
        [&](const TextItem& text) {
            const Size size = host.textSize(text.text, text.style) * text.scale;
            // From the anchor to the middle of the text: for 100 by 20 points with the anchor at
            // (0, 0) it is (50, 10), and with the anchor at (0.5, 0.5) it is nothing. It is turned
            // with the text before it is added.
            const Point toCentre{(0.5 - text.anchor.x) * size.width, (0.5 - text.anchor.y) * size.height};
            add({.text = text.text,
                 .placement = {text.position + rotated(toCentre, text.rotation), size, text.rotation,
                               text.alpha}});
        },
        [&](const SnapshotItem& old) {
            collect(*old.picture, offset + old.offset, alpha * old.alpha, objects);
        },
        [](const ShapeItem&) {},
    };
    for (const auto& item : list.items) std::visit(visitor, item);
}

}  // namespace zandor
