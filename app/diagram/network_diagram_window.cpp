/*
 * Hosts the network diagram in a scroll area. It paints the diagram from a cached layout and a
 * still-layer picture, prints it as vectors, maps the scroll bars and wheel onto the diagram's own
 * scroll code, and routes menu commands and keys to modes and display switches. Screen and printer
 * share draw; m_printing, set only around the call in print, picks fonts, symbol scale and the
 * vector scene. Gesture hit tests rely on prepareGeometry and on the title position that draw
 * records. Display switches live in globals, and each toggle refreshes the menu checks and queues
 * a repaint.
 */
#include "app/diagram/network_diagram_window.h"

#include "app/app_windows.h"
#include "app/commands.h"
#include "app/diagram/diagram_menu_checks.h"
#include "app/diagram/diagram_painter.h"
#include "app/diagram/diagram_resolve.h"
#include "app/diagram/diagram_style.h"
#include "app/printing/print_setup.h"
#include "app/qt/wait_cursor.h"
#include "app/toolbar/toolbar_strip.h"
#include "app/views/list_window.h"
#include "model/diagram/diagram_geometry.h"
#include "model/diagram/diagram_hit_test.h"
#include "model/diagram/diagram_scene.h"
#include "model/diagram/diagram_scroll.h"
#include "model/diagram/diagram_transforms.h"
#include "model/diagram/diagram_zoom.h"
#include "model/diagram/printed_scene.h"
#include "model/diagram/title_placement.h"
#include "model/edit/diagram_edits.h"
#include "model/settings/ini_settings.h"
#include "model/store/data_store.h"
#include "model/store/diagram_extents.h"
#include "model/store/model_state.h"
#include "platform/file_system.h"
#include "platform/ui_services.h"

#include <QAction>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cstring>

namespace {

// The toolbar's tool buttons, counted from the Move button.
constexpr int kToolMove = Cmd::ToolMove - Cmd::ToolFirst;
// Tool indices are counted from ToolFirst, the form ToolBarStrip::pressToolButton takes.
constexpr int kToolConnect = Cmd::ToolConnect - Cmd::ToolFirst;
constexpr int kToolSourceBoxes = Cmd::ToolSourceBoxes - Cmd::ToolFirst;
constexpr int kToolAddWell = Cmd::ToolAddWell - Cmd::ToolFirst;
constexpr int kToolAddNode = Cmd::ToolAddNode - Cmd::ToolFirst;
constexpr int kToolZoom = Cmd::ToolZoom - Cmd::ToolFirst;

// Overlay sizes in screen pixels: the source mark's radius, the anchor square's side and the
// rubber band's pen width.
constexpr int kSourceMarkRadius = 10;
constexpr int kAnchorSquare = 10;
constexpr int kRubberPenWidth = 2;
// Printed symbols, pens and arrowheads keep the size they have on a screen of about 100 dots to the
// inch: three times as large on a 300-dot printer, in proportion on others.
constexpr int kScreenDotsPerInch = 100;

// Rounded to the nearest multiple of 100 dpi and never below 1: 300 dpi gives 3, 600 gives 6, 149
// gives 1 and 150 gives 2.
int PrintSymbolScale(int dotsPerInch)
{
    return std::max(1, (dotsPerInch + kScreenDotsPerInch / 2) / kScreenDotsPerInch);
}
// Divides the print margin to get the printed title's height in font units.
constexpr double kPrintTitleDivisor = 1.2;

// One runner shared by all windows; until setPrintDialogRunner is called it is empty and the
// normal dialog is used.
NetworkDiagramWindow::PrintDialogRunner& PrintRunner()
{
    static NetworkDiagramWindow::PrintDialogRunner runner;
    return runner;
}

PixelPoint ToPixel(QPoint p) { return {p.x(), p.y()}; }

QCursor ZoomCursor()
{
    QPixmap glass(24, 24);
    glass.fill(Qt::transparent);
    QPainter p(&glass);
    p.setRenderHint(QPainter::Antialiasing);
    // Wide white strokes under narrow black ones keep the glass visible on both dark and light
    // diagrams.
    p.setPen(QPen(Qt::white, 4));
    p.drawEllipse(QPointF(9, 9), 6, 6);
    p.drawLine(QPointF(14, 14), QPointF(21, 21));
    p.setPen(QPen(Qt::black, 2));
    p.drawEllipse(QPointF(9, 9), 6, 6);
    p.drawLine(QPointF(14, 14), QPointF(21, 21));
    p.drawLine(QPointF(6, 9), QPointF(12, 9));
    p.drawLine(QPointF(9, 6), QPointF(9, 12));
    p.end();
    // The hot spot is the centre of the lens, so a zoom click lands where the cross is.
    return QCursor(glass, 9, 9);
}

struct PopupItem {
    int id;
    const char* text;
};
// Menu order follows this table; a separator goes before Insert Node.
constexpr PopupItem kPopupItems[] = {
    {Cmd::PopupCopy, "Copy"},
    {Cmd::PopupPaste, "Paste"},
    {Cmd::PopupDelete, "Delete"},
    {Cmd::PopupInsertNode, "Insert Node"},
    {Cmd::PopupInsertWell, "Insert Well"},
    {Cmd::PopupInsertReservoir, "Insert Reservoir"},
};

// Maps scroll bar actions to the diagram's scroll codes; any other action gives -1 and is not
// passed on.
int ScrollCodeOf(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return ScrollLineUp;
    case QAbstractSlider::SliderSingleStepAdd: return ScrollLineDown;
    case QAbstractSlider::SliderPageStepSub: return ScrollPageUp;
    case QAbstractSlider::SliderPageStepAdd: return ScrollPageDown;
    case QAbstractSlider::SliderMove: return ScrollThumbTrack;
    default: return -1;
    }
}

}  // namespace

