/*
 * Builds the start date dialog from CurrentStartDateForm, which holds the stored start date,
 * titles and background map. On OK the boxes are gathered into a fresh form for
 * StoreStartDateForm. The store either takes the form or returns a refusal, which is shown to the
 * user, and the caret then goes into the box at fault. Browse only fills the map box; nothing is
 * stored before OK. Fonts works differently: it changes the diagram's label font at once and then
 * ends the dialog through reject, so the other boxes are not stored.
 */
#include "app/dialogs/start_date_dialog.h"

#include "app/diagram/diagram_painter.h"
#include "app/diagram/diagram_style.h"
#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/font_chooser.h"
#include "app/qt/file_dialogs.h"
#include "model/settings/start_date_form.h"
#include "model/store/capacities.h"
#include "platform/ui_services.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using namespace StartDateId;

constexpr const char* kCaption = "Project Start Date (time zero) and titles";
constexpr int kTitleChars = kTitleLineLength - 1;
constexpr int kMapChars = kBackgroundPathLength - 1;

}  // namespace

StartDateDialog::StartDateDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("STARTDATE");
    setWindowTitle(kCaption);

    const StartDateForm form = CurrentStartDateForm();
    m_startDate = Named(new QLineEdit(ShownText(form.startDate), this), StartDate);
    m_startDate->setMaxLength(kStartDateChars);
    // Wide enough for a date in the format shown beside it, with 16 pixels more for the box's
    // frame and margins.
    m_startDate->setMaximumWidth(m_startDate->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    auto* dateRow = new QHBoxLayout;
    dateRow->addWidget(MakeLabel(this, "Start Date"));
    dateRow->addWidget(m_startDate);
    dateRow->addWidget(MakeLabel(this, "Format (MM/DD/YYYY)  Example 01/01/2004"));
    dateRow->addStretch(1);

    auto* titleBox = new QGroupBox("Title Lines", this);
    auto* titleRows = new QVBoxLayout(titleBox);
    for (int i = 0; i < kTitleBoxes; ++i) {
        // Each title box gets an id from FirstTitle upward, in the same order as form.titles and
        // m_titles.
        auto* box = Named(new QLineEdit(ShownText(form.titles[static_cast<std::size_t>(i)]), this), FirstTitle + i);
        box->setMaxLength(kTitleChars);
        // About forty wide letters, so most of a full title line shows without scrolling the box.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 40);
        titleRows->addWidget(box);
        m_titles[static_cast<std::size_t>(i)] = box;
    }

    // The map path passes through as std::string, while the date and titles go through ShownText.
    m_backgroundMap = Named(new QLineEdit(QString::fromStdString(form.backgroundMap), this), BackgroundMap);
    m_backgroundMap->setMaxLength(kMapChars);
    auto* browse = MakeButton(this, "Browse...", BrowseMap);
    connect(browse, &QPushButton::clicked, this, &StartDateDialog::browseMap);
    auto* mapLine = new QHBoxLayout;
    mapLine->addWidget(m_backgroundMap, 1);
    mapLine->addWidget(browse);
    auto* mapRow = new QVBoxLayout;
    mapRow->addWidget(MakeLabel(this, "Background Map file (*.bmp)"));
    mapRow->addLayout(mapLine);

    auto* fonts = MakeButton(this, "Fonts", Fonts);
    connect(fonts, &QPushButton::clicked, this, &StartDateDialog::chooseFont);
    const StandardButtons standard = MakeStandardButtons(this, false);

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(dateRow);
    whole->addWidget(titleBox);
    whole->addLayout(mapRow);
    whole->addSpacing(6);
    // Fonts sits in the standard button row beside OK and Cancel.
    whole->addLayout(StandardButtonRow(standard, {fonts}));
    m_startDate->setFocus();
}

void StartDateDialog::accept()
{
    StartDateForm form;
    form.startDate = ModelText(m_startDate->text());
    for (int i = 0; i < kTitleBoxes; ++i)
        form.titles[static_cast<std::size_t>(i)] = ModelText(m_titles[static_cast<std::size_t>(i)]->text());
    form.backgroundMap = m_backgroundMap->text().toStdString();
    // A refusal carries its message text, its caption and the field at fault. Only the start date
    // is told apart here: any other refused field sends the caret to the map box.
    if (std::optional<FormRefusal> refusal = StoreStartDateForm(form)) {
        ShowMessageBox(refusal->text, refusal->caption, BoxOk);
        QLineEdit* box = refusal->field == StartDateField::StartDate ? m_startDate : m_backgroundMap;
        // Selecting the whole text lets the user type a replacement at once. Returning here keeps
        // the dialog open.
        box->setFocus();
        box->selectAll();
        return;
    }
    QDialog::accept();
}

void StartDateDialog::browseMap()
{
    FileDialogRequest request{
        "Background Map file",
        "*.bmp",
        {{"Bitmap Files (*.bmp)", "*.bmp"}, {"Pictures (*.png;*.jpg)", "*.png;*.jpg"}, {"All Files (*.*)", "*.*"}}};
    // A cancelled choice leaves the box as it was.
    if (std::optional<std::string> path = ChooseFile(false, std::move(request)))
        m_backgroundMap->setText(QString::fromStdString(*path));
}

// The label font replaces the diagram's; the other boxes are left as they were stored.
void StartDateDialog::chooseFont()
{
    const std::optional<QFont> font = ChooseFont(DiagramLabelFont(), this);
    if (!font)
        return;
    SetDiagramLabelFont(*font);
    // The title block is measured again because its size follows the label font.
    MeasureDiagramTitleBlock();
    // reject ends the dialog without accept, so edits in the other boxes are dropped.
    // OpenStartDateDialog still repaints the views afterwards.
    reject();
}
