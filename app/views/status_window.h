#pragma once
#include "app/views/list_window.h"

// The "Status Window" MDI child: the latest lines of the status-message ring. A line wider than
// the window is read by scrolling it sideways: the horizontal scroll bar comes when one is.
class StatusWindow : public ListWindow {
    Q_OBJECT
public:
    explicit StatusWindow(QWidget* parent = nullptr);
    void draw(QPainter& painter) override;

protected:
    void fitScrollBars() override;
};