NetworkDiagramWindow::NetworkDiagramWindow(QWidget* parent) : QAbstractScrollArea(parent)
{
    setObjectName("MdiDrawChild");
    setWindowTitle("Network Diagram");
    setFocusPolicy(Qt::StrongFocus);
    // Mouse tracking lets moves with no button pressed reach hover and the read-out.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    applyScrollBarPolicy();
    ShowDiagramMenuChecks(m_mode);
    ResetDiagramZoom();

    // A single-shot timer that clears the transient overlays once a flash has run its time.
    m_flashTimer.setSingleShot(true);
    m_flashTimer.setInterval(kFlashMilliseconds);
    connect(&m_flashTimer, &QTimer::timeout, this, [this] { clearTransient(); });
    // When actionTriggered fires, the slider position has moved but the value is not yet applied,
    // so the action handlers can replace the position with the diagram's own scroll result.
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, [this](int a) { horizontalAction(a); });
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int a) { verticalAction(a); });

    m_popup = new QMenu(this);
    for (const PopupItem& item : kPopupItems) {
        if (item.id == Cmd::PopupInsertNode)
            m_popup->addSeparator();
        QAction* action = m_popup->addAction(QString::fromLatin1(item.text));
        action->setData(item.id);
    }
    // The default runner shows the menu at the global point; setPopupRunner can replace it.
    m_popupRunner = [](QMenu& menu, QPoint at) { return menu.exec(at); };
    // The window owns the label glyph store, which draw hands to the painter through the paint
    // style.
    m_glyphs = std::make_unique<DiagramLabelGlyphs>();
    applyCursor();
}

NetworkDiagramWindow::~NetworkDiagramWindow() = default;

void NetworkDiagramWindow::setPrintDialogRunner(PrintDialogRunner runner) { PrintRunner() = std::move(runner); }

void NetworkDiagramWindow::setPopupRunner(PopupRunner runner) { m_popupRunner = std::move(runner); }

// ---- drawing ----------------------------------------------------------------------------------

