/*
 * Furnishes a room with covers. A cover pairs a picture on the cover layer with one or more
 * shields that listen for touches, while the carpet is only a picture on the room layer. Apart
 * from addObject, the shields have coordinates of their own, so moving a picture means moving its
 * shields too.
 */
#include "core/field/decorations.h"

#include "core/field/shields.h"

namespace zandor {
namespace {

Image& addCover(Field& field, Picture picture, Point centre) {
    return field.layers.getHolesDisplayGroups().add<Image>(std::move(picture), centre);
}

/// For what stands against the top wall, wherever the screen's top edge is.
Point belowTop(const Field& field, Point place) {
    // Only y moves: with the top edge at -40, a place at y 60 goes to 20.
    return {place.x, place.y + field.layout.screenTopOriginPoint};
}

}  // namespace

void addWhiteCarpet(Field& field) {
    field.layers.getRoomDG().add<Image>(Picture{"carpet_1.png", {272, 388}}, contentCentre);
}

void addPilow(Field& field) {
    addCover(field, {"pillow.png", {113, 107}}, {55, 350});
    AddObjectsTouchListener(field, RectangleShield{{43, 346}, {65, 65}, 20_deg});
    AddObjectsTouchListener(field, RectangleShield{{71, 359}, {65, 65}, -5_deg});
}

void addSofa(Field& field) {
    addCover(field, {"sofa.png", {255, 90}}, belowTop(field, {156, 60}));
    AddObjectsTouchListener(field, RectangleShield{belowTop(field, {154.5, 47.5}), {240, 65}});
}

void addTable(Field& field) {
    addCover(field, {"table.png", {203, 190}}, {167, 229});
    AddObjectsTouchListener(field, RectangleShield{{164, 218.5}, {193, 165}});
}

void addTreeVas(Field& field) {
    addCover(field, {"vasa.png", {84, 101}}, belowTop(field, {293, 60}));
    AddObjectsTouchListener(field, RectangleShield{belowTop(field, {305, 49.5}), {44, 76}});
}

void addCutBoard(Field& field) {
    addCover(field, {"cut_board.png", {186, 195}}, {82, 93});
    AddObjectsTouchListener(field, RectangleShield{{56, 65.5}, {166, 140}, 150_deg});
}

void addTomatoes(Field& field) {
    addCover(field, {"tomato.png", {97, 128}}, belowTop(field, {275, 80}));
    AddObjectsTouchListener(field, CircleShield{belowTop(field, {283, 80}), 47});
}

void addApplePie(Field& field, Point at) {
    addCover(field, {"uneffected_pie.png", {155, 165}}, at);
    // The circle sits 8 to the right of the picture's centre: for a pie at x 100 it spans 38 to
    // 178.
    AddObjectsTouchListener(field, CircleShield{at + Point{8, 0}, 70});
}

void addObject(Field& field, Point at) {
    AddObjectsTouchListener(field, addCover(field, coverObject, at), RacketPasses::wholeTouch);
}

void addTreeBranch(Field& field) {
    addCover(field, {"tree_branch.png", {286, 307}}, {220, 110});
    // The pieces are placed in the field's coordinates, not relative to the picture's centre, so a
    // shifted branch needs the same shift in all ten.
    for (const RectangleShield& wood : std::initializer_list<RectangleShield>{
             {{288, 67}, {22, 97}},
             {{154, 2}, {79, 5}},
             {{232, 39}, {25, 120}, 120_deg},
             {{178, 10}, {44, 20}},
             {{149, 9}, {17, 18}},
             {{279, 81}, {123, 29}, 35_deg},
             {{317, 153}, {6, 100}},
             {{296, 105}, {27, 32}},
             {{313, 153}, {15, 43}},
             {{300, 103}, {75, 31}, 38_deg},
         }) {
        AddObjectsTouchListener(field, wood, RacketPasses::wholeTouch);
    }
}

void spawnMachroum(Field& field, Point at) {
    field.sounds.playSound(Sound::mashromAppear);
    // The shield is separate from the picture and does not grow with it.
    AddObjectsTouchListener(field, CircleShield{at - Point{5, 5}, 40});
    Image& mushroom = addCover(field, {"mashroom.png", {116, 99}}, at);
    // Starts at about 35 by 30 and grows to 116 by 99 in two seconds of play time, so a pause
    // holds the growth.
    mushroom.scale = 0.3;
    field.CloudtransitionManager.add(mushroom, {.scale = 1, .time = 2s, .easing = easing::inOutBounce});
}

}  // namespace zandor
