/*
 * Plays the game without a window to check its pictures both ways: what is drawn must exist in the
 * right shape, and what exists must have been drawn. The fixture looks at the screen whenever the
 * game steps and gathers file names in `seen`, while the tours lead it through menus, dialogs,
 * bugs, tools, rooms and bosses. The test then compares those names with the files. A second test
 * samples pieces of furniture point by point for gaps above their shields.
 */
#include <array>
#include <set>

#include <gmock/gmock.h>

#include "bugs/boss/boss.h"
#include "core/field/decorations.h"
#include "drive/bot/veil.h"
#include "drive/headless_game.h"
#include "platform/sdl/find_assets.h"
#include "tools/nest.h"
#include "tools/shop/shop_items.h"

namespace zandor {
namespace {

/// Looks at every picture that a game draws: it must exist, and keep its proportions.
class Pictures : public testing::Test {
protected:
    Pictures() {
        // Pictures are noted only when the game steps, which is why the tours wait a moment after
        // what they bring up.
        game.stepped.connect([this] { lookAtScreen(); });
    }

    void tourTheMenus() {
        game.platform.documents.write("Levels.txt", "1:9:1\n2:9:2\n3:9:3\n");
        game.wait(5s);
        tapAll({{110, 317}, {150, 317}, {255, 417}, {235, 80}});  // The switches and the achievements.
        game.back();
        game.back();
        game.wait(0.1s);
        game.platform.alerts.press(1);
        game.game.socialService.unlockLevelAchievement(5);
        // The same two places as before are tapped again, now that an achievement is unlocked, so
        // the screen is seen in both states.
        tapAll({{255, 417}, {235, 80}});
        game.back();

        for (const char* scene :
             {"stageselectloader", "stage1levelselector", "stage2levelselector", "stage3levelselector",
              "begin_story", "end_story", "childsmode", "reloader", "menu"}) {
            game.game.changeScene(scene);
            game.wait(0.1s);
        }
        for (const int level : {39, 54, 59}) {  // Between them they sell everything.
            // Set before the scene changes, since what the dialog sells depends on the level.
            game.game.currentLevelNumber = level;
            game.game.changeScene("tools_dialog");
            game.wait(0.1s);
            for (const ShopItem& item : shopItems) tapAll({item.centre});
        }
    }

    void tourTheDialogs() {
        game.openEmptyLevel();
        game.back();
        game.wait(0.3s);
        tapAll({{260, 393}, {260, 438}});

        game.openEmptyLevel().field.lives.setLives(0);
        game.wait(0.1s);
        for (const double y : {100, 300, 400}) {  // One, two and three stars.
            game.openEmptyLevel().winCheck.startCheckingIfWon(1s);
            game.tap(game.spawn(lBugT1, {160, y})->position);
            // Slightly longer than the 1 s given to the win check, so that it has had its turn
            // before the next round opens a new level.
            game.wait(1.1s);
        }

        game.game.changeScene("scoringmode");
        game.platform.settle();
        game.level()->field.score.updateScore(1, 0);
        game.wait(62s);
    }

    void tourTheKinds() {
        Level& level = game.openEmptyLevel();
        // Enough lives that the level is not lost while the kinds take their turns.
        level.field.lives.setLives(1000);
        for (const BugKind& kind : allBugKinds) {
            // Looked at directly, so the kinds that are skipped below have this picture checked
            // and counted too.
            look(kind.shocked);
            if (kind.hits > 3 || kind.isSpy) continue;  // Bosses and the spy come in their own time.
            const Handle<Bug> bug = game.spawn(kind, {160, 50}, extraHigh);
            // Each pass shows the bug moving, then frozen, then hits it once. A kind with 3 `hits`
            // goes through three passes, and so is seen between hits as well.
            for (int hit = 0; hit < kind.hits; ++hit) {
                game.wait(kind.spawningAt > 0 ? 3s : 1s);
                bug->freeze();
                game.wait(0.1s);
                bug->thaw();
                game.tap(bug->position);
            }
            game.wait(6s);
        }
        // Handed straight to `look` with the size of a frame, as nothing in this tour draws it.
        look({toyBug.frozen, toyBug.frameSize});
        for (const BugKind& kind : BugKinds{jumberBug, jumperBugT2})
            level.swarm.spawners.generateJumpersBug({kind});
        game.wait(10s);
    }

