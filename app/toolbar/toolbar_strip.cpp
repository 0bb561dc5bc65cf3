#include "app/toolbar/toolbar_strip.h"

#include "app/app_windows.h"
#include "app/commands.h"
#include "app/resources/listing_painter.h"
#include "app/toolbar/step_commands.h"
#include "app/toolbar/tool_button.h"
#include "engine/forecast/run_forecast.h"
#include "engine/network/solve_control.h"
#include "model/listings/toolbar_texts.h"
#include "model/store/model_state.h"
#include "model/util/dates.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cctype>

using namespace ToolBarLayout;

namespace {

const QColor kToolBarGrey(200, 200, 200);
const QColor kFieldGrey(192, 192, 192);
const QColor kStepGreen(0, 255, 0);
const QColor kOutlineCyan(0, 255, 255);

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A field's sunken frame: black on the left and top, white on the right and bottom.
void SunkenFrame(QPainter& p, int left, int top, int right, int bottom)
{
    p.setPen(Qt::black);
    p.drawLine(left, top, right, top);
    p.drawLine(left, top, left, bottom);
    p.setPen(Qt::white);
    p.drawLine(right, top, right, bottom);
    p.drawLine(left, bottom, right, bottom);
}

void TextAt(QPainter& p, int x, int y, const std::string& text, QColor colour)
{
    p.setPen(colour);
    // The texts are ASCII but for the project's file name, which may hold any UTF-8.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        DrawLatin1(p, QPoint(x, y + p.fontMetrics().ascent()), text);
    else
        p.drawText(QRect(x, y, 1000, ToolBarHeight), Qt::AlignLeft | Qt::AlignTop, Q(text));
}

// A field's text, kept inside the field.
void FieldText(QPainter& p, int x, int y, int right, const std::string& text, QColor colour)
{
    p.save();
    p.setClipRect(QRect(x, 0, right - x, ToolBarHeight));
    TextAt(p, x, y, text, colour);
    p.restore();
}

}  // namespace

QFont ToolBarFont()
{
    // The strip's fields are laid out for characters 7 pixels wide; Liberation Mono at 12 pixels is
    // a little wider, so its spacing is drawn in.
    constexpr double kCharacterPixels = 7.0;
    static const QFont font = [] {
        QFont f("Liberation Mono");
        f.setStyleHint(QFont::TypeWriter);
        f.setPixelSize(12);
        const double advance = QFontMetricsF(f).horizontalAdvance(QLatin1Char('0'));
        if (advance > kCharacterPixels)
            f.setLetterSpacing(QFont::AbsoluteSpacing, kCharacterPixels - advance);
        return f;
    }();
    return font;
}

ToolBarStrip* ToolBar() { return qobject_cast<ToolBarStrip*>(App().toolBar); }

void PaintToolBarStatus()
{
    if (ToolBarStrip* bar = ToolBar())
        bar->refreshStatus();
}

void ShowToolBarMessage(std::string_view text)
{
    if (ToolBarStrip* bar = ToolBar())
        bar->showMessage(text, false);
}

ToolBarStrip::ToolBarStrip(QWidget* parent) : QWidget(parent)
{
    setObjectName("ToolBar");
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);  // the paint fills the strip
    setFont(ToolBarFont());

    m_stepBack = new QPushButton("<=", this);
    m_stepBack->setObjectName("id901");
    m_stepBack->setGeometry(StepBackX, StepButtonY, StepButtonWidth, StepButtonHeight);
    m_stepForward = new QPushButton("=>", this);
    m_stepForward->setObjectName("id900");
    m_stepForward->setGeometry(StepForwardX, StepButtonY, StepButtonWidth, StepButtonHeight);
    for (QPushButton* button : {m_stepBack, m_stepForward}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setFont(ToolBarFont());
        button->hide();
    }
    m_stepBack->setEnabled(false);
    connect(m_stepBack, &QPushButton::clicked, this, [] { StepBack(); });
    connect(m_stepForward, &QPushButton::clicked, this, [] { StepForward(); });

    for (int i = 0; i < ToolButtonCount; ++i) {
        const int id = Cmd::ToolFirst + i;
        auto* tool = new ToolButton(id, this);
        tool->setGeometry(ToolButtonX + ToolButtonPitch * i, StepButtonY, ToolButtonWidth, ToolButtonHeight);
        tool->hide();
        connect(tool, &ToolButton::clicked, this, [id] { SendFrameCommand(id); });
        connect(tool, &ToolButton::hovered, this, [this](int hovered) {
            const std::string name = ToolButtonName(hovered);
            if (!name.empty())
                showMessage(name, false);
        });
        m_tools[static_cast<std::size_t>(i)] = tool;
    }
}

