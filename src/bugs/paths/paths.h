#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

namespace zandor {

using PathPoint = Point;

/// A fixed walk: a bug is born on the first point and takes one step to each next one. Steps are evenly
/// long; the first point lies off the screen, and the last is the only one past the escape line.
struct BugPath {
    std::string name;
    std::vector<PathPoint> points;
};

/// Paths that are walked at the same time.
using PathGroup = std::vector<const BugPath*>;

/// The groups, all of one size, that a random stream draws from.
using PathSet = std::vector<PathGroup>;

// Everything below is built before main(): other static initialisers may take addresses, but not read.

/// The paths that waves and levels pick by name. named_paths.cpp says what each looks like.
extern const BugPath p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19,
    p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30, p31, p32, p33, p34, p35, p36, p37, p38, p40, p41,
    p42, p43, p44, p45, p46, p47, p48, p49, p50, p51, p52, p53, p54, p55, p56, p57, p58, p59, p60, p61, p63,
    p64, p65, p66, p67, p68, p70, p71, p72, p73, p74, p74_a, p75, p76, p78, p79, p80, p82, p83, p84, p85, p86,
    p87, p88, p95, p96, p97, p98, p99, p100, p101, p102, p103, p104, p105, p106, p107, p108, p109, p110, p111,
    p112, p113, p114, p115, p116, p117, p118, p119, p120, p121, p122, p123, p124, p125, p126, p127, p128,
    p129, p130, p131, p132, p133, p134, p135, p136, p137, p138, p139, p140, p141, p142, p143, p144, p145,
    p146, p147, p148, p149, p150, p151, p152, p153, p154, p155, p156;

/// Every path above, for whatever must go through them all.
extern const std::vector<const BugPath*> named_paths;

/// Groups of one to six paths. The paths of a group never cross or touch, so each bug is a tap of its own.
extern const PathSet single_paths, path_pairs, path_triples, path_quad, path_fives, path_hex;

}  // namespace zandor
