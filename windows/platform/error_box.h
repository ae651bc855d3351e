#pragma once
// The application frame: the one place where a handler runs and where an error that leaves it is
// reported. No exception ever crosses Qt's event loop: every signal that starts a handler is
// connected through connectHandler, and runHandler catches whatever the handler throws.
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace talviro {

// The application title: the executable's file name cut before its first full stop, every character
// after the first lower-cased. The caption of every message box of the program.
QString applicationTitle();

// Shows the error box: critical icon, one OK button, modal for the whole application, caption the
// application title, text the message with the full-stop rule applied. Any mouse grab is released
// first; afterwards the window that was active is activated again and the focus goes back where it was.
void showErrorBox(const QString &message);

// Shows the error box for the exception being handled; call only inside a catch block. A UserError or a
// calculation error shows its whole message, any other std::exception its what().
void reportCurrentException() noexcept;

// Runs a handler; an exception leaving it ends the handler and is shown in the error box.
void runHandler(const std::function<void()> &handler) noexcept;

// Connects a signal to a handler method of a window so that the handler runs inside runHandler.
template <typename Sender, typename Signal, typename Receiver>
QMetaObject::Connection connectHandler(Sender *sender, Signal signal, Receiver *receiver,
                                       void (Receiver::*handler)())
{
    return QObject::connect(sender, signal, receiver,
                            [receiver, handler] { runHandler([&] { (receiver->*handler)(); }); });
}

} // namespace talviro
