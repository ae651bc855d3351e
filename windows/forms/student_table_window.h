#pragma once
// The Student-table window: a picture of a table of Student coefficients.
#include <QWidget>

class QLabel;

namespace talviro {

class StudentTableWindow : public QWidget {
    Q_OBJECT
public:
    explicit StudentTableWindow(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;

    // Decodes the picture into Image1 unless that is done already. Showing the window calls it,
    // so start-up never pays for the decoding.
    void loadPicture();

protected:
    void showEvent(QShowEvent *event) override;
};

// The words a screen reader gives for the table: every heading and coefficient.
QString studentTableDescription();

} // namespace talviro

extern talviro::StudentTableWindow *Form4;
