#pragma once
// The toolbar strip above the MDI area: the date read-out, the step cell with the "<=" and "=>"
// buttons, the project file name, the iteration count, the message position where column labels
// and button names appear, and the network diagram's eleven tool buttons. Its pixel layout is
// fixed, as the grids' column arithmetic and the step cell's hit box depend on it.
#include <QWidget>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

class QPushButton;
class ToolButton;

// The toolbar strip is a caption high plus two pixels; the caption height is fixed so that the
// strip's pixel layout does not depend on the window manager.
inline constexpr int CaptionHeight = 22;
inline constexpr int ToolBarHeight = CaptionHeight + 2;

namespace ToolBarLayout {
inline constexpr int StepBackX = 200;     // "<=" at x 200, y 1, 22 x 18
inline constexpr int StepForwardX = 296;  // "=>" at x 296
inline constexpr int StepButtonY = 1;
inline constexpr int StepButtonWidth = 22;
inline constexpr int StepButtonHeight = 18;
inline constexpr int StepCellLeft = 267;  // the step cell: x 267 to 295, y 2 to 18
inline constexpr int StepCellRight = 295;
inline constexpr int StepCellTop = 2;
inline constexpr int StepCellBottom = 18;
inline constexpr int StepLabelX = 226;  // "Step"
inline constexpr int FieldTop = 1;
inline constexpr int FieldBottom = 17;
inline constexpr int DateFieldLeft = 3;
inline constexpr int DateTextX = 5;     // 27 characters of 7 pixels end at 194
inline constexpr int DateFieldGap = 3;  // the field's frame at 197, left of "<="
inline constexpr int FileFieldRight = 500;
inline constexpr int IterationFieldLeft = 505;
inline constexpr int IterationFieldRight = 648;  // 20 characters, short of the tool buttons
inline constexpr int MessageX = IterationFieldLeft + 2;
inline constexpr int TextY = 3;
inline constexpr int ToolButtonX = 650;  // tool button i at x 650 + 20 i, y 1, 20 x 21
inline constexpr int ToolButtonPitch = 20;
inline constexpr int ToolButtonWidth = 20;
inline constexpr int ToolButtonHeight = 21;
inline constexpr int ToolButtonCount = 11;
inline constexpr int MaxEditChars = 20;
}  // namespace ToolBarLayout

class ToolBarStrip : public QWidget {
    Q_OBJECT
public:
    explicit ToolBarStrip(QWidget* parent = nullptr);

    // The status fields are drawn from the model at the next paint; a message shown meanwhile is
    // cleared, as the iteration field is drawn over it.
    void refreshStatus();
    // Repaints the read-outs (date, step cell, file, iterations, message) and nothing right of them.
    void updateStatusFields();
    // A text at the message position until the next status refresh; `now` paints it at once (for
    // counts shown during long work).
    void showMessage(std::string_view text, bool now);
    const std::string& message() const { return m_message; }
    // The step buttons appear with a project; "=>" works while the step is not 0, "<=" while the
    // step is not 0 and there is a step to undo.
    void showStepButtons(bool show);
    void updateStepButtons();
    QPushButton* stepBackButton() const { return m_stepBack; }
    QPushButton* stepForwardButton() const { return m_stepForward; }

    // The tool buttons are shown while the network diagram is the active window and a project is
    // open: with no project there is no network for them to work on.
    void showToolButtons(bool show);
    ToolButton* toolButton(int index) const { return m_tools[static_cast<std::size_t>(index)]; }
    // Marks tool `index` as the pressed one, clearing the others.
    void pressToolButton(int index);

    // The step cell's typed text and whether a typed value waits to be committed.
    const std::string& editText() const { return m_editText; }
    bool editPending() const { return m_editPending; }
    // Commits the typed value as the step: false when it was refused (a negative step or no number),
    // the old step then kept. Nothing pending: true.
    bool commitEdit();

    // The texts of the fields as last painted.
    std::string dateFieldText() const;
    std::string iterationFieldText() const;
    std::string stepCellText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void syncToolButtons();
    void typeCharacter(char c);
    void enterKey();

    QPushButton* m_stepBack = nullptr;
    QPushButton* m_stepForward = nullptr;
    std::array<ToolButton*, ToolBarLayout::ToolButtonCount> m_tools{};
    std::string m_message;
    std::string m_editText;
    bool m_editPending = false;
    bool m_toolsWanted = false;
};

// The toolbar of the frame, or nullptr.
ToolBarStrip* ToolBar();
// PaintToolBarStatus: the status fields are drawn again from the model (through RefreshDisplays).
void PaintToolBarStatus();
// A text at the toolbar's message position (column labels, counts, button names).
void ShowToolBarMessage(std::string_view text);
// The toolbar's own font: the grid font, Liberation Mono at 12 pixels.
QFont ToolBarFont();
