#pragma once
// Where the project description box is drawn. At the fit-all zoom the box must not hide the
// diagram: when its stored position (TITLEXYLOC) would cover a symbol or a label, it is drawn at
// the first place of the window where it covers none, or where it covers fewest. A position the
// user dragged the box to is kept, as is any position while the diagram is zoomed in. The place
// found is the box's pixel only: the stored position is not changed.
#include "model/diagram/diagram_scene.h"

#include <optional>

// The box the title takes with its top-left text pixel at `at`: its frame, shadow and lines, each
// line `metrics.charWidth` pixels a character and `metrics.textHeight` high.
SceneBox TitleBoxAt(PixelPoint at, const SceneMetrics& metrics);

// The pixel the title box of `scene` (every label written) is drawn at in a window of `window`.
PixelPoint PlaceTitleBox(const DiagramScene& scene, const SceneMetrics& metrics, SceneBox window);

// The pixel the window last drew the title box at, where clicks and drags find it; the stored
// position's pixel (TitlePixel) until a window records one, or after it records none.
PixelPoint ShownTitlePixel();
void SetShownTitlePixel(std::optional<PixelPoint> at);