const QImage* NetworkDiagramWindow::backgroundImage()
{
    // No background without a project header or with a map width that is not positive.
    if (!g_ProjectHeader || g_BackgroundMapWidth <= 0)
        return nullptr;
    // strnlen bounds the read at kBackgroundPathLength, so a field with no terminating null still
    // reads safely.
    const std::string held(g_ProjectHeader->backgroundBitmap,
                           strnlen(g_ProjectHeader->backgroundBitmap, kBackgroundPathLength));
    if (held.empty())
        return nullptr;
    const QString path = QString::fromStdString(NativePath(held));
    // The image is loaded again only when the path changes; the same path keeps the image already
    // loaded.
    if (path != m_backgroundPath) {
        m_backgroundPath = path;
        m_background = QImage(path);
    }
    // A failed load leaves a null image and gives no background.
    return m_background.isNull() ? nullptr : &m_background;
}

void NetworkDiagramWindow::draw(QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    // Sizes come from whatever device the painter draws on, page or viewport, with the viewport as
    // fallback.
    const int width = device ? device->width() : viewport()->width();
    const int height = device ? device->height() : viewport()->height();

    DiagramPaintStyle style;
    int labelScale = 1;
    if (m_printing) {
        // Printed text is sized from the printer's resolution, which also sets the margin.
        labelScale = std::max(1, g_DiagramMargin);
        style.font = DiagramFont(kDiagramFontPixels * labelScale / 2);
        style.titleFont = DiagramFont(kDiagramFontPixels * static_cast<int>(g_DiagramMargin / kPrintTitleDivisor));
        style.symbolScale = PrintSymbolScale(m_printDotsPerInch);
    } else {
        // On screen, the drawing area is set to the device's size before the scene metrics are
        // taken.
        SetScreenDrawingArea(width, height);
        style.font = DiagramFont();
        style.titleFont = DiagramFont();
    }
    style.glyphs = m_glyphs.get();
    style.exposed = m_exposed;
    // The background is left out while any gesture is under way.
    const bool gesture = m_drag != DragIdle;
    if (g_ShowBackground && !gesture)
        style.background = backgroundImage();

    painter.save();
    SceneMetrics metrics = DiagramSceneMetrics(style, labelScale);
    metrics.rightEdge = width;  // labels stop short of the window's edge rather than run off it
    // The title may be placed anywhere within the whole drawing area.
    metrics.titleRoom = {0, 0, width - 1, height - 1};
    if (m_printing) {
        // A page gets every line and symbol as vectors, never the screen's picture, and room for
        // the labels of the items at its edges.
        const DiagramScene scene = BuildPrintedScene(metrics, width, height);
        // The page is filled with the window colour first, since the printed scene paints no
        // background of its own.
        painter.fillRect(0, 0, width, height, DiagramColour::Window);
        PaintDiagramScene(painter, scene, style);
        painter.restore();
        return;
    }
    // The layout is kept while nothing it depends on changes, and the links and symbols come from
    // the still layer's picture; only the labels, whose numbers change with each step, are written
    // and drawn every time.
    const DiagramScene scene = m_layoutCache.scene(metrics);
    // Clicks and drags find the title box where it is drawn.
    SetShownTitlePixel(scene.geometry().showTitle ? std::optional<PixelPoint>(scene.titleAt) : std::nullopt);
    m_layer.paint(painter, scene, style, QSize(width, height));
    PaintDiagramLabels(painter, scene, style);
    painter.restore();
    // The overlay is painted after the restore, on screen only; a printed page never carries
    // rubber bands.
    paintOverlay(painter);
}

