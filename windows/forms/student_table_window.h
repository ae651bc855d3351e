#pragma once
// The Student-table window: a picture of a table of Student coefficients.
#include <QWidget>

class QLabel;

namespace talviro {

class StudentTableWindow : public QWidget {
    Q_OBJECT
public:
    explicit StudentTableWindow(QWidget *parent = nullptr);

    // Decodes the picture unless that is done already. Showing the window calls it, so only a window
    // that is looked at pays for the decoding.
    void loadPicture();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_picture = nullptr;
};

// The words a screen reader gives for the table: every heading and coefficient.
QString studentTableDescription();

} // namespace talviro
