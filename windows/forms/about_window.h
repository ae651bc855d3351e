#pragma once
// The About window: the program's title and its developer.
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace talviro {

class AboutWindow : public QWidget {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setupWindow();
    void setupPanel();
    void setupButton();
    void showProgramIcon();

    QFrame *m_panel = nullptr;
    QLabel *m_programIcon = nullptr;
    QPushButton *m_okButton = nullptr;
};

} // namespace talviro
