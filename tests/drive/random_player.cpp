/*
 * Makes random moves in a running game, drawn from a seeded generator. A visit goes to a scene or
 * level, draws up a weighted list of moves and then picks from it again and again. Moves that aim
 * walk the node tree for boxes that are listened to and pick a point in one, so a touch seldom
 * goes to waste. Since a level can end whenever time passes or a touch lands, moves look it up
 * afresh and cope with there being none. The fingers in held_ stay down from one move, and one
 * visit, to the next.
 */
#include "drive/random_player.h"

#include "bugs/boss/boss.h"

namespace zandor {
namespace {

constexpr std::array otherScenes{"index",       "stageselectloader", "stage1levelselector",
                                 "begin_story", "scoringmode",       "stage2levelselector",
                                 "end_story",   "childsmode",        "stage3levelselector",
                                 "level1Orig",  "reloader",          "menu"};

/// The boxes below `node` that pass a touch to a listener, their own or that of a group around them.
void findTargets(const Node& node, bool heard, std::vector<const Node*>& targets) {
    // A hidden node cuts off its whole subtree, unless it takes touches while hidden.
    if (!node.visible && !node.takesTouchesWhileHidden) return;
    heard = heard || node.onTouch || node.onTap;
    // A group without a size is no target itself, but still hands `heard` down to its children.
    if (heard && node.size.width > 0 && node.size.height > 0) targets.push_back(&node);
    for (const Node* child : node.children()) findTargets(*child, heard, targets);
}

}  // namespace

void RandomPlayer::visit() {
    travel();
    const std::vector<Move> habits = chooseHabits();
    for (int moves = random_.pick(std::array{10, 100, 300, 1500}); moves > 0; --moves) {
        // A dismissal uses up a move. On the other half of the turns the obstacle is left alone,
        // so the habits also meet open dialogs and alerts.
        if (oneIn(2) && dismissWhatIsInTheWay()) continue;
        (this->*random_.pick(habits))();
    }
}

void RandomPlayer::fight() {
    const Box playBand{0, 50, contentSize.width, 420};
    if (oneIn(5)) pressOnToolbar();
    // A point outside the band is dropped, not replaced, so a call may do no more than wait. This
    // also catches the points from anywhere() that aimAt gives when it finds no target.
    if (const Point at = aimAtField(); playBand.contains(at)) press(at);
    hesitate();
}

// Of 20 visits, on average 4 stay where the last one ended, 12 open a level and 4 go to another
// scene.
void RandomPlayer::travel() {
    if (oneIn(5)) return;
    if (!oneIn(4)) return openAnyLevel();
    game_.openScene(random_.pick(otherScenes));
}

void RandomPlayer::openAnyLevel() {
    Basket basket(static_cast<std::size_t>(oneIn(5) ? random_.between(0, 6) : 4));
    for (auto& [name, count] : basket) {
        // The value 0 is never drawn, but the same tool can fill several slots.
        name = static_cast<Tool>(random_.between(1, static_cast<int>(Tool::Tree)));
        count = isUnlimited(name) ? 0 : random_.pick(std::array{1, 3, 99});
    }
    const int number = oneIn(4) ? lastLevelOf(random_.between(1, stageCount)) : random_.between(1, lastLevel);
    // The many lives keep the level going through a wait of up to 150 seconds, so that later
    // moments are reached too. One time in three they are then cut to 10 or fewer, so that defeat
    // comes within reach. The wait can still end the level, hence the new look for it.
    game_.openLevel(number, std::move(basket)).field.lives.setLives(10'000);
    if (oneIn(2)) game_.wait(random_.real(0, 150) * 1s);
    if (game_.level() && oneIn(3)) game_.level()->field.lives.setLives(random_.between(1, 10));
}

std::vector<RandomPlayer::Move> RandomPlayer::chooseHabits() {
    constexpr std::array<std::pair<Move, int>, 11> usualWeights{{
        {&RandomPlayer::pressOnField, 60},
        {&RandomPlayer::pressOnToolbar, 15},
        {&RandomPlayer::dragOnField, 10},
        {&RandomPlayer::stirFinger, 20},
        {&RandomPlayer::releaseAnyBug, 10},
        {&RandomPlayer::wearDownBoss, 10},
        {&RandomPlayer::meddleWithTanks, 3},
        {&RandomPlayer::pressAnyButton, 3},
        {&RandomPlayer::pressAnywhere, 3},
        {&RandomPlayer::interrupt, 1},
        {&RandomPlayer::lookAway, 1},
    }};
    // These entries are not subject to the draw below, so the list is never empty and time goes on
    // even if all other moves drop out.
    std::vector<Move> habits(60, &RandomPlayer::hesitate);
    for (const auto& [move, weight] : usualWeights) {
        // A move is left out one time in four, keeps its weight two times in four and gets four
        // times as much otherwise: pressOnField has 0, 60 or 240 entries.
        std::fill_n(std::back_inserter(habits), weight * random_.pick(std::array{0, 1, 1, 4}), move);
    }
    return habits;
}

bool RandomPlayer::dismissWhatIsInTheWay() {
    if (game_.platform.alerts.isOpen()) {
        ++eventsSent_;
        game_.platform.alerts.press(static_cast<std::size_t>(random_.between(0, 1)));
        game_.platform.settle();
        return true;
    }
    // A level whose game is not active has a dialog in front; outside the levels there is nothing
    // to dismiss.
    if (!game_.level() || game_.level()->field.gameIsActive()) return false;

    const Point resumeButton{142, game_.game.layout.screenBottom - 59};
    // One press in ten goes to some target among the dialogs instead, so that their other buttons
    // get used.
    press(oneIn(10) ? aimAt(game_.level()->field.layers.getDialogsDG()) : resumeButton);
    hesitate();
    return true;
}

void RandomPlayer::pressOnField() {
    press(aimAtField());
}

void RandomPlayer::pressOnToolbar() {
    if (!game_.level()) return pressAnyButton();
    press(aimAt(game_.level()->field.layers.getToolsDisplayGroup()));
}

void RandomPlayer::pressAnyButton() {
    press(aimAt(*game_.platform.overlay.parent()));
}

void RandomPlayer::pressAnywhere() {
    press(anywhere());
}

void RandomPlayer::dragOnField() {
    Point at = aimAtField();
    touch(TouchPhase::began, at);
    const int strokes = random_.between(1, 8);
    // The second target is chosen with the finger already down. From x 100 to x 180 in 4 strokes,
    // each moves the finger by 20.
    const Point stroke = (aimAtField() - at) / strokes;
    for (int i = 0; i < strokes; ++i) {
        if (oneIn(2)) hesitate();
        at = at + stroke;
        touch(TouchPhase::moved, at);
    }
    touch(TouchPhase::ended, at);
}

/// These fingers stay down through whatever else happens. A window can lose events, so a few are amiss.
void RandomPlayer::stirFinger() {
    using enum TouchPhase;
    // Fingers count from 1 here, since press and dragOnField use finger 0, which must not get
    // mixed up with one that is held.
    const int finger = random_.between(1, static_cast<int>(held_.size()));
    std::optional<Point>& held = held_.at(static_cast<std::size_t>(finger - 1));

    TouchPhase phase = !held ? began : oneIn(4) ? ended : moved;
    // One time in twenty the phase ignores the finger's state, so it may begin twice, or move or
    // end without having begun.
    if (oneIn(20)) phase = random_.pick(std::array{began, moved, ended});
    const Point at = held && oneIn(2) ? pointIn(Box::around(*held, {30, 30})) : aimAtField();
    touch(phase, at, finger);
    // This follows what was sent: a stray move also counts as a finger that is down.
    held = phase == ended ? std::nullopt : std::optional{at};
}

void RandomPlayer::hesitate() {
    game_.wait(random_.real(0, 250) * 1ms);
}

void RandomPlayer::lookAway() {
    game_.wait(random_.real(0, 12) * 1s);
}

void RandomPlayer::interrupt() {
    using enum ApplicationEvent;
    // Keys and application events do not pass through touch(), which counts for itself.
    ++eventsSent_;
    if (oneIn(2)) {
        game_.platform.key(oneIn(5) ? Key::other : Key::back);
    } else {
        game_.platform.applicationEvent(
            random_.pick(std::array{applicationSuspend, applicationResume, applicationExit}));
    }
}

/// So that every tool meets every kind, whatever the level's schedule.
void RandomPlayer::releaseAnyBug() {
    if (!game_.level()) return;
    const BugKind& kind = random_.pick(allBugKinds);
    const Point at = aimAtField();
    game_.spawn(kind, at, random_.pick(std::array{slow, high, extraHigh}));
}

void RandomPlayer::meddleWithTanks() {
    if (!game_.level() || !game_.level()->field.gameIsActive()) return;
    Tanks& tanks = game_.level()->tanks;
    const std::vector<Tank*> moving = tanks.movingBoxs();
    // With fewer than two tanks, half the calls only add one at the top.
    if (moving.size() < 2 && oneIn(2)) return tanks.addBox({random_.real(70, 250), 0});
    if (moving.empty()) return;

    // The bounds are copied once. A press may wait, and the tank may move or vanish meanwhile, so
    // later presses can miss but do not use its pointer again.
    const Box tank = random_.pick(moving)->screenBounds();
    if (oneIn(3)) {
        game_.spawn(spyBug, pointIn(tank));
    } else {
        for (int i = 0; i < 12; ++i) press(pointIn(tank));
    }
}

/// Touches alone would seldom see the later rounds of a fight, let alone its end.
void RandomPlayer::wearDownBoss() {
    Boss* boss = game_.level() ? game_.level()->boss() : nullptr;
    if (!boss || !game_.level()->field.gameIsActive()) return;
    // Now and then up to half of the full count is added at once, which carries the fight into a
    // later phase.
    if (oneIn(20)) boss->hits += random_.between(0, boss->maxHits / 2);
    press(pointIn(boss->screenBounds()));
}

void RandomPlayer::touch(TouchPhase phase, Point at, int finger) {
    ++eventsSent_;
    game_.platform.touch({phase, at, finger});
}

void RandomPlayer::press(Point at) {
    touch(TouchPhase::began, at);
    if (oneIn(10)) hesitate();
    touch(TouchPhase::ended, at);
}

Point RandomPlayer::aimAt(const Node& root) {
    std::vector<const Node*> targets;
    findTargets(root, false, targets);
    // The nodes are used at once and not kept, since the next step of the game may remove them.
    return targets.empty() ? anywhere() : pointIn(random_.pick(targets)->screenBounds());
}

Point RandomPlayer::aimAtField() {
    if (!game_.level()) return aimAt(*game_.platform.overlay.parent());
    // Bugs outnumber the bosses, tanks and covers, which share a layer.
    const Layers& layers = game_.level()->field.layers;
    return aimAt(oneIn(5) ? layers.getHolesDisplayGroups() : layers.getBackgroundDisplayGroup());
}

Point RandomPlayer::pointIn(Box box) {
    return {random_.real(box.left, box.right), random_.real(box.top, box.bottom)};
}

/// A drag may leave the window.
Point RandomPlayer::anywhere() {
    return pointIn(Box::around(contentCentre, game_.game.layout.screen.size() * 1.2));
}

}  // namespace zandor
