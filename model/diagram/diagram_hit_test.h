#pragma once
// Finding what lies under a point of the diagram: an item (node, well, reservoir), a link, or the
// project description box. Points are in the window's client pixels.
#include "model/diagram/diagram_state.h"
#include "model/diagram/diagram_transforms.h"

// An item lies under a point when its pixel is strictly closer than this.
inline constexpr int kItemHitDistance = 20;

// The first item strictly closer than 20 pixels to `point`, searching the nodes level by level
// (1 to g_LevelCount, each in index order), then the wells, then the reservoirs while they are shown;
// the first one within the distance wins, not the nearest. Nothing found: kind ItemNone.
DiagramItem FindItemAtPoint(PixelPoint point);

// The first link near `point`: each well's link to its node, then for every node level by level its
// downstream link and the links its equipment draws. A jumper's own link is not searched.
DiagramLink FindLinkAtPoint(PixelPoint point);

// True when `point` lies near the segment from an item (a well when fromLevel is below 1, else a
// node) to node (toLevel, toNode); false when the target is no node a link can be drawn to.
bool IsNearLink(int fromLevel, int fromIndex, int toLevel, int toIndex, PixelPoint point);

// The project description box's size when shown: its longest line in characters and its height in
// pixels, measured with a font of this character height when not yet measured (longest length 0).
void MeasureTitleBlock(int charHeight);

// True when the description box is shown (the project description display bit and at least one
// title line) and `point` lies strictly inside it.
bool HitTitleBlock(PixelPoint point, int charWidth, int charHeight);

// Until the user has ticked or cleared "Show Project Description" (g_ProjectDescriptionChosen),
// the title box shows exactly when the project has title lines; the menu check follows.
void ShowProjectDescriptionByDefault();
