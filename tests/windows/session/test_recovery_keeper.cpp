// The recovery copy: kept while there is unsaved work, gone after a normal end, offered after a
// session died (a child process killed with SIGKILL), left alone while its session lives.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <cstring>
#include <sys/mount.h>

#include "sheets/document.h"
#include "sheets/measurement_sheet.h"
#include "windows/forms/window_set.h"
#include "windows/platform/error_box.h"
#include "windows/session/lab_session.h"
#include "windows/session/recovery_keeper.h"

using talviro::LabSession;
using talviro::RecoveryKeeper;

namespace {

// A session of its own for each case; the separator is a comma.
struct Work {
    LabSession session{[] { return ','; }};

    // Types a cell as the grid does.
    void type(int column, int row, const char *text) { session.setMeasurementCell(column, row, text); }
};

// Writes a file until the disk holding it is full.
void fillDisk(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(1024, 'f');
    while (file.write(block) == block.size()) {
    }
}

// A tmpfs of its own, unmounted when it goes (needs root).
class SmallDisk {
public:
    SmallDisk(const QString &folder, const char *options) : m_folder(folder.toLocal8Bit())
    {
        m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, options) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }

private:
    QByteArray m_folder;
    bool m_mounted = false;
};

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// The child's side: a session that types, lets its copy be written and is killed.
int crashingSession(const QString &folder)
{
    Work work;
    RecoveryKeeper keeper(work.session, folder);
    if (!keeper.start())
        return 3;
    work.type(sheets::mcol::D1, 1, "12,5");
    work.type(sheets::mcol::H, 11, "a;\"b\"\nc"); // a text that needs quoting comes back whole
    work.session.setStudentText(QStringLiteral("2,3"));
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

class TestRecoveryKeeper : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    // No copy without unsaved work; a copy a moment after a change; gone again once a Save wrote the
    // sheet; a changed Student text alone keeps it (Save writes none); a normal end leaves nothing behind.
    void copyFollowsUnsavedWork()
    {
        Work work;
        RecoveryKeeper keeper(work.session, m_dir->path());
        QVERIFY(keeper.start());
        keeper.writeNow();
        QVERIFY(!QFile::exists(keeper.copyPath()));

        keeper.setDelay(20, 40);
        work.type(sheets::mcol::D2, 3, "40");
        QTRY_VERIFY(QFile::exists(keeper.copyPath()));

        work.session.saveDocument(m_dir->filePath(QStringLiteral("saved.csv")));
        QVERIFY(!QFile::exists(keeper.copyPath()));

        work.session.setStudentText(QStringLiteral("2,3"));
        QTRY_VERIFY(QFile::exists(keeper.copyPath()));
        work.session.saveDocument(m_dir->filePath(QStringLiteral("saved.csv")));
        keeper.writeNow();
        QVERIFY(QFile::exists(keeper.copyPath()));

        keeper.finish();
        QCOMPARE(filesIn(m_dir->path()), QStringList{QStringLiteral("saved.csv")});
    }

    // Steady typing does not put the copy off: each change restarts the quiet wait, but never past the
    // longest wait from the first change the copy lacks; after a copy the next change starts afresh.
    // The keeper's clock is the test's, and the waits are long enough that no real timer runs out.
    void steadyTypingDoesNotStarveTheCopy()
    {
        Work work;
        RecoveryKeeper keeper(work.session, m_dir->path());
        qint64 now = 0;
        keeper.setClock([&now] { return now; });
        keeper.setDelay(10000, 20000);
        QVERIFY(keeper.start());
        QCOMPARE(keeper.pendingWait(), -1);

        struct Change {
            qint64 at;
            int wait; // what is left of the waits when the change comes
        };
        // A cell every 7 s: the quiet wait would never run out, the longest one does at 20 s.
        const Change typing[] = {{0, 10000}, {7000, 10000}, {14000, 6000}, {21000, 0}};
        int row = 1;
        for (const Change &change : typing) {
            now = change.at;
            work.type(sheets::mcol::D1, row++, "12");
            QCOMPARE(keeper.pendingWait(), change.wait);
        }
        QVERIFY(!QFile::exists(keeper.copyPath()));
        QTRY_VERIFY(QFile::exists(keeper.copyPath())); // the wait of 0 runs out at the next turn
        QCOMPARE(keeper.pendingWait(), -1);

        now = 28000;
        work.type(sheets::mcol::D1, row++, "12");
        QCOMPARE(keeper.pendingWait(), 10000);
        keeper.writeNow(); // a copy written on its own (a restore) also starts afresh
        now = 29000;
        work.type(sheets::mcol::D1, row++, "12");
        QCOMPARE(keeper.pendingWait(), 10000);
        keeper.finish();
    }

    // A copy that cannot be written (a folder stands where it goes) is only logged: the write runs from a
    // timer, where an error leaving it would end the program.
    void unwritableCopyIsOnlyLogged()
    {
        Work work;
        RecoveryKeeper keeper(work.session, m_dir->path());
        QVERIFY(keeper.start());
        QVERIFY(QDir().mkpath(keeper.copyPath()));
        work.type(sheets::mcol::D2, 3, "40");

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("не записана: это папка")));
        keeper.writeNow();
        QVERIFY(QFileInfo(keeper.copyPath()).isDir());
        keeper.finish();
    }

    // The copy holds exactly what the session holds: a session that ends without finish() is a dead
    // session, and the next one restores its sheet and Student text.
    void copyHoldsTheSession()
    {
        Work work;
        auto keeper = std::make_unique<RecoveryKeeper>(work.session, m_dir->path());
        QVERIFY(keeper->start());
        work.type(sheets::mcol::D2, 4, "33,5");
        work.session.setStudentText(QStringLiteral("2,3"));
        work.session.setDetails({"Иванова А. А.", "ПТМ-21", "", "", "", "", "", ""});
        QTRY_VERIFY(QFile::exists(keeper->copyPath()));
        keeper->writeNow();
        keeper.reset();

        Work other;
        RecoveryKeeper next(other.session, m_dir->path());
        QVERIFY(next.start());
        QVERIFY(next.orphan());
        QCOMPARE(next.orphan()->student, QStringLiteral("2,3"));
        QVERIFY(next.restoreOrphan());
        QCOMPARE(other.session.measurements().cell(sheets::mcol::D2, 4), std::string("33,5"));
        QCOMPARE(other.session.studentText(), QStringLiteral("2,3"));
        QCOMPARE(other.session.details().group, std::string("ПТМ-21"));
        QVERIFY(other.session.isModified()); // restored work is saved nowhere
        next.finish();
    }

    // A session working on a document continues that document after a crash: the path comes back, so
    // the caption names it and Save writes it again. A copy written before the path was kept still reads.
    void restoredSessionContinuesItsDocument()
    {
        const QString document = m_dir->filePath(QStringLiteral("работа.csv"));
        {
            Work work;
            auto keeper = std::make_unique<RecoveryKeeper>(work.session, m_dir->path());
            QVERIFY(keeper->start());
            work.session.saveDocument(document);
            work.type(sheets::mcol::D2, 4, "33,5");
            keeper->writeNow();
            keeper.reset();
        }
        Work other;
        RecoveryKeeper next(other.session, m_dir->path());
        QVERIFY(next.start());
        QVERIFY(next.orphan());
        QCOMPARE(next.orphan()->documentPath, document);
        QVERIFY(next.restoreOrphan());
        QCOMPARE(other.session.documentPath(), document);
        QVERIFY(other.session.isModified());
        next.finish();

        const QString old = m_dir->filePath(QStringLiteral("session-1-1-1.recovery"));
        QFile file(old);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const std::string sheet = sheets::saveDocument(other.session.measurements());
        file.write("TALVIRO-RECOVERY 1\n3\n2,3\n" + QByteArray::fromStdString(sheet));
        file.close();
        Work third;
        RecoveryKeeper oldCopy(third.session, m_dir->path());
        QVERIFY(oldCopy.start());
        QVERIFY(oldCopy.orphan());
        QCOMPARE(oldCopy.orphan()->student, QStringLiteral("2,3"));
        QVERIFY(oldCopy.orphan()->documentPath.isEmpty());
        QVERIFY(oldCopy.restoreOrphan());
        QCOMPARE(third.session.measurements().cell(sheets::mcol::D2, 4), std::string("33,5"));
        oldCopy.finish();
    }

    // A second program started beside a running one leaves the running one's copy alone.
    void liveSessionIsNotOffered()
    {
        Work work;
        RecoveryKeeper running(work.session, m_dir->path());
        QVERIFY(running.start());
        work.type(sheets::mcol::D1, 2, "11");
        running.writeNow();

        Work other;
        RecoveryKeeper second(other.session, m_dir->path());
        QVERIFY(second.start());
        QVERIFY(!second.orphan());
        QVERIFY(QFile::exists(running.copyPath()));
        second.finish();
        running.finish();
    }

    // A killed session's copy is found at the next start and restores the sheet and the Student text
    // exactly.
    void deadSessionIsRestored()
    {
        QVERIFY(runCrashingSession(m_dir->path()));

        Work work;
        work.session.setMeasurementCell(sheets::mcol::D1, 20, "left over");
        RecoveryKeeper keeper(work.session, m_dir->path());
        QVERIFY(keeper.start());
        QVERIFY(keeper.orphan());
        QCOMPARE(keeper.orphan()->student, QStringLiteral("2,3"));

        const sheets::TSheet headings = work.session.measurements();
        QVERIFY(keeper.restoreOrphan());
        const sheets::TSheet &sheet = work.session.measurements();
        QCOMPARE(sheet.cell(sheets::mcol::D1, 1), std::string("12,5"));
        QCOMPARE(sheet.cell(sheets::mcol::H, 11), std::string("a;\"b\"\nc"));
        QCOMPARE(sheet.cell(sheets::mcol::D1, 20), std::string()); // rows 1-20 replaced
        for (int c = 0; c < sheet.columnCount(); ++c)
            QCOMPARE(sheet.cell(c, 0), headings.cell(c, 0));
        QCOMPARE(work.session.studentText(), QStringLiteral("2,3"));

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
            RecoveryKeeper keeper(work.session, m_dir->path());
            QVERIFY(keeper.start());
            QVERIFY(keeper.orphan());
            keeper.discardOrphan();
            keeper.finish();
        }
        QCOMPARE(filesIn(m_dir->path()), QStringList());
        RecoveryKeeper next(work.session, m_dir->path());
        QVERIFY(next.start());
        QVERIFY(!next.orphan());
        next.finish();
    }

    // A copy cut short or not a copy at all is not offered, but kept aside under a name no later start
    // looks at, byte for byte.
    void unreadableCopyIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a copy") << QByteArray("hello\n");
        QTest::newRow("count beyond the end") << QByteArray("TALVIRO-RECOVERY 1\n999\n2,3\n");
        QTest::newRow("document cut short") << QByteArray("TALVIRO-RECOVERY 1\n3\n2,3\n\xEF\xBB\xBF;;;\n");
        // Counts that, added to where the text starts, would run past any size or wrap round.
        QTest::newRow("count near the top") << QByteArray("TALVIRO-RECOVERY 1\n9223372036854775800\n2,26\n");
        QTest::newRow("count at the top") << QByteArray("TALVIRO-RECOVERY 1\n9223372036854775807\n2,26\n");
        QTest::newRow("count beyond 64 bits")
            << QByteArray("TALVIRO-RECOVERY 1\n99999999999999999999\n2,26\n");
        QTest::newRow("count negative") << QByteArray("TALVIRO-RECOVERY 1\n-2\n2,26\n");
        QTest::newRow("count with a sign") << QByteArray("TALVIRO-RECOVERY 1\n+4\n2,26\n");
        QTest::newRow("count missing") << QByteArray("TALVIRO-RECOVERY 1\n\n2,26\n");
        QTest::newRow("text without its line end") << QByteArray("TALVIRO-RECOVERY 1\n4\n2,26");
        // The second format's path part, counted the same way.
        QTest::newRow("path count near the top")
            << QByteArray("TALVIRO-RECOVERY 2\n4\n2,26\n9223372036854775800\n/a\n");
        QTest::newRow("path count beyond the end") << QByteArray("TALVIRO-RECOVERY 2\n4\n2,26\n99\n/a\n");
        QTest::newRow("path missing") << QByteArray("TALVIRO-RECOVERY 2\n4\n2,26\n");
    }

    void unreadableCopyIsKeptAside()
    {
        QFETCH(QByteArray, contents);
        const QString path = m_dir->filePath(QStringLiteral("session-1-1.recovery"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();

        Work work;
        RecoveryKeeper keeper(work.session, m_dir->path());
        QVERIFY(keeper.start());
        QVERIFY(!keeper.orphan());
        QVERIFY(!QFile::exists(path));
        const QString aside = m_dir->filePath(QStringLiteral("session-1-1.damaged"));
        QCOMPARE(keeper.damagedCopies(), QStringList{aside});
        QFile kept(aside);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), contents);
        keeper.finish();

        Work next;
        RecoveryKeeper again(next.session, m_dir->path());
        QVERIFY(again.start());
        QVERIFY(again.damagedCopies().isEmpty()); // named once, then left where it is
        again.finish();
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
        talviro::RecoveryCopy copy;
        copy.written = QDateTime(QDate(2026, 3, 1), QTime(9, 30));
        QString text;
        QString caption;
        answerNextBox(QMessageBox::StandardButton(answer), &text, &caption);
        QCOMPARE(talviro::askToRestore(nullptr, copy), restore);
        QVERIFY2(text.startsWith(QStringLiteral("Прошлый сеанс работы программы завершился непредвиденно.")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("01.03.2026 09:30")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("| Да Нет")), qPrintable(text));
        QCOMPARE(caption, talviro::applicationTitle());
    }

    // Start-up through the window set, restarted after each crash: the restored work, the Student text
    // included, survives a second crash that follows the restore without a further change.
    void restoredWorkSurvivesASecondCrash()
    {
        {
            talviro::WindowSet first;
            first.startRecovery(m_dir->path());
            first.session().setMeasurementCell(sheets::mcol::D1, 1, "12");
            first.session().setStudentText(QStringLiteral("2,26"));
            first.recovery()->writeNow();
        } // no finish(): the program died
        for (int restart = 1; restart <= 2; ++restart) {
            talviro::WindowSet next;
            QString text;
            QString caption;
            answerNextBox(QMessageBox::Yes, &text, &caption);
            next.startRecovery(m_dir->path());
            QVERIFY2(!text.isEmpty(), "no recovery question");
            QCOMPARE(next.session().measurements().cell(sheets::mcol::D1, 1), std::string("12"));
            QCOMPARE(next.session().studentText(), QStringLiteral("2,26"));
        } // died again, right after the restore
    }

    // Copies that stop being written during the session (a disk that fills, or a folder standing where
    // the copy goes) are told once, in a message that neither blocks the typing nor takes the keyboard
    // from it; when a copy is written again, that is told once and the first message goes.
    void copyTroubleDuringTheSessionIsTold_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder in the way") << QStringLiteral("folder") << QStringLiteral("это папка");
        QTest::newRow("disk fills") << QStringLiteral("full") << QStringLiteral("на диске не хватает места");
    }
    void copyTroubleDuringTheSessionIsTold()
    {
        QFETCH(QString, trouble);
        QFETCH(QString, reason);
        const QString folder = m_dir->filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(folder));
        std::unique_ptr<SmallDisk> disk;
        if (trouble == QLatin1String("full")) {
            disk = std::make_unique<SmallDisk>(folder, "size=64k");
            if (!disk->mounted())
                QSKIP("mounting a tmpfs needs root");
        }
        const QString filler = folder + QStringLiteral("/filler");
        talviro::WindowSet windows;
        windows.show();
        windows.startRecovery(folder);
        RecoveryKeeper *keeper = windows.recovery();
        QVERIFY(keeper);
        const auto notices = [](const char *name) {
            QList<QMessageBox *> found;
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(widget);
                    box && box->objectName() == QLatin1String(name) && box->isVisible())
                    found << box;
            return found;
        };
        const auto typeAndCopy = [&](const char *text) {
            windows.session().setMeasurementCell(sheets::mcol::D1, 1, text);
            keeper->writeNow();
        };
        typeAndCopy("11");
        QVERIFY(QFile::exists(keeper->copyPath()));
        QVERIFY(notices("recoveryFailedNotice").isEmpty());

        if (disk) {
            fillDisk(filler);
        } else {
            QVERIFY(QFile::remove(keeper->copyPath()));
            QVERIFY(QDir().mkpath(keeper->copyPath()));
        }
        const QRegularExpression logged(QStringLiteral("не записана: ") + reason);
        QTest::ignoreMessage(QtWarningMsg, logged);
        QTest::ignoreMessage(QtWarningMsg, logged);
        typeAndCopy("12");
        typeAndCopy("13");
        QCOMPARE(notices("recoveryFailedNotice").size(), 1);
        QMessageBox *failed = notices("recoveryFailedNotice").value(0);
        QVERIFY2(failed->text().contains(QStringLiteral("не записана: ") + reason + QLatin1Char('.')),
                 qPrintable(failed->text()));
        QVERIFY2(failed->text().contains(QStringLiteral("сохраните работу")), qPrintable(failed->text()));
        QCOMPARE(failed->windowModality(), Qt::NonModal);
        QVERIFY(failed->testAttribute(Qt::WA_ShowWithoutActivating));
        QCOMPARE(failed->windowTitle(), talviro::applicationTitle());

        if (disk)
            QVERIFY(QFile::remove(filler));
        else
            QVERIFY(QDir(keeper->copyPath()).removeRecursively());
        typeAndCopy("14");
        typeAndCopy("15");
        QVERIFY(QFile::exists(keeper->copyPath()));
        QTRY_VERIFY(notices("recoveryFailedNotice").isEmpty());
        QCOMPARE(notices("recoveryResumedNotice").size(), 1);
        QMessageBox *resumed = notices("recoveryResumedNotice").value(0);
        QVERIFY2(resumed->text().startsWith(QStringLiteral("Копия для восстановления снова записывается")),
                 qPrintable(resumed->text()));
        QVERIFY(resumed->testAttribute(Qt::WA_ShowWithoutActivating));
        windows.finish();
    }

    // Where no copy can be kept, or a dead session's copy cannot be read, start-up says so once, in a
    // message that leaves the windows usable; the work goes on.
    void recoveryTroubleIsTold_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::newRow("folder is a file") << QStringLiteral("file");
        QTest::newRow("full disk") << QStringLiteral("full");
        QTest::newRow("damaged copy") << QStringLiteral("damaged");
    }

    void recoveryTroubleIsTold()
    {
        QFETCH(QString, trouble);
        QString folder = m_dir->filePath(QStringLiteral("data"));
        std::unique_ptr<SmallDisk> disk;
        QString expected;
        if (trouble == QLatin1String("file")) {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
            folder += QStringLiteral("/talviro");
            expected = QStringLiteral("не удалось завести резервную копию");
        } else if (trouble == QLatin1String("full")) {
            QVERIFY(QDir().mkpath(folder));
            disk = std::make_unique<SmallDisk>(folder, "size=8k");
            if (!disk->mounted())
                QSKIP("mounting a tmpfs needs root");
            fillDisk(folder + QStringLiteral("/filler"));
            folder += QStringLiteral("/talviro");
            expected = QStringLiteral("не удалось завести резервную копию");
        } else {
            QVERIFY(QDir().mkpath(folder));
            QFile file(folder + QStringLiteral("/session-1-1.recovery"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("TALVIRO-RECOVERY 1\n");
            expected = QDir::toNativeSeparators(folder + QStringLiteral("/session-1-1.damaged"));
        }

        talviro::WindowSet windows;
        windows.show();
        windows.startRecovery(folder); // returns at once: nothing waits for an answer
        QList<QMessageBox *> notices;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(widget);
                box && box->objectName() == QLatin1String("recoveryNotice"))
                notices << box;
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices[0]->isVisible());
        QCOMPARE(notices[0]->windowModality(), Qt::NonModal);
        QVERIFY2(notices[0]->text().contains(expected), qPrintable(notices[0]->text()));
        QCOMPARE(notices[0]->windowTitle(), talviro::applicationTitle());

        windows.session().setMeasurementCell(sheets::mcol::D1, 1, "12");
        if (windows.recovery())
            windows.recovery()->writeNow();
        windows.finish();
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
    talviro::prepareApplication(app);
    TestRecoveryKeeper test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_recovery_keeper.moc"
