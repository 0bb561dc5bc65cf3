#pragma once
// The one repaint entry of the views, and the list windows' scroll services the core asks for
// through UiServices (platform/ui_services.h).
#include "platform/ui_services.h"

#include <string>

// Rebuilds the number formats from g_DecimalPlaces, then repaints the named view: All repaints the
// Wells, Network Listing, Reservoirs, diagram, Material Balance, production-history chart and
// toolbar windows, in that order (each list window first fits its scroll bars to the counts; the
// chart is drawn again from the rate history). A view whose window does not exist yet is skipped.
// The diagram, above the views, is reached through the repaint it registers in
// App().repaintDiagram, never by its type.
void RefreshDisplays(AppView target);

// After a new project: the list windows' tops go back to their first rows and their scroll ranges
// are fitted again.
void ResetListingScrollRanges();

// The Network Listing's client height in pixels (0 before it exists).
int ListingClientHeight();

// Moves the Network Listing's top to absolute row `position` of its node grid (the range follows
// from the counts); repaints it.
void SetListingScroll(int range, int position);

// The window-image text of the frame's command 127 ("Copy Current Text Windows to File..."):
// the Network Listing, Wells and Reservoirs listings whole, in the current number formats. The
// frame writes it to g_ReportPath with WriteTextWindowsFile (model/listings/text_windows_export.h),
// which also gives the message when the file cannot be created.
std::string CurrentTextWindowsText();

// Writes CurrentTextWindowsText() to `path` (command 127); false when it could not be written.
bool ExportTextWindowsFile(const std::string& path);
