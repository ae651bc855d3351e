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

    QFrame *Panel1 = nullptr;
    QLabel *ProgramIcon = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QPushButton *Button1 = nullptr;

    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setupWindow();
    void setupPanel();
    void setupButton();
    void showProgramIcon();
};

} // namespace talviro

extern talviro::AboutWindow *About;
