// Тальвиро: start-up. Creates the four windows, shows the measurement window and runs the event loop
// until the measurement window is closed.
#include <QApplication>

#include "windows/Unit1.h"
#include "windows/app_frame.h"
#include "windows/window_set.h"

namespace {

// The last line of defence: every handler already runs inside the application frame, and an error
// that escapes any other event handling is reported the same way instead of crossing the event loop.
class TalviroApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            windows::reportCurrentException();
            return false;
        }
    }
};

} // namespace

int main(int argc, char *argv[])
{
    TalviroApplication application(argc, argv);
    windows::prepareApplication(application);
    windows::createWindowSet();
    // Closing the main window ends the program, whatever other window is open.
    QObject::connect(Form1, &TForm1::closed, &application, &QCoreApplication::quit, Qt::QueuedConnection);
    Form1->show();
    const int status = QApplication::exec();
    windows::destroyWindowSet();
    return status;
}
