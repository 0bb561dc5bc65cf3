#pragma once
// The seven MDI children: made once (the first time a project is created, opened or replayed, or
// the standard layout is asked for), placed where the settings say, then only shown and hidden.
// They cannot be closed: they have no close button, and a close request hides them.
#include "app/mdi/placed_sub_window.h"
#include "platform/ui_services.h"

#include <QRect>
#include <QSize>

#include <optional>

// Creates the children once; true when they exist afterwards.
bool CreateChildWindows();
void ShowChildWindows();
void HideChildWindows();
void ShowStatusChild();
void HideStatusChild();
// Brings the window the settings name as the top one to the front (maximised when its placement
// says so).
void BringTopWindowToFront();
// "Standard Layout" (189).
void ApplyStandardLayout();
// On the first run (no settings file yet) the first project opened is given the standard layout
// instead of the default placements, which were made for a smaller screen.
void SetFirstRunLayoutDue(bool due);
void ApplyFirstRunLayout();
// "Arrange Icons" (187): the minimised children in a row along the bottom of the MDI area.
void ArrangeMinimisedWindows();

// Placements, as the settings file keeps them. A child's rectangle is in MDI-area coordinates (the
// frame's client area below the toolbar), the frame's in screen coordinates; right and bottom are
// exclusive. The state is 1 minimised, -1 maximised, 0 normal.
std::optional<WindowPlacement> CurrentWindowPlacement(PlacedWindow window);
// True when every kept placement fits a screen whose free area is `available`: the frame at least
// kLeastFrameSize and inside it (unless maximised or minimised), each child starting on it and no
// more than half as large again as it.
bool PlacementsFitScreen(const QRect& available);
// The placements replaced by the standard layout: the frame maximised on the screen, the listings,
// diagram and chart laid out by the first project opened, the others at their first-run places.
void UseStandardPlacements();
inline constexpr QSize kLeastFrameSize{480, 360};
std::optional<PlacedWindow> FocusedPlacedWindow();
void ApplyFramePlacement(const WindowPlacement& placement);
