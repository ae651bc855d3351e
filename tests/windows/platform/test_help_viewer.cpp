// The help viewer over our help file format.
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "tests/windows/modal_watch.h"
#include "windows/platform/help_viewer.h"
#include "windows/platform/language.h"
#include "windows/widgets/window_fonts.h"

namespace {

// The edges of the format in one text: a line before any topic, a topic line ending in CRLF, a
// Markdown heading that also starts with "#", a word that merely begins with "#context", and a
// topic with no title.
const char *const kTwoTopics = "text before the first topic is ignored\n"
                               "#context 1 Первая тема\r\n"
                               "# Заголовок\n"
                               "Текст **первой** темы.\n"
                               "#contextual is not a topic line\n"
                               "#context 7\n"
                               "Седьмая.\n";

// Finds the viewer by its object name, null if none was created yet. Qt lists hidden top-level
// widgets too, so a viewer that was closed but not deleted is still found; the check that the
// window is reused relies on this.
QWidget *viewerWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("HelpViewer"))
            return widget;
    return nullptr;
}

// Creates the folders on the way, as "talviro/help.hlp" needs. A failed open is not reported here:
// the path is returned all the same, and the test then fails on the missing file.
QString writeHelpFile(const QTemporaryDir &dir, const QString &relativePath, const QByteArray &text)
{
    const QString path = dir.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

// Runs action and returns the text of the message box it opened, closing the box ("" if none).
QString messageShownBy(const std::function<void()> &action)
{
    QString text;
    bool opened = false;
    // A message box run from action blocks it in an event loop of its own. The timer goes on
    // ticking in that loop, closes the box and so lets action return. It is declared after the
    // variables its handler refers to, so it is destroyed before them.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The cast gives null both when nothing modal is open and when the modal widget is of
        // another kind. Such a widget is left alone here, and the caller's ModalWatchdog closes
        // it.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            opened = true;
            // The text is read before accept(), which ends the box's loop and hands control back
            // to the code that owns the box.
            text = box->text();
            box->accept();
        }
    });
    // Must be started before action: once the box is open, nothing after the call runs until it is
    // closed. A box opened only after action has returned would go unseen, as the timer ends with
    // this function.
    poll.start();
    action();
    return opened ? text : QString();
}

} // namespace

// All the tests share one HelpViewer and so the window it keeps; Qt runs them in the order of
// declaration, and a later test may find the window already created. Tests that expect or forbid a
// message go through messageShownBy(), with a ModalWatchdog behind it for anything else that would
// block.
class TestHelpViewer : public QObject {
    Q_OBJECT

private slots:
    void findsTopicsByContext_data()
    {
        QTest::addColumn<int>("context");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("markdown");
        // The title is what follows the number, without the carriage return. The heading and the
        // "#contextual" line stay in the body, and the line break before the next topic line is
        // dropped.
        QTest::newRow("first topic, CRLF line, ends at the next topic")
            << 1 << true << "Первая тема"
            << "# Заголовок\nТекст **первой** темы.\n#contextual is not a topic line";
        // The number alone is enough for a topic: the title is then empty, and the body ends with
        // the text, again without its last line break.
        QTest::newRow("topic without title, runs to the end") << 7 << true << ""
                                                              << "Седьмая.";
        // The title and body of this row are never compared, because there is no topic to hold
        // them.
        QTest::newRow("no such context") << 2 << false << ""
                                         << "";
    }

    void findsTopicsByContext()
    {
        QFETCH(int, context);
        QFETCH(bool, found);
        QFETCH(QString, title);
        QFETCH(QString, markdown);
        const std::optional<talviro::HelpTopic> topic =
            talviro::findHelpTopic(QString::fromUtf8(kTwoTopics), context);
        // Compared first, so that a topic found against expectation fails here, before its fields
        // are looked at.
        QCOMPARE(topic.has_value(), found);
        if (topic) {
            QCOMPARE(topic->context, context);
            QCOMPARE(topic->title, title);
            QCOMPARE(topic->markdown, markdown);
        }
    }