void NetworkDiagramWindow::paintOverlay(QPainter& painter)
{
    painter.save();
    const QFont font = DiagramFont();
    const QFontMetrics metrics(font);
    const int charWidth = metrics.averageCharWidth() + 1;
    const int charHeight = metrics.height();
    painter.setFont(font);
    for (const ValueBox& box : m_overlay.valueBoxes) {
        // The frame starts 2 pixels above and left of the text; for 8 characters with an average
        // width of 7, it is 8·8 + 2 = 66 wide.
        const QRect frame(box.at.x - 2, box.at.y - 2, box.characters * charWidth + 2, charHeight + 2);
        painter.fillRect(frame, DiagramColour::LightGrey);
        // The bevel is white on the top and left and shadow grey on the bottom and right, with a
        // black border one pixel outside.
        painter.setPen(DiagramColour::White);
        painter.drawLine(frame.topLeft(), frame.topRight());
        painter.drawLine(frame.topLeft(), frame.bottomLeft());
        painter.setPen(DiagramColour::Shadow);
        painter.drawLine(frame.bottomLeft(), frame.bottomRight());
        painter.drawLine(frame.topRight(), frame.bottomRight());
        painter.setPen(DiagramColour::Black);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame.adjusted(-1, -1, 1, 1));
        // Value text is blue only when colour is on.
        painter.setPen(g_ShowColor ? DiagramColour::ValueText : DiagramColour::Black);
        painter.drawText(box.at.x, box.at.y + metrics.ascent(), QString::fromLatin1(box.text.c_str()));
    }
    if (m_overlay.sourceMark) {
        painter.setPen(DiagramColour::Black);
        painter.setBrush(DiagramColour::Black);
        painter.drawEllipse(m_overlay.sourceAt, kSourceMarkRadius, kSourceMarkRadius);
    }

    // Rubber bands and flashes invert what lies beneath, where the paint engine can.
    const bool invert = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    if (invert)
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    QPen pen(invert ? QColor(Qt::white) : DiagramColour::LightGreen, kRubberPenWidth);
    painter.setBrush(Qt::NoBrush);
    if (m_overlay.line) {
        painter.setPen(pen);
        painter.drawLine(m_overlay.lineFrom, m_overlay.lineTo);
    }
    if (m_overlay.square) {
        painter.setPen(pen);
        painter.drawRect(m_overlay.squareAt.x() - kAnchorSquare / 2, m_overlay.squareAt.y() - kAnchorSquare / 2,
                         kAnchorSquare, kAnchorSquare);
    }
    if (!m_overlay.name.isEmpty()) {
        painter.setPen(invert ? QColor(Qt::white) : DiagramColour::Black);
        // The baseline is set one ascent down, so nameAt is the text's top-left corner.
        painter.drawText(m_overlay.nameAt.x(), m_overlay.nameAt.y() + metrics.ascent(), m_overlay.name);
    }
    if (m_overlay.zoomRectangle) {
        QPen dotted(invert ? QColor(Qt::white) : DiagramColour::Black, 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.drawRect(m_overlay.zoomRect);
    }
    painter.restore();
}

void NetworkDiagramWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // The exposed region reaches draw through the style only during this paint; afterwards it is
    // emptied so other draws, such as printing, see none.
    m_exposed = event->region();
    draw(painter);
    m_exposed = QRegion();
}

void NetworkDiagramWindow::hideEvent(QHideEvent* event)
{
    // A window nobody sees keeps no picture of itself, no layout nor its labels' room; the first paint after
    // it shows again makes them afresh.
    m_layer.clear();
    // Both the still-layer picture and the layout are dropped, so the first paint after the window
    // shows again rebuilds them.
    m_layoutCache.clear();
    QAbstractScrollArea::hideEvent(event);
}

void NetworkDiagramWindow::resizeEvent(QResizeEvent* event)
{
    // The base class runs first, so the viewport has its new size before the scroll bar ranges are
    // worked out.
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void NetworkDiagramWindow::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    // The zoom window has moved already; the diagram is drawn again from it.
    viewport()->update();
}

// ---- printing ---------------------------------------------------------------------------------

