#pragma once
// Message boxes on Qt with the styles and answers of platform/ui_services.h: a style is one button
// set ORed with one icon, and the answer is the numeric code of the button pressed.
#include <QMessageBox>

#include <string_view>

class QWidget;

// The buttons of a style, first the default one.
QMessageBox::StandardButtons BoxStandardButtons(int style);
QMessageBox::StandardButton BoxDefaultButton(int style);
QMessageBox::Icon BoxQtIcon(int style);
// The answer code of a pressed button; AnswerCancel for a box closed without one.
int BoxAnswerFor(QMessageBox::StandardButton button);

// Shows a modal box over `parent` and returns the answer code.
int ShowQtMessageBox(QWidget* parent, std::string_view text, std::string_view caption, int style);
