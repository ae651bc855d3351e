/*
 * Turns an exception that leaves a handler into a modal message box. runHandler catches whatever
 * is thrown and calls reportCurrentException while the exception is still being handled; that
 * function rethrows it to choose the text by type and passes the text to showErrorBox. After the
 * box closes, window activation and keyboard focus are put back.
 */
#include "windows/platform/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <exception>

#include "sheets/errors.h"
#include "windows/platform/user_error.h"

namespace talviro {

QString applicationTitle()
{
    const QByteArray path = QCoreApplication::applicationFilePath().toUtf8();
    return QString::fromStdString(sheets::applicationTitle(std::string_view(path.constData(), path.size())));
}

void showErrorBox(const QString &message)
{
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    // Held as QPointer because exec() runs a nested event loop in which either widget may be
    // deleted; the pointer then reads null and the restoring below is skipped.
    QPointer<QWidget> active = QApplication::activeWindow();
    QPointer<QWidget> focus = QApplication::focusWidget();

    const QByteArray bytes = message.toUtf8();
    const QString text =
        QString::fromStdString(sheets::errorBoxText(std::string_view(bytes.constData(), bytes.size())));
    QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok, active);
    box.setObjectName(QStringLiteral("errorBox"));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();

    if (active && active->isVisible()) {
        active->activateWindow();
        if (focus && focus->window() == active && focus->isVisible())
            focus->setFocus(Qt::OtherFocusReason);
    }
}

void reportCurrentException() noexcept
{
    QString message;
    try {
        // Rethrows the exception in flight, so that the clauses below can sort it by type.
        // UserError derives from std::runtime_error and must therefore be caught before
        // std::exception.
        throw;
    } catch (const UserError &error) {
        message = error.message();
    } catch (const sheets::CalcError &error) {
        message = QString::fromStdString(error.message());
    } catch (const std::exception &error) {
        message = QString::fromStdString(error.what());
    } catch (...) {
        message = QCoreApplication::translate("ErrorBox", "Неизвестная ошибка");
    }
    try {
        showErrorBox(message);
    } catch (...) {
        // The box itself failed (out of memory): nothing sensible is left to show.
    }
}

void runHandler(const std::function<void()> &handler) noexcept
{
    try {
        handler();
    } catch (...) {
        reportCurrentException();
    }
}

} // namespace talviro
