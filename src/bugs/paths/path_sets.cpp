// The figures that random streams draw from. The more paths a figure has, the calmer each must be to keep
// clear of its neighbours.

#include <string>
#include <vector>

#include "bugs/paths/curve.h"
#include "bugs/paths/paths.h"

namespace zandor {
namespace {

using namespace curves;

/// The curves of one group.
using Figure = std::vector<Curve>;
using TracedFigures = std::vector<std::vector<BugPath>>;

/// `count` curves that change evenly from one to another with as many control points.
Figure fan(const Curve& first, const Curve& last, int count) {
    Figure figure;
    for (int i = 0; i < count; ++i) figure.push_back(between(first, last, i / (count - 1.0)));
    return figure;
}

/// `count` copies of a curve, `gap` apart and centred on it.
Figure abreast(const Curve& curve, int count, double gap) {
    const double reach = gap * (count - 1) / 2;
    return fan(shifted(curve, -reach), shifted(curve, reach), count);
}

/// The curves of the left half and their mirror images.
Figure symmetric(const Figure& left) {
    Figure figure = left;
    for (const Curve& curve : left) figure.push_back(mirrored(curve));
    return figure;
}

/// The same, with one more curve between the halves.
Figure symmetric(const Figure& left, const Curve& middle) {
    Figure figure = symmetric(left);
    figure.push_back(middle);
    return figure;
}

/// Names each path after its place: the second path of the third pair is "pair3b".
TracedFigures traceAll(const std::string& setName, const std::vector<Figure>& figures) {
    TracedFigures traced;
    for (const Figure& figure : figures) {
        auto& paths = traced.emplace_back();
        char letter = 'a';
        for (const Curve& curve : figure) {
            paths.push_back(trace(setName + std::to_string(traced.size()) + letter++, curve));
        }
    }
    return traced;
}

PathSet groupsOf(const TracedFigures& figures) {
    PathSet set;
    for (const auto& paths : figures) {
        PathGroup& group = set.emplace_back();
        for (const BugPath& path : paths) group.push_back(&path);
    }
    return set;
}

/// Each curve by itself, and again mirrored, so that neither hand is favoured.
std::vector<Figure> eitherWay(const std::vector<Curve>& curves) {
    std::vector<Figure> figures;
    for (const Curve& curve : symmetric(curves)) figures.push_back({curve});
    return figures;
}

// Hooks from the left that nest inside each other.
const Curve hookOutside{{leftSide, 50}, {190, 85}, {288, 200}, {225, 330}, {215, 410}, {270, bottom}};
const Curve hookInside{{leftSide, 100}, {160, 130}, {228, 205}, {160, 310}, {145, 400}, {200, bottom}};
const Curve hookCore{{leftSide, 150}, {120, 172}, {165, 215}, {100, 285}, {70, 390}, {130, bottom}};

std::vector<Figure> singleFigures() {
    return eitherWay({
        // A wall-to-wall S.
        weave({.swing = 125}),
        // A slalom down one side.
        weave({.x = 85, .swing = 52, .waves = 2.5}),
        // A zig-zag that narrows.
        descent({150, 250, 100, 215, 135, 170}),
        // A zig-zag that widens.
        descent({160, 130, 205, 105, 260, 190}),
        // A great bow from the side.
        {{leftSide, 60}, {170, 105}, {288, 240}, {220, 370}, {110, bottom}},
        // A high loop and a long run-out.
        loop({.from = {60, top}, .centre = {180, 145}, .radius = 45, .exitX = 250}),
        // A low loop, just when it seems to be leaving.
        loop({.from = {60, top}, .centre = {220, 350}, .radius = 44, .exitX = 170}),
        // A switchback from the side.
        {{leftSide, 100}, {200, 110}, {272, 190}, {160, 290}, {150, 365}, {230, 420}, {260, bottom}},
        // Down one wall, then a dash to the other.
        {{70, top}, {35, 140}, {60, 290}, {170, 335}, {275, 375}, {285, bottom}},
        // A hump: dips, climbs back and drops.
        {{40, top}, {45, 170}, {105, 255}, {175, 185}, {245, 150}, {290, 250}, {240, bottom}},
    });
}

std::vector<Figure> pairFigures() {
    const Curve heartLobe{{125, top}, {138, 125}, {112, 168}, {66, 152},
                          {28, 190},  {48, 270},  {120, 360}, {135, bottom}};
    return {
        // An hourglass.
        symmetric({descent({40, 125, 35, 125, 60})}),
        // A gourd.
        symmetric({descent({130, 35, 125, 40, 130})}),
        // Ripples along the walls.
        symmetric({weave({.x = 60, .swing = 34, .waves = 3})}),
        // High loops.
        symmetric({loop({.from = {80, top}, .centre = {90, 150}, .radius = 42, .exitX = 130})}),
        // Low loops.
        symmetric({loop({.from = {120, top}, .centre = {90, 320}, .radius = 40, .exitX = 120})}),
        // Pincers from the sides.
        symmetric({{{leftSide, 60}, {85, 85}, {128, 155}, {40, 250}, {120, 335}, {125, 410}, {70, bottom}}}),
        // A heart.
        symmetric({heartLobe}),
        // A wide S in step, each way.
        abreast(weave({.swing = 95}), 2, 75),
        abreast(weave({.swing = -95}), 2, 75),
        // A slalom in step.
        abreast(weave({.swing = 55, .waves = 2}), 2, 140),
        // Nested hooks from the left, and from the right.
        {hookOutside, hookInside},
        {mirrored(hookOutside), mirrored(hookInside)},
        // A loop beside a ripple.
        {loop({.from = {50, top}, .centre = {130, 230}, .radius = 50, .exitX = 140}),
         weave({.x = 262, .swing = 28, .waves = 2.5})},
        // A zig-zag that splits in two.
        fan(descent({120, 170, 70, 110, 30, 70}), descent({180, 250, 190, 285, 220, 290}), 2),
    };
}

std::vector<Figure> tripleFigures() {
    return {
        // A wide S in step, each way.
        abreast(weave({.swing = 72}), 3, 62),
        abreast(weave({.swing = -72, .waves = 1.25}), 3, 62),
        // A slalom in step.
        abreast(weave({.swing = 40, .waves = 2.5}), 3, 92),
        // A gourd round a ripple.
        symmetric({descent({100, 30, 100, 30, 100})}, weave({.swing = 20, .waves = 3})),
        // Two loops round a ripple.
        symmetric({loop({.from = {70, top}, .centre = {74, 190}, .radius = 33, .exitX = 90})},
                  weave({.swing = 18, .waves = 3})),
        // Two ripples round a loop.
        symmetric({weave({.x = 52, .swing = 26, .waves = 2.5})},
                  loop({.from = {150, top}, .centre = {168, 320}, .radius = 36, .exitX = 160})),
        // Pincers round a ripple.
        symmetric({{{leftSide, 55}, {65, 80}, {98, 150}, {32, 245}, {98, 335}, {90, 410}, {50, bottom}}},
                  weave({.swing = -22, .waves = 2.5})),
        // Three nested hooks from the left, and from the right.
        {hookOutside, hookInside, hookCore},
        {mirrored(hookOutside), mirrored(hookInside), mirrored(hookCore)},
        // A zig-zag that fans out.
        fan(descent({90, 150, 55, 100, 28, 60}), descent({190, 275, 200, 290, 235, 290}), 3),
        // A zig-zag that gathers.
        fan(descent({30, 80, 28, 135, 90, 150}), descent({250, 292, 200, 270, 205, 255}), 3),
    };
}

std::vector<Figure> quadFigures() {
    return {
        // An S in step.
        abreast(weave({.swing = 55, .waves = 1.25}), 4, 53),
        // A slalom in step.
        abreast(weave({.swing = -34, .waves = 2.5}), 4, 66),
        // A double gourd.
        symmetric(abreast(descent({110, 50, 112, 50, 110}), 2, 48)),
        // A double hourglass.
        symmetric(abreast(descent({50, 112, 50, 112, 50, 100}), 2, 50)),
        // Two strings of beads.
        symmetric({weave({.x = 46, .swing = 20, .waves = 3}), weave({.x = 120, .swing = -20, .waves = 3})}),
        // Loops on the wings.
        symmetric({loop({.from = {60, top}, .centre = {64, 235}, .radius = 29, .exitX = 60}),
                   descent({130, 85, 132, 132, 85, 130})}),
        // In from the sides and the top.
        symmetric({{{leftSide, 50}, {50, 75}, {78, 140}, {26, 225}, {80, 320}, {35, 410}, {50, bottom}},
                   {{70, top}, {115, 55}, {135, 140}, {85, 225}, {135, 320}, {95, 410}, {110, bottom}}}),
        // A zig-zag that fans out.
        fan(descent({70, 120, 45, 90, 26, 50}), descent({205, 275, 215, 292, 245, 290}), 4),
        // A zig-zag that gathers.
        fan(descent({80, 26, 95, 35, 130, 80}), descent({290, 245, 294, 210, 285, 220}), 4),
    };
}

std::vector<Figure> fiveFigures() {
    return {
        // An S in step, each way.
        abreast(weave({.swing = 46, .waves = 1.25}), 5, 44),
        abreast(weave({.swing = -42, .waves = 1.5}), 5, 46),
        // A slalom in step.
        abreast(weave({.swing = 26, .waves = 3}), 5, 54),
        // A double gourd round a ripple.
        symmetric(fan(descent({75, 24, 72, 24, 72, 35}), descent({115, 70, 115, 70, 115, 80}), 2),
                  weave({.swing = 15, .waves = 3})),
        // Ripples round a loop.
        symmetric(abreast(descent({90, 46, 72, 46, 72, 46, 90}), 2, 42),
                  loop({.from = {160, top}, .centre = {168, 235}, .radius = 29, .exitX = 160})),
        // A zig-zag that fans out.
        fan(descent({60, 105, 40, 80, 24, 50}), descent({220, 280, 225, 292, 250, 292}), 5),
        // A zig-zag that gathers.
        fan(descent({66, 24, 76, 28, 105, 60}), descent({294, 250, 294, 220, 290, 230}), 5),
        // Waves that grow wilder from right to left.
        fan(weave({.x = 70, .swing = 46, .waves = 2}), weave({.x = 272, .swing = 22, .waves = 2}), 5),
    };
}

std::vector<Figure> hexFigures() {
    return {
        // An S in step, each way.
        abreast(weave({.swing = 36, .waves = 1.5}), 6, 40),
        abreast(weave({.swing = -30, .waves = 2, .phase = 90_deg}), 6, 42),
        // A slalom in step.
        abreast(weave({.swing = 21, .waves = 3}), 6, 46),
        // A triple gourd.
        symmetric(abreast(weave({.x = 82, .swing = -18, .waves = 2.5}), 3, 40)),
        // A triple hourglass.
        symmetric(abreast(weave({.x = 82, .swing = 20, .waves = 2.5}), 3, 39)),
        // A zig-zag that fans out.
        fan(descent({45, 85, 30, 70, 24, 50}), descent({240, 290, 240, 294, 255, 294}), 6),
        // A zig-zag that gathers.
        fan(descent({65, 24, 72, 28, 95, 50}), descent({294, 255, 295, 235, 294, 240}), 6),
        // Waves that grow wilder from left to right.
        fan(weave({.x = 46, .swing = 23, .waves = 2}), weave({.x = 260, .swing = 36, .waves = 2}), 6),
    };
}

// These own the paths that the sets point to.
const TracedFigures singles = traceAll("single", singleFigures());
const TracedFigures pairs = traceAll("pair", pairFigures());
const TracedFigures triples = traceAll("triple", tripleFigures());
const TracedFigures quads = traceAll("quad", quadFigures());
const TracedFigures fives = traceAll("five", fiveFigures());
const TracedFigures hexes = traceAll("hex", hexFigures());

}  // namespace

const PathSet single_paths = groupsOf(singles);
const PathSet path_pairs = groupsOf(pairs);
const PathSet path_triples = groupsOf(triples);
const PathSet path_quad = groupsOf(quads);
const PathSet path_fives = groupsOf(fives);
const PathSet path_hex = groupsOf(hexes);

}  // namespace zandor
