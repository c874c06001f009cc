#pragma once

#include "bugs/route.h"

// The flies' ways across the kitchen: long darts, with a moment's hover at each turn.

namespace zandor {

inline constexpr Duration hover = 0.1s;
inline constexpr double dartingSpeed = 0.6;

inline Route takeOff(double x, double y) {
    return from(x, y).wait(hover).pace(dartingSpeed);
}

/// The same turns in another order make another flight.
inline Route figures(Route route, std::initializer_list<std::vector<Point>> turns) {
    for (const std::vector<Point>& figure : turns) route = route.via(figure, hover);
    return route;
}

inline const std::vector<Point> ladder{{42, 85}, {210, 130}, {56, 182}, {205, 230}, {48, 318}};
inline const std::vector<Point> middleKnot{{257, 369}, {168, 290}, {118, 241}, {100, 353},
                                           {270, 257}, {253, 186}, {154, 154}};
inline const std::vector<Point> lowKnot{{50, 256},  {182, 385}, {52, 424}, {54, 366},
                                        {178, 340}, {208, 309}, {152, 209}};
inline const std::vector<Point> grandTour{{124, 177}, {262, 129}, {208, 44},  {166, 69},
                                          {81, 72},   {84, 29},   {161, 20},  {101, 132},
                                          {82, 202},  {117, 424}, {234, 418}, {285, 408}};
inline const std::vector<Point> figureOfEight{{124, 177}, {262, 129}, {118, 241}, {100, 353}, {270, 257},
                                              {253, 186}, {154, 154}, {124, 177}, {262, 129}, {82, 202},
                                              {117, 424}, {234, 418}, {285, 408}};
inline const std::vector<Point> downTheLeft{{65, 41}, {128, 189}, {82, 346}, {114, 425}};

/// A beginning: wall to wall down the whole room, at half speed.
inline const Route lazySweep =
    takeOff(300, -23)
        .pace(0.3)
        .via({{293, 102}, {33, 37}, {25, 241}, {297, 257}, {44, 392}, {265, 410}}, hover)
        .pace(dartingSpeed);

/// Round the right side, once for each lap, and back to the cut board.
inline Route circleOnTheRight(const Route& start, int laps = 1) {
    Route route = start.via({{236, 61}, {196, 145}}, hover);
    for (int lap = 0; lap < laps; ++lap)
        route = route.via({{292, 178, hover}, {276, 266, hover, 0.7}, {189, 296, hover}});
    return route.to(30, 116).wait(hover);
}

inline const Route ladderFirst =
    figures(takeOff(130, -23), {ladder, middleKnot, lowKnot, grandTour}).to(172, 500);
inline const Route ladderLast =
    figures(takeOff(30, -23), {middleKnot, grandTour, lowKnot, ladder}).to(172, 500);
inline const Route bowTie =
    takeOff(282, -21).via({{146, 109}, {272, 113}, {24, 273}, {244, 384}, {246, 200}}, hover).to(21, 490);

inline Route rightThenLeft(int laps = 1) {
    return circleOnTheRight(takeOff(141, -22), laps).via(downTheLeft, hover).to(169, 502);
}

}  // namespace zandor
