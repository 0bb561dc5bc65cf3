#include "app/views/listing_view_state.h"

int g_WellsTopRow = 0;
int g_ResTopRow = 0;
NodeGridView g_NetworkListingView;
int g_WellsHScroll = 0;
int g_NodesHScroll = 0;

void ResetListingsForNewRun()
{
    g_WellsTopRow = 0;
    g_NetworkListingView.topLevel = 1;
    g_NetworkListingView.topRow = 0;
    g_NetworkListingView.rowsPerNode.fill(1);
}

void ResetListingTopRows()
{
    g_WellsTopRow = 0;
    g_NetworkListingView.topRow = 0;
}