void ToolBarStrip::refreshStatus()
{
    m_message.clear();
    syncToolButtons();
    updateStatusFields();
}

void ToolBarStrip::updateStatusFields()
{
    // The read-outs end before the tool buttons, which change only when pressed, and are left out
    // of the repaint every step makes.
    update(QRect(0, 0, ToolBarLayout::ToolButtonX, height()));
}

void ToolBarStrip::showMessage(std::string_view text, bool now)
{
    m_message.assign(text);
    if (now)
        repaint(QRect(0, 0, ToolBarLayout::ToolButtonX, height()));
    else
        updateStatusFields();
}

void ToolBarStrip::showStepButtons(bool show)
{
    m_stepBack->setVisible(show);
    m_stepForward->setVisible(show);
    syncToolButtons();
    updateStepButtons();
}

void ToolBarStrip::updateStepButtons()
{
    // A length being typed counts as soon as it is one: "=>" takes it, as Return does.
    const bool stepSet = g_ProjectLoaded
        && (m_editPending ? ReadStepCell(m_editText, g_TimeStepsSizeIndex).steps.value_or(0.0) > 0.0
                          : g_ToolbarStep != 0.0f);
    m_stepForward->setEnabled(stepSet);
    m_stepBack->setEnabled(stepSet && g_StepBackDepth > 0);
    updateStatusFields();
}

void ToolBarStrip::showToolButtons(bool show)
{
    m_toolsWanted = show;
    syncToolButtons();
}

void ToolBarStrip::syncToolButtons()
{
    const bool show = m_toolsWanted && g_ProjectLoaded;
    for (ToolButton* tool : m_tools)
        if (tool->isVisibleTo(this) != show)
            tool->setVisible(show);
}

void ToolBarStrip::pressToolButton(int index)
{
    for (int i = 0; i < ToolButtonCount; ++i)
        m_tools[static_cast<std::size_t>(i)]->setPressedFlag(i == index);
}

bool ToolBarStrip::commitEdit()
{
    if (!m_editPending)
        return true;
    const StepCellEntry entry = ReadStepCell(m_editText, g_TimeStepsSizeIndex);
    m_editText.clear();
    m_editPending = false;
    if (!entry.steps) {
        showMessage(entry.refusal, false);
        updateStepButtons();
        return false;
    }
    CommitToolbarStep(*entry.steps);
    updateStatusFields();
    return true;
}

std::string ToolBarStrip::dateFieldText() const
{
    UpdateCurrentDate(g_CurrentTime);
    return DateFieldText(g_TimeStepsSizeIndex, g_CurrentDateText, g_CurrentTime, g_StepUnitDays);
}

std::string ToolBarStrip::iterationFieldText() const
{
    return IterationFieldText(g_SolveControl.iteration, g_SolveControl.restartTotal, g_SolveControl.StopIterations())
        .text;
}

std::string ToolBarStrip::stepCellText() const
{
    return m_editPending ? m_editText : StepCellText(g_ToolbarStep, g_TimeStepsSizeIndex);
}

void ToolBarStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kToolBarGrey);
    p.setFont(ToolBarFont());

    // With no project the strip is blank: there is no date, step or file to show.
    if (g_ProjectLoaded) {
        // Date and elapsed time: the field's longest text ends a few pixels short of its frame.
        const int dateRight = StepBackX - DateFieldGap;
        p.fillRect(QRect(DateFieldLeft, FieldTop, dateRight - DateFieldLeft, FieldBottom - FieldTop), kFieldGrey);
        FieldText(p, DateTextX, TextY, dateRight, dateFieldText(), Qt::black);
        SunkenFrame(p, DateFieldLeft, FieldTop, dateRight, FieldBottom);
        TextAt(p, StepLabelX, TextY, "Step", Qt::black);

        // Project file.
        const int fileLeft = StepForwardX + StepButtonWidth + 2;
        FieldText(p, fileLeft + 3, FieldTop + 2, FileFieldRight, FileFieldText(g_ProjectPath), Qt::black);
        SunkenFrame(p, fileLeft, FieldTop, FileFieldRight, FieldBottom);

        // Iterations of the last solve.
        const IterationField field =
            IterationFieldText(g_SolveControl.iteration, g_SolveControl.restartTotal, g_SolveControl.StopIterations());
        if (m_message.empty())
            FieldText(p, MessageX, TextY, IterationFieldRight, field.text, field.atLimit ? Qt::red : Qt::black);
        SunkenFrame(p, IterationFieldLeft, FieldTop, IterationFieldRight, FieldBottom);

        // The step cell: green on black, or the typed text black on white.
        const QRect cell(StepCellLeft, StepCellTop, StepCellRight - StepCellLeft, StepCellBottom - StepCellTop);
        if (m_editPending) {
            p.fillRect(cell, Qt::white);
            p.setPen(Qt::black);
            p.drawText(cell.adjusted(0, 1, -2, 0), Qt::AlignRight | Qt::AlignTop, Q(m_editText));
        } else {
            p.fillRect(cell, Qt::black);
            TextAt(p, StepCellLeft, TextY, StepCellText(g_ToolbarStep, g_TimeStepsSizeIndex), kStepGreen);
        }
        p.setPen(QPen(hasFocus() ? kOutlineCyan : Qt::black, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(cell);
    }
    if (!m_message.empty()) {
        p.fillRect(QRect(MessageX, FieldTop + 1, IterationFieldRight - MessageX, FieldBottom - FieldTop - 1),
                   kToolBarGrey);
        TextAt(p, MessageX, TextY - 1, m_message, Qt::black);
    }
    p.setPen(Qt::black);
    p.drawLine(0, CaptionHeight + 1, width(), CaptionHeight + 1);
}

void ToolBarStrip::typeCharacter(char c)
{
    if (!m_editPending)
        m_editText.clear();
    if (static_cast<int>(m_editText.size()) >= MaxEditChars)
        return;
    m_editText += c;
    m_editPending = true;
    updateStepButtons();
}

void ToolBarStrip::enterKey()
{
    // A refused value leaves everything as it was, with the reason on the strip.
    if (commitEdit())
        ResolveFromToolBar();
}

void ToolBarStrip::keyPressEvent(QKeyEvent* event)
{
    if (!g_ProjectLoaded) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: enterKey(); return;
    case Qt::Key_Backspace:
        if (!m_editText.empty()) {
            m_editText.pop_back();
            m_editPending = true;
            updateStepButtons();
        }
        return;
    case Qt::Key_F1: SendFrameCommand(Cmd::HelpManual); return;
    default: break;
    }
    const QString text = event->text();
    if (text.size() != 1) {
        QWidget::keyPressEvent(event);
        return;
    }
    const char c = text.at(0).toLatin1();
    const bool plain = (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
    // Letters go into the cell too, so that a length typed wrong is refused with its text rather
    // than read without them ("1x3" is no 13).
    if ((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+'
        || (plain && std::isalpha(static_cast<unsigned char>(c))))
        typeCharacter(c);
    else if (c == '>')
        SendFrameCommand(Cmd::StepForward);
    else if (c == '<')
        SendFrameCommand(Cmd::StepBack);
    else
        QWidget::keyPressEvent(event);
}

void ToolBarStrip::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (App().commitPendingGridEdit)
        App().commitPendingGridEdit();
    QWidget::mousePressEvent(event);
}

void ToolBarStrip::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    updateStatusFields();
}

void ToolBarStrip::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    updateStatusFields();
}
