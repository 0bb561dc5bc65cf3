#pragma once
// The diagram as a page draws it: the page takes the labels' extent, not only the symbols'. The
// drawing area a page gives (SetPrintDrawingArea) leaves room for the symbols; a label written to
// the right of the rightmost item, or below the lowest, would run off the page, so the area is
// narrowed (or shortened) until every label's text lies on it.
#include "model/diagram/diagram_scene.h"

// The box the scene's texts reach, each `metrics.charWidth` pixels a character and
// `metrics.textHeight` high; empty without texts.
SceneBox SceneTextExtent(const DiagramScene& scene, const SceneMetrics& metrics);

// The scene of a page of `pageWidth` x `pageHeight` pixels, its drawing area (g_DiagramExtents)
// made small enough that the labels, written whole, end on the page. The area is left as used.
DiagramScene BuildPrintedScene(SceneMetrics metrics, int pageWidth, int pageHeight);
