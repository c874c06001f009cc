/*
 * Builds two routes that level scripts hand to their bugs, each from fixed points and pauses
 * combined with the caller's mushrooms or exit.
 */
#include "levels/stage3/garden.h"

namespace zandor {

Route doublingBack(const Mushrooms& mushrooms) {
    const auto [upper, lower] = mushrooms;
    const Route intoHiding = from(360, 40).pace(0.3).to(upper).wait(0.1s).to(upper.x, upper.y, 0.5).wait(3s);
    return intoHiding.to(257, 374).wait(0.1s).to(lower).wait(2s).to(upper).wait(0.1s).to(200, 501).wait(0.1s);
}

Route allOverTheGarden(double exitX) {
    // Only the last stop depends on the caller: an exitX of 200 ends the tour at (200, 500).
    const std::vector<Point> stops{
        {257, 369}, {168, 290}, {118, 241}, {100, 353}, {270, 257}, {253, 186}, {154, 154}, {124, 177},
        {262, 129}, {208, 44},  {166, 69},  {81, 72},   {84, 29},   {161, 20},  {101, 132}, {82, 202},
        {117, 424}, {234, 418}, {285, 408}, {50, 256},  {182, 385}, {52, 424},  {54, 366},  {178, 340},
        {208, 309}, {152, 209}, {42, 85},   {210, 130}, {56, 182},  {205, 230}, {48, 318},  {exitX, 500}};
    return from(30, -23).wait(0.1s).pace(0.6).via(stops, 0.1s);
}

}  // namespace zandor
