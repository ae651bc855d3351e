// The menus' Alt mnemonics: every caption of the two working windows' menus has one, distinct within
// its menu; Alt and the letter open a menu, the letter alone runs an item of the open menu; and the
// underlines show only while Alt is held.
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QtTest>

#include "tests/windows/ui_fixture.h"

using namespace ui_test;

namespace {

QMainWindow *windowNamed(const QString &name)
{
    return name == QLatin1String("Form1") ? static_cast<QMainWindow *>(measurementWindow())
                                          : static_cast<QMainWindow *>(processingWindow());
}

// A Cyrillic letter key, as a Russian keyboard layout sends it.
void typeLetter(QWidget *widget, QChar letter, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(letter.toUpper().unicode()), QString(letter),
                        modifiers);
}

bool underlined(QWidget *menuBar)
{
    return menuBar->style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, menuBar);
}

} // namespace

class TestMenuMnemonics : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(startWindowSet()); }
    void cleanupTestCase() { destroyWindowSet(); }

    void everyCaptionHasADistinctMnemonic_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("menu"); // "bar" or the menu's object name
        for (const char *window : {"Form1", "Form3"})
            for (const char *menu : {"bar", "N1", "N6"})
                QTest::addRow("%s %s", window, menu) << window << menu;
    }
    void everyCaptionHasADistinctMnemonic()
    {
        QFETCH(QString, window);
        QFETCH(QString, menu);
        const QList<QAction *> actions =
            menu == QLatin1String("bar")
                ? windowNamed(window)->menuBar()->actions()
                : control<QMenu>(windowNamed(window), menu.toLatin1().constData())->actions();
        QSet<QChar> seen;
        for (QAction *action : actions) {
            const QChar letter = mnemonicOf(action->text());
            QVERIFY2(!letter.isNull(), qPrintable(action->text()));
            QVERIFY2(!seen.contains(letter), qPrintable(action->text()));
            QVERIFY2(withoutMnemonic(action->text()).contains(letter, Qt::CaseInsensitive),
                     qPrintable(action->text()));
            seen.insert(letter);
        }
    }

    // Alt+С opens "Справка"; О there opens "О программе".
    void altAndTheLetterOpenTheMenu_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("measurement") << "Form1";
        QTest::newRow("processing") << "Form3";
    }
    void altAndTheLetterOpenTheMenu()
    {
        QFETCH(QString, window);
        QMainWindow *form = windowNamed(window);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        auto *help = control<QMenu>(form, "N6");
        typeLetter(form, QChar(0x0441), Qt::AltModifier); // с
        QVERIFY(QTest::qWaitForWindowExposed(help));
        typeLetter(help, QChar(0x043E)); // о
        QVERIFY(!help->isVisible());
        QVERIFY(aboutWindow()->isVisible());
        aboutWindow()->hide();
        if (form != measurementWindow())
            form->close(); // back to the measurement window
        measurementWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(measurementWindow()));
    }

    // The captions are drawn with their underlines only while Alt is held.
    void underlinedOnlyWhileAltIsHeld()
    {
        QMenuBar *bar = measurementWindow()->menuBar();
        const QImage plain = bar->grab().toImage();
        QVERIFY(!underlined(bar));
        QTest::keyPress(measurementWindow(), Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(underlined(bar));
        QVERIFY(bar->grab().toImage() != plain);
        QTest::keyRelease(measurementWindow(), Qt::Key_Alt);
        QVERIFY(!underlined(bar));
        QCOMPARE(bar->grab().toImage(), plain);

        // A release the program never saw: the next key without Alt, or leaving the program, ends it.
        QTest::keyPress(measurementWindow(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyClick(measurementWindow(), Qt::Key_Shift);
        QVERIFY(!underlined(bar));
        QTest::keyPress(measurementWindow(), Qt::Key_Alt, Qt::AltModifier);
        QEvent leave(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &leave);
        QVERIFY(!underlined(bar));
    }
};

TALVIRO_UI_TEST_MAIN(TestMenuMnemonics, "C")

#include "test_menu_mnemonics.moc"
