// A soak over both working windows: a seeded stream of random key presses, clicks on cells and
// buttons, typed texts, clipboard commands and menu commands, with every modal box answered at once.
// Whatever the stream does, the program must not crash, no exception may leave a handler, row 0 of
// both sheets keeps its headings, and every error box shows one of the calculation messages.
//
// TALVIRO_SOAK_STEPS sets the length (3000 by default; `make soak` runs a longer one) and
// TALVIRO_SOAK_SEED the seed (random by default; the seed is printed, so a failure can be replayed).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>
#include <exception>

#include "tests/windows/ui_fixture.h"
#include "windows/forms/measurement_window.h"
#include "windows/forms/processing_window.h"
#include "windows/forms/window_set.h"
#include "windows/grid/sheet_model.h"
#include "windows/platform/error_box.h"

using namespace ui_test;

namespace {

// The program reports an exception that escapes event handling; here it is a fault to be counted.
class SoakApplication : public QApplication {
public:
    using QApplication::QApplication;

    // Event delivery in the application comes through here, including the clicks and keys that
    // QTest sends. An exception thrown by a handler stops at this point and becomes a text in
    // escaped, so the stream goes on and randomStream reports it with the step that caused it.
    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception &error) {
            escaped << QString::fromStdString(error.what());
        } catch (...) {
            escaped << QStringLiteral("(not a std::exception)");
        }
        // False tells Qt that the event was not handled; the handler did not finish, so there is
        // no result of its own to pass on.
        return false;
    }

    // Grows and is not cleared: a single entry fails the check in randomStream that follows the
    // step.
    QStringList escaped;
};

// Every error box the calculations can show, full stop added.
bool isCalculationMessage(const QString &text)
{
    // The quoted part is whatever text failed to convert, so it may be empty or hold line ends;
    // hence the option that lets the dot match them. The anchors \A and \z tie the pattern to the
    // whole text: "'1,,5' is not a valid floating point value." matches, the same sentence with
    // anything after it does not.
    static const QRegularExpression conversion(
        QStringLiteral("\\A'.*' is not a valid floating point value\\.\\z"),
        QRegularExpression::DotMatchesEverythingOption);
    // The last message is compared by its beginning only, because the value that was entered
    // follows the opening quote mark.
    return text == QStringLiteral("Invalid floating point operation.") ||
           text == QStringLiteral("Floating point division by zero.") ||
           text == QStringLiteral("Floating point overflow.") || conversion.match(text).hasMatch() ||
           text.startsWith(QStringLiteral("Коэффициент Стьюдента должен быть больше нуля, а введено «"));
}

// Returns copies of the texts, so a result taken before the stream stays fixed while the sheet
// changes. A change in the number of columns also shows up, as vectors of different length. Cells
// are addressed column first, then row.
std::vector<std::string> rowZero(const sheets::TSheet &sheet)
{
    std::vector<std::string> texts;
    for (int c = 0; c < sheet.columnCount(); ++c)
        texts.push_back(sheet.cell(c, 0));
    return texts;
}

