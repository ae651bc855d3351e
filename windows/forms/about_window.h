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
    // department: the developer's line; empty gives the department this build names.
    explicit AboutWindow(const QString &department = {}, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setupWindow();
    void setupPanel(const QString &department);
    void setupButton();
    void showProgramIcon();

    QFrame *m_panel = nullptr;
    QLabel *m_programIcon = nullptr;
    QPushButton *m_okButton = nullptr;
};

} // namespace talviro
