#include "app/qt/qt_message_box.h"

#include "platform/ui_services.h"

#include <QString>

namespace {

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QMessageBox::StandardButtons BoxStandardButtons(int style)
{
    switch (style & BoxButtonsMask) {
    case BoxOkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case BoxAbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case BoxYesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case BoxYesNo: return QMessageBox::Yes | QMessageBox::No;
    case BoxRetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::StandardButton BoxDefaultButton(int style)
{
    switch (style & BoxButtonsMask) {
    case BoxAbortRetryIgnore: return QMessageBox::Abort;
    case BoxYesNoCancel:
    case BoxYesNo: return QMessageBox::Yes;
    case BoxRetryCancel: return QMessageBox::Retry;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon BoxQtIcon(int style)
{
    switch (style & 0xF0) {
    case BoxIconError: return QMessageBox::Critical;
    case BoxIconQuestion: return QMessageBox::Question;
    case BoxIconWarning: return QMessageBox::Warning;
    case BoxIconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int BoxAnswerFor(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok: return AnswerOk;
    case QMessageBox::Abort: return AnswerAbort;
    case QMessageBox::Retry: return AnswerRetry;
    case QMessageBox::Ignore: return AnswerIgnore;
    case QMessageBox::Yes: return AnswerYes;
    case QMessageBox::No: return AnswerNo;
    default: return AnswerCancel;
    }
}

int ShowQtMessageBox(QWidget* parent, std::string_view text, std::string_view caption, int style)
{
    QMessageBox box(BoxQtIcon(style), ToQString(caption), ToQString(text), BoxStandardButtons(style), parent);
    box.setDefaultButton(BoxDefaultButton(style));
    box.setTextFormat(Qt::PlainText);
    const int pressed = box.exec();
    // A box closed from its title bar gives its escape button; a lone Ok box answers Ok.
    if ((style & BoxButtonsMask) == BoxOk)
        return AnswerOk;
    return BoxAnswerFor(static_cast<QMessageBox::StandardButton>(pressed));
}
