#include "app/views/solve_guard.h"

#include "app/views/refresh_displays.h"
#include "model/listings/grid_commit.h"
#include "platform/ui_services.h"

#include <QApplication>
#include <QCursor>

namespace {
int g_solveDepth = 0;
}  // namespace

bool SolveInProgress() { return g_solveDepth > 0; }

SolveScope::SolveScope()
{
    ++g_solveDepth;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

SolveScope::~SolveScope()
{
    QApplication::restoreOverrideCursor();
    --g_solveDepth;
}

void ResolveAndRefresh()
{
    if (SolveInProgress())
        return;
    {
        SolveScope scope;
        ResolvePresentTime();
    }
    RefreshDisplays(AppView::All);
    Ui().updateRateChart(0);
}
