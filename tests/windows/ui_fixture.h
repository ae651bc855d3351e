#pragma once
// Shared pieces of the window tests: a main that fixes the platform and the locale before the
// application exists, a watchdog that answers every modal box so that no test can hang, and the worked
// example typed into the measurement window.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "sheets/document.h"
#include "windows/chart/results_chart.h"
#include "windows/features/features.h"
#include "windows/forms/about_window.h"
#include "windows/forms/measurement_window.h"
#include "windows/forms/processing_window.h"
#include "windows/forms/student_table_window.h"
#include "windows/forms/window_set.h"
#include "windows/session/lab_session.h"

namespace ui_test {

inline std::unique_ptr<talviro::WindowSet> &windowSetHolder()
{
    static std::unique_ptr<talviro::WindowSet> windowSet;
    return windowSet;
}

// The window set of the test, made by startWindowSet().
inline talviro::WindowSet &windowSet()
{
    if (!windowSetHolder())
        qFatal("the test uses the window set before startWindowSet()");
    return *windowSetHolder();
}

inline talviro::LabSession &session()
{
    return windowSet().session();
}
inline talviro::MeasurementWindow *measurementWindow()
{
    return &windowSet().measurementWindow();
}
inline talviro::ProcessingWindow *processingWindow()
{
    return &windowSet().processingWindow();
}
inline talviro::AboutWindow *aboutWindow()
{
    return &windowSet().aboutWindow();
}
inline talviro::StudentTableWindow *studentTableWindow()
{
    return &windowSet().studentTableWindow();
}

// The results chart of the window set; null until it was first shown.
inline talviro::ResultsChart *resultsChart()
{
    return qobject_cast<talviro::ResultsChart *>(windowSet().chart());
}

// The window set as start-up makes it, with the measurement window on screen; true once it is active.
inline bool startWindowSet()
{
    windowSetHolder() = std::make_unique<talviro::WindowSet>(talviro::makeFeatureModule);
    windowSet().show();
    return QTest::qWaitForWindowActive(measurementWindow());
}

inline void destroyWindowSet()
{
    windowSetHolder().reset();
}

// A control of a window by its object name, or null.
template <typename T = QWidget>
T *findControl(const QObject *window, const char *name)
{
    return window->findChild<T *>(QLatin1String(name));
}

// A control of a window by its object name; a missing control ends the test run with its name.
template <typename T = QWidget>
T *control(const QObject *window, const char *name)
{
    T *found = findControl<T>(window, name);
    if (!found)
        qFatal("no control %s of type %s in %s", name, T::staticMetaObject.className(),
               qPrintable(window->objectName()));
    return found;
}

// A menu caption as it reads on screen: without its mnemonic marker ("&&" stands for one '&').
inline QString withoutMnemonic(const QString &caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

// The mnemonic letter of a caption, lower case; a null character when it has none.
inline QChar mnemonicOf(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

// Makes the session take rows 1-20 of sheet, as opening a document would: the grid shows them and has
// no steps to undo. For tests that set the sheet up in one go.
inline void loadMeasurements(const sheets::TSheet &sheet)
{
    talviro::LabSession &work = session();
    work.restore(sheets::saveDocument(sheet), work.studentText());
}

// The same for the measurement sheet as it now stands.
inline void reloadMeasurements()
{
    loadMeasurements(session().measurements());
}

// A modal box that the watchdog closed: its caption, text and icon.
struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString className;
};

// Closes every modal widget that opens while it lives, recording what it saw. A test that expects no
// box checks that boxes() is empty.
class BoxWatchdog {
public:
    BoxWatchdog()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { closeOpenBoxes(); });
        m_timer.start();
    }

    const std::vector<SeenBox> &boxes() const { return m_boxes; }
    void clear() { m_boxes.clear(); }

    // Closes what is open now; called by the timer while a box runs its own event loop.
    void closeOpenBoxes()
    {
        for (int i = 0; i < 5; ++i) {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            SeenBox seen;
            seen.className = QString::fromLatin1(modal->metaObject()->className());
            seen.caption = modal->windowTitle();
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                seen.text = box->text();
                seen.icon = box->icon();
                m_boxes.push_back(seen);
                box->done(QMessageBox::Ok);
            } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
                m_boxes.push_back(seen);
                dialog->reject();
            } else {
                m_boxes.push_back(seen);
                modal->close();
            }
        }
    }

private:
    QTimer m_timer;
    std::vector<SeenBox> m_boxes;
};

struct ExampleRow {
    const char *d1;
    const char *d2;
};

// The worked example of the laboratory work: D1 and D2 of the twenty experiments, with a point.
inline const ExampleRow kExample[20] = {
    {"12", "40"}, {"11", "37"},   {"10", "33"}, {"9", "31"},  {"12", "39"}, {"10", "34"}, {"11", "36"},
    {"9", "30"},  {"10", "33.5"}, {"12", "41"}, {"10", "55"}, {"9", "50"},  {"11", "60"}, {"10", "54"},
    {"12", "66"}, {"9", "48"},    {"11", "61"}, {"10", "56"}, {"12", "65"}, {"10", "53"},
};
// The block constants l1, l2, H, R, a, typed into rows 1 and 11.
inline const char *const kConstants[5] = {"0.5", "0.4", "0.2", "0.15", "3.14"};

// A number text of the example with the given separator.
inline QString withSeparator(const char *text, char separator)
{
    QString result = QString::fromLatin1(text);
    result.replace(QLatin1Char('.'), QLatin1Char(separator));
    return result;
}

// The worked example, with the given separator, in the session's measurement sheet (every other input
// cell emptied), as a document would bring it.
inline void loadExample(char separator)
{
    sheets::TSheet sheet = session().measurements();
    for (int r = 1; r <= 20; ++r)
        for (int c = 2; c <= 10; ++c)
            sheet.setCell(c, r, "");
    for (int r = 1; r <= 20; ++r) {
        sheet.setCell(2, r, withSeparator(kExample[r - 1].d1, separator).toStdString());
        sheet.setCell(3, r, withSeparator(kExample[r - 1].d2, separator).toStdString());
    }
    for (int b : {1, 11})
        for (int i = 0; i < 5; ++i)
            sheet.setCell(4 + i, b, withSeparator(kConstants[i], separator).toStdString());
    loadMeasurements(sheet);
}

} // namespace ui_test

// A test main: the offscreen platform unless another is set, the locale given (LC_ALL) so that the
// decimal separator is known, then the application set up as the program sets it up.
#define TALVIRO_UI_TEST_MAIN(TestClass, locale)                                                              \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                                                  \
            qputenv("QT_QPA_PLATFORM", "offscreen");                                                         \
        qputenv("LC_ALL", locale);                                                                           \
        qputenv("LANG", locale);                                                                             \
        QApplication app(argc, argv);                                                                        \
        talviro::prepareApplication(app);                                                                    \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
