#pragma once
// The network diagram window over the example project, opened and solved through the core with
// the engine's hooks, shown offscreen at a fixed size, with a recording UI. Gestures are sent as
// mouse events to the window's viewport, in its client pixels.
#include "tests/engine/forecast/forecast_fixture.h"
#include "tests/model/diagram/diagram_items.h"

#include "app/app_windows.h"
#include "app/diagram/network_diagram_window.h"
#include "model/diagram/diagram_geometry.h"
#include "model/diagram/diagram_state.h"
#include "model/diagram/diagram_zoom.h"
#include "model/history/history_records.h"
#include "model/settings/ini_settings.h"
#include "model/store/object_lookup.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

inline constexpr int kDiagramClientWidth = 1000;
inline constexpr int kDiagramClientHeight = 700;

class DiagramWindowTest : public ForecastTest {
protected:
    void SetUp() override
    {
        ForecastTest::SetUp();
        g_DecimalPlaces = 1;
        g_ShowWhatFlags = ShowNames | ShowReservoirs | ShowProjectDescription;
        g_ShowSymbols = 1;
        g_ShowConnections = 1;
        g_ShowBackground = 1;
        g_IgnoreTransfers = 0;
        g_HideTransferNames = 0;
        ASSERT_EQ(open(ExampleProject("brackwater_field.pro")), 0);
        g_HistoryCount = 0;
        window = std::make_unique<NetworkDiagramWindow>();
        window->resize(kDiagramClientWidth, kDiagramClientHeight);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        const QSize frame = window->size() - window->viewport()->size();
        window->resize(QSize(kDiagramClientWidth, kDiagramClientHeight) + frame);
        QApplication::processEvents();
        ASSERT_EQ(window->viewport()->size(), QSize(kDiagramClientWidth, kDiagramClientHeight));
        render();  // lays the diagram out as the window shows it
        ui.clearRecord();
    }

    void TearDown() override
    {
        window.reset();
        App() = AppWindows{};
        ResetDiagramZoom();
        ForecastTest::TearDown();
    }

    // The window's client area as draw() paints it.
    QImage render() const
    {
        QImage image(window->viewport()->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        window->draw(painter);
        return image;
    }

    QWidget* viewport() const { return window->viewport(); }

    void press(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(viewport(), button, modifiers, at);
    }
    void release(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(viewport(), button, modifiers, at);
    }
    // A move with the left button held (or not), and the modifiers given.
    void move(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool buttonDown = true)
    {
        QMouseEvent event(QEvent::MouseMove, QPointF(at), QPointF(viewport()->mapToGlobal(at)), Qt::NoButton,
                          buttonDown ? Qt::LeftButton : Qt::NoButton, modifiers);
        QApplication::sendEvent(viewport(), &event);
    }
    // Press, a move half way, a move to the end, release.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        press(from, modifiers);
        move((from + to) / 2, modifiers);
        move(to, modifiers);
        release(to, modifiers);
    }

    static DiagramItem Node(const char* name) { return NamedItem(name, ObjectNode); }
    static DiagramItem Well(const char* name) { return NamedItem(name, ObjectWell); }
    static DiagramItem Reservoir(const char* name) { return NamedItem(name, ObjectReservoir); }
    static QPoint At(const DiagramItem& item)
    {
        const PixelPoint p = ItemPixel(item);
        return {p.x, p.y};
    }

    // A stored position comes back to its pixel within a pixel (the pixel is truncated).
    static ::testing::AssertionResult NearPixel(QPoint actual, QPoint expected)
    {
        if (std::abs(actual.x() - expected.x()) <= 1 && std::abs(actual.y() - expected.y()) <= 1)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "(" << actual.x() << ", " << actual.y() << ") is not at ("
                                             << expected.x() << ", " << expected.y() << ")";
    }

    static std::vector<std::string> History()
    {
        std::vector<std::string> records;
        for (int i = 0; i < g_HistoryCount; ++i)
            records.push_back(HistoryRecordText(i));
        return records;
    }

    std::unique_ptr<NetworkDiagramWindow> window;
};
