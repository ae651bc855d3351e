// The recovery copy: kept while there is unsaved work, gone after a normal end, offered after a
// session died (a child process killed with SIGKILL), left alone while its session lives.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <cstring>

#include "sheets/document.h"
#include "sheets/measurement_sheet.h"
#include "windows/app_frame.h"
#include "windows/recovery.h"
#include "windows/sheet_model.h"
#include "windows/window_set.h"

using windows::RecoveryKeeper;
using windows::RecoveryState;

namespace {

// What a window would hold: headings, a few typed measurements, a Student text.
struct Work {
    sheets::TSheet sheet = sheets::makeMeasurementSheet();
    QString student;

    Work() { sheets::fillMeasurementHeadings(sheet); }
    std::function<RecoveryState()> source()
    {
        return [this] { return RecoveryState{sheet, student}; };
    }
};

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// The child's side: a session that types, lets its copy be written and is killed.
int crashingSession(const QString &folder)
{
    Work work;
    RecoveryKeeper keeper(folder);
    if (!keeper.start(work.source(), QString()))
        return 3;
    work.sheet.setCell(sheets::mcol::D1, 1, "12,5");
    work.sheet.setCell(sheets::mcol::H, 11, "a;\"b\"\nc"); // a text that needs quoting comes back whole
    work.student = QStringLiteral("2,3");
    keeper.sheetChanged();
    keeper.writeNow();
    std::raise(SIGKILL);
    return 4;
}

// Runs a session in a child process that dies with SIGKILL after writing its copy.
bool runCrashingSession(const QString &folder)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--crashing-session"), folder});
    return child.waitForFinished(30000) && child.exitStatus() == QProcess::CrashExit;
}

// Answers the next message box with `button` and keeps its text.
void answerNextBox(QMessageBox::StandardButton button, QString *text, QString *caption)
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer->stop();
        timer->deleteLater();
        const auto label = [box](QMessageBox::StandardButton b) {
            return box->button(b)->text().remove(u'&');
        };
        *text = box->text() + QStringLiteral(" | ") + label(QMessageBox::Yes) + QStringLiteral(" ") +
                label(QMessageBox::No);
        *caption = box->windowTitle();
        box->button(button)->click();
    });
    timer->start();
}

} // namespace

