#include "app/dialogs/screen_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

// The least a scrolled body shows: room for a few controls and both scroll bars.
constexpr int kLeastBodyWidth = 200;
constexpr int kLeastBodyHeight = 120;

std::optional<QRect> g_screenArea;

QSize DecorationOf(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {frame.width() - inner.width(), frame.height() - inner.height()};
}

// The title bar and borders the window manager adds to `window`. They are known only once it has
// been shown and decorated, and a dialog is sized before that: until then those of the window it
// opens over stand for them (the same window manager decorates both alike), else a title bar of
// the style's height.
QSize Decoration(const QWidget& window)
{
    const QSize own = DecorationOf(window);
    if (!own.isEmpty())
        return own;
    if (const QWidget* parent = window.parentWidget()) {
        const QSize parents = DecorationOf(*parent->window());
        if (!parents.isEmpty())
            return parents;
    }
    // Without a window system's frames (offscreen) there is nothing to add.
    if (window.testAttribute(Qt::WA_DontShowOnScreen) || !window.isWindow()
        || QGuiApplication::platformName() == QLatin1String("offscreen"))
        return {};
    const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return {2 * border, window.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border};
}

// Fits the window again once the window manager has decorated it: the first fit, made as it was
// shown, could only guess its title bar and borders.
class RefitWhenDecorated : public QObject {
public:
    static constexpr const char* Name = "refitWhenDecorated";
    explicit RefitWhenDecorated(QWidget& window) : QObject(&window), m_window(window)
    {
        setObjectName(Name);
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool placed = event->type() == QEvent::Move || event->type() == QEvent::Resize;
        if (watched == &m_window && placed && !DecorationOf(m_window).isEmpty()) {
            m_window.removeEventFilter(this);
            deleteLater();
            GrowWithinScreen(m_window);
        }
        return false;
    }

private:
    QWidget& m_window;
};

}  // namespace

FittingScrollArea::FittingScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
}

QSize FittingScrollArea::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    // The least the body needs to show whole: what the dialog asked for before it scrolled.
    QSize hint = widget()->minimumSizeHint();
    // Wrapped text makes the body taller at that width than its least height says.
    if (widget()->hasHeightForWidth())
        hint.setHeight(std::max(hint.height(), widget()->heightForWidth(hint.width())));
    return hint + QSize(frame, frame);
}

QSize FittingScrollArea::minimumSizeHint() const { return {kLeastBodyWidth, kLeastBodyHeight}; }

std::optional<QRect> SetDialogScreenArea(std::optional<QRect> area)
{
    const std::optional<QRect> previous = g_screenArea;
    g_screenArea = area;
    return previous;
}

void GrowWithinScreen(QWidget& window)
{
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen && !g_screenArea)
        return;
    const QRect available = g_screenArea ? *g_screenArea : screen->availableGeometry();
    const QSize decoration = Decoration(window);
    if (DecorationOf(window).isEmpty() && !decoration.isEmpty()
        && !window.findChild<QObject*>(RefitWhenDecorated::Name, Qt::FindDirectChildrenOnly))
        new RefitWhenDecorated(window);
    const QSize room = (available.size() - decoration).expandedTo(window.minimumSize());
    const QSize wanted = window.sizeHint().expandedTo(window.size()).boundedTo(room);
    if (wanted != window.size())
        window.resize(wanted);
    // Back inside the area, title bar and borders included: the right and bottom edges first, so
    // that the title bar stays in view. The place is given even when it is where the window stands:
    // a window manager places a window that names none where it likes, which may be lower.
    const QRect placed(window.frameGeometry().topLeft(), window.size() + decoration);
    QPoint topLeft = placed.topLeft();
    topLeft.setX(std::max(available.left(), std::min(topLeft.x(), available.right() + 1 - placed.width())));
    topLeft.setY(std::max(available.top(), std::min(topLeft.y(), available.bottom() + 1 - placed.height())));
    window.move(topLeft);
}