bool NetworkDiagramWindow::print(QPrinter& printer)
{
    printer.setDocName("Korvane");
    // The wait cursor stays up until print returns.
    WaitCursor wait;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const int dpi = printer.resolution();
    // The page's paint rectangle in device pixels at the printer's own resolution.
    const QRect page = printer.pageLayout().paintRectPixels(dpi);
    SetPrintDrawingArea(page.width(), page.height(), dpi, dpi);
    m_printDotsPerInch = dpi;
    // m_printing is true only for this draw. The print drawing area then has to be replaced, so
    // prepareGeometry puts back the screen's drawing area and extents.
    m_printing = true;
    draw(painter);
    m_printing = false;
    painter.end();
    prepareGeometry();
    viewport()->update();
    return true;
}

bool NetworkDiagramWindow::printFromMenu()
{
    QPrinter printer(QPrinter::HighResolution);
    QString pdf;
    // An installed runner decides alone; a false result is a cancel.
    if (PrintRunner()) {
        if (!PrintRunner()(printer, this))
            return false;  // cancelled: nothing is printed
    } else if (NoPrinterInstalled()) {
        // With no printer there is no printer to choose: the page goes to a PDF file the user
        // names, as the other windows' pages do, and the user is told where.
        const std::optional<QString> target = ChoosePrintTarget(windowTitle().toStdString());
        if (!target || target->isEmpty())
            return false;  // cancelled: nothing is printed
        pdf = *target;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    } else {
        QPrintDialog dialog(&printer, window());
        // The whole diagram is one page, so there is no selection or page range to choose.
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    const bool printed = print(printer);
    // The outcome is reported in both cases; pdf stays empty when the page went to a printer.
    ReportPrintOutcome(printed, pdf);
    return printed;
}

// ---- geometry and scroll bars -----------------------------------------------------------------

void NetworkDiagramWindow::prepareGeometry()
{
    // What the last paint had: the drawing area of this client and the extents of the items.
    SetScreenDrawingArea(viewport()->width(), viewport()->height());
    // The length of the background path; 0 when there is no project header.
    const int backgroundPath =
        g_ProjectHeader ? static_cast<int>(strnlen(g_ProjectHeader->backgroundBitmap, kBackgroundPathLength)) : 0;
    // Extents are worked out again only when wells exist; the guard runs every time.
    if (g_WellBlock && g_WellCount > 0)
        ComputeNetworkExtents(0, backgroundPath);
    GuardDiagramExtents();
}

void NetworkDiagramWindow::updateScrollBars()
{
    const DiagramScrollBars bars = UpdateDiagramScrollBars(viewport()->width(), viewport()->height());
    auto apply = [](QScrollBar* bar, const ScrollBarState& state) {
        // Signals are blocked, so setting the range and value here reaches no connected slot.
        const QSignalBlocker block(bar);
        bar->setRange(state.minimum, state.sliderMaximum());
        // The page step is at least 1 and the single step a tenth of it: a page of 250 gives steps
        // of 25, and a page of 5 gives 1.
        bar->setPageStep(std::max(1, state.page));
        bar->setSingleStep(std::max(1, state.page / 10));
        bar->setValue(state.position);
        bar->setEnabled(state.enabled());
    };
    apply(horizontalScrollBar(), bars.horizontal);
    apply(verticalScrollBar(), bars.vertical);
}

void NetworkDiagramWindow::horizontalAction(int action)
{
    const int code = ScrollCodeOf(action);
    QScrollBar* bar = horizontalScrollBar();
    if (code >= 0) {
        // When the result is not handled, the bar keeps the position the action gave it;
        // updateScrollBars then sets every bar from the diagram's state.
        const ScrollResult result = DiagramHScroll(code, bar->sliderPosition(), viewport()->width());
        if (result.handled)
            bar->setSliderPosition(result.newPosition);
    }
    updateScrollBars();
    viewport()->update();
}

void NetworkDiagramWindow::verticalAction(int action)
{
    const int code = ScrollCodeOf(action);
    QScrollBar* bar = verticalScrollBar();
    if (code >= 0) {
        const ScrollResult result = DiagramVScroll(code, bar->sliderPosition(), viewport()->height());
        if (result.handled)
            bar->setSliderPosition(result.newPosition);
    }
    updateScrollBars();
    viewport()->update();
}

void NetworkDiagramWindow::wheelEvent(QWheelEvent* event)
{
    // Only the vertical wheel delta is used; the event is always accepted, so it never reaches the
    // parent.
    const ScrollResult result = DiagramWheel(event->angleDelta().y(), viewport()->height());
    if (result.handled) {
        updateScrollBars();
        viewport()->update();
    }
    event->accept();
}

// ---- modes, switches and commands -------------------------------------------------------------

void NetworkDiagramWindow::applyCursor()
{
    // Each mode has its cursor; gas-source and move modes get the arrow through the default case.
    switch (m_mode) {
    case ModeConnect: viewport()->setCursor(Qt::CrossCursor); break;
    case ModeGasRates:
    case ModePressures: viewport()->setCursor(Qt::PointingHandCursor); break;
    case ModeAddWell:
    case ModeAddNode: viewport()->setCursor(Qt::SizeAllCursor); break;
    case ModeZoom: viewport()->setCursor(ZoomCursor()); break;
    default: viewport()->setCursor(Qt::ArrowCursor); break;
    }
}

void NetworkDiagramWindow::pressToolButton(int index)
{
    // The pressed tool is stored even when there is no toolbar to show it.
    m_pressedTool = index;
    if (ToolBarStrip* bar = ToolBar())
        bar->pressToolButton(index);
}

void NetworkDiagramWindow::setMode(int mode, int toolButton)
{
    m_mode = mode;
    // Any mode change clears value boxes; a toolButton below 0 leaves the toolbar as it is.
    m_overlay.valueBoxes.clear();
    applyCursor();
    if (toolButton >= 0)
        pressToolButton(toolButton);
    ShowDiagramMenuChecks(m_mode);
    viewport()->update();
}

void NetworkDiagramWindow::setMouseMode(int mode)
{
    // Only the three value-box modes are taken here, and no tool button is pressed; any other mode
    // is ignored.
    if (mode == ModeGasRates || mode == ModePressures || mode == ModeGasSources)
        setMode(mode, -1);
}

void NetworkDiagramWindow::toggleSwitch(int& value)
{
    // Any nonzero value counts as on and becomes 0; 0 becomes 1.
    value = value ? 0 : 1;
    ShowDiagramMenuChecks(m_mode);
    viewport()->update();
}

// Hovering over an item shows its whole label, which the diagram shortens where items crowd.
bool NetworkDiagramWindow::viewportEvent(QEvent* event)
{
    // Only tooltip events are handled here; the rest go to the scroll area.
    if (event->type() != QEvent::ToolTip)
        return QAbstractScrollArea::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const DiagramItem item = FindItemAtPoint(ToPixel(help->pos()));
    const std::string text = item.found() ? DiagramHoverText(item.kind, item.level, item.index) : std::string();
    if (text.empty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())),
                           viewport());
    // True is returned even when the tooltip is hidden, so the base class shows no tooltip of its
    // own.
    return true;
}

