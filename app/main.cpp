// Тальвиро: start-up. Builds the window set, shows the measurement window and runs the event loop
// until the measurement window is closed.
#include <QApplication>
#include <QTimer>

#include "windows/forms/window_set.h"
#include "windows/platform/error_box.h"
#include "windows/session/recovery_keeper.h"

namespace {

// The last line of defence: every handler already runs inside runHandler, and an error that escapes
// any other event handling is reported the same way instead of crossing the event loop.
class TalviroApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            talviro::reportCurrentException();
            return false;
        }
    }
};

} // namespace

int main(int argc, char *argv[])
{
    TalviroApplication application(argc, argv);
    talviro::prepareApplication(application);
    talviro::WindowSet windows;
    // Closing the main window ends the program, whatever other window is open.
    QObject::connect(&windows, &talviro::WindowSet::finished, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    windows.show();
    // The recovery copy is set up by the first turn of the event loop, once the window is on its way to
    // the screen: nothing can be typed before that.
    QTimer::singleShot(0, &windows,
                       [&windows] { windows.startRecovery(talviro::RecoveryKeeper::defaultFolder()); });

    const int status = QApplication::exec();
    windows.finish();
    return status;
}
