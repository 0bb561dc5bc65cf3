#pragma once
// Where the project description box is drawn. The box must not hide the diagram, at the fit-all
// zoom or zoomed in: when its stored position (TITLEXYLOC) would cover a symbol or a label's room,
// it is drawn at the first place of the window where it covers none, or where it covers fewest. A
// position the user dragged the box to is kept. The place found is the box's pixel only: the
// stored position is not changed.
//
// The place is worked out from the layout and the items' names, never from the numbers the labels
// show: the whole window, a repainted strip of it and a fresh drawing all put the box at one
// place, and a step's new numbers do not move it about.
#include "model/diagram/diagram_scene.h"

#include <optional>
#include <vector>

// The box the title takes with its top-left text pixel at `at`: its frame, shadow and lines, each
// line `metrics.charWidth` pixels a character and `metrics.textHeight` high.
SceneBox TitleBoxAt(PixelPoint at, const SceneMetrics& metrics);

struct DiagramLayout;

// A label's room as the title box keeps clear of it: its name's characters, and this many for each
// line of numbers ("  52.7 mmpd", " 850.0/800.0 psi"), whatever the numbers are now; each as far
// as the label's room lets it run.
inline constexpr int kTitleClearNumberChars = 16;

// The pixel the title box of `layout` is drawn at in `metrics.titleRoom` (its stored position's
// pixel when that room is empty); `nameChars` holds the characters of each label's name, in the
// order of the layout's labels (LabelNameChars).
PixelPoint PlaceTitleBox(const DiagramLayout& layout, const SceneMetrics& metrics, const std::vector<int>& nameChars);

// The pixel the window last drew the title box at, where clicks and drags find it; the stored
// position's pixel (TitlePixel) until a window records one, or after it records none.
PixelPoint ShownTitlePixel();
void SetShownTitlePixel(std::optional<PixelPoint> at);