void NetworkDiagramWindow::applyScrollBarPolicy()
{
    const Qt::ScrollBarPolicy policy = g_ShowScrollBars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
}

void NetworkDiagramWindow::toggleShowBit(int bit)
{
    // XOR flips the one bit and leaves the other show flags as they are.
    g_ShowWhatFlags ^= bit;
    ShowDiagramMenuChecks(m_mode);
    viewport()->update();
}

bool NetworkDiagramWindow::command(int id)
{
    switch (id) {
    case Cmd::Print:
        printFromMenu();
        viewport()->update();
        return true;
    case Cmd::MoveMode: setMode(ModeMove, kToolMove); return true;
    case Cmd::ConnectMode: setMode(ModeConnect, kToolConnect); return true;
    case Cmd::ShowSymbols: toggleSwitch(g_ShowSymbols); return true;
    case Cmd::ShowNames: toggleShowBit(ShowNames); return true;
    case Cmd::ShowConnections: toggleSwitch(g_ShowConnections); return true;
    case Cmd::IgnoreTransferNames: toggleSwitch(g_HideTransferNames); return true;
    case Cmd::IgnoreTransfers: toggleSwitch(g_IgnoreTransfers); return true;
    case Cmd::ShowBackground: toggleSwitch(g_ShowBackground); return true;
    case Cmd::ShowColor: toggleSwitch(g_ShowColor); return true;
    case Cmd::ShowScrollBars:
        toggleSwitch(g_ShowScrollBars);
        applyScrollBarPolicy();
        return true;
    case Cmd::ShowProjectDescription:
        // The user's choice from now on, kept with the settings.
        g_ProjectDescriptionChosen = 1;
        toggleShowBit(ShowProjectDescription);
        return true;
    case Cmd::ShowGasRates: toggleShowBit(ShowCurrentGasRates); return true;
    case Cmd::ShowOutletPressures: toggleShowBit(ShowOutletPressures); return true;
    case Cmd::ShowGasSources:
        // The picture stays as it is until the next repaint.
        g_ShowWhatFlags ^= kShowGasSourcesBit;
        ShowDiagramMenuChecks(m_mode);
        pressToolButton(kToolSourceBoxes);
        return true;
    case Cmd::AddWellMode: setMode(ModeAddWell, kToolAddWell); return true;
    case Cmd::AddNodeMode: setMode(ModeAddNode, kToolAddNode); return true;
    case Cmd::ZoomIn:
    case Cmd::ZoomMode: setMode(ModeZoom, kToolZoom); return true;
    case Cmd::ZoomOut:
    case Cmd::DiagramZoomOut:
        if (m_mode == ModeZoom)
            return command(Cmd::MoveMode);  // a zoom asked for is cancelled
        // Zooming out updates the scroll bars before returning to move mode.
        ZoomOut();
        updateScrollBars();
        setMode(ModeMove, kToolMove);
        return true;
    case Cmd::ShowCandN: toggleShowBit(ShowCAndNFactors); return true;
    case Cmd::ShowReservoirNames: toggleShowBit(ShowReservoirNames); return true;
    case Cmd::ShowPipelineDetails: toggleShowBit(ShowPipelineDetails); return true;
    case Cmd::ShowReservoirs: toggleShowBit(ShowReservoirs); return true;
    // Ids not handled return false, so the caller can route them elsewhere.
    default: return false;
    }
}

