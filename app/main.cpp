// Тальвиро: start-up. Creates the four windows, shows the measurement window and runs the event loop
// until the measurement window is closed.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "windows/forms/measurement_window.h"
#include "windows/forms/processing_window.h"
#include "windows/forms/window_set.h"
#include "windows/grid/sheet_model.h"
#include "windows/platform/error_box.h"
#include "windows/session/recovery_keeper.h"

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
            talviro::reportCurrentException();
            return false;
        }
    }
};

// The work of a session that ended without "Выход" (a crash, a kill, a lost desktop session) is
// offered back once; declining removes it.
void offerRecovery(talviro::RecoveryKeeper &recovery)
{
    if (!recovery.orphan())
        return;
    if (!talviro::askToRestore(Form1, *recovery.orphan())) {
        recovery.discardOrphan();
        return;
    }
    QString student;
    if (recovery.restoreOrphan(Form1->sheet(), student)) {
        Form3->Edit1->setText(student);
        Form1->sheetChanged();
    }
}

// From now on unsaved changes of the measurement sheet and the Student field are kept in a copy.
void startRecovery(talviro::RecoveryKeeper &recovery)
{
    recovery.start(
        [] {
            return talviro::RecoveryState{Form1->sheet(), Form3->Edit1->text()};
        },
        Form3->Edit1->text());
    offerRecovery(recovery);
    recovery.watch(Form1->StringGrid1->model(), Form3->Edit1);
}

} // namespace

int main(int argc, char *argv[])
{
    TalviroApplication application(argc, argv);
    talviro::prepareApplication(application);
    talviro::createWindowSet();
    // Closing the main window ends the program, whatever other window is open.
    QObject::connect(Form1, &talviro::MeasurementWindow::closed, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    talviro::RecoveryKeeper recovery;
    Form1->show();
    // The recovery copy is set up by the first turn of the event loop, once the window is on its way to
    // the screen: nothing can be typed before that.
    QTimer::singleShot(0, &application, [&recovery] { startRecovery(recovery); });

    const int status = QApplication::exec();
    // A normal end: nothing of the session survives the program, its recovery copy included.
    recovery.finish();
    talviro::destroyWindowSet();
    return status;
}
