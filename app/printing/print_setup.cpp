#include "app/printing/print_setup.h"

#include "model/settings/ini_settings.h"
#include "model/store/model_state.h"
#include "platform/ini_file.h"
#include "platform/ui_services.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <filesystem>
#include <system_error>

namespace {

// The resolution the windows draw at; printing scales from it to the printer's.
constexpr double kScreenDpi = 96.0;

PrintDialogRunner& Runner()
{
    static PrintDialogRunner runner;
    return runner;
}

bool RunRealDialog(QPrinter& printer, QWidget* owner)
{
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle("Print Setup");
    return dialog.exec() == QDialog::Accepted;
}

std::string IniPath() { return SettingsFolder() + IniFileName; }

// The first comma-separated field of the remembered printer.
QString RememberedPrinterName()
{
    const std::string text = ReadProfileString(PrintersSection, ActivePrinterKey, "", IniPath());
    return QString::fromStdString(text.substr(0, text.find(','))).trimmed();
}

void RememberPrinter(const QString& name)
{
    const std::string value = name.toStdString() + ",cups,";
    WriteProfileString(PrintersSection, ActivePrinterKey, value, IniPath());
}

}  // namespace

QPrinter& ProgramPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

void SetPrintDialogRunner(PrintDialogRunner runner) { Runner() = std::move(runner); }

void PrintSetup(QWidget* owner)
{
    QPrinter& printer = ProgramPrinter();
    const QString remembered = RememberedPrinterName();
    if (!remembered.isEmpty() && !QPrinterInfo::printerInfo(remembered).isNull()) {
        printer.setPrinterName(remembered);
    } else {
        // None remembered, or the remembered one is gone: the system default, remembered as such.
        const QString fallback = QPrinterInfo::defaultPrinterName();
        printer.setPrinterName(fallback);
        if (!remembered.isEmpty())
            RememberPrinter(fallback);
    }
    const bool accepted = Runner() ? Runner()(printer, owner) : RunRealDialog(printer, owner);
    if (accepted)
        RememberPrinter(printer.printerName());
}

bool NoPrinterInstalled() { return QPrinterInfo::availablePrinters().isEmpty(); }

std::string PrintFileInitialName(const std::string& windowTitle)
{
    const std::filesystem::path project(g_ProjectPath);
    const std::string stem = project.stem().string();
    return (stem.empty() ? std::string() : stem + " - ") + windowTitle + ".pdf";
}

FileDialogRequest PrintFileRequest(const std::string& windowTitle)
{
    return {"Print to a PDF File", PrintFileInitialName(windowTitle), {{"PDF Files (*.pdf)", "*.pdf"}}};
}

std::optional<QString> ChoosePrintTarget(const std::string& windowTitle)
{
    if (!ProgramPrinter().printerName().isEmpty() && !NoPrinterInstalled())
        return QString();
    const std::optional<std::string> chosen = ChooseFile(true, PrintFileRequest(windowTitle));
    if (!chosen)
        return std::nullopt;
    std::string path = *chosen;
    QString extension = QString::fromStdString(std::filesystem::path(path).extension().string());
    if (extension.toLower() != ".pdf") {
        path += ".pdf";
        // The dialog asked about the name as typed, not about this one.
        std::error_code error;
        if (std::filesystem::exists(path, error)
            && ShowMessageBox(path + " already exists.\nDo you want to replace it?", "Print", BoxYesNo | BoxIconWarning)
                != AnswerYes)
            return std::nullopt;
    }
    return QString::fromStdString(path);
}

void ReportPrintOutcome(bool started, const QString& pdf)
{
    if (!started)
        ShowMessageBox("The printer could not be started.", "Print", BoxOk | BoxIconError);
    else if (!pdf.isEmpty())
        ShowMessageBox("No printer is set up: the page was written to\n" + pdf.toStdString(), "Korvane Information",
                       BoxOk | BoxIconInformation);
}

namespace {

// Points the program's printer at the PDF file when one is asked for or no printer is installed,
// and starts `painter` on it. The PDF file written (empty for a printer) goes to `written`.
bool StartPrinting(QPainter& painter, QPrinter& printer, const QString& documentName, const QString& pdfPath,
                   QString& written)
{
    if (!pdfPath.isEmpty()) {
        written = pdfPath;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(written);
    } else if (printer.printerName().isEmpty() || NoPrinterInstalled()) {
        return false;  // nowhere to print: never a file of a name the user did not give
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
    }
    printer.setDocName(documentName);
    return painter.begin(&printer);
}

void FinishPrinting(QPainter& painter, QPrinter& printer)
{
    painter.end();
    // The next print goes to the printer again unless it is a PDF one too.
    printer.setOutputFileName(QString());
}

}  // namespace

QString PrintDrawing(const std::function<void(QPainter&)>& draw, const QString& documentName, const QString& pdfPath,
                     bool* ok)
{
    QPrinter& printer = ProgramPrinter();
    QString written;
    QPainter painter;
    const bool started = StartPrinting(painter, printer, documentName, pdfPath, written);
    if (ok)
        *ok = started;
    if (!started)
        return {};
    const double scale = printer.resolution() / kScreenDpi;
    painter.scale(scale, scale);
    draw(painter);
    FinishPrinting(painter, printer);
    return written;
}

QRectF FitToPage(const QSizeF& drawn, const QRectF& page)
{
    if (drawn.width() <= 0.0 || drawn.height() <= 0.0)
        return page;
    const QSizeF fitted = drawn.scaled(page.size(), Qt::KeepAspectRatio);
    return QRectF(page.x() + (page.width() - fitted.width()) / 2.0, page.y() + (page.height() - fitted.height()) / 2.0,
                  fitted.width(), fitted.height());
}

QString PrintFittedDrawing(const std::function<void(QPainter&, const QRectF&)>& draw, const QSizeF& drawnSize,
                           const QString& documentName, const QString& pdfPath, bool* ok)
{
    QPrinter& printer = ProgramPrinter();
    const QPageLayout::Orientation before = printer.pageLayout().orientation();
    printer.setPageOrientation(drawnSize.width() > drawnSize.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QString written;
    QPainter painter;
    const bool started = StartPrinting(painter, printer, documentName, pdfPath, written);
    if (ok)
        *ok = started;
    if (started) {
        // The painter starts at the printable area's corner, in device pixels.
        const QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
        draw(painter, FitToPage(drawnSize, QRectF(0.0, 0.0, printable.width(), printable.height())));
        FinishPrinting(painter, printer);
    }
    printer.setPageOrientation(before);
    return started ? written : QString();
}
