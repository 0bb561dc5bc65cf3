#include "app/frame/history_controls.h"

#include "app/app_windows.h"
#include "app/frame/view_refresh.h"
#include "app/progress/user_input_gate.h"
#include "model/history/history_player.h"
#include "model/store/model_state.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace {

QPointer<HistoryControls> g_controls;

// Button ids of the dialog.
enum : int {
    StepForwardId = 850,
    NextChangeId = 851,
    GotoAboutId = 852,
    ContinueId = 853,
    SkipNextId = 854,
    SkipToTimeId = 855,
    IgnoreUntilId = 856,
    RestartId = 857,
    NextTimeId = 858,
    StepBackwardId = 871,
    DoneId = 2,
};

QLabel* RecordLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFrameShape(QFrame::StyledPanel);
    label->setMinimumWidth(420);
    QFont font("Liberation Mono");
    font.setPixelSize(12);
    label->setFont(font);
    return label;
}

QString Line(int index) { return QString::fromStdString(HistoryPlayer::instance().displayLine(index)).trimmed(); }

}  // namespace

HistoryControls::HistoryControls(QWidget* owner) : QDialog(owner)
{
    setObjectName("HistCtrl");
    setWindowTitle("History File Timestepping Controls");
    setModal(false);
    auto* grid = new QGridLayout(this);
    int row = 0;
    m_file = new QLabel(this);
    grid->addWidget(m_file, row++, 0, 1, 4);
    grid->addWidget(new QLabel("Record just completed", this), row++, 0, 1, 4);
    m_completed = RecordLabel(this);
    grid->addWidget(m_completed, row++, 0, 1, 4);
    grid->addWidget(new QLabel("Next Record", this), row++, 0, 1, 4);
    m_next = RecordLabel(this);
    grid->addWidget(m_next, row++, 0, 1, 4);
    grid->addWidget(new QLabel("Upcoming Records", this), row++, 0, 1, 4);
    for (QLabel*& upcoming : m_upcoming) {
        upcoming = RecordLabel(this);
        grid->addWidget(upcoming, row++, 0, 1, 4);
    }

    auto button = [this](int id, const char* text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName("id" + QString::number(id));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, id] { run(id); });
        return b;
    };
    grid->addWidget(button(StepForwardId, "Step forward >>"), row, 0);
    grid->addWidget(button(NextChangeId, "Next change card"), row, 1);
    grid->addWidget(button(NextTimeId, "next time card"), row, 2);
    grid->addWidget(button(StepBackwardId, "<< Step backward"), row++, 3);
    grid->addWidget(button(ContinueId, "Continue to end of history file"), row, 0, 1, 2);
    grid->addWidget(button(SkipNextId, "Skip the next record"), row, 2);
    grid->addWidget(button(SkipToTimeId, "Skip to the next time record"), row++, 3);

    m_elapsedMonths = new QLineEdit(this);
    m_monthYear = new QLineEdit(this);
    m_ignoreUntil = new QLineEdit(this);
    m_elapsedMonths->setPlaceholderText("Elapsed Months");
    m_monthYear->setPlaceholderText("MM/YY");
    m_ignoreUntil->setPlaceholderText("Months");
    grid->addWidget(button(GotoAboutId, "Goto about"), row, 0);
    grid->addWidget(m_elapsedMonths, row, 1);
    grid->addWidget(m_monthYear, row++, 2);
    grid->addWidget(button(IgnoreUntilId, "Ignore until"), row, 0);
    grid->addWidget(m_ignoreUntil, row++, 1);
    grid->addWidget(button(RestartId, "ReStart At 0"), row, 0);
    grid->addWidget(button(DoneId, "Cancel/Done"), row++, 3);
    refresh();
}

void HistoryControls::refresh()
{
    HistoryPlayer& player = HistoryPlayer::instance();
    m_file->setText(QString::fromStdString(g_HistoryPath));
    m_completed->setText(Line(player.completedIndex()));
    m_next->setText(Line(player.nextIndex()));
    for (int i = 0; i < 3; ++i)
        m_upcoming[i]->setText(Line(player.nextIndex() + 1 + i));
}

void HistoryControls::run(int id)
{
    if (IsBusy())
        return;
    BusyScope busy;
    HistoryPlayer& player = HistoryPlayer::instance();
    switch (id) {
    case StepForwardId: player.stepForward(); break;
    case NextChangeId: player.nextChangeCard(); break;
    case NextTimeId: player.nextTimeCard(); break;
    case GotoAboutId:
        player.gotoAbout(m_elapsedMonths->text().trimmed().toStdString(), m_monthYear->text().trimmed().toStdString());
        break;
    case ContinueId: player.continueToEnd(); break;
    case SkipNextId: player.skipNext(); break;
    case SkipToTimeId: player.skipToNextTimeRecord(); break;
    case IgnoreUntilId: player.ignoreUntil(m_ignoreUntil->text().trimmed().toStdString()); break;
    case RestartId: player.restartAtZero(); break;
    case StepBackwardId: player.stepBackward(); break;
    case DoneId: player.done(); break;
    default: break;
    }
    RepaintViews(AppView::All);
    if (g_controls)
        g_controls->refresh();
}

HistoryControls* OpenHistoryControls() { return g_controls.data(); }

void ShowHistoryControls()
{
    if (!g_controls) {
        g_controls = new HistoryControls(App().frame);
        g_controls->setAttribute(Qt::WA_DeleteOnClose, true);
    }
    g_controls->refresh();
    g_controls->show();
    g_controls->adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const QSize size = g_controls->frameGeometry().size();
        g_controls->move(area.right() - size.width(), area.bottom() - size.height());
    }
    g_controls->raise();
}

void CloseHistoryControls()
{
    // Forgotten at once: a replay that starts again opens a new dialog while this one goes.
    if (HistoryControls* controls = g_controls.data()) {
        g_controls = nullptr;
        controls->close();
    }
}
