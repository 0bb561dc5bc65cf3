#pragma once
// The "Network Diagram" window (class "MdiDrawChild"): the whole project drawn from the model
// blocks, and the place where the field is laid out with the mouse: moving, connecting, adding,
// copying, pasting and deleting items, value boxes, zooming and scrolling. Painting, printing and
// the tests share draw(); the frame's and the toolbar's commands arrive through command(). The
// mouse's gestures are defined in network_diagram_gestures.cpp.
#include "app/command_target.h"
#include "app/diagram/diagram_layer.h"
#include "app/diagram/diagram_layout_cache.h"
#include "model/diagram/diagram_state.h"
#include "model/diagram/diagram_value_boxes.h"
#include "model/edit/diagram_copies.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class DiagramLabelGlyphs;
class QAction;
class QMenu;
class QPainter;
class QPrinter;

// The rubber bands and flashes drawn over the diagram, inverting what lies beneath. They are kept
// as state and painted last; the transient ones are cleared by a timer.
struct DiagramOverlay {
    std::vector<ValueBox> valueBoxes;  // until the next click, mode change or refresh
    bool sourceMark = false;           // a black disc round the item a connect starts from
    QPoint sourceAt;
    bool zoomRectangle = false;  // while a zoom rectangle is dragged
    QRect zoomRect;
    // Transient (about 100 ms): a rubber line, the square round a connect's anchor, a name at the
    // cursor, a link flashed under the hovering cursor.
    bool line = false;
    QPoint lineFrom, lineTo;
    bool square = false;
    QPoint squareAt;
    QString name;
    QPoint nameAt;
    bool transientShown() const { return line || square || !name.isEmpty(); }
};

// How long a rubber band or flash stays before it is taken away.
inline constexpr int kFlashMilliseconds = 100;
// A press and release this close to an item's pixel (each way) moves nothing; a drag starts beyond it.
inline constexpr int kNoMovePixels = 5;
// A zoom rectangle counts once the cursor is this far from where it began (either way).
inline constexpr int kZoomRectangleStart = 2;
// The text at the toolbar's read-out is this many characters wide.
inline constexpr int kReadoutCharacters = 17;

class NetworkDiagramWindow : public QAbstractScrollArea, public CommandTarget {
    Q_OBJECT
public:
    explicit NetworkDiagramWindow(QWidget* parent = nullptr);
    ~NetworkDiagramWindow() override;

    // Paints the diagram on `painter`'s device at its size (the window, an image, a printed page).
    void draw(QPainter& painter);

    // A command of the "Network Options" menu, the toolbar or the frame. True when handled; the
    // diagram takes no other id.
    bool command(int id) override;
    // The value-box modes the toolbar selects (3 gas rates, 4 outlet pressures, 5 % gas sources).
    void setMouseMode(int mode);

    // A popup-menu command at the point (client pixels) where the menu was opened.
    void popupCommand(int id, QPoint point);

    // Prints the diagram on one page of `printer` (document "Korvane"). False when the printer
    // could not be started.
    bool print(QPrinter& printer);
    // The dialog that command 120 runs before printing: true to print. Tests replace it.
    using PrintDialogRunner = std::function<bool(QPrinter& printer, QWidget* owner)>;
    static void setPrintDialogRunner(PrintDialogRunner runner);
    // How the popup menu is shown: the chosen action, or nullptr. Tests replace it.
    using PopupRunner = std::function<QAction*(QMenu& menu, QPoint globalPosition)>;
    void setPopupRunner(PopupRunner runner);
    QMenu* popupMenu() const { return m_popup; }

    int mouseMode() const { return m_mode; }
    int dragState() const { return m_drag; }
    int pressedToolButton() const { return m_pressedTool; }
    const DiagramOverlay& overlay() const { return m_overlay; }
    const DiagramClipboard& clipboard() const { return m_clipboard; }
    // The text last written at the toolbar's read-out.
    const std::string& readout() const { return m_readout; }

    // Brings the scroll bars in line with the zoom window.
    void updateScrollBars();

    // The picture of the links and symbols that paints copy (diagram_layer.h).
    const DiagramStillLayer& stillLayer() const { return m_layer; }
    // The layout that paints write their labels from (diagram_layout_cache.h).
    const DiagramLayoutCache& layoutCache() const { return m_layoutCache; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void prepareGeometry();
    void paintOverlay(QPainter& painter);
    const QImage* backgroundImage();

    void leftPress(QPoint point);
    void dragTo(QPoint point, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void hover(QPoint point);
    void leftRelease(QPoint point, Qt::KeyboardModifiers modifiers);
    void releaseMove(QPoint point, Qt::KeyboardModifiers modifiers);
    void releaseConnect(QPoint point);
    void releaseZoom(QPoint point);
    void rightPress(QPoint point);
    void doubleClick(QPoint point);

    void setMode(int mode, int toolButton);
    void toggleSwitch(int& value);
    void applyScrollBarPolicy();
    void toggleShowBit(int bit);
    void afterItemAdded(const DiagramItem& item);
    void showFlash();
    void clearTransient();
    void setReadout(const std::string& text);
    void pressToolButton(int index);
    void applyCursor();
    void horizontalAction(int action);
    void verticalAction(int action);
    // Command 120: the print dialog, then the page; with no printer installed the page goes to a
    // PDF file in the work folder and the user is told where. False when nothing was printed.
    bool printFromMenu();

    int m_mode = ModeMove;
    int m_drag = DragIdle;
    DiagramItem m_hit;  // the item of the last press
    DiagramItem m_connectSource;
    QPoint m_pressAt;
    bool m_moving = false;  // a move drag went past the no-move distance
    QPoint m_zoomAnchor;
    QPoint m_zoomCorner;
    bool m_zoomRectShown = false;
    QPoint m_titleGrab;
    QPoint m_hover;
    bool m_busy = false;  // an edit's re-solve is running: input waits
    bool m_printing = false;
    int m_printDotsPerInch = 0;
    int m_pressedTool = 0;
    std::string m_readout;
    DiagramOverlay m_overlay;
    DiagramClipboard m_clipboard;
    QTimer m_flashTimer;
    QMenu* m_popup = nullptr;
    PopupRunner m_popupRunner;
    QString m_backgroundPath;
    QImage m_background;
    std::unique_ptr<DiagramLabelGlyphs> m_glyphs;
    DiagramStillLayer m_layer;
    DiagramLayoutCache m_layoutCache;
    QRegion m_exposed;  // the part the paint event in progress asks for
};
