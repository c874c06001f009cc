#pragma once

namespace zandor {

class Field;

/// Puts "x2" and "x3" beside the two score bands; each flashes when a kill scores in its band.
void addScoreFlashers(Field& field);

/// Names the two bands on the floor, for a new player.
void showBonusAreaDescription(Field& field);

}  // namespace zandor
