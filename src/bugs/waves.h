#pragma once

#include <map>
#include <vector>

#include "bugs/release.h"

namespace zandor {

/// A fixed pattern of attack: streams that start together.
using Wave = std::vector<Release>;

/// A pattern in several parts, by their ticks from its start.
using TimedWave = std::map<double, Wave>;

/// A line straight down from just above the screen: `{x, {count, speed, every}}`.
struct Column {
    double x = 0;
    Pace pace;
};

// Formations.

Wave columns(const BugKind& kind, std::initializer_list<Column> lines);
/// Columns close together about the middle of the room, in pairs from the outermost inwards.
Wave mirroredColumns(const BugKind& kind, const std::vector<Pace>& pairs);
/// Six columns whose middle ones set out first; those carry `middleCount` bugs each.
Wave arrowhead(const BugKind& kind, Duration speed, int middleCount = 1);
/// Eight columns, shoulder to shoulder and several bugs deep.
Wave phalanx(const BugKind& kind);

// The library that the levels and the endless mode draw on. The caller chooses the kinds, and for some
// the speed of a step and the bugs on each route.

TimedWave Wave_1(const BugKind& a, Duration speed);
Wave Wave_2(const BugKind& a, Duration speed);
TimedWave Wave_3(const BugKind& a, Duration speed);
Wave Wave_4(const BugKind& a);
Wave Wave_5(const BugKind& a, const BugKind& b);
Wave Wave_6(const BugKind& a, const BugKind& b);
Wave Wave_7(const BugKind& a, const BugKind& b);
Wave Wave_8(const BugKind& a, const BugKind& b);
Wave Wave_9(const BugKind& a, const BugKind& b);
Wave Wave_10(const BugKind& a, const BugKind& b);
Wave Wave_11(const BugKind& a, const BugKind& b);
Wave Wave_12(const BugKind& a, const BugKind& b, const BugKind& c);
TimedWave Wave_13(const BugKind& a, const BugKind& b, Duration speed, int count);
Wave Wave_14(const BugKind& a, Duration speed, int count);
TimedWave Wave_15(const BugKind& a, const BugKind& b, const BugKind& c);
Wave Wave_16(const BugKind& a);
TimedWave Wave_17(const BugKind& a, const BugKind& b);
TimedWave Wave_18();
TimedWave Wave_19();
TimedWave Wave_20(const BugKind& a, const BugKind& b, Duration speed);
Wave Wave_21(const BugKind& a, const BugKind& b, const BugKind& c, Duration speed);
Wave Wave_22(const BugKind& a, const BugKind& b, Duration speed, int count, Duration delay);
/// Its second part comes half a tick after its first.
TimedWave Wave_23(const BugKind& a, const BugKind& b, Duration speed);
Wave Wave_24(const BugKind& a, const BugKind& b, const BugKind& c, Duration speed);
TimedWave Wave_25(const BugKind& a, const BugKind& b, const BugKind& c);
TimedWave Wave_26();
Wave Wave_27(const BugKind& a, const BugKind& b, const BugKind& c, Duration speed, int count);
Wave Wave_28(const BugKind& a, const BugKind& b, const BugKind& c, Duration speed, int count);
TimedWave Wave_29();
TimedWave Wave_30(const BugKind& a, const BugKind& b, Duration speed);
TimedWave Wave_31();
Wave Wave_32(Duration speed);
TimedWave Wave_33();
TimedWave Wave_34();
TimedWave Wave_35();
TimedWave Wave_36();
TimedWave Wave_37();
TimedWave Wave_38(const BugKind& a, const BugKind& b);
TimedWave Wave_39(const BugKind& a, const BugKind& b, const BugKind& c);
TimedWave Wave_40(const BugKind& a, const BugKind& b, const BugKind& c);
Wave Wave_41(const BugKind& a, const BugKind& b, const BugKind& c, Duration speed);
TimedWave Wave_42(const BugKind& a, const BugKind& b, const BugKind& c);
TimedWave Wave_43(const BugKind& a, const BugKind& b, const BugKind& c);
TimedWave Wave_45(const BugKind& a, const BugKind& b, const BugKind& c);
TimedWave Wave_46(const BugKind& a, const BugKind& b);

TimedWave Wave_19_For_Stage_3();
TimedWave Wave_34_For_Stage_3();
TimedWave Wave_35_For_Stage_3();

// The endless mode's own.
TimedWave wave_8_1();
TimedWave wave_9_1();
Wave wave_9_2();

}  // namespace zandor