class TestRecovery : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // No copy without unsaved work; a copy after a change; gone again once everything is written;
    // Edit1 alone keeps it; a normal end leaves nothing behind.
    void copyFollowsUnsavedWork()
    {
        Work work;
        RecoveryKeeper keeper(m_dir->path());
        QVERIFY(keeper.start(work.source(), QString()));
        keeper.writeNow();
        QVERIFY(!QFile::exists(keeper.copyPath()));

        work.sheet.setCell(sheets::mcol::D2, 3, "40");
        keeper.setDelay(20);
        keeper.sheetChanged();
        QTRY_VERIFY(QFile::exists(keeper.copyPath())); // a moment after the change

        windows::noteSheetWritten(); // as Open and Save tell it
        QVERIFY(!QFile::exists(keeper.copyPath()));

        work.student = QStringLiteral("2,3");
        keeper.studentChanged();
        keeper.writeNow();
        QVERIFY(QFile::exists(keeper.copyPath()));
        keeper.sheetWritten(); // Save writes no Student text
        keeper.writeNow();
        QVERIFY(QFile::exists(keeper.copyPath()));

        keeper.finish();
        QCOMPARE(filesIn(m_dir->path()), QStringList());
    }

    // A copy that cannot be written (a folder stands where it goes) is only logged: the write runs from a
    // timer, where an error leaving it would end the program.
    void unwritableCopyIsOnlyLogged()
    {
        Work work;
        RecoveryKeeper keeper(m_dir->path());
        QVERIFY(keeper.start(work.source(), QString()));
        QVERIFY(QDir().mkpath(keeper.copyPath()));
        work.sheet.setCell(sheets::mcol::D2, 3, "40");
        keeper.sheetChanged();

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("не записана: это папка")));
        keeper.writeNow();
        QVERIFY(QFileInfo(keeper.copyPath()).isDir());
        keeper.finish();
    }

    // Typing into the grid or the Student field is a change; the copy then holds exactly what is shown.
    void watchesTheGridAndTheField()
    {
        Work work;
        windows::SheetModel model(work.sheet, 1, 1, true, nullptr);
        QLineEdit field;
        auto keeper = std::make_unique<RecoveryKeeper>(m_dir->path());
        QVERIFY(keeper->start([&] { return RecoveryState{work.sheet, field.text()}; }, QString()));
        keeper->watch(&model, &field);
        keeper->setDelay(10);

        QVERIFY(model.setData(model.index(4, sheets::mcol::D2), QStringLiteral("33,5"), Qt::EditRole));
        QTRY_VERIFY(QFile::exists(keeper->copyPath()));
        keeper->sheetWritten();
        QVERIFY(!QFile::exists(keeper->copyPath()));
        field.setText(QStringLiteral("2,3"));
        QTRY_VERIFY(QFile::exists(keeper->copyPath()));

        keeper.reset(); // the session ends without finish(): its copy is a dead session's now
        Work other;
        RecoveryKeeper next(m_dir->path());
        QVERIFY(next.start(other.source(), QString()));
        QVERIFY(next.orphan());
        QCOMPARE(next.orphan()->student, QStringLiteral("2,3"));
        QVERIFY(next.restoreOrphan(other.sheet, other.student));
        QCOMPARE(other.sheet.cell(sheets::mcol::D2, 4), std::string("33,5"));
        next.finish();
    }

    // A second program started beside a running one leaves the running one's copy alone.
    void liveSessionIsNotOffered()
    {
        Work work;
        RecoveryKeeper running(m_dir->path());
        QVERIFY(running.start(work.source(), QString()));
        work.sheet.setCell(sheets::mcol::D1, 2, "11");
        running.sheetChanged();
        running.writeNow();

        Work other;
        RecoveryKeeper second(m_dir->path());
        QVERIFY(second.start(other.source(), QString()));
        QVERIFY(!second.orphan());
        QVERIFY(QFile::exists(running.copyPath()));
        second.finish();
        running.finish();
    }

    // A killed session's copy is found at the next start and restores the sheet and Edit1 exactly.
    void deadSessionIsRestored()
    {
        QVERIFY(runCrashingSession(m_dir->path()));

        Work work;
        work.sheet.setCell(sheets::mcol::D1, 20, "left over");
        RecoveryKeeper keeper(m_dir->path());
        QVERIFY(keeper.start(work.source(), QString()));
        QVERIFY(keeper.orphan());
        QCOMPARE(keeper.orphan()->student, QStringLiteral("2,3"));

        const sheets::TSheet headings = work.sheet;
        QVERIFY(keeper.restoreOrphan(work.sheet, work.student));
        QCOMPARE(work.sheet.cell(sheets::mcol::D1, 1), std::string("12,5"));
        QCOMPARE(work.sheet.cell(sheets::mcol::H, 11), std::string("a;\"b\"\nc"));
        QCOMPARE(work.sheet.cell(sheets::mcol::D1, 20), std::string()); // rows 1-20 replaced
        for (int c = 0; c < work.sheet.columnCount(); ++c)
            QCOMPARE(work.sheet.cell(c, 0), headings.cell(c, 0));
        QCOMPARE(work.student, QStringLiteral("2,3"));

        // The dead session's files are gone; the restored work lives on in this session's copy.
        QCOMPARE(filesIn(m_dir->path()).size(), 2);
        QVERIFY(QFile::exists(keeper.copyPath()));
        keeper.finish();
        QCOMPARE(filesIn(m_dir->path()), QStringList());
    }

    void declinedCopyIsRemoved()
    {
        QVERIFY(runCrashingSession(m_dir->path()));
        Work work;
        {
            RecoveryKeeper keeper(m_dir->path());
            QVERIFY(keeper.start(work.source(), QString()));
            QVERIFY(keeper.orphan());
            keeper.discardOrphan();
            keeper.finish();
        }
        QCOMPARE(filesIn(m_dir->path()), QStringList());
        RecoveryKeeper next(m_dir->path());
        QVERIFY(next.start(work.source(), QString()));
        QVERIFY(!next.orphan());
        next.finish();
    }

    // A copy cut short or not a copy at all is dropped rather than offered.
    void unreadableCopyIsDropped_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a copy") << QByteArray("hello\n");
        QTest::newRow("count beyond the end") << QByteArray("TALVIRO-RECOVERY 1\n999\n2,3\n");
        QTest::newRow("document cut short") << QByteArray("TALVIRO-RECOVERY 1\n3\n2,3\n\xEF\xBB\xBF;;;\n");
    }

    void unreadableCopyIsDropped()
    {
        QFETCH(QByteArray, contents);
        const QString path = m_dir->filePath(QStringLiteral("session-1-1.recovery"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();

        Work work;
        RecoveryKeeper keeper(m_dir->path());
        QVERIFY(keeper.start(work.source(), QString()));
        QVERIFY(!keeper.orphan());
        QVERIFY(!QFile::exists(path));
        keeper.finish();
    }

    // The question is Russian, captioned with the application title, and its answer decides.
    void questionAsksInRussian_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("restore");
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("no") << int(QMessageBox::No) << false;
    }

    void questionAsksInRussian()
    {
        QFETCH(int, answer);
        QFETCH(bool, restore);
        windows::RecoveryCopy copy;
        copy.written = QDateTime(QDate(2026, 3, 1), QTime(9, 30));
        QString text;
        QString caption;
        answerNextBox(QMessageBox::StandardButton(answer), &text, &caption);
        QCOMPARE(windows::askToRestore(nullptr, copy), restore);
        QVERIFY2(text.startsWith(QStringLiteral("Прошлый сеанс работы программы завершился непредвиденно.")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("01.03.2026 09:30")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("| Да Нет")), qPrintable(text));
        QCOMPARE(caption, windows::applicationTitle());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--crashing-session") == 0)
        return crashingSession(QString::fromLocal8Bit(argv[2]));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "ru_RU.UTF-8");
    QApplication app(argc, argv);
    windows::prepareApplication(app);
    TestRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_recovery.moc"