    void tourTheTools() {
        // Counts through the enum's values, so the tools from the hammer to the tree must stay in
        // one unbroken run.
        for (int tool = static_cast<int>(Tool::Hammer); tool <= static_cast<int>(Tool::Tree); ++tool) {
            // The tool on tour comes first in the basket, so its icon spans x 65 to 126, where the
            // tap at (95, 455) picks it up. The next tap, at (160, 220), lands on the field and
            // uses it.
            Level& level = game.openEmptyLevel({{static_cast<Tool>(tool), 1}, {Tool::Knife}});
            game.spawn(robotBug, {160, 150});
            level.tools.theft.stealTool([](Point) {});
            // The guard stands at x 280, 78 above the bottom edge, which is y 402 when that edge
            // is at 480. This tap comes before its second is up, and so saves the tool.
            game.tap({280, 402});
            tapAll({{95, 455}, {160, 220}});
            // The base module ignores moves, so among the tools these matter only to one that
            // overrides `handleTouch`.
            for (const double x : {20, 30}) game.touch(TouchPhase::moved, {x, 300});
            game.wait(2s);
            level.tanks.addBox({160, 100}, {});
            game.wait(2s);
            level.tools.theft.stealTool();
            game.wait(0.1s);
        }
    }

    /// Those that bring furniture, carriers, night, holes and mushrooms.
    void tourTheRooms() {
        for (const auto& [level, time] :
             {std::pair{12, 1s}, {24, 1s}, {31, 30s}, {33, 1s}, {34, 1s}, {36, 1s}, {48, 75s}, {55, 120s}}) {
            game.openLevel(level).field.lives.setLives(1000);
            game.wait(time);
        }
        game.openEmptyLevel().tanks.addBox({160, 100}, {});
        for (int hit = 0; hit < 20; ++hit) tapAll({{160, 150}});
    }

    void tourTheBosses() {
        for (int stage = 1; stage <= stageCount; ++stage) {
            Level& level = game.openLevel(lastLevelOf(stage), {{Tool::Hammer}});
            level.field.lives.setLives(1000);
            game.wait(4s);
            // Used without a check, so the boss must have arrived within the 4 s above.
            Boss& boss = *level.boss();
            for (const int hits : {0, 320, 400, 650}) {
                // Set by hand to jump ahead in the fight, which would otherwise take hundreds of
                // hits. The first three stretches are watched for 16 s each, the last for 9 s.
                boss.hits = hits;
                game.wait(hits < 650 ? 16s : 9s);
            }
        }
    }

    HeadlessGame game;
    // The names met so far. The test strikes out those that have a file, so what is left over at
    // the end has none.
    std::set<std::string> seen;

private:
    void tapAll(std::initializer_list<Point> points) {
        for (const Point point : points) {
            game.tap(point);
            // Lets the game step, so that what one tap brings up is noted before the next tap
            // changes it.
            game.wait(0.1s);
        }
    }

    void lookAtScreen() {
        for (const auto& item : game.platform.draw().items) {
            const auto* picture = std::get_if<PictureItem>(&item);
            if (!picture) continue;
            // The size of a cut-out says nothing about the shape of the whole picture, so only the
            // name is kept. If its file is missing, the name is still left over in `seen` at the
            // end.
            if (picture->part) {
                seen.insert(picture->file);
            } else {
                look({picture->file, picture->placement.size});
            }
        }
    }

    void look(const Picture& picture) {
        seen.insert(picture.file);
        const double proportions = picture.size.width / picture.size.height;
        // Each file is measured once for each shape, in hundredths: 61 by 47 is 1.298 and gives
        // the key 130. Drawn again in that shape it is skipped, but in another shape it is checked
        // anew.
        if (!checked_.emplace(picture.file, std::lround(100 * proportions)).second) return;

        const std::optional<Size> size = game.host.pictureSize(picture.file);
        ASSERT_TRUE(size) << picture.file << " is missing";
        if (game.scene() == "menu")
            return;  // The spare layout borrows the main menu's signs, and stretches them.
        // Divides the drawn proportions by the file's own. For a file of 122 by 94, drawing it 61
        // by 47 gives 1, while 61 by 50 gives 0.94 and fails.
        EXPECT_NEAR(proportions * size->height / size->width, 1, 0.04) << picture.file << " is out of shape";
    }

