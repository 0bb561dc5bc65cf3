#pragma once
// The program's printer: one QPrinter for the whole run, chosen in Print Setup and remembered in
// korvane.ini (section "Printers", key "Active Printer", "name,driver,port"), and the printing of a
// window's drawing on it. Without a printer the drawing goes to a PDF file the user names.
#include "app/qt/file_dialogs.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QPainter;
class QPrinter;
class QWidget;

inline constexpr const char* PrintersSection = "Printers";
inline constexpr const char* ActivePrinterKey = "Active Printer";

QPrinter& ProgramPrinter();

// The dialog that Print Setup runs over the printer: true on OK. Tests replace it, since a real
// dialog waits for a user.
using PrintDialogRunner = std::function<bool(QPrinter& printer, QWidget* owner)>;
void SetPrintDialogRunner(PrintDialogRunner runner);  // empty: the real QPrintDialog

// "Printer Setup": opens on the remembered printer (the system default when none is remembered or
// it is gone) and remembers the one chosen on OK.
void PrintSetup(QWidget* owner);

// True when the system has no printer installed: pages then go to a PDF file (ChoosePrintTarget).
bool NoPrinterInstalled();

// The name the PDF file of a page of `windowTitle` is offered under: "<project> - <window>.pdf"
// (the project's file name without its extension; the window's alone without a project).
std::string PrintFileInitialName(const std::string& windowTitle);

// The save dialog's request for that file: "Print to a PDF File", offered as PrintFileInitialName.
FileDialogRequest PrintFileRequest(const std::string& windowTitle);

// Where a page of the window titled `windowTitle` goes: an empty text for the program's printer
// when one is installed; otherwise a PDF file the user names in the save dialog (offered as
// PrintFileInitialName; the dialog asks before it replaces a file, and a name given without
// ".pdf" that takes it and then names a file that exists asks again). Nothing when the user
// cancels: then nothing is printed.
std::optional<QString> ChoosePrintTarget(const std::string& windowTitle);
// Tells the user where a page went when it went to `pdf` rather than to a printer, or that the
// printer could not be started (`started` false).
void ReportPrintOutcome(bool started, const QString& pdf);

// Prints one page of `draw` (drawn as on a screen of 96 pixels to the inch) into `pdfPath` when
// that is given, else on the program's printer (ChoosePrintTarget gives one or the other). Returns
// the PDF file written, or an empty text when it went to a printer; nothing is printed when the
// painter cannot start, nor when no path is given and no printer is installed (the empty text and
// false in `ok`).
QString PrintDrawing(const std::function<void(QPainter&)>& draw, const QString& documentName, const QString& pdfPath,
                     bool* ok);

// Prints one page of `draw`, which draws a picture of `drawnSize` into the rectangle it is given:
// the page turns to landscape for a picture wider than tall, and the picture is scaled to fill the
// printable area, centred, keeping its shape. Returns as PrintDrawing does.
QString PrintFittedDrawing(const std::function<void(QPainter&, const QRectF&)>& draw, const QSizeF& drawnSize,
                           const QString& documentName, const QString& pdfPath, bool* ok);

// The largest rectangle of `drawn`'s shape that fits in `page`, centred in it.
QRectF FitToPage(const QSizeF& drawn, const QRectF& page);
