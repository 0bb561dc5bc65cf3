#pragma once
// "About Korvane" (template AboutBox): the program's name and what it does; Help opens the
// manual's start page.
#include <QDialog>

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

// The one-line description the box shows.
inline constexpr const char* kProgramDescription =
    "Gas-field production forecasting: wells, reservoirs and the gathering network, stepped through time.";
