#pragma once
// "Text Report Setup" (template Report, command 117): the kind of report (standard, NGL reserve,
// level balance), its period, subject, level and items. "Build Report" stores the choice in the
// report selection and runs the frame's report command, which asks where to save the report and
// writes it; after a report is written the user is asked whether to build another. The reserve
// allocation factors of the NGL reserve report are edited from here ("Alloc Factors").
#include <QDialog>

#include <functional>

class QButtonGroup;
class QPushButton;
class ReportChoiceForm;

namespace ReportSetupId {
enum : int {
    Standard = 1700,
    NglReserve = 1701,
    MaterialBalance = 1702,
    AllocFactors = 1734,
    BuildReport = 1735,
};
}  // namespace ReportSetupId

class ReportSetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReportSetupDialog(QWidget* parent);

private:
    void kindChanged();
    void buildReport();

    QButtonGroup* m_kinds = nullptr;
    ReportChoiceForm* m_form = nullptr;
    QPushButton* m_allocFactors = nullptr;
};

// Runs the dialog modally on `parent` (the frame's command 117).
void OpenReportSetupDialog(QWidget* parent);

// What "Alloc Factors" opens: the reserve allocation dialog, modal on the parent given (tests set
// their own). With none set the button is greyed.
using DialogOpener = std::function<void(QWidget*)>;
void SetReserveAllocationOpener(DialogOpener opener);