// ---- keys ---------------------------------------------------------------------------------------

bool NetworkDiagramWindow::focusNextPrevChild(bool /*next*/)
{
    return false;  // Tab is the diagram's own key
}

void NetworkDiagramWindow::keyPressEvent(QKeyEvent* event)
{
    if (m_busy)
        return;
    const QString text = event->text();
    if (event->key() == Qt::Key_Tab) {
        // Tab moves focus to the wells list, making its subwindow active first when it sits in the
        // MDI area.
        if (ListWindow* wells = App().wells) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(wells->parentWidget()); sub && App().mdiArea)
                App().mdiArea->setActiveSubWindow(sub);
            wells->setFocus(Qt::TabFocusReason);
        }
    } else if (event->key() == Qt::Key_Escape) {
        m_drag = DragIdle;
        // Escape drops any gesture and every overlay, then returns to move mode.
        m_overlay = DiagramOverlay{};
        setMode(ModeMove, kToolMove);
    } else if (text == "r" || text == "R") {
        m_overlay.valueBoxes.clear();
        // The views are refreshed only when a project path is set; the rate chart is redrawn
        // either way.
        if (!g_ProjectPath.empty())
            Ui().refreshDisplays(AppView::All);
        Ui().updateRateChart(0);
        viewport()->update();
    } else if (text == "b" || text == "B") {
        toggleSwitch(g_ShowBackground);
    } else {
        // Other keys go to the scroll area, which handles the scrolling keys.
        QAbstractScrollArea::keyPressEvent(event);
    }
}
