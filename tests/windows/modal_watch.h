#pragma once
// Driving modal dialogs from a test without ever hanging: whenModal() runs an action on the next
// modal widget that opens; ModalWatchdog closes any modal widget still open after a while and records
// that it had to.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>

// Polls until a modal widget is active (and is not `except`), then calls action with it once.
// Deleting the returned timer before that cancels the watch.
inline QPointer<QTimer> whenModal(std::function<void(QWidget *)> action, QWidget *except = nullptr)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action, except] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == except)
            return;
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
    return timer;
}

class ModalWatchdog {
public:
    explicit ModalWatchdog(int milliseconds = 20000)
    {
        m_timer.setInterval(milliseconds);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (int i = 0; i < 5; ++i) {
                QWidget *modal = QApplication::activeModalWidget();
                if (!modal)
                    break;
                m_fired = true;
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
                else
                    modal->close();
                QApplication::processEvents();
            }
        });
        m_timer.start();
    }
    bool fired() const { return m_fired; }

private:
    QTimer m_timer;
    bool m_fired = false;
};
