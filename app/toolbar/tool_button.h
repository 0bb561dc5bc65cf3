#pragma once
// One of the toolbar's eleven tool buttons (ids 904 to 914): a 20 x 20 picture of the diagram mode
// it selects, drawn sunken while it is held down or while its mode is the pressed one.
#include <QAbstractButton>

#include <string>

class ToolButton : public QAbstractButton {
    Q_OBJECT
public:
    ToolButton(int id, QWidget* parent);
    int id() const { return m_id; }
    void setPressedFlag(bool pressed);
    bool pressedFlag() const { return m_pressedFlag; }

signals:
    void hovered(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    int m_id;
    bool m_pressedFlag = false;
};

// Draws the picture of tool `id` into the 20 x 20 square at the painter's origin.
void DrawToolPicture(QPainter& painter, int id);

// The 16-character name of tool button `id` (904..913); empty for 914 and other ids.
std::string ToolButtonName(int id);
