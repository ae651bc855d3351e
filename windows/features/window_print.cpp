#include "windows/features/window_print.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <dlfcn.h>

#include "sheets/errors.h"
#include "windows/platform/error_box.h"
#include "windows/platform/user_error.h"

namespace talviro {

namespace {

QString printerDescription(const QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return QCoreApplication::translate("WindowPrint", "файл «%1»").arg(printer.outputFileName());
    return QCoreApplication::translate("WindowPrint", "принтер «%1»").arg(printer.printerName());
}

// Qt hands a finished job to CUPS and ignores the answer, so a queue that refuses the job (not accepting
// jobs, removed meanwhile, server gone) would pass as printed. libcups keeps the status of its last request
// per thread; we read it right after the job was handed over. libcups is reached only if Qt's CUPS plugin
// has already loaded it: with no CUPS there is nothing to ask.
struct CupsStatus {
    bool refused = false;
    QString reason;
};

CupsStatus lastCupsStatus()
{
    void *cups = dlopen("libcups.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!cups)
        return {};
    using LastError = int (*)();
    using LastErrorString = const char *(*)();
    const auto lastError = reinterpret_cast<LastError>(dlsym(cups, "cupsLastError"));
    const auto lastErrorString = reinterpret_cast<LastErrorString>(dlsym(cups, "cupsLastErrorString"));
    CupsStatus status;
    // IPP status codes from 0x0400 up are errors (client errors, then server errors).
    constexpr int kFirstIppError = 0x0400;
    if (lastError && lastError() >= kFirstIppError) {
        status.refused = true;
        status.reason = lastErrorString ? QString::fromLocal8Bit(lastErrorString()) : QString();
    }
    dlclose(cups);
    return status;
}

} // namespace

std::unique_ptr<QPrinter> makeSharedPrinter()
{
    return std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
}

QRect clientAreaRect(const QWidget *window)
{
    QRect client = window->rect();
    const QMenuBar *menuBar = nullptr;
    if (const auto *mainWindow = qobject_cast<const QMainWindow *>(window))
        menuBar = qobject_cast<const QMenuBar *>(mainWindow->menuWidget());
    if (!menuBar)
        menuBar = window->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    if (menuBar && menuBar->isVisible() && !menuBar->isNativeMenuBar())
        client.setTop(menuBar->geometry().bottom() + 1);
    return client;
}

void printWindow(QPrinter &printer, QWidget *window)
{
    if (!printer.isValid())
        throwUserError(QCoreApplication::translate("WindowPrint", "Печать невозможна: %1 недоступен.")
                           .arg(printerDescription(printer)));

    QPainter painter;
    if (!painter.begin(&printer))
        throwUserError(
            QCoreApplication::translate("WindowPrint", "Печать невозможна: не удалось начать задание (%1).")
                .arg(printerDescription(printer)));

    // The picture keeps its size on screen: one window pixel becomes printer dpi / window dpi dots.
    const qreal scaleX = qreal(printer.logicalDpiX()) / window->logicalDpiX();
    const qreal scaleY = qreal(printer.logicalDpiY()) / window->logicalDpiY();
    painter.scale(scaleX, scaleY);
    const QRect client = clientAreaRect(window);
    window->render(&painter, QPoint(0, 0), QRegion(client),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    if (!painter.end())
        throwUserError(QCoreApplication::translate("WindowPrint", "Печать не удалась: %1 не принял задание.")
                           .arg(printerDescription(printer)));

    if (printer.outputFormat() == QPrinter::NativeFormat) {
        const CupsStatus status = lastCupsStatus();
        if (status.refused) {
            const QString why =
                status.reason.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(status.reason);
            throwUserError(
                QCoreApplication::translate("WindowPrint", "Печать не удалась: %1 не принял задание%2.")
                    .arg(printerDescription(printer), why));
        }
    }
}

void runPrintCommand(QWidget *window, QPrinter &printer)
{
    QPointer<QPrintDialog> dialog = new QPrintDialog(&printer, window);
    dialog->setObjectName(QStringLiteral("PrinterSetupDialog1"));
    // One page is printed, so page ranges and selections have no meaning here.
    dialog->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                       QAbstractPrintDialog::PrintCollateCopies);
    const int answer = dialog->exec();
    delete dialog.data();
    if (answer != QDialog::Accepted)
        return;

    QString failure;
    try {
        printWindow(printer, window);
    } catch (const UserError &error) {
        failure = error.message();
    }

    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), QString::fromLatin1(kPrintMessage),
                    QMessageBox::Ok, window);
    box.exec();

    if (!failure.isEmpty())
        throwUserError(failure);
}

} // namespace talviro
