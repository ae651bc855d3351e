// The ui_test::aboutWindow() window: its layout, fonts, the picture, and how it is closed.
#include "windows/forms/about_window.h"
#include "windows/widgets/window_fonts.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "tests/windows/ui_fixture.h"

// Checks a small window whose controls sit at fixed places: they are looked up by object name and
// compared with the expected geometry, fonts, texts and focus rules, and then the window is closed
// by key, by mouse and by close(). Font substitutions are installed once, before any window
// exists. init() then creates and shows a new window for every test function and every data row,
// and cleanup() deletes it, so a resize or a hide in one test cannot reach the next.
class TestAboutWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { talviro::installFontSubstitutions(); }
    void init()
    {
        m_about = new talviro::AboutWindow;
        m_about->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_about));
    }
    void cleanup() { delete m_about; }

    void window()
    {
        QCOMPARE(m_about->windowTitle(), QStringLiteral("About"));
        QCOMPARE(m_about->size(), QSize(418, 258));
        // family() returns the name that was asked for, even where a substitute font is drawn.
        QCOMPARE(m_about->font().family(), QStringLiteral("MS Sans Serif"));
        // pixelSize() is -1 for a font set in points, so this also requires a size given in
        // pixels.
        QCOMPARE(m_about->font().pixelSize(), 11);
        // An ordinary sizeable window: the user may resize it and nothing moves.
        QVERIFY(m_about->minimumSize() != m_about->maximumSize());
        // The geometry is compared after the window has grown, so a layout that stretched or moved
        // the controls would fail here.
        m_about->resize(600, 400);
        QCOMPARE(ui_test::control<QFrame>(m_about, "Panel1")->geometry(), QRect(8, 8, 401, 201));
        QCOMPARE(ui_test::control<QPushButton>(m_about, "Button1")->geometry(), QRect(160, 216, 65, 25));
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parentName");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("width"); // 0: sized to its text
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("Label1 title") << "Label1"
                                      << "Panel1" << QPoint(93, 16) << 0 << true << false;
        QTest::newRow("Label2 title continued") << "Label2"
                                                << "Panel1" << QPoint(127, 42) << 241 << true << false;
        QTest::newRow("Label3 developer") << "Label3"
                                          << "Panel1" << QPoint(23, 98) << 0 << true << false;
        QTest::newRow("Label4 department") << "Label4"
                                           << "Panel1" << QPoint(19, 120) << 0 << true << true;
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, parentName);
        QFETCH(QPoint, at);
        QFETCH(int, width);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        auto *label = m_about->findChild<QLabel *>(name);
        // findChild() returns null for an unknown name; stopping here keeps the lines below from
        // using a null pointer.
        QVERIFY(label);
        QCOMPARE(label->parentWidget()->objectName(), parentName);
        // Positions count from the parent, not the window: Label1 at (93, 16) in a panel at (8, 8)
        // lies at (101, 24) in the window.
        QCOMPARE(label->pos(), at);
        // For a given width the height is left open. Label2 has 241 and starts at 127, so it ends
        // at 367, inside the panel's 401. The other rows must match their size hint in both
        // directions.
        if (width)
            QCOMPARE(label->width(), width);
        else
            QCOMPARE(label->size(), label->sizeHint());
        QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(label->font().pixelSize(), 11);
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(label->font().italic(), italic);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        // The text must fit inside the panel.
        QVERIFY(ui_test::control<QFrame>(m_about, "Panel1")->rect().contains(label->geometry()));
    }

    void texts()
    {
        QCOMPARE(ui_test::control<QLabel>(m_about, "Label1")->text(), QStringLiteral("Тальвиро"));
        QCOMPARE(ui_test::control<QLabel>(m_about, "Label3")->text(), QStringLiteral("Разработчик:"));
        QVERIFY(!ui_test::control<QLabel>(m_about, "Label4")->text().isEmpty());
        QVERIFY(ui_test::control<QLabel>(m_about, "Label2")->wordWrap());
        // "ОК" in Cyrillic letters, not the Latin "OK".
        QCOMPARE(ui_test::control<QPushButton>(m_about, "Button1")->text(),
                 QString::fromUtf8("\xD0\x9E\xD0\x9A"));
    }

    void panel()
    {
        QCOMPARE(ui_test::control<QFrame>(m_about, "Panel1")->frameShape(), QFrame::Panel);
        QCOMPARE(ui_test::control<QFrame>(m_about, "Panel1")->frameShadow(), QFrame::Raised);
        QCOMPARE(ui_test::control<QFrame>(m_about, "Panel1")->lineWidth(), 1);
    }

    void picture()
    {
        QLabel *icon = ui_test::control<QLabel>(m_about, "ProgramIcon");
        QCOMPARE(icon->parentWidget(), ui_test::control<QFrame>(m_about, "Panel1"));
        QCOMPARE(icon->geometry(), QRect(8, 8, 65, 57));
        const QImage source(QStringLiteral(":/images/about_picture.xpm"));
        // A picture missing from the resources loads as a null image of size 0 by 0 and fails
        // here.
        QCOMPARE(source.size(), QSize(32, 32));
        QVERIFY(source.colorCount() <= 16);
        // Stretched to the whole control: the black border reaches every edge of it.
        const QImage shown = icon->pixmap().toImage();
        // On a screen with a pixel ratio of 2 the pixmap must be 130 by 114. Scaling the square
        // source with its proportions kept would give 57 by 57 and fail.
        QCOMPARE(shown.size(), QSize(65, 57) * icon->pixmap().devicePixelRatio());
        // Two opposite corners are enough, as together they touch all four edges.
        for (QPoint corner : {QPoint(0, 0), QPoint(shown.width() - 1, shown.height() - 1)})
            QCOMPARE(shown.pixelColor(corner), QColor(Qt::black));
        QVERIFY(!icon->accessibleName().isEmpty());
    }

    void closeKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Enter") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("Escape does nothing") << int(Qt::Key_Escape) << false;
    }
    void closeKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, closes);
        m_about->activateWindow();
        // There is no focus widget until the window is active, so the focus check and the key
        // press have to wait for this.
        QVERIFY(QTest::qWaitForWindowActive(m_about));
        // The test never sets the focus itself; the button must have it as soon as the window is
        // active.
        QCOMPARE(QApplication::focusWidget(), ui_test::control<QPushButton>(m_about, "Button1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        // For Escape the window must stay visible, unlike a QDialog, which Escape closes by
        // default.
        QCOMPARE(m_about->isVisible(), !closes);
    }

    void okHidesAndShowsAgain()
    {
        QTest::mouseClick(ui_test::control<QPushButton>(m_about, "Button1"), Qt::LeftButton);
        QVERIFY(!m_about->isVisible());
        m_about->show();
        QVERIFY(m_about->isVisible());
        QCOMPARE(ui_test::control<QLabel>(m_about, "Label1")->text(), QStringLiteral("Тальвиро"));
        // Closing by any way only hides it, and never ends the program.
        QVERIFY(!m_about->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!m_about->testAttribute(Qt::WA_QuitOnClose));
        QVERIFY(m_about->close());
        QVERIFY(!m_about->isVisible());
    }

    void onlyTheButtonTakesFocus()
    {
        // The search goes through all levels, so the labels inside the panel are covered as well
        // as the panel.
        const auto children = m_about->findChildren<QWidget *>();
        for (QWidget *child : children) {
            if (child != ui_test::control<QPushButton>(m_about, "Button1"))
                QCOMPARE(child->focusPolicy(), Qt::NoFocus);
        }
    }

private:
    // Created without a parent, so cleanup() is what frees it; the pointer is valid from init() to
    // cleanup().
    talviro::AboutWindow *m_about = nullptr;
};

QTEST_MAIN(TestAboutWindow)
#include "test_about_window.moc"
