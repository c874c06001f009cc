#pragma once

#include "platform/display/shapes.h"

namespace zandor {

class Field;

inline const Picture livingRoom{"saloon_1.png", contentSize};
inline const Picture kitchen{"kitchen.png", contentSize};
/// Larger than the screen, so that an earthquake shows no edge.
inline const Picture garden{"garden_1.png", {360, 520}};

/// The small cover that stands in the kitchen, and that carriers bring in.
inline const Picture coverObject{"object.png", {82, 58}};

// Bugs crawl beneath all of these but the carpet, out of reach of everything but the racket.

void addWhiteCarpet(Field& field);
void addPilow(Field& field);
void addSofa(Field& field);
void addTable(Field& field);
void addTreeVas(Field& field);

void addCutBoard(Field& field);
void addTomatoes(Field& field);
void addApplePie(Field& field, Point at);
void addObject(Field& field, Point at);

void addTreeBranch(Field& field);
/// Grows out of the ground; it covers its full width from the start.
void spawnMachroum(Field& field, Point at);

}  // namespace zandor
