// The paths that waves and levels pick by name. Those that set out together are drawn here as one figure.

#include "bugs/paths/curve.h"
#include "bugs/paths/paths.h"

namespace zandor {

using namespace curves;

// Lone walks.

// A tall loop and a run-out to the other side.
const BugPath p13 = trace("p13", loop({.from = {50, top}, .centre = {120, 170}, .radius = 42, .exitX = 220}));

// Three lazy bends right across the room.
const BugPath p17 = trace("p17", descent({230, 80, 245, 90, 200}));

// Drifts in from the right and idles down that side, clear of the barrel roll.
const BugPath p18 =
    trace("p18", mirrored({{leftSide, 70}, {110, 100}, {130, 185}, {45, 280}, {110, 375}, {130, bottom}}));

// A wide barrel roll, left of the middle.
const BugPath p19 = trace("p19", loop({.from = {40, top}, .centre = {135, 230}, .radius = 50, .exitX = 140}));

// A hook from the left that stops short of the right wall.
const BugPath p20 =
    trace("p20", {{leftSide, 55}, {130, 90}, {215, 200}, {150, 320}, {70, 400}, {50, bottom}});

// The same from the right, clear of the left wall.
const BugPath p23 =
    trace("p23", mirrored({{leftSide, 55}, {130, 90}, {210, 190}, {130, 300}, {70, 390}, {90, bottom}}));

// A gentle S, the first curve that the player meets.
const BugPath p24 = trace("p24", weave({.swing = -95}));

// A switchback: three level runs joined by hairpins.
const BugPath p58 = trace("p58", {{leftSide, 90},
                                  {180, 105},
                                  {240, 165},
                                  {185, 220},
                                  {125, 238},
                                  {80, 295},
                                  {130, 350},
                                  {205, 395},
                                  {230, bottom}});

// Quick ripples down the middle.
const BugPath p73 = trace("p73", weave({.swing = 26, .waves = 3.5}));

// Dives in from the left and loops on the far side.
const BugPath p98 =
    trace("p98", loop({.from = {leftSide, 90}, .centre = {225, 250}, .radius = 46, .exitX = 200}));

// A snail's stroll, which lingers low down where no furniture stands.
const BugPath p110 =
    trace("p110", {{160, top}, {185, 95}, {135, 210}, {145, 320}, {215, 370}, {205, 430}, {170, bottom}});

// A slalom that widens as it goes, for a long fast file.
const BugPath p118 = trace("p118", descent({140, 170, 115, 195, 115, 215, 190}));

// Pairs.

// Scissors: in from the sides, crossing high and again low, the blade from the right a little behind.
const Curve scissors{{leftSide, 60}, {150, 115}, {265, 230}, {200, 350}, {110, bottom}};
const BugPath p4 = trace("p4", scissors);
const BugPath p5 = trace("p5", mirrored(lowered(scissors, 43)));

// A helix: two strands twisted loosely round each other.
const Curve helix = weave({.swing = 85, .waves = 1.25, .phase = 90_deg});
const BugPath p6 = trace("p6", helix);
const BugPath p7 = trace("p7", mirrored(helix));

// Spectacles: two loops side by side.
const Curve spectacles = loop({.from = {70, top}, .centre = {92, 215}, .radius = 42, .exitX = 135});
const BugPath p11 = trace("p11", spectacles);
const BugPath p12 = trace("p12", mirrored(spectacles));

// Braces round a free middle lane.
const Curve braces = descent({120, 40, 110, 40, 120});
const BugPath p21 = trace("p21", braces);
const BugPath p22 = trace("p22", mirrored(braces));

// A long X with curled ends, whose right arm crosses the middle higher.
const Curve saltire{{100, top}, {50, 110}, {160, 235}, {270, 360}, {220, bottom}};
const BugPath p25 = trace("p25", saltire);
const BugPath p26 = trace("p26", mirrored(lowered(saltire, -50)));

// A river: two banks that wind together and leave the left wall free.
const Curve river = weave({.x = 150, .swing = 62, .waves = 1.5});
const BugPath p27 = trace("p27", shifted(river, 80));
const BugPath p28 = trace("p28", river);

// An hourglass, with room for a file down the middle and one along each wall.
const Curve hourglass = descent({70, 120, 68, 122, 68, 120, 75});
const BugPath p29 = trace("p29", hourglass);
const BugPath p30 = trace("p30", mirrored(hourglass));

// A fish: the tail crosses high, the body swells and closes. One half runs lower, so the tail is forked.
const Curve fish{{70, top}, {60, 70}, {160, 140}, {280, 250}, {262, 350}, {185, 420}, {170, bottom}};
const BugPath p31 = trace("p31", fish);
const BugPath p32 = trace("p32", mirrored(lowered(fish, 49)));

// Laces: zig-zags that touch at their points, up the eyelets on either side of the middle.
const Curve laces = descent({40, 145, 40, 145, 40, 145});
const BugPath p54 = trace("p54", laces);
const BugPath p55 = trace("p55", mirrored(laces));

// Curls: down the walls, then a low loop towards each other.
const Curve curls = loop({.from = {110, top}, .centre = {88, 300}, .radius = 42, .exitX = 130});
const BugPath p56 = trace("p56", curls);
const BugPath p57 = trace("p57", mirrored(curls));

// A lyre, whose string is a file down the middle.
const Curve lyre = descent({45, 105, 100, 32, 45, 120, 90});
const BugPath p63 = trace("p63", lyre);
const BugPath p64 = trace("p64", mirrored(lyre));

// Ribbons: in from the sides, then one long S each, the one from the right a little lower.
const Curve ribbon{{leftSide, 60}, {170, 100}, {255, 185}, {160, 270}, {70, 350}, {120, bottom}};
const BugPath p68 = trace("p68", ribbon);
const BugPath p70 = trace("p70", mirrored(lowered(ribbon, 19)));

// A tight twist for two long files.
const Curve twist = weave({.swing = 68, .waves = 2, .phase = 90_deg});
const BugPath p111 = trace("p111", twist);
const BugPath p112 = trace("p112", mirrored(twist));

// A bow: cross over, loop, and cross back.
const Curve bow = loop({.from = {leftSide, 50}, .centre = {245, 225}, .radius = 40, .exitX = 120});
const BugPath p116 = trace("p116", bow);
const BugPath p117 = trace("p117", mirrored(bow));

// Threes.

// A trident: the outer prongs spring away from the shaft and return.
const Curve trident{{115, top}, {105, 80}, {35, 160}, {45, 250}, {108, 310}, {112, 400}, {70, bottom}};
const BugPath p1 = trace("p1", trident);
const BugPath p2 = trace("p2", weave({.swing = 18, .waves = 3}));
const BugPath p3 = trace("p3", mirrored(trident));

// An urn with a vine inside.
const Curve urn{{30, top}, {100, 90}, {35, 210}, {55, 290}, {120, 350}, {115, 420}, {80, bottom}};
const BugPath p8 = trace("p8", urn);
const BugPath p9 = trace("p9", descent({160, 160, 195, 120, 170, 160, 160}));
const BugPath p10 = trace("p10", mirrored(urn));

// A wide plait. The middle strand swings wider and higher and the last one a little lower, so that no two
// reach a crossing together.
const BugPath p14 = trace("p14", weave({.swing = 115, .phase = 240_deg}));
const BugPath p15 = trace("p15", lowered(weave({.swing = 130}), -80));
const BugPath p16 = trace("p16", lowered(weave({.swing = 115, .phase = 120_deg}), 15));

// A key: two ripples guard a loop.
const Curve ward = weave({.x = 55, .swing = 28, .waves = 2.5});
const BugPath p33 =
    trace("p33", loop({.from = {150, top}, .centre = {170, 230}, .radius = 40, .exitX = 160}));
const BugPath p34 = trace("p34", ward);
const BugPath p35 = trace("p35", mirrored(ward));

// A cascade: three nested sweeps from the left.
const BugPath p36 = trace("p36", {{leftSide, 50}, {190, 85}, {285, 210}, {255, 350}, {270, bottom}});
const BugPath p37 = trace("p37", {{leftSide, 100}, {150, 130}, {225, 220}, {170, 350}, {200, bottom}});
const BugPath p38 =
    trace("p38", {{leftSide, 150}, {110, 172}, {165, 230}, {110, 300}, {60, 370}, {130, bottom}});

// Three waves abreast; the first two leave the right wall free for a file.
const Curve swell = weave({.swing = 45, .waves = 2});
const BugPath p40 = trace("p40", shifted(swell, -88));
const BugPath p41 = trace("p41", swell);
const BugPath p42 = trace("p42", shifted(swell, 88));

// A staff with two snakes, which cross it at different heights.
const Curve snake = weave({.swing = 120, .phase = 270_deg});
const BugPath p43 = trace("p43", snake);
const BugPath p44 = trace("p44", weave({.swing = 20, .waves = 3}));
const BugPath p45 = trace("p45", mirrored(lowered(snake, -50)));

// A tulip: two petals swap sides round a swaying stem, the right one higher. The stem sets off right of the
// middle and sways late, clear of the crown's, with which it is sometimes planted.
const Curve petal{{30, top}, {70, 90}, {200, 150}, {285, 260}, {255, 370}, {210, bottom}};
const BugPath p46 = trace("p46", lowered(weave({.swing = 55, .waves = 1.5, .phase = 25_deg}), 35));
const BugPath p47 = trace("p47", petal);
const BugPath p48 = trace("p48", mirrored(lowered(petal, -46)));

// A ram's head: a loop on each side of a long nose.
const Curve ramsHorn = loop({.from = {90, top}, .centre = {80, 170}, .radius = 36, .exitX = 100});
const BugPath p59 = trace("p59", ramsHorn);
const BugPath p60 = trace("p60", descent({160, 160, 160, 205, 115, 160}));
const BugPath p61 = trace("p61", mirrored(ramsHorn));

// A wing: three feathers that sweep right and fan out as they swing back.
const Curve innerFeather = descent({30, 160, 40, 50});
const Curve outerFeather = descent({140, 285, 190, 290});
const BugPath p65 = trace("p65", innerFeather);
const BugPath p66 = trace("p66", between(innerFeather, outerFeather, 0.5));
const BugPath p67 = trace("p67", outerFeather);

// A crown. Its middle, p74 or the wider p74_a, goes with either the round or the pointed flanks. The round
// flanks come in steeply, under the tulip's petals.
const Curve roundFlank{{leftSide, 50}, {45, 85},   {90, 140},  {38, 210},
                       {50, 280},      {118, 345}, {115, 420}, {90, bottom}};
const Curve pointedFlank = descent({40, 105, 35, 105, 45, 125, 70});
const BugPath p71 = trace("p71", roundFlank);
const BugPath p72 = trace("p72", mirrored(roundFlank));
const BugPath p74 = trace("p74", weave({.swing = -46, .waves = 2.1}));
const BugPath p74_a = trace("p74_a", weave({.swing = 75, .waves = 1.5}));
const BugPath p75 = trace("p75", pointedFlank);
const BugPath p76 = trace("p76", mirrored(pointedFlank));

// An escort: two outriders close in on a leader, cross behind it and part, the one from the right lower.
const Curve outrider{{80, top}, {35, 120}, {55, 260}, {160, 340}, {255, 400}, {280, bottom}};
const BugPath p78 = trace("p78", outrider);
const BugPath p79 = trace("p79", mirrored(lowered(outrider, 40)));
const BugPath p80 = trace("p80", weave({.swing = 48, .waves = 1.5, .phase = 90_deg}));

// A stair: three flights that step down from the right.
const Curve flight = descent({200, 195, 115, 130, 45, 60});
const BugPath p82 = trace("p82", shifted(flight, -12));
const BugPath p83 = trace("p83", shifted(flight, 38));
const BugPath p84 = trace("p84", shifted(flight, 88));

// Antlers: in from the sides and out again, round the snails' slow way down the middle.
const Curve antler{{leftSide, 70}, {70, 90}, {100, 160}, {38, 245}, {115, 325}, {125, 400}, {80, bottom}};
const BugPath p95 = trace("p95", antler);
const BugPath p96 = trace("p96", mirrored(antler));
const BugPath p97 = trace("p97", weave({.swing = -42, .waves = 2}));

// Three streams side by side, each a third of a swing behind its neighbour, that ripple without touching:
// files only half a second apart cannot cross one another's tracks.
const BugPath p113 = trace("p113", weave({.x = 74, .swing = 34, .waves = 2, .phase = 240_deg}));
const BugPath p114 = trace("p114", weave({.swing = 34, .waves = 2}));
const BugPath p115 = trace("p115", weave({.x = 246, .swing = 34, .waves = 2, .phase = 120_deg}));

// Fours and fives.

// A fountain: five jets leave one spout and spread.
const Curve outerJet{{120, top}, {100, 70}, {35, 150}, {70, 260}, {28, 370}, {50, bottom}};
const Curve innerJet{{140, top}, {135, 90}, {95, 180}, {125, 275}, {85, 375}, {110, bottom}};
const BugPath p49 = trace("p49", outerJet);
const BugPath p50 = trace("p50", innerJet);
const BugPath p51 = trace("p51", weave({.swing = 18, .waves = 3}));
const BugPath p52 = trace("p52", mirrored(innerJet));
const BugPath p53 = trace("p53", mirrored(outerJet));

// Two chains, one along each half of the room.
const Curve chain = weave({.x = 82, .swing = 52, .waves = 1.5, .phase = 90_deg});
const Curve counterChain = weave({.x = 82, .swing = -52, .waves = 1.5, .phase = 90_deg});
const BugPath p85 = trace("p85", chain);
const BugPath p86 = trace("p86", mirrored(chain));
const BugPath p87 = trace("p87", mirrored(counterChain));
const BugPath p88 = trace("p88", counterChain);

// A flag: five stripes that ripple as one, set off from right to left.
const Curve stripe = weave({.swing = 36, .waves = 2});
const BugPath p99 = trace("p99", shifted(stripe, 100));
const BugPath p100 = trace("p100", shifted(stripe, 50));
const BugPath p101 = trace("p101", stripe);
const BugPath p102 = trace("p102", shifted(stripe, -50));
const BugPath p103 = trace("p103", shifted(stripe, -100));

// Sixes and more.

// An onion: three skins a side that swell round the middle of the room and gather in the open below.
const Curve outerSkin = descent({40, 80, 31, 37, 92, 45});
const Curve innerSkin = descent({115, 146, 92, 100, 148, 112});
const BugPath p104 = trace("p104", mirrored(outerSkin));
const BugPath p105 = trace("p105", mirrored(between(outerSkin, innerSkin, 0.5)));
const BugPath p106 = trace("p106", mirrored(innerSkin));
const BugPath p107 = trace("p107", innerSkin);
const BugPath p108 = trace("p108", between(outerSkin, innerSkin, 0.5));
const BugPath p109 = trace("p109", outerSkin);

// A lattice: three sweep from left to right, three from right to left.
const Curve lath{{90, top}, {35, 110}, {105, 240}, {180, 365}, {130, bottom}};
const Curve crossLath{{110, top}, {180, 110}, {150, 240}, {115, 365}, {175, bottom}};
const BugPath p119 = trace("p119", lath);
const BugPath p120 = trace("p120", shifted(lath, 55));
const BugPath p121 = trace("p121", shifted(lath, 110));
const BugPath p122 = trace("p122", shifted(crossLath, 110));
const BugPath p123 = trace("p123", shifted(crossLath, 55));
const BugPath p124 = trace("p124", crossLath);

// An air show for flies: wide high loops, tight low loops, and two that dive across both, the one from the
// right steeper.
const Curve highLoop = loop({.from = {40, top}, .centre = {99, 130}, .radius = 52, .exitX = 56});
const Curve lowLoop = loop({.from = {135, top}, .centre = {116, 325}, .radius = 30, .exitX = 110});
const Curve dive{{leftSide, 60}, {130, 190}, {265, 270}, {285, 370}, {230, bottom}};
const BugPath p125 = trace("p125", highLoop);
const BugPath p126 = trace("p126", mirrored(highLoop));
const BugPath p127 = trace("p127", lowLoop);
const BugPath p128 = trace("p128", mirrored(lowLoop));
const BugPath p129 = trace("p129", dive);
const BugPath p130 =
    trace("p130", mirrored({{leftSide, 60}, {135, 115}, {240, 190}, {290, 305}, {230, bottom}}));

// A butterfly: wings, a body, feelers that cross over it, the right one higher, and a pair of tails, the
// right one lower.
const Curve wing = descent({110, 30, 45, 85, 30, 70});
const Curve body = descent({145, 100, 138, 105, 140, 110});
const Curve feeler{{leftSide, 50}, {160, 130}, {250, 235}, {160, 340}, {90, bottom}};
const Curve tail{{50, top}, {95, 110}, {60, 230}, {160, 345}, {230, 400}, {250, bottom}};
const BugPath p131 = trace("p131", wing);
const BugPath p132 = trace("p132", body);
const BugPath p133 = trace("p133", feeler);
const BugPath p134 = trace("p134", mirrored(wing));
const BugPath p135 = trace("p135", mirrored(body));
const BugPath p136 = trace("p136", mirrored(lowered(feeler, -90)));
const BugPath p137 = trace("p137", tail);
const BugPath p138 = trace("p138", mirrored(lowered(tail, 50)));

// Three strings of beads down the left, the middle and the right: each pair swells apart and pinches in
// without crossing, and the middle string swells where its neighbours pinch, so the strands of two strings
// run side by side.
const Curve bead = weave({.x = 130, .swing = 16, .waves = 3.5, .phase = 90_deg});
const Curve counterBead = weave({.x = 130, .swing = -16, .waves = 3.5, .phase = 90_deg});
const BugPath p139 = trace("p139", shifted(counterBead, -90));
const BugPath p140 = trace("p140", shifted(mirrored(counterBead), -90));
const BugPath p141 = trace("p141", bead);
const BugPath p142 = trace("p142", mirrored(bead));
const BugPath p143 = trace("p143", shifted(counterBead, 90));
const BugPath p144 = trace("p144", shifted(mirrored(counterBead), 90));

// A funnel that gathers four files low in the open, under a figure of eight whose right half rides higher.
const Curve eight = weave({.swing = 110, .waves = 1.25, .phase = 270_deg});
const Curve rim{{85, top}, {34, 110}, {42, 250}, {110, 350}, {105, 420}, {70, bottom}};
const Curve throat{{140, top}, {80, 105}, {125, 200}, {100, 280}, {142, 370}, {130, bottom}};
const BugPath p145 = trace("p145", eight);
const BugPath p146 = trace("p146", mirrored(lowered(eight, -54)));
const BugPath p147 = trace("p147", rim);
const BugPath p148 = trace("p148", mirrored(rim));
const BugPath p149 = trace("p149", throat);
const BugPath p150 = trace("p150", mirrored(throat));

// An ambush: two snails lead, two more bugs hug the walls, and two sweep in behind the smoke, the one from
// the right higher.
const Curve decoy = weave({.x = 115, .swing = 28, .waves = 2});
const Curve wallHugger = weave({.x = 48, .swing = 24, .waves = 2.5});
const Curve pounce{{leftSide, 80}, {140, 110}, {255, 210}, {235, 320}, {140, 390}, {110, bottom}};
const BugPath p151 = trace("p151", decoy);
const BugPath p152 = trace("p152", mirrored(decoy));
const BugPath p153 = trace("p153", wallHugger);
const BugPath p154 = trace("p154", mirrored(wallHugger));
const BugPath p155 = trace("p155", pounce);
const BugPath p156 = trace("p156", mirrored(lowered(pounce, -42)));

const std::vector<const BugPath*> named_paths{
    &p1,   &p2,   &p3,   &p4,   &p5,   &p6,   &p7,   &p8,   &p9,   &p10,  &p11,  &p12,   &p13,  &p14,  &p15,
    &p16,  &p17,  &p18,  &p19,  &p20,  &p21,  &p22,  &p23,  &p24,  &p25,  &p26,  &p27,   &p28,  &p29,  &p30,
    &p31,  &p32,  &p33,  &p34,  &p35,  &p36,  &p37,  &p38,  &p40,  &p41,  &p42,  &p43,   &p44,  &p45,  &p46,
    &p47,  &p48,  &p49,  &p50,  &p51,  &p52,  &p53,  &p54,  &p55,  &p56,  &p57,  &p58,   &p59,  &p60,  &p61,
    &p63,  &p64,  &p65,  &p66,  &p67,  &p68,  &p70,  &p71,  &p72,  &p73,  &p74,  &p74_a, &p75,  &p76,  &p78,
    &p79,  &p80,  &p82,  &p83,  &p84,  &p85,  &p86,  &p87,  &p88,  &p95,  &p96,  &p97,   &p98,  &p99,  &p100,
    &p101, &p102, &p103, &p104, &p105, &p106, &p107, &p108, &p109, &p110, &p111, &p112,  &p113, &p114, &p115,
    &p116, &p117, &p118, &p119, &p120, &p121, &p122, &p123, &p124, &p125, &p126, &p127,  &p128, &p129, &p130,
    &p131, &p132, &p133, &p134, &p135, &p136, &p137, &p138, &p139, &p140, &p141, &p142,  &p143, &p144, &p145,
    &p146, &p147, &p148, &p149, &p150, &p151, &p152, &p153, &p154, &p155, &p156};

}  // namespace zandor
