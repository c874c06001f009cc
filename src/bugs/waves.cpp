/*
 * Describes attack waves as data: nothing is born here, and the functions only return releases for
 * a spawner to carry out. A plain wave is one list of releases, and a timed wave holds several
 * such lists under numeric keys. Helpers build a release for a path or a straight column, and
 * larger ones hold patterns that are used again with other kinds. As the first bug of a pace comes
 * after one interval, a pace without an interval starts at once. Releases refer to their kinds and
 * paths, so these must outlive the wave.
 */
#include "bugs/waves.h"

#include "bugs/paths/paths.h"

namespace zandor {
namespace {

// A pace is written {count, speed, every} throughout.

Release on(const BugPath& path, const BugKind& kind, Pace pace) {
    return PathRelease{kind, path, pace};
}

// There is no destination, so the bugs walk straight down the column at `x`, and the pace's speed
// is the time of one step.
Release line(double x, const BugKind& kind, Pace pace) {
    return LineRelease{kind, {x, 5}, pace};
}

Release lineFromAbove(double x, const BugKind& kind, Pace pace) {
    return LineRelease{kind, {x, -5}, pace};
}

/// Ambles down the first third of the room, and then bolts.
Release sprinter(double x, const BugKind& kind) {
    // From y 144 on a step takes 200ms less, so `slow` has to stay above 200ms for any step time
    // to be left.
    return TwoSpeedRelease{
        .kind = kind, .start = {x, 5}, .pace = {1, slow}, .speedingAtY = 144, .xSpeed = 200ms};
}

// The four columns of the early waves.
constexpr double farLeft = 38.4;
// Each column stands 80 to the right of the one before, from 38.4 to 278.4.
constexpr double left = 118.4;
constexpr double right = 198.4;
constexpr double farRight = 278.4;

Wave threePairs(const BugKind& a, const BugKind& b, const BugKind& c, Pace pace) {
    return {on(p139, a, pace), on(p140, a, pace), on(p141, b, pace),
            on(p142, b, pace), on(p143, c, pace), on(p144, c, pace)};
}

// Twenty bugs: eight under key 0, two each under 6 and 7, and eight under 10. Only the kinds and
// the interval of the middle pair are left to the caller.
TimedWave pincer(const BugKind& a, const BugKind& b, const BugKind& middle, Duration middleEvery) {
    return {{0,
             {on(p95, a, {2, high, 2s}), on(p96, b, {2, high, 2s}),
              line(155.5763, middle, {2, extraHigh, middleEvery}), on(p97, smokeBug, {2, high, 4s})}},
            {6, {on(p96, b, {2, extraHigh, 500ms})}},
            {7, {on(p95, a, {2, extraHigh, 500ms})}},
            {10, {on(p95, a, {4, high, 1s}), on(p96, b, {4, high, 1s})}}};
}

// Eight bugs on each of six paths, 48 in all, with the flying ones a key later.
TimedWave flood(const BugKind& heavy, const BugKind& quickA, const BugKind& quickB, const BugKind& flying) {
    return {{0,
             {on(p147, heavy, {8, high, 1s}), on(p148, heavy, {8, high, 1s}),
              on(p149, quickA, {8, extraHigh, 1s}), on(p150, quickB, {8, extraHigh, 1s})}},
            {1, {on(p145, flying, {8, high, 1s}), on(p146, flying, {8, high, 1s})}}};
}

// The interval comes before the first bug too, so the single smoke bugs appear 3s after their
// release, when the quick ones have been coming since 1s.
TimedWave smokeScreen(const BugKind& quick, const BugKind& heavy) {
    return {{0,
             {on(p151, smokeBug, {1, slow, 3s}), on(p152, smokeBug, {1, slow, 3s}),
              on(p155, fly, {3, extraHigh, 1s}), on(p156, quick, {5, extraHigh, 1s})}},
            {2, {on(p153, heavy, {3, high, 1s}), on(p154, heavy, {3, high, 1s})}}};
}

}  // namespace

Wave columns(const BugKind& kind, std::initializer_list<Column> lines) {
    Wave wave;
    for (const auto& [x, pace] : lines) wave.push_back(lineFromAbove(x, kind, pace));
    return wave;
}

// Lays the paces out from the left edge to the middle and then in reverse to the right edge, so
// the last pace given stands twice in the middle. Three paces make six columns, 25 apart, and the
// first is at 157.5 - 25 * 5 / 2 = 95, the last at 220. An empty list gives an empty wave.
Wave mirroredColumns(const BugKind& kind, const std::vector<Pace>& pairs) {
    constexpr double middle = 157.5;
    constexpr double spacing = 25;
    // A separate copy, since a vector cannot take its own elements as the range to insert.
    std::vector<Pace> paces = pairs;
    paces.insert(paces.end(), pairs.rbegin(), pairs.rend());

    Wave wave;
    double x = middle - spacing * static_cast<double>(paces.size() - 1) / 2;
    for (const Pace& pace : paces) {
        wave.push_back(lineFromAbove(x, kind, pace));
        x += spacing;
    }
    return wave;
}

// The middle columns start first, after 350ms, then those beside them after 600ms and the outer
// ones after 800ms, which makes the point. With a middle count of 6 it holds 16 bugs: 1 + 1 + 6,
// twice.
Wave arrowhead(const BugKind& kind, Duration speed, int middleCount) {
    return mirroredColumns(kind, {{1, speed, 800ms}, {1, speed, 600ms}, {middleCount, speed, 350ms}});
}

// Eight columns from 70 to 245 with 34 bugs, 17 a side. The innermost begin first and are done at
// 4 * 350ms = 1.4s; those next to the outermost go on longest, to 4 * 800ms = 3.2s.
Wave phalanx(const BugKind& kind) {
    return mirroredColumns(kind,
                           {{3, 170ms, 700ms}, {4, high, 800ms}, {6, extraHigh, 500ms}, {4, high, 350ms}});
}

// Centre, then left, then right, 80 to either side of 160, with one bug under each key.
TimedWave Wave_1(const BugKind& a, Duration speed) {
    return {{0, {line(160, a, {1, speed})}}, {1, {line(80, a, {1, speed})}}, {2, {line(240, a, {1, speed})}}};
}

Wave Wave_2(const BugKind& a, Duration speed) {
    const Pace one{1, speed};
    return {line(farLeft, a, one), line(left, a, one), line(right, a, one), line(farRight, a, one)};
}

// The same four bugs as in Wave_2, but one under each key, from left to right.
TimedWave Wave_3(const BugKind& a, Duration speed) {
    const Pace one{1, speed};
    return {{0, {line(farLeft, a, one)}},
            {1, {line(left, a, one)}},
            {2, {line(right, a, one)}},
            {3, {line(farRight, a, one)}}};
}

// A speed is the time of a step, so from 210ms to 130ms the columns get quicker towards the right.
Wave Wave_4(const BugKind& a) {
    return {line(farLeft, a, {1, slow}), line(left, a, {1, 210ms}), line(right, a, {1, 170ms}),
            line(farRight, a, {1, 130ms})};
}

Wave Wave_5(const BugKind& a, const BugKind& b) {
    return {line(farRight, a, {3, extraHigh, 1s}), line(farLeft, a, {3, extraHigh, 1s}),
            line(left, b, {3, high, 1100ms}), line(right, b, {3, high, 1100ms})};
}

Wave Wave_6(const BugKind& a, const BugKind& b) {
    return {sprinter(farLeft, a), sprinter(farRight, a), line(left, b, {1, slow}), line(right, b, {1, slow})};
}

Wave Wave_7(const BugKind& a, const BugKind& b) {
    return {sprinter(farLeft, a), sprinter(farRight, a), sprinter(left, b), sprinter(right, b)};
}

// Both intervals fill the same 10s: 5 * 2s in the centre and 10 * 1s on the paths.
Wave Wave_8(const BugKind& a, const BugKind& b) {
    return {line(160, b, {5, extraHigh, 2s}), on(p29, a, {10, high, 1s}), on(p30, a, {10, high, 1s})};
}

Wave Wave_9(const BugKind& a, const BugKind& b) {
    return {on(p35, a, {4, extraHigh, 2s}), on(p33, b, {4, high, 2s}), on(p34, a, {6, extraHigh, 1s})};
}

Wave Wave_10(const BugKind& a, const BugKind& b) {
    return {on(p36, a, {10, high, 2s}), on(p37, a, {8, high, 3s}), on(p38, b, {8, extraHigh, 3s})};
}

// The three streams end together after 8s: 4 * 2s in the column and 8 * 1s on each path.
Wave Wave_11(const BugKind& a, const BugKind& b) {
    return {line(32, b, {4, extraHigh, 2s}), on(p28, a, {8, high, 1s}), on(p27, a, {8, high, 1s})};
}

Wave Wave_12(const BugKind& a, const BugKind& b, const BugKind& c) {
    return {line(32, a, {4, high, 2500ms}), on(p29, b, {3, extraHigh, 3s}), line(288, c, {4, extraHigh, 1s})};
}

// At the same count the first path takes twice as long as the others, since its interval is 2s
// against 1s.
TimedWave Wave_13(const BugKind& a, const BugKind& b, Duration speed, int count) {
    return {{0, {on(p74, a, {count, speed, 2s})}},
            {1, {on(p75, b, {count, speed, 1s})}},
            {2, {on(p76, a, {count, speed, 1s})}}};
}

Wave Wave_14(const BugKind& a, Duration speed, int count) {
    const Pace pace{count, speed, 1500ms};
    return {on(p64, a, pace), line(160, a, pace), on(p63, a, pace)};
}

// Kinds b and c each come back for a second turn, with three bugs in place of five; 21 bugs in
// all.
TimedWave Wave_15(const BugKind& a, const BugKind& b, const BugKind& c) {
    return {{0, {on(p88, a, {5, extraHigh, 3s})}},
            {1, {line(200, b, {5, extraHigh, 3s})}},
            {2, {on(p86, c, {5, high, 3s})}},
            {6, {on(p87, b, {3, extraHigh, 3s})}},
            {7, {on(p85, c, {3, high, 3s})}}};
}

Wave Wave_16(const BugKind& a) {
    return {on(p13, a, {5, high, 700ms}), on(p7, fly, {5, extraHigh, 700ms})};
}

TimedWave Wave_17(const BugKind& a, const BugKind& b) {
    const Pace four{4, high, 2s};
    const Pace three{3, high, 2s};
    return {{0, {on(p14, a, four), on(p15, a, four), on(p16, a, four)}},
            {4, {on(p8, b, three), on(p9, b, three), on(p10, b, three)}}};
}

TimedWave Wave_18() {
    const Pace two{2, high, 2s};
    // On a single bug the interval is only a delay: 2s here, and 1s for `soon`, before the one
    // birth.
    const Pace late{1, extraHigh, 2s};
    const Pace soon{1, extraHigh, 1s};
    const Pace rush{2, extraHigh, 1s};
    return {{0, {on(p74, lBugT2, two), on(p71, mBug, two), on(p72, lBugT1, two)}},
            {2, {on(p74, fly, late), on(p71, fly, late), on(p72, fly, late)}},
            {6, {on(p74, mBug, two), on(p71, lBugT2, two), on(p72, mBug, two)}},
            {10,
             {on(p74, fly, soon), on(p71, fly, soon), on(p72, fly, soon), on(p46, lBugT2, rush),
              on(p47, lBugT1, rush), on(p48, lBugT2, rush)}}};
}

TimedWave Wave_19() {
    return pincer(lBugT1, lBugT2, mBug, 2s);
}

// Key and count add up to 7 on each path (0 + 7, 1 + 6, down to 4 + 3), so to keep the shape a
// change to one calls for a change to the other.
TimedWave Wave_20(const BugKind& a, const BugKind& b, Duration speed) {
    return {{0, {on(p99, a, {7, speed, 1s})}},
            {1, {on(p100, a, {6, speed, 1s})}},
            {2, {on(p101, a, {5, speed, 1s})}},
            {3, {on(p102, b, {4, speed, 1s})}},
            {4, {on(p103, b, {3, speed, 1s})}}};
}

Wave Wave_21(const BugKind& a, const BugKind& b, const BugKind& c, Duration speed) {
    const Pace pace{3, speed, 2s};
    return {on(p104, a, pace), on(p105, b, pace), on(p106, c, pace),
            on(p107, c, pace), on(p108, b, pace), on(p109, a, pace)};
}

Wave Wave_22(const BugKind& a, const BugKind& b, Duration speed, int count, Duration delay) {
    const Pace many{count, speed, 2 * delay};
    // Never below one bug: a count of 3 gives max(0, 1) = 1. With a count of 5 and a delay of 1s,
    // `many` is 5 bugs over 10s and `few` is 2 bugs over 6s.
    const Pace few{std::max(count - 3, 1), speed, 3 * delay};
    return {line(34.485, a, many), line(134.805, a, many), line(235.125, a, many),
            line(84.645, b, few),  line(184.965, b, few),  line(285.285, b, few)};
}

// Keys need not be whole numbers: the second path stands under 0.5. Each brings 15 bugs over
// 10.5s.
TimedWave Wave_23(const BugKind& a, const BugKind& b, Duration speed) {
    return {{0, {on(p111, a, {15, speed, 700ms})}}, {0.5, {on(p112, b, {15, speed, 700ms})}}};
}

Wave Wave_24(const BugKind& a, const BugKind& b, const BugKind& c, Duration speed) {
    const Pace pace{3, speed, 500ms};
    return {on(p113, a, pace), on(p114, b, pace), on(p115, c, pace)};
}

TimedWave Wave_25(const BugKind& a, const BugKind& b, const BugKind& c) {
    return {{0, {on(p116, a, {3, high, 1s}), on(p117, b, {3, slow, 1s})}},
            {1, {on(p104, c, {3, extraHigh, 500ms})}}};
}

// p106 and p104 each serve twice, first for slow flies and two keys later for another kind.
TimedWave Wave_26() {
    return {{0, {on(p118, lBugT2, {5, extraHigh, 500ms})}},
            {1, {on(p106, fly, {3, slow, 700ms})}},
            {2, {on(p105, fly, {3, slow, 700ms})}},
            {3, {on(p104, fly, {2, slow, 700ms}), on(p106, lBugT1, {3, high, 1s})}},
            {5, {on(p104, mBug, {3, extraHigh, 1s})}}};
}

Wave Wave_27(const BugKind& a, const BugKind& b, const BugKind& c, Duration speed, int count) {
    const Pace pace{count, speed, 2s};
    return {on(p74, a, pace), on(p71, b, pace), on(p72, c, pace)};
}

Wave Wave_28(const BugKind& a, const BugKind& b, const BugKind& c, Duration speed, int count) {
    const Pace pace{count, speed, 2s};
    return {on(p46, a, pace), on(p47, b, pace), on(p48, c, pace)};
}

TimedWave Wave_29() {
    const Pace three{3, high, 2s};
    const Pace two{2, high, 2s};
    return {{0, {on(p14, fly, three), on(p15, fly, three), on(p16, fly, three)}},
            {2, {on(p8, mBug, two), on(p9, toyBug, two), on(p10, mBug, two)}}};
}

TimedWave Wave_30(const BugKind& a, const BugKind& b, Duration speed) {
    const Pace three{3, speed, 2s};
    const Pace two{2, speed, 2s};
    return {{0, {on(p119, a, three), on(p120, a, three), on(p121, a, three)}},
            {1, {on(p122, b, two), on(p123, b, two), on(p124, b, two)}}};
}

TimedWave Wave_31() {
    const Pace three{3, high, 1s};
    return {
        {0, {on(p131, mBug, three), on(p132, toyBug, three), on(p135, toyBug, three), on(p134, mBug, three)}},
        {1, {on(p136, fly, {2, slow, 500ms}), on(p133, fly, {2, slow, 500ms})}}};
}

Wave Wave_32(Duration speed) {
    return threePairs(lBugT2, lBugT1, mBug, {3, speed, 2s});
}

// The first group is born within 1.5s, the slow flies of the second over 3s.
TimedWave Wave_33() {
    const Pace three{3, high, 500ms};
    const Pace two{2, high, 500ms};
    return {{0, {on(p125, fly, three), on(p126, fly, three), on(p127, fly, two), on(p128, fly, two)}},
            {1, {on(p129, fly, {3, slow, 1s}), on(p130, fly, {3, slow, 1s})}}};
}

TimedWave Wave_34() {
    return flood(mBug, lBugT2, lBugT1, fly);
}

TimedWave Wave_35() {
    return smokeScreen(lBugT2, mBug);
}

TimedWave Wave_36() {
    return {{0,
             {on(p131, smokeBug, {1, slow, 3s}), on(p132, smokeBug, {1, slow, 3s}),
              on(p134, fly, {3, extraHigh, 1s}), on(p135, lBugT2, {4, extraHigh, 1s})}},
            {2, {on(p137, mBug, {2, high, 1s}), on(p138, toyBug, {2, high, 1s})}}};
}

TimedWave Wave_37() {
    return {{0, {on(p19, fly, {4, high, 1s})}}, {2, {on(p18, smokeBug, {2, slow, 2s})}}};
}

TimedWave Wave_38(const BugKind& a, const BugKind& b) {
    return {{0, {on(p95, a, {2, extraHigh, 2s}), on(p96, a, {2, extraHigh, 2s})}},
            {2, {on(p97, b, {2, slow, 2s})}}};
}

// p9 and p7 have an interval of 4s, twice that of the other paths, so two bugs there take as long
// as four on p1: 8s.
TimedWave Wave_39(const BugKind& a, const BugKind& b, const BugKind& c) {
    return {{0, {on(p8, a, {5, high, 2s})}},
            {2, {on(p9, b, {2, slow, 4s})}},
            {4, {on(p7, c, {2, slow, 4s})}},
            {6, {on(p10, b, {5, high, 2s}), on(p1, c, {4, slow, 2s})}}};
}

// The paths and keys of Wave_26 with larger counts, 33 bugs against 19.
TimedWave Wave_40(const BugKind& a, const BugKind& b, const BugKind& c) {
    return {{0, {on(p118, a, {12, extraHigh, 500ms})}},
            {1, {on(p106, b, {3, slow, 700ms})}},
            {2, {on(p105, c, {3, slow, 700ms})}},
            {3, {on(p104, b, {7, slow, 700ms}), on(p106, fly, {3, high, 1s})}},
            {5, {on(p104, fly, {5, extraHigh, 700ms})}}};
}

Wave Wave_41(const BugKind& a, const BugKind& b, const BugKind& c, Duration speed) {
    return threePairs(a, b, c, {3, speed, 1s});
}

// The six paths of `flood`, with 16 bugs instead of 48.
TimedWave Wave_42(const BugKind& a, const BugKind& b, const BugKind& c) {
    const Pace three{3, high, 1s};
    const Pace two{2, extraHigh, 1s};
    return {{0, {on(p147, a, three), on(p148, c, three), on(p149, b, two), on(p150, b, two)}},
            {1, {on(p145, b, three), on(p146, a, three)}}};
}

TimedWave Wave_43(const BugKind& a, const BugKind& b, const BugKind& c) {
    const Pace three{3, high, 500ms};
    const Pace two{2, high, 500ms};
    return {{0, {on(p131, a, three), on(p132, a, three), on(p135, b, two), on(p134, b, two)}},
            {1, {on(p136, c, {2, slow, 500ms}), on(p133, c, {2, slow, 500ms})}}};
}

// The three paths are run through twice: first with two bugs each, a kind to a path, and then with
// kind b alone, in counts of two, one and one.
TimedWave Wave_45(const BugKind& a, const BugKind& b, const BugKind& c) {
    return {{0, {on(p74, a, {2, slow, 1s})}},      {1, {on(p75, b, {2, high, 1s})}},
            {2, {on(p76, c, {2, extraHigh, 1s})}}, {3, {on(p74, b, {2, extraHigh, 1s})}},
            {4, {on(p75, b, {1, high, 1s})}},      {5, {on(p76, b, {1, high, 1s})}}};
}

TimedWave Wave_46(const BugKind& a, const BugKind& b) {
    return {{0, {on(p80, mBug, {1, high, 600ms})}},
            {1, {on(p80, b, {2, high, 600ms}), on(p78, a, {3, high, 1s}), on(p79, a, {3, high, 1s})}},
            {3, {on(p80, mBug, {1, high, 600ms})}}};
}

// The middle pair is born at 1.5s and 3s, not at 2s and 4s as in Wave_19.
TimedWave Wave_19_For_Stage_3() {
    return pincer(ironBug, ironBug, sardeen, 1500ms);
}

TimedWave Wave_34_For_Stage_3() {
    return flood(sardeen, mBug, mBug, fly_2h);
}

TimedWave Wave_35_For_Stage_3() {
    return smokeScreen(fly, ironBug);
}

// The smoke bugs come down at 95 and 220, the outer columns of a six-column arrowhead, and their
// 1ms interval brings them almost at once. With the two arrowheads that makes 2 + 16 + 16 = 34
// bugs.
TimedWave wave_8_1() {
    return {{0, columns(smokeBug, {{95, {1, 140ms, 1ms}}, {220, {1, 140ms, 1ms}}})},
            {2, arrowhead(lBugT1, extraHigh, 6)},
            {5, arrowhead(fly, 80ms, 6)}};
}

TimedWave wave_9_1() {
    TimedWave wave;
    // Eleven arrowheads: six of mBug on the even keys, 0 to 10, and five of flies on the odd ones.
    for (int tick = 0; tick <= 10; ++tick) wave.emplace(tick, arrowhead(tick % 2 == 0 ? mBug : fly, 80ms));
    return wave;
}

Wave wave_9_2() {
    return phalanx(mBug);
}

}  // namespace zandor
