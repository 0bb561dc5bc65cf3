// The program's real save dialog, driven as a user drives it (no recorded answer in its place):
// Return on the name of a file that exists asks before replacing it, and the name typed keeps the
// extension the user gave it.
#include "app/printing/print_setup.h"
#include "app/qt/file_dialogs.h"
#include "model/settings/ini_settings.h"
#include "model/store/model_state.h"
#include "tests/platform/temp_folder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the real dialog of `request`; while it runs, `typed` goes into its name box followed by
// Return, and any question it asks is kept in `asked` and answered with `answer`.
std::optional<std::string> RunAsAUser(FileDialogRequest request, const QString& typed,
                                      QMessageBox::StandardButton answer, QString& asked)
{
    SetFileDialogRequest(std::move(request));
    bool typedIn = false;
    // Two drivers: a question the dialog asks runs its own event loop while the first driver is
    // still pressing Return, and a timer does not fire again until its slot returns.
    QTimer answerer;
    answerer.setInterval(20);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = box->text();
            box->button(answer)->click();
        }
    });
    answerer.start();
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (typedIn) {
            dialog->reject();  // still open after the question: the user gives up
            return;
        }
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (!name)
            return;
        typedIn = true;
        name->setText(typed);
        QTest::keyClick(name, Qt::Key_Return);
    });
    driver.start();
    return RunFileDialog(nullptr, true);
}

TEST(RealSaveDialog, ReturnOnAFileThatExistsAsksBeforeReplacingIt)
{
    TempFolder folder;
    folder.write("last report.xls", "kept");
    const std::string path = folder.path() + "last report.xls";
    const FileDialogRequest request{
        "Save Korvane Report File", path, {{"Korvane Report (*.xls;*.rpt)", "*.xls;*.rpt"}}};

    QString asked;
    EXPECT_EQ(RunAsAUser(request, QString::fromStdString(path), QMessageBox::No, asked), std::nullopt);
    EXPECT_TRUE(asked.contains("already exists")) << asked.toStdString();

    asked.clear();
    EXPECT_EQ(RunAsAUser(request, QString::fromStdString(path), QMessageBox::Yes, asked), path);
    EXPECT_TRUE(asked.contains("already exists")) << asked.toStdString();
}

TEST(RealSaveDialog, TheNameTypedKeepsItsExtension)
{
    TempFolder folder;
    const FileDialogRequest request{
        "Save Korvane Report File", "*.rpt", {{"Korvane Report (*.xls;*.rpt)", "*.xls;*.rpt"}}};
    QString asked;
    const std::string typed = folder.path() + "wells by year.txt";
    EXPECT_EQ(RunAsAUser(request, QString::fromStdString(typed), QMessageBox::No, asked), typed);
    EXPECT_TRUE(asked.isEmpty()) << asked.toStdString();
}

// The real dialog of a print with no printer: it opens on the name made of the project's and the
// window's, and Return on a PDF file that exists asks before replacing it.
TEST(RealSaveDialog, APrintToPdfOffersItsNameAndAsksBeforeReplacingAFile)
{
    TempFolder folder;
    const std::string keptPath = g_ProjectPath;
    const std::string keptData = g_DataPath;
    g_ProjectPath = folder.path() + "brackwater_field.pro";
    g_DataPath = folder.path();
    folder.write("brackwater_field - Network Diagram.pdf", "kept");
    const FileDialogRequest request = PrintFileRequest("Network Diagram");

    QString offered;
    QTimer reader;
    reader.setInterval(10);
    QObject::connect(&reader, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"); name && offered.isEmpty())
                offered = name->text();
    });
    reader.start();
    const std::string path = folder.path() + "brackwater_field - Network Diagram.pdf";
    QString asked;
    EXPECT_EQ(RunAsAUser(request, QString::fromStdString(path), QMessageBox::No, asked), std::nullopt);
    EXPECT_EQ(offered.toStdString(), "brackwater_field - Network Diagram.pdf");
    EXPECT_TRUE(asked.contains("already exists")) << asked.toStdString();
    EXPECT_EQ(folder.read("brackwater_field - Network Diagram.pdf"), "kept");
    g_ProjectPath = keptPath;
    g_DataPath = keptData;
}

}  // namespace
