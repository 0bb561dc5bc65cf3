/*
 * Builds one selector row and keeps pointers to its controls for the dialog. The caption and the
 * "new" button exist only when asked for (a non-empty caption, a non-zero add id); absent ones
 * stay null and are neither laid out nor connected. Step clicks leave as stepped(-1) or
 * stepped(+1), and showPosition turns an index into the step buttons' enabled state.
 */
#include "app/dialogs/curve_selector.h"

#include "app/dialogs/dialog_controls.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kStepButtonWidth = 28;  // pixels: "<" and ">"
constexpr int kNewButtonWidth = 48;

}  // namespace

CurveSelector::CurveSelector(QWidget* parent, std::string_view caption, const CurveSelectorIds& ids, int comboChars)
    : QWidget(parent)
{
    if (!caption.empty())
        m_caption = MakeLabel(this, caption, ids.caption);
    m_combo = MakeCombo(this, ids.combo, true);
    m_combo->setMinimumContentsLength(comboChars);
    m_previous = MakeButton(this, "<", ids.previous);
    m_next = MakeButton(this, ">", ids.next);
    for (QPushButton* b : {m_previous, m_next})
        b->setMaximumWidth(kStepButtonWidth);
    if (ids.add != 0) {
        m_new = MakeButton(this, "new", ids.add);
        m_new->setMaximumWidth(kNewButtonWidth);
    }

    // The row sits in the dialog's layout as its controls would on their own: no margins, and no
    // more height than they take.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    if (m_caption)
        row->addWidget(m_caption);
    // Stretch 1 gives the combo all the spare width, since the buttons' widths are capped.
    row->addWidget(m_combo, 1);
    row->addWidget(m_previous);
    row->addWidget(m_next);
    if (m_new)
        row->addWidget(m_new);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    connect(m_previous, &QPushButton::clicked, this, [this] { emit stepped(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { emit stepped(1); });
    if (m_new)
        connect(m_new, &QPushButton::clicked, this, &CurveSelector::newPressed);
}

void CurveSelector::enableSteps(bool previous, bool next)
{
    m_previous->setEnabled(previous);
    m_next->setEnabled(next);
}

void CurveSelector::showPosition(int current, int count)
{
    // For 3 curves: current 0 enables only ">", 2 only "<", 1 both; -1 or any index past the end
    // enables neither.
    enableSteps(current > 0 && current < count, current >= 0 && current < count - 1);
}
