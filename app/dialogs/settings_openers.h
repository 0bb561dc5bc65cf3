#pragma once
// Opening the project-settings dialogs from the frame's menu, with what follows each dialog's end.
class QWidget;

// Start date, titles and background map; the views repaint after it (dates, title box, font).
int OpenStartDateDialog(QWidget* parent);

// Preferences. After OK: a step unit of another length keeps the toolbar's number of steps; the
// run logs start afresh in a new working folder; an open project is solved again at the present
// time and every view repaints; the settings file is written.
int OpenPreferencesDialog(QWidget* parent);

// Automatic development; the views repaint after OK.
int OpenAutoDevelopDialog(QWidget* parent);

int OpenAboutBox(QWidget* parent);
