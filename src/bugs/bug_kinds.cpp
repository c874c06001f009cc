/*
 * Builds the constant descriptions that live bugs draw on for frames, sizes, hits and habits. A
 * `Bug` holds a reference to its kind and copies only values that may change, such as the hits
 * left, so one object serves all bugs of a kind and must outlive them. Members left out take the
 * defaults of `BugKind`: an ant with one hit, a frame speed of 0.5 and no special habit. Three
 * helpers fill in what mothers, children and bosses have in common.
 */
#include "bugs/bug_kinds.h"

namespace zandor {
namespace {

// The kinds below copy these pictures during static initialisation, which runs from top to bottom
// within a file. A kind defined above them would copy a picture that is not yet built.
const Picture redShocked{"red_shocked2.png", {89, 98}};
const Picture smallShocked{"btbeed_shocked.png", {55, 55}};
const Picture ironShocked{"iron_shocked2.png", {113, 128}};

// The brood size also selects the artwork: 4 gives the frame prefix "mother4_" and four children.
BugKind mother(std::string_view name, int children) {
    return {.name = name,
            .frames = numberedFrames("mother" + std::to_string(children) + "_", 2),
            .frameSize = {71, 30},
            .frameSpeed = 0.1,
            .frozen = "mother_frozen.png",
            .shocked = {"mother_shocked2.png", {93, 108}},
            .numOfChilds = children};
}

// `brood` only selects the artwork, so 4 gives "child4_"; the child itself keeps the default of no
// children.
BugKind child(std::string_view name, int brood) {
    return {.name = name,
            .frames = numberedFrames("child" + std::to_string(brood) + "_", 2),
            .frameSize = {50, 21},
            .frameSpeed = 0.1,
            .frozen = "child_frozen.png",
            .shocked = {"child_shocked2.png", {61, 70}}};
}

BugKind boss(std::string_view name, Frames frames, Size frameSize) {
    return {.name = name,
            .frames = std::move(frames),
            .frameSize = frameSize,
            .frameSpeed = 0.2,
            .hits = 20,
            .frozen = "child_frozen.png",
            .shocked = redShocked};
}

}  // namespace

// The key in `affectedImages` is the hits left, not the hits taken: after the first of two hits
// one is left, which selects entry 1. Designated initialisers must follow the order of declaration
// in `BugKind`.
const BugKind mBug{
    .name = "mBug",
    .frames = numberedFrames("spider", 4),
    .frameSize = {69, 50},
    .hits = 2,
    .frozen = "spider_frozen.png",
    .shocked = redShocked,
    .affectedImages = {{1, numberedFrames("spider_hit1_", 4)}},
};

const BugKind lBugT1{
    .name = "lBugT1",
    .frames = numberedFrames("mbug", 4),
    .frameSize = {39, 39},
    .frozen = "red_frozen.png",
    .shocked = redShocked,
};

const BugKind lBugT2{
    .name = "lBugT2",
    .frames = numberedFrames("yellow_", 4),
    .frameSize = {37, 45},
    .frozen = "yellow_frozen.png",
    .shocked = smallShocked,
};

const BugKind fly{
    .name = "fly",
    .frames = numberedFrames("dobane", 4),
    .frameSize = {40, 50},
    .frameSpeed = 0.9,
    .type = BugType::fly,
    .frozen = "dobane_frozen.png",
    .shocked = {"dobane_shocked2.png", {72, 87}},
};

const BugKind flyT2{
    .name = "flyT2",
    .frames = numberedFrames("mosquito", 4),
    .frameSize = {55, 67},
    .type = BugType::fly,
    .frozen = "mosquito_frozen.png",
    .shocked = {"mosquito_shocked2.png", {87, 108}},
};

// The first hit leaves 1 of 2, so `hasFallen` turns true: the walking frames of entry 1 appear at
// the lower fallen size, and `type` reports an ant from then on.
const BugKind fly_2h{
    .name = "fly_2h",
    .frames = numberedFrames("daboor_fly_", 4),
    .frameSize = {82, 79},
    .hits = 2,
    .type = BugType::fly,
    .frozen = "daboor_fly_frozen.png",
    .shocked = {"daboor_fly_shocked.png", {90, 84}},
    .affectedImages = {{1, numberedFrames("daboor_walk_", 3)}},
    .isDaboor = true,
};

const BugKind smokeBug{
    .name = "smokeBug",
    .frames = numberedFrames("snail", 3),
    .frameSize = {71, 33},
    .frameSpeed = 0.1,
    .type = BugType::smokeBug,
    .frozen = "snail_frozen.png",
    .shocked = {"snail_shocked2.png", {93, 97}},
};

// The first hit leaves 2 and the second leaves 1, each with its own frames; the third kills. Only
// the smashed picture differs from the defaults for remains.
const BugKind ironBug{
    .name = "ironBug",
    .frames = numberedFrames("iron", 4),
    .frameSize = {52, 44},
    .frameSpeed = 0.4,
    .hits = 3,
    .type = BugType::ironBug,
    .frozen = "iron_frozen.png",
    .shocked = ironShocked,
    .smashedImages = {.smashed = "smashed_2.png"},
    .affectedImages = {{2, numberedFrames("iron_hit1_", 4)}, {1, numberedFrames("iron_hit2_", 4)}},
};

// The three pictures are for smashed, poisoned and burned in that order, so a can looks the same
// whatever opens it.
const BugKind sardeen{
    .name = "sardeen",
    .frames = {"sardeen_iron.png"},
    .frameSize = {57, 69},
    .frameSpeed = 0.1,
    .type = BugType::ironBug,
    .frozen = "sardeen_iron_frozen.png",
    .shocked = ironShocked,
    .smashedImages = {"sardeen_iron_smashed.png", "sardeen_iron_smashed.png", "sardeen_iron_smashed.png"},
    .isCan = true,
};

// `canBeHurt` is false for toys, so a touch never counts down from this -1.
const BugKind toyBug{
    .name = "toyBug",
    .frames = numberedFrames("toy", 3),
    .frameSize = {50, 51},
    .hits = -1,
    .type = BugType::none,
    .frozen = "frozen_bug.png",
    .shocked = smallShocked,
    .isToy = true,
};

// It is a toy, so touches do not hurt it, but `isSpy` exempts it from the squeak and lets the
// touch go on to the field.
const BugKind spyBug{
    .name = "spyBug",
    .frames = numberedFrames("spy", 4),
    .frameSize = {71, 49},
    .frameSpeed = 0.4,
    .frozen = "frozen_bug.png",
    .shocked = smallShocked,
    .isToy = true,
    .isSpy = true,
};

const BugKind robotBug{
    .name = "robotBug",
    .frames = numberedFrames("robot", 4),
    .frameSize = {50, 66},
    .frozen = "robot_frozen.png",
    .shocked = {"robot_shocked.png", {74, 72}},
    .smashedImages = {.smashed = "smashed_2.png"},
    .isRobot = true,
};

const BugKind invisibleBug{
    .name = "invisibleBug",
    .frames = numberedFrames("invisible", 4),
    .frameSize = {49, 50},
    .frameSpeed = 0.8,
    .frozen = "invisible_frozen.png",
    .shocked = {"invisible_shocked2.png", {128, 145}},
    .isInvisible = true,
};

// The first hit leaves 1 and shows the curled picture. Unless it is killed or frozen first, the
// worm regains that hit after three seconds, so the second blow has to land while it is curled.
const BugKind mBugT2{
    .name = "mBugT2",
    .frames = numberedFrames("btkabal", 2),
    .frameSize = {64, 37},
    .frameSpeed = 0.1,
    .hits = 2,
    .frozen = "btkabal_frozen.png",
    .shocked = {"btkabal_shocked2.png", {89, 111}},
    .affectedImages = {{1, {"rounded.png"}}},
    .isWorm = true,
};

const BugKind eggyBug{
    .name = "eggyBug",
    .frames = numberedFrames("btbeed_walk_", 3),
    .frameSize = {64, 41},
    .frameSpeed = 0.3,
    .frozen = "btbeed_frozen.png",
    .shocked = smallShocked,
    .spawningAt = 10,
};

const BugKind droppedBug{
    .name = "droppedBug",
    .frames = numberedFrames("baby", 3),
    .frameSize = {33, 21},
    .frameSpeed = 0.3,
    .frozen = "baby_frozen.png",
    .shocked = {"baby_shocked.png", {37, 37}},
};

// Having `jumpFrames` is what makes `isJumper` true; `frames` holds the single picture for
// standing still.
const BugKind jumberBug{
    .name = "jumberBug",
    .frames = {"cricket1.png"},
    .frameSize = {92, 60},
    .frozen = "cricket_frozen.png",
    .shocked = {"cricket_shocked2.png", {98, 112}},
    .jumpFrames = numberedFrames("cricket", 4),
};

const BugKind jumperBugT2{
    .name = "jumperBugT2",
    .frames = {"jump2hit1.png"},
    .frameSize = {75, 84},
    .frozen = "jumper_spide_frozen.png",
    .shocked = {"jumper_spide_shocked2.png", {123, 140}},
    .jumpFrames = numberedFrames("jump2hit", 3),
};

const BugKind motherBug2Childs = mother("motherBug2Childs", 2);
const BugKind motherBug = mother("motherBug", 4);
const BugKind motherBug6Childs = mother("motherBug6Childs", 6);

// The number passed is the brood, not the one in the name: `child2Bug` wears the artwork of a
// brood of 4 and `child3Bug` that of 6.
const BugKind childBug = child("childBug", 2);
const BugKind child2Bug = child("child2Bug", 4);
const BugKind child3Bug = child("child3Bug", 6);

const BugKind stageOneBoss =
    boss("stageOneBoss", {"boss1_move1.png", "boss1_move2.png", "boss1_move2.png"}, {112, 80});
const BugKind stagetwoBoss = boss("stagetwoBoss", numberedFrames("boss2_move", 3), {193, 135});
const BugKind stagethreeBoss = boss("stagethreeBoss", numberedFrames("boss3_move", 3), {335, 300});

// The entries are references, so each is the very object named above and not a copy. A new kind
// has to be added here as well as declared in the header.
const BugKinds allBugKinds{
    mBug,     lBugT1,     lBugT2,    fly,          flyT2,        fly_2h,           smokeBug,
    ironBug,  sardeen,    toyBug,    spyBug,       robotBug,     invisibleBug,     mBugT2,
    eggyBug,  droppedBug, jumberBug, jumperBugT2,  motherBug,    motherBug2Childs, motherBug6Childs,
    childBug, child2Bug,  child3Bug, stageOneBoss, stagetwoBoss, stagethreeBoss};

}  // namespace zandor