int envNumber(const char *name, int fallback)
{
    // ok stays false when the variable is unset or does not hold a whole number, and the fallback
    // is used: "abc" for the steps gives 3000.
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    // Must succeed before any step, since the windows and the session used below come from it;
    // when initTestCase fails, Qt Test does not run randomStream.
    void initTestCase() { QVERIFY(startWindowSet()); }
    void cleanupTestCase() { destroyWindowSet(); }

    void randomStream()
    {
        const int steps = envNumber("TALVIRO_SOAK_STEPS", 3000);
        const quint32 seed = qEnvironmentVariableIsSet("TALVIRO_SOAK_SEED")
                                 ? static_cast<quint32>(envNumber("TALVIRO_SOAK_SEED", 1))
                                 : QRandomGenerator::global()->generate();
        qInfo("soak: %d steps, TALVIRO_SOAK_SEED=%u", steps, seed);
        // Every random choice of the stream is drawn from this generator through pick(), so it has
        // to be seeded before the first step.
        m_random.seed(seed);

        // The headings are recorded before the first step; each later comparison is against these
        // copies, not against the previous step.
        const auto headings1 = rowZero(session().measurements());
        const auto headings3 = rowZero(session().summary());
        // The cast is unchecked and relies on main() having created a SoakApplication.
        auto *app = static_cast<SoakApplication *>(qApp);
        BoxWatchdog watchdog;
        int errorBoxes = 0;

        for (int step = 0; step < steps; ++step) {
            const QString done = runOneStep();
            // The kind is the first word of the step's text: "cell 3,4 typed '12'" counts under
            // "cell", and both "key" and "key in ..." count under "key".
            ++m_kinds[done.section(u' ', 0, 0)];
            // Queued events are delivered before the checks, so that what a step set off is
            // reported under that step and not under the next one.
            QCoreApplication::processEvents();
            watchdog.closeOpenBoxes();

            const QString where = QStringLiteral("step %1 (%2), seed %3").arg(step).arg(done).arg(seed);
            // A failed QVERIFY2 leaves the function at once, so the stream stops at the first
            // fault and the message carries the step, what it did and the seed.
            QVERIFY2(app->escaped.isEmpty(),
                     qPrintable(where + QStringLiteral(": escaped ") + app->escaped.join(u'|')));
            QVERIFY2(rowZero(session().measurements()) == headings1,
                     qPrintable(where + QStringLiteral(": row 0 of the measurement sheet changed")));
            QVERIFY2(rowZero(session().summary()) == headings3,
                     qPrintable(where + QStringLiteral(": row 0 of the summary sheet changed")));
            // Only boxes with the critical icon are judged; questions and notices may say
            // anything.
            for (const SeenBox &box : watchdog.boxes()) {
                if (box.icon != QMessageBox::Critical)
                    continue;
                ++errorBoxes;
                QVERIFY2(isCalculationMessage(box.text),
                         qPrintable(where + QStringLiteral(": error box ") + box.text));
                QCOMPARE(box.caption, talviro::applicationTitle());
            }
            // Forgets the boxes already judged, otherwise the next step would count and check them
            // again.
            watchdog.clear();
        }
        qInfo("soak: %d error boxes, all with a calculation message", errorBoxes);
        for (auto it = m_kinds.cbegin(); it != m_kinds.cend(); ++it)
            qInfo("soak: %5d x %s", it.value(), qPrintable(it.key()));
    }

private:
    // A number from 0 to n - 1. n must be positive, which is why callers with a list that may be
    // empty test it first.
    int pick(int n) { return static_cast<int>(m_random.bounded(static_cast<quint32>(n))); }

    // The working window on screen; the measurement window when neither is.
    QMainWindow *workingWindow()
    {
        // The processing window is asked first, so it is the one used if both should be visible.
        if (processingWindow()->isVisible())
            return processingWindow();
        if (!measurementWindow()->isVisible())
            measurementWindow()->show(); // the stream never ends the program, but a window may close
        return measurementWindow();
    }

    QString randomText()
    {
        // Pieces are joined without regard to sense: "1", ",", "5" give a number with a comma,
        // "E-", "x" give none. 1E400 lies beyond the range of a double. The empty piece means that
        // even a text of four pieces can be empty.
        static const char *const pieces[] = {
            "0", "1", "2", "5",  "9", "12",    "40",     "3,14",   "0,5",     ",", ".", "-",
            "+", "E", "e", "E-", " ", "1E400", "1E4933", "0,0001", "99999,5", "x", "",  "\t"};
        QString text;
        const int count = 1 + pick(4);
        for (int i = 0; i < count; ++i)
            text += QString::fromLatin1(pieces[pick(int(std::size(pieces)))]);
        return text;
    }

    void pressRandomKey(QWidget *target)
    {
        static const Qt::Key keys[] = {
            Qt::Key_0,      Qt::Key_1,      Qt::Key_5,       Qt::Key_9,     Qt::Key_Comma,
            Qt::Key_Period, Qt::Key_Minus,  Qt::Key_E,       Qt::Key_Space, Qt::Key_Backspace,
            Qt::Key_Delete, Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Left,  Qt::Key_Right,
            Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Home,    Qt::Key_End,   Qt::Key_Return,
            Qt::Key_Enter,  Qt::Key_Escape, Qt::Key_F2,      Qt::Key_X,     Qt::Key_PageDown};
        const Qt::Key key = keys[pick(int(std::size(keys)))];
        // One key press in eight is made with Shift held.
        const Qt::KeyboardModifiers modifiers = pick(8) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::keyClick(target, key, modifiers);
    }

    // Both windows call their grid StringGrid1, so the name alone does not tell them apart and the
    // window has to be chosen first.
    talviro::SheetView *gridOf(QMainWindow *window)
    {
        return window == measurementWindow() ? control<talviro::SheetView>(measurementWindow(), "StringGrid1")
                                             : control<talviro::SheetView>(processingWindow(), "StringGrid1");
    }

    QString clickCell(QMainWindow *window, bool typeAfter)
    {
        talviro::SheetView *grid = gridOf(window);
        const int row = pick(grid->model()->rowCount());
        const int column = pick(grid->model()->columnCount());
        const QRect rect = grid->visualRect(grid->model()->index(row, column));
        // An index without a visible area has no usable centre; a random point of the viewport is
        // clicked instead, so the step still does something.
        const QPoint at = rect.isValid()
                              ? rect.center()
                              : QPoint(pick(grid->viewport()->width()), pick(grid->viewport()->height()));
        // One click in four is a double click.
        if (pick(4) == 0)
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QString done = QStringLiteral("cell %1,%2").arg(column).arg(row);
        if (typeAfter) {
            const QString text = randomText();
            // Focus is read after the click, because the click may have opened an editor that now
            // holds it. It is read again before Return, since the typed text can contain a tab and
            // move the focus.
            QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : grid;
            QTest::keyClicks(focus, text);
            // Half of the texts are finished with Return; the others are left as they are for the
            // following steps to run into.
            if (pick(2) == 0)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : grid,
                                Qt::Key_Return);
            done += QStringLiteral(" typed '%1'").arg(text);
        }
        return done;
    }

    QString clickButton(QMainWindow *window)
    {
        // The list is built anew at each call, because which buttons are visible and enabled
        // depends on what earlier steps did.
        QList<QAbstractButton *> buttons;
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
            if (button->isVisible() && button->isEnabled() &&
                button != control<QPushButton>(measurementWindow(), "BitBtn8")) // not "Выход"
                buttons << button;
        if (buttons.isEmpty())
            return QStringLiteral("no button");
        QAbstractButton *button = buttons[pick(int(buttons.size()))];
        // The name is taken before the click, so the button is not touched after its handler has
        // run.
        const QString name = button->objectName();
        QTest::mouseClick(button, Qt::LeftButton);
        return QStringLiteral("button ") + name;
    }

    QString menuCommand(QMainWindow *window)
    {
        // Collects the entries directly under each top-level menu; entries of deeper submenus are
        // not gathered.
        QList<QAction *> actions;
        for (QAction *action : window->menuBar()->actions())
            if (action->menu())
                for (QAction *item : action->menu()->actions())
                    if (!item->isSeparator() && item->isEnabled() &&
                        item != control<QAction>(measurementWindow(), "N5")) // not "Выход"
                        actions << item;
        if (actions.isEmpty())
            return QStringLiteral("no menu");
        QAction *action = actions[pick(int(actions.size()))];
        const QString name = action->objectName();
        action->trigger();
        return QStringLiteral("menu ") + name;
    }

    // A block of texts on the clipboard (tabs between cells, line ends between rows), pasted or cut
    // and undone in the grid, where the selection happens to be.
    QString paste(QMainWindow *window)
    {
        QString block;
        // One to four rows of one to four cells. Two by two gives a block such as "1\t2\n5\t9\n";
        // a tab among the random pieces adds one more column to its row, so rows can differ in
        // length.
        const int rows = 1 + pick(4);
        const int columns = 1 + pick(4);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c)
                block += (c ? QStringLiteral("\t") : QString()) + randomText();
            block += QStringLiteral("\n");
        }
        QGuiApplication::clipboard()->setText(block);
        // V is listed twice, so two commands in six are pastes.
        static const Qt::Key keys[] = {Qt::Key_V, Qt::Key_V, Qt::Key_C, Qt::Key_X, Qt::Key_Z, Qt::Key_Y};
        const Qt::Key key = keys[pick(int(std::size(keys)))];
        QTest::keyClick(gridOf(window), key, Qt::ControlModifier);
        // Qt's code for a letter key equals the capital letter's character code, so the key can be
        // printed directly.
        return QStringLiteral("clipboard Ctrl+%1").arg(QChar(char16_t(key)));
    }

    // Now and then the example's readings, so that the stream also reaches the far end of both
    // calculations instead of stopping at the first empty cell.
    QString typeExample()
    {
        // Rows start at 1 because row 0 holds the headings; reading r - 1 goes to row r.
        for (int r = 1; r <= 20; ++r) {
            session().setMeasurementCell(2, r, withSeparator(kExample[r - 1].d1, ',').toStdString());
            session().setMeasurementCell(3, r, withSeparator(kExample[r - 1].d2, ',').toStdString());
        }
        // The five constants go into columns 4 to 8 of rows 1 and 11.
        for (int b : {1, 11})
            for (int i = 0; i < 5; ++i)
                session().setMeasurementCell(4 + i, b, withSeparator(kConstants[i], ',').toStdString());
        // The cells were written to the session and not through the grid, so the window has to be
        // reloaded afterwards.
        reloadMeasurements();
        return QStringLiteral("example");
    }

    QString runOneStep()
    {
        QWidget *active = QApplication::activeWindow();
        QMainWindow *window = workingWindow();
        // Offscreen, a dialog that was answered may stay the "active window" while hidden.
        if (active && active->isVisible() && active != measurementWindow() && active != processingWindow() &&
            !qobject_cast<QDialog *>(active)) {
            // aboutWindow(), the Student table or the help viewer is in front: close it, or press a key
            // there.
            if (pick(2) == 0) {
                active->close();
                return QStringLiteral("closed ") + active->objectName();
            }
            pressRandomKey(active);
            return QStringLiteral("key in ") + active->objectName();
        }
        // One draw decides the step. Below 90 the bands are the same for both windows: 40 in 100
        // are keys, 15 clicks with typing, 8 plain clicks, 12 buttons, 8 menu commands and 7
        // calculations. From 90 to 97 the processing window gets text in Edit1, while the
        // measurement window gets five parts typing in cells and three parts clipboard. 98 and 99
        // load the example.
        const int choice = pick(100);
        if (choice < 40) {
            // The focused widget gets the key only if it belongs to the chosen window; focus left
            // in another window, or none, sends the key to the window itself.
            QWidget *focus = QApplication::focusWidget();
            pressRandomKey(focus && focus->window() == window ? focus : window);
            return QStringLiteral("key");
        }
        if (choice < 55)
            return clickCell(window, true);
        if (choice < 63)
            return clickCell(window, false);
        if (choice < 75)
            return clickButton(window);
        if (choice < 83)
            return menuCommand(window);
        if (choice < 90) {
            QTest::mouseClick(window == measurementWindow()
                                  ? control<QPushButton>(measurementWindow(), "BitBtn6")
                                  : control<QPushButton>(processingWindow(), "BitBtn9"),
                              Qt::LeftButton); // "Рассчитать"
            return QStringLiteral("calculate");
        }
        if (choice < 98 && window == processingWindow()) {
            const QString text = randomText();
            // With everything selected, the first typed character replaces the old content; an
            // empty random text types nothing and leaves it in place.
            control<QLineEdit>(processingWindow(), "Edit1")->selectAll();
            QTest::keyClicks(control<QLineEdit>(processingWindow(), "Edit1"), text);
            return QStringLiteral("Edit1 '%1'").arg(text);
        }
        // Only the measurement window gets this far with a number below 98, so the clipboard steps
        // run in its grid alone.
        if (choice < 95)
            return clickCell(window, true);
        if (choice < 98)
            return paste(window);
        return typeExample();
    }

    QRandomGenerator m_random;
    QMap<QString, int> m_kinds; // what the stream did, by kind, for the log
};

// Written out instead of using QTEST_MAIN, because the application must be a SoakApplication and
// the environment has to be set before it exists.
int main(int argc, char *argv[])
{
    // A platform chosen by the caller is kept, so the stream can also be watched on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The locale is forced whatever the caller's is, since the example readings are entered with a
    // comma. LC_ALL takes precedence over LANG and the other locale variables.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    qputenv("LANG", "ru_RU.UTF-8");
    SoakApplication app(argc, argv);
    talviro::prepareApplication(app);
    TestSoak test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_soak.moc"
