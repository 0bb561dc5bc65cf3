#pragma once
// Symbols drawn smaller where the items crowd. A diagram of hundreds of wells in a window a few
// hundred pixels wide puts the items a pixel or two apart; drawn at full size, their symbols and
// arrowheads pile into a mosaic in which no link can be followed. The symbols are then drawn at the
// items' usual spacing, down to a least size at which a symbol can still be told from a dot.
#include "model/diagram/diagram_scene.h"

#include <vector>

// The smallest share of its full size a symbol is drawn at.
inline constexpr double kLeastSymbolShare = 0.25;
// Below this share the items stand closer than half a symbol's width: a link's two shading lines
// and its arrowhead (then a pixel or two across) fill the gaps between the links, and the levels
// merge into one dark block. Links are then drawn as single thin lines without arrowheads, which
// leaves the levels standing out as bands of symbols with the links between them; zooming in shows
// which way the gas flows.
inline constexpr double kLeastShadedLinkShare = 0.5;

// The share of their full size (kLeastSymbolShare..1) that symbols of half size `symbolHalf` at
// `symbols` are drawn at: 1 while most items stand a symbol's width from their nearest neighbour,
// else that usual distance over the width.
double CrowdedSymbolShare(const std::vector<SceneSymbol>& symbols, int symbolHalf);
