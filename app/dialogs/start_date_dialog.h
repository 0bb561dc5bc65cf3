#pragma once
// "Project Start Date (time zero) and titles" (template STARTDATE): the start date, the four title
// lines of the diagram's title box, the background map, and the diagram's label font. OK stores
// the whole form or, when a part is refused, nothing and stays open.
#include <QDialog>

#include <array>

class QLineEdit;

namespace StartDateId {
enum : int {
    StartDate = 1000,
    FirstTitle = 1001,  // four boxes, 1001..1004
    BackgroundMap = 1005,
    Fonts = 1006,
    BrowseMap = 1007,
};
}  // namespace StartDateId

class StartDateDialog : public QDialog {
    Q_OBJECT
public:
    explicit StartDateDialog(QWidget* parent = nullptr);

public slots:
    void accept() override;

private:
    void chooseFont();
    void browseMap();

    QLineEdit* m_startDate = nullptr;
    std::array<QLineEdit*, 4> m_titles{};
    QLineEdit* m_backgroundMap = nullptr;
};
