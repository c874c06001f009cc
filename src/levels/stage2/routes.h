/*
 * Describes the walks that levels share, as values put together from a start, a pace, stops and
 * waits. Beginnings are const, so a level that adds stops gets a route of its own and leaves the
 * shared one as it was. A pace set in a beginning stays in force for what is added, which is why
 * many continuations name no speed. Where levels need different speeds or waits, a function takes
 * them and builds the route on each call. Each constant is built from those above it, so their
 * order matters.
 */
#pragma once

#include "bugs/release.h"

// The ways across the kitchen that several levels send their crawling bugs.

namespace zandor {

// Most routes are walked two seconds apart.
inline constexpr RoutePace single{.every = 2s};
inline constexpr RoutePace couple{.count = 2, .every = 2s};
inline constexpr RoutePace trio{.count = 3, .every = 2s};

// Goes with routes that contain a drop(), such as the three that bring covers in level9_2.
inline constexpr RoutePace asCarrier{.every = 800ms, .carrier = true};

// Beginnings, which each level carries on in its own way.

inline const Route underTheBoard = from(142, 1).pace(0.3).to(122, 73).wait(1s);
inline const Route boardThenRight = underTheBoard.to(224, 138).wait(1s);
inline const Route boardThenDown = underTheBoard.via({{124, 138}, {173, 196}}, 1s);
// Differs from boardThenDown in one number: the pause at 173, 196 is 0.1s instead of 1s, so the
// bug barely halts before it goes on.
inline const Route boardThenDart = underTheBoard.via({{124, 138, 1s}, {173, 196, 0.1s}});
inline const Route swerveToTheMiddle =
    from(142, 1).pace(0.3).via({{122, 73, 0.5s}, {224, 138, 0.2s}, {148, 230, 1s}});
inline const Route dashPastTheBoard = from(135, 1).pace(0.3).via({{122, 73, 0.4s}, {224, 138, 0.1s, 0.4}});
inline const Route hookFromTheLeft = from(0, 176).pace(0.3).via({{209, 125}, {85, 210}}, 0.5s);
inline const Route hookToTheMiddle = hookFromTheLeft.to(148, 230).wait(0.5s);
inline const Route sidleUnderTheBoard = from(0, 33).wait(0.1s).pace(0.3).to(57, 94).wait(1s);
// Takes nearly the way of sidleUnderTheBoard but stays 2.2s under the board instead of 1s.
inline const Route lingerUnderTheBoard = from(0, 33).wait(0.1s).pace(0.3).to(64, 97).wait(2.2s);
inline const Route tomatoesToTheFork = from(186, 6).pace(0.3).via({{282, 48}, {133, 322}}, 1s);

// The speed is a parameter because it must be set before the first leg: pastBothCovers walks at
// 0.3, a racing version at 0.4.
inline Route tomatoesThenBoard(double speed) {
    return from(316, -1).pace(speed).via({{285, 42}, {92, 81}}, 0.1s);
}

inline Route sweepAcrossTheTop(double speed) {
    return from(1, 0).pace(speed).via({{61, 96}, {122, 21}, {272, 14}, {100, 184}, {300, 222}}, 0.1s);
}

// Whole routes.

inline const Route pastBothCovers = tomatoesThenBoard(0.3).to(214, 238).wait(1s).to(157, 485);
inline const Route wideZigzag = sweepAcrossTheTop(0.3).to(73, 320).wait(1s).to(118, 485);
inline const Route zigzagThroughTheMiddle =
    boardThenRight.via({{148, 230}, {248, 277}, {73, 362}}, 1s).to(78, 485);
inline const Route hookAndLeft = hookToTheMiddle.to(90, 485);
inline const Route forkLeft = tomatoesToTheFork.to(70, 437).wait(1s).to(66, 496);
inline const Route forkMiddle = tomatoesToTheFork.to(160, 413).wait(1s).to(157, 492);

// Feints: the bug peeps out from under the board, backs in again, and only then runs.

inline const Route feintFromTheTomatoes =
    from(308, -1)
        .via({{277, 32, 1.3s, 0.4}, {121, 60, 1s, 0.4}, {154, 112, 0.2s, 0.5}})
        .reverse()
        .pace(0.3)
        .via({{121, 60, 1.5s, 0.5}, {281, 281, 1s}, {285, 500}});
// The stop after reverse() repeats the one before the peep, 85, 82, and that is what brings the
// bug back. It then hides for 2s before it runs.
inline const Route feintFromTheTop = from(28, 0)
                                         .wait(1s)
                                         .pace(0.3)
                                         .via({{85, 82, 0.9s}, {116, 129, 0.2s}})
                                         .reverse()
                                         .via({{85, 82, 2s}, {241, 366, 1s}, {214, 498}});
/// Ends back under the board.
inline const Route peepFromTheCorner =
    from(0, 0).wait(1s).pace(0.3).via({{57, 104, 1.5s}, {80, 146, 0.2s}}).reverse().to(57, 104);
// The 1.6s is spent at 57, 104, where the peep ended.
inline const Route feintFromTheCorner = peepFromTheCorner.wait(1.6s).to(142, 388).wait(2s).to(144, 500);
inline const Route lurkAndCross = from(0, 150).pace(0.3).to(24, 116).wait(3.1s).to(274, 485);

// Carriers, and those that hide under what they bring.

inline const Route coverTheRightSide = from(0, 400).pace(0.1).to(268, 241).drop().to(268, 485);

// Waits at 268, 241, the very point where coverTheRightSide drops its load, so the two have to
// change together. The time is how long the bug stays there.
inline Route hideOnTheRight(Duration time) {
    return lingerUnderTheBoard.to(268, 241).wait(time).to(50, 500);
}

// Round the nest.

inline constexpr Point nestPlace{100, 330};

inline Route slalomDownTheRight(Duration wait) {
    return from(276, 2)
        .pace(0.3)
        .via({{180, 64}, {284, 133}, {178, 180}, {272, 249}, {180, 308}, {277, 356}, {180, 388}, {260, 434}},
             wait)
        .to(261, 501);
}

// Has seven stops, the fifth of them at 105, 329, right beside nestPlace. The same wait is used
// there as at the others, so the nest gets no longer visit.
inline Route slalomDownTheLeft(Duration wait) {
    return from(153, 4)
        .pace(0.3)
        .via({{77, 94}, {32, 200}, {146, 236}, {20, 288}, {105, 329}, {25, 413}, {100, 437}}, wait)
        .to(100, 500);
}

inline const Route leftEdgeToTheNest = from(1, 257).to(105, 329, 0.4).wait(2s).to(18, 498, 0.3);
inline const Route tomatoesToTheNest =
    from(313, 0).pace(0.3).via({{280, 42, 3s, 0.5}, {106, 338, 3s}, {97, 502}});
inline const Route boardToTheNest =
    from(73, -17).pace(0.3).via({{74, 90, 3s, 0.5}, {104, 336, 3s}, {194, 501}});

// Sets no pace, so both legs carry a speed; the parameter changes the final one, after the 1s halt
// at 240, 425.
inline Route plungeOnTheRight(double lastSpeed) {
    return from(162, -23).to(240, 425, 0.5).wait(1s).to(248, 498, lastSpeed);
}

}  // namespace zandor