    std::set<std::pair<std::string, long>> checked_;
};

TEST_F(Pictures, AllThatAreAskedForExistInTheirShapeAndAllThatExistAreAskedFor) {
    tourTheMenus();
    tourTheDialogs();
    tourTheKinds();
    tourTheTools();
    tourTheRooms();
    tourTheBosses();

    seen.insert("app_icon.png");  // The window's.
    for (const std::string& file : PictureFiles{findAssets()}.names()) {
        // Fails for a file that was never drawn; the check after the loop fails for a drawn name
        // without a file.
        EXPECT_TRUE(seen.erase(file)) << file << " was never shown";
    }
    EXPECT_THAT(seen, testing::IsEmpty());
}

/// Where a piece of furniture stops a finger, it must also hide what crawls beneath it.
TEST(Covers, AreOpaqueWhereverTheirShieldsStopATouch) {
    const auto pieces = std::to_array<std::pair<const char*, std::function<void(Level&)>>>({
        {"pillow", [](Level& level) { addPilow(level.field); }},
        {"sofa", [](Level& level) { addSofa(level.field); }},
        {"table", [](Level& level) { addTable(level.field); }},
        {"vase", [](Level& level) { addTreeVas(level.field); }},
        {"cutting board", [](Level& level) { addCutBoard(level.field); }},
        {"tomatoes", [](Level& level) { addTomatoes(level.field); }},
        {"apple pie", [](Level& level) { addApplePie(level.field, {100, 260}); }},
        {"cover", [](Level& level) { addObject(level.field, {148, 230}); }},
        {"nibbled nest", [](Level& level) { newNest(level.swarm, {160, 240}, {}); }},
        {"eaten nest", [](Level& level) { newNest(level.swarm, {160, 240}, {.full = true}); }},
        {"tree branch", [](Level& level) { addTreeBranch(level.field); }},
        {"mushroom", [](Level& level) { spawnMachroum(level.field, {250, 100}); }},
    });

    Album album;
    for (const auto& [name, place] : pieces) {
        // A new game for each piece, so that no other piece can cover its gaps.
        HeadlessGame game;
        Level& level = game.openEmptyLevel();
        place(level);
        game.wait(3s);  // The mushroom grows.

        Node& covers = level.field.layers.getHolesDisplayGroups();
        // A bug beneath the covers shows through them and through the bars laid over the field, whose soft
        // edges let some of it through.
        const auto veils = std::to_array<Veil>({{covers, album},
                                                {level.field.layers.getToolsDisplayGroup(), album},
                                                {level.field.layers.getTopBarDG(), album}});
        const auto clearness = [&](Point at) {
            double clear = 1;
            // What the layers let through multiplies: 0.5 and 0.08 leave 0.04, which is still
            // under the limit of 0.05.
            for (const Veil& veil : veils) clear *= veil.clearness(at);
            return clear;
        };
        // Asks the touch search itself, so a point counts as shielded just where a node would
        // catch the finger.
        const auto isShielded = [&](Point at) {
            std::vector<Handle<Node>> shields;
            covers.findTouched(at, shields, covers.parent()->transform());
            return !shields.empty();
        };
        // Far enough inside a shield that the soft edge of a picture may lie over its rim.
        const auto isWellInside = [&](Point at) {
            // All four diagonal neighbours must be shielded too. A point 0.75 inside a straight
            // edge is passed over, since a step of 1 leaves the shield.
            return std::ranges::all_of(std::initializer_list<Point>{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
                                       [&](Point step) { return isShielded(at + step); });
        };

        int seeThrough = 0;
        Point clearest;
        double mostClear = 0;
        // Every half point, since a sliver that shows a bug may be no wider.
        for (double y = 0.25; y < contentSize.height; y += 0.5) {
            // With a start at 0.25 the samples fall on 0.25, 0.75, 1.25 and so on, and not on
            // whole coordinates.
            for (double x = 0.25; x < contentSize.width; x += 0.5) {
                if (!isWellInside({x, y})) continue;
                const double clear = clearness({x, y});
                seeThrough += clear > 0.05 ? 1 : 0;
                // Only the clearest point is kept, so that a failure names one place to look at,
                // beside the count of them all.
                if (clear > mostClear) std::tie(mostClear, clearest) = std::pair{clear, Point{x, y}};
            }
        }
        EXPECT_EQ(seeThrough, 0) << name << " shows what is under it, most at (" << clearest.x << ", "
                                 << clearest.y << "): " << mostClear;
    }
}

}  // namespace
}  // namespace zandor
