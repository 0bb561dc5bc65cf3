#pragma once
// The base of the list windows (Wells, Network Listing, Reservoirs, Material Balance, Status): a
// scroll area painted cell by cell. Painting, printing and tests share draw(), which paints the
// window's contents at the current scroll position into a device of the viewport's size.
#include "app/command_target.h"

#include <QAbstractScrollArea>
#include <QRegion>

class QPainter;

class ListWindow : public QAbstractScrollArea, public CommandTarget {
    Q_OBJECT
public:
    explicit ListWindow(QWidget* parent = nullptr);

    virtual void draw(QPainter& painter) = 0;

    // A command forwarded by the frame; a list window handles none unless it says otherwise.
    bool command(int /*id*/) override { return false; }

    // Fits the scroll bars to the model's counts and repaints: RefreshDisplays' work per window.
    void refresh();

    // The rows of the window's client area below the heading (VisibleGridRows of its height).
    int visibleRows() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // Fits the scroll bars to the counts and the client height, and the top rows to them.
    virtual void fitScrollBars() {}

    // True once the model blocks exist: the windows paint nothing before.
    static bool ModelReady();

    // Fills the client area (width x height) with the window colour.
    void clear(QPainter& painter) const;

    // The part of the client area a draw must paint: what the paint event asks for (part of the
    // window, as when other windows cover the rest), else all of it (printing, a picture). A row
    // of text at y outside it need not be built nor drawn.
    QRegion paintArea() const;
    static bool RowInArea(const QRegion& area, int y);

private:
    QRegion m_paintRegion;  // what the paint event being handled asks for
    bool m_painting = false;
};