    void opensTheTopicInOneViewer()
    {
        // After its default 20 seconds it closes whatever modal widget still blocks the test. The
        // check of fired() at the end turns that rescue into a failure.
        ModalWatchdog watchdog;
        QTemporaryDir dir;
        const QString path = writeHelpFile(dir, "help.hlp", kTwoTopics);
        QWidget owner;
        // An empty string means that no message box came up, so the topic was found and shown.
        QCOMPARE(messageShownBy([&] { m_viewer.showTopic(&owner, path, 1); }), QString());
        QWidget *viewer = viewerWindow();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        // A window of its own that is not modal, so the owner goes on taking input while the help
        // is open.
        QVERIFY(viewer->isWindow() && !viewer->isModal());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Первая тема"));
        auto *browser = viewer->findChild<QTextBrowser *>();
        // The source has «**первой**»; finding the words without asterisks shows that the Markdown
        // was rendered and not shown as it is written.
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Текст первой темы.")));

        // A second call reuses the window, also after the user closed it.
        viewer->close();
        // The window was closed just before, so this call has to show it again with the other
        // topic.
        m_viewer.showTopic(&owner, path, 7);
        // The same pointer means the window was kept. The browser found earlier is used again
        // below, which is valid only if this holds.
        QCOMPARE(viewerWindow(), viewer);
        QVERIFY(viewer->isVisible());
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Седьмая.")));

        // Esc closes it, from the text that has the keyboard.
        viewer->activateWindow();
        // Until the window is active the application may have no focus widget, and the key press
        // below would have nowhere to go.
        QVERIFY(QTest::qWaitForWindowActive(viewer));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!viewer->isVisible());
        QVERIFY(!watchdog.fired());
    }

    void missingFileOrTopicIsReportedByTheViewer()
    {
        ModalWatchdog watchdog;
        QTemporaryDir dir;
        const QString path = writeHelpFile(dir, "help.hlp", kTwoTopics);
        QWidget owner;
        // The folder exists and only the file is missing, so the message must speak of the file.
        // The next call has the file but asks for topic 3, where the text holds just 1 and 7, and
        // must name the number.
        const QString noFile =
            messageShownBy([&] { m_viewer.showTopic(&owner, dir.filePath("none.hlp"), 1); });
        QVERIFY2(noFile.contains(QStringLiteral("не найден")), qPrintable(noFile));
        const QString noTopic = messageShownBy([&] { m_viewer.showTopic(&owner, path, 3); });
        QVERIFY2(noTopic.contains(QStringLiteral("нет раздела с номером 3")), qPrintable(noTopic));
        QVERIFY(!watchdog.fired());
    }

    // The search order: beside the executable first, then the data folders. The test executable has
    // no help file beside it, so the data folders decide.
    void looksBesideTheExecutableThenInTheDataFolders()
    {
        // A help file beside the executable would be found first and hide what the data folders
        // do, so the rest of the test depends on its absence.
        QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + "/help.hlp"));
        const QStringList candidates = talviro::helpFileCandidates(talviro::Language::Russian);
        // value() gives an empty string for an index past the end, so a list that is too short
        // fails the comparison instead of stopping the program.
        QCOMPARE(candidates.value(0), QCoreApplication::applicationDirPath() + "/help.hlp");
        QVERIFY(candidates.size() > 1);
        QVERIFY(candidates.value(1).endsWith(QStringLiteral("/talviro/help.hlp")));
        // In English the English help everywhere first, the Russian one only after it.
        const QStringList english = talviro::helpFileCandidates(talviro::Language::English);
        // With three Russian candidates the English list has six: 0 to 2 are help_en.hlp, and 3 to
        // 5 are the Russian list in its own order. The loop below checks both halves in one pass.
        QCOMPARE(english.size(), 2 * candidates.size());
        QCOMPARE(english.value(0), QCoreApplication::applicationDirPath() + "/help_en.hlp");
        for (qsizetype i = 0; i < candidates.size(); ++i) {
            QVERIFY(english.value(i).endsWith(QStringLiteral("/help_en.hlp")));
            QCOMPARE(english.value(candidates.size() + i), candidates.value(i));
        }

        ModalWatchdog watchdog;
        QTemporaryDir empty;
        QTemporaryDir data;
        writeHelpFile(data, "talviro/help.hlp", "#context 1 Из папки данных\nТекст.\n");
        QWidget owner;

        // Both variables point at an empty folder, which hides any copy of the help installed on
        // the machine. They stay changed for the rest of the run; the tests after this one give
        // the path of their file themselves.
        qputenv("XDG_DATA_HOME", empty.path().toUtf8());
        qputenv("XDG_DATA_DIRS", empty.path().toUtf8());
        const QString missing = messageShownBy([&] { m_viewer.showContext(&owner, 1); });
        QVERIFY2(missing.contains(QStringLiteral("«help.hlp» не найден")), qPrintable(missing));

        // The empty folder comes first, so the search has to go on past a folder without the file
        // to reach the second one.
        qputenv("XDG_DATA_DIRS", (empty.path() + ":" + data.path()).toUtf8());
        QCOMPARE(messageShownBy([&] { m_viewer.showContext(&owner, 1); }), QString());
        // This title occurs only in the file written above, so it proves which file was opened.
        QCOMPARE(viewerWindow()->windowTitle(), QStringLiteral("Из папки данных"));
        QVERIFY(!watchdog.fired());
    }

    // The help file that ships with the program has the students' topic, and it covers every command.
    void shippedHelpFileHasTopicOne()
    {
        QFile file(qEnvironmentVariable("TALVIRO_TEST_SOURCE_DIR") + "/resources/help.hlp");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::optional<talviro::HelpTopic> topic =
            talviro::findHelpTopic(QString::fromUtf8(file.readAll()), 1);
        QVERIFY(topic);
        // The words are searched in the Markdown source, not in the rendered text, so backquotes
        // and asterisks in these lists are part of what must match. The missing word itself is the
        // failure message.
        for (const char *word :
             {"D1", "D2", "l1", "l2", "Стьюдента", "S_x̄", "k_v", "Сохранить", "Печатать", "«График»",
              "«Отчёт в PDF...»", "«Анализ»", "«Подставить t»", "«Сведения о работе...»", "подсказка",
              "Ctrl+C", "Ctrl+V", "`~/.local/share/talviro/`", "«Вызов справки»"})
            QVERIFY2(topic->markdown.contains(QString::fromUtf8(word)), word);
        // The worked example as the program states it, and the names our texts give.
        for (const char *words : {"x = 0,348 ± 0,006, P = 0,95", "x = 0,2009 ± 0,0028, P = 0,95",
                                  "0,300 ± 0,010", "доверительная граница случайной погрешности",
                                  "среднее квадратическое отклонение среднего арифметического",
                                  "T₁ = T₂ · e^(μ·a)", "R·l2·D2 > H·l1·D1"})
            QVERIFY2(topic->markdown.contains(QString::fromUtf8(words)), words);
        // The analysis is taught: the result to report, the Grubbs screen, the НСП and Θ, the rule 0,8/8,
        // dry against wet.
        for (const char *words :
             {"Итоговый результат серии — x = x̄ ± Δ из окна анализа, всегда с вероятностью P.",
              "**Δx — ещё не результат работы**", "**Проверьте запись**", "**пересчитает**",
              "**Не исключайте опыт, который критерий не отметил**", "исключён без признаков промаха",
              "неисключённая систематическая погрешность (НСП)", "θᵢ = |∂x/∂qᵢ| · Δqᵢ",
              "при средних D1 и D2", "m = 1 — Θ = θ₁ при любой P",
              "**Θ = k · √(Σθᵢ²)**", "k = 0,95 при P = 0,90 и k = 1,1 при P = 0,95",
              "для m > 4 берёт k = 1,4", "Θ никогда не больше суммы Σθᵢ", "r = Θ / S_x̄", "r < 0,8", "r > 8",
              "**t = d / se**", "**ν**", "**F**", "x = 0,348 ± 0,023", "Пример расчёта — данные примера"})
            QVERIFY2(topic->markdown.contains(QString::fromUtf8(words)), words);
        // Wordings and figures that must not appear in the topic. Case is ignored, so «Предельная»
        // at the start of a sentence is caught as well.
        for (const char *stale : {"0,201 ± 0,003", "предельная", "Среднеквадратическое", "γ",
                                  "для ваших данных", "погрешность прибора"})
            QVERIFY2(!topic->markdown.contains(QString::fromUtf8(stale), Qt::CaseInsensitive), stale);
    }

    // The English help has the same topic, teaches the same, names the English commands and has no
    // Cyrillic letter.
    void shippedEnglishHelpMatchesTheRussian()
    {
        QFile file(qEnvironmentVariable("TALVIRO_TEST_SOURCE_DIR") + "/resources/help_en.hlp");
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Kept whole, because the search for Cyrillic at the end covers the entire file, while the
        // words are looked for in topic 1 alone.
        const QString text = QString::fromUtf8(file.readAll());
        const std::optional<talviro::HelpTopic> topic = talviro::findHelpTopic(text, 1);
        QVERIFY(topic);
        // The numbers are those of the Russian topic with a decimal point: 0,348 ± 0,006 there is
        // 0.348 ± 0.006 here.
        for (const char *words :
             {"x = 0.348 ± 0.006, P = 0.95", "x = 0.2009 ± 0.0028, P = 0.95", "0.300 ± 0.010",
              "confidence bound of the random error", "standard deviation of the arithmetic mean",
              "T₁ = T₂ · e^(μ·a)", "R·l2·D2 > H·l1·D1", "θᵢ = |∂x/∂qᵢ| · Δqᵢ", "**Θ = k · √(Σθᵢ²)**",
              "r = Θ / S_x̄", "**t = d / se**", "x = 0.348 ± 0.023", "Ctrl+C", "`~/.local/share/talviro/`",
              "\"Insert t\"", "\"Work details...\"", "\"Report to PDF...\""})
            QVERIFY2(topic->markdown.contains(QString::fromUtf8(words)), words);
        for (const QChar c : text)
            QVERIFY2(!(c.unicode() >= 0x400 && c.unicode() <= 0x4ff), qPrintable(QString(c)));
    }

    // Every symbol of the shipped topic has a glyph in the viewer's font, also under the program's own
    // window font, which takes no glyph from another family.
    void shippedTopicSymbolsHaveGlyphs_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("Russian") << QStringLiteral("help.hlp");
        QTest::newRow("English") << QStringLiteral("help_en.hlp");
    }

    void shippedTopicSymbolsHaveGlyphs()
    {
        QFETCH(QString, file);
        // The application font is shared by the whole process. It is put back before the glyphs
        // are judged, so a missing glyph does not leave the changed font to later tests.
        const QFont before = QApplication::font();
        talviro::installFontSubstitutions();
        // Set before the topic is shown, so that the viewer's document is laid out and measured
        // under the program's own font.
        QApplication::setFont(talviro::sansFont(talviro::kHeight8pt));
        QWidget owner;
        const QString path = qEnvironmentVariable("TALVIRO_TEST_SOURCE_DIR") + "/resources/" + file;
        QCOMPARE(messageShownBy([&] { m_viewer.showTopic(&owner, path, 1); }), QString());
        auto *browser = viewerWindow()->findChild<QTextBrowser *>();
        const QFontMetrics metrics(browser->document()->defaultFont());
        // The rendered text, without the Markdown signs: only what the reader sees needs a glyph.
        const QString text = browser->toPlainText();
        QApplication::setFont(before);
        QString missing;
        // ASCII and Cyrillic are passed over, and the other symbols are asked of the font. Each
        // missing one is listed once with its code in at least four hexadecimal digits: θ would
        // appear as "θ U+03b8".
        for (const char32_t c : text.toUcs4())
            if (c > 0x7e && !(c >= 0x400 && c <= 0x4ff) && !metrics.inFontUcs4(c) &&
                !missing.contains(QChar(c)))
                missing += QString::fromUcs4(&c, 1) +
                           QStringLiteral(" U+%1 ").arg(quint32(c), 4, 16, QLatin1Char('0'));
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        viewerWindow()->close();
    }

private:
    talviro::HelpViewer m_viewer;
};

// Creates the QApplication before the test object, which the widgets here need.
QTEST_MAIN(TestHelpViewer)
#include "test_help_viewer.moc"
