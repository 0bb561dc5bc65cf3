/*
 * Builds the about box: the program name in a larger bold font, a word-wrapped description, and
 * the standard button row, whose help button opens the help start page.
 */
#include "app/dialogs/about_dialog.h"

#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/help_topics.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("AboutBox");
    setWindowTitle("About Korvane");

    auto* name = MakeLabel(this, "Korvane");
    QFont large = name->font();
    // The name is drawn at 1.6 times the label's default point size.
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    name->setFont(large);
    auto* description = MakeLabel(this, kProgramDescription);
    description->setWordWrap(true);

    const StandardButtons standard = MakeStandardButtons(this, true);
    connect(standard.help, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpTopic::StartPage); });

    auto* whole = new QVBoxLayout(this);
    whole->addWidget(name, 0, Qt::AlignHCenter);
    whole->addWidget(description);
    whole->addSpacing(8);
    whole->addLayout(StandardButtonRow(standard));
    // The minimum width is sixty widths of 'x' in the description's font, which keeps the wrapped
    // text from folding into a narrow column.
    setMinimumWidth(description->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 60);
}
