// Saving never loses the file it replaces: when the write fails (a full disk, a read-only folder, the
// half-written copy removed under our feet) the old file stays byte for byte, and a save killed at any
// moment leaves the old or the new document, never a torn one. The full disk is tried with every file
// the program writes: the document, the chart image (PNG and SVG) and the PDF report.
//
// The full-disk and read-only cases mount a small tmpfs of their own, which needs root; elsewhere they
// are skipped. The kill case runs this executable as a child that saves in a loop ("--save-loop PATH").
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sys/mount.h>
#include <thread>
#include <unistd.h>

#include "sheets/document.h"
#include "sheets/measurement_sheet.h"
#include "tests/windows/user_message.h"
#include "tests/windows/worked_sheets.h"
#include "windows/chart/results_chart.h"
#include "windows/report/lab_report.h"
#include "windows/session/document_file.h"

namespace {

// A sheet whose document is about `kilobytes` long and differs in every cell from one of another `tag`,
// so a document cut short or mixed from two saves is never mistaken for a whole one.
sheets::TSheet sheetOf(char tag, int kilobytes)
{
    sheets::TSheet sheet = sheets::makeMeasurementSheet();
    sheets::fillMeasurementHeadings(sheet);
    const std::size_t cellBytes = static_cast<std::size_t>(kilobytes) * 1024 / 220 + 1;
    for (int row = 1; row <= 20; ++row)
        for (int column = 0; column < sheet.columnCount(); ++column)
            sheet.setCell(column, row,
                          std::string(1, tag) + std::to_string(row * 100 + column) +
                              std::string(cellBytes, tag));
    return sheet;
}

QByteArray documentOf(const sheets::TSheet &sheet)
{
    const std::string text = sheets::saveDocument(sheet);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Writes a file until the disk holding it is full.
void fillDisk(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'f');
    while (file.write(block) == block.size()) {
    }
}

QString saveError(const QString &path, const sheets::TSheet &sheet)
{
    return messageOf([&] { talviro::saveDocumentFile(path, sheet); });
}

// Writes a new file to path with the command that writes files of its suffix: a document (.csv), the
// chart image (.png, .svg) or the lab report (.pdf, always about 50 KiB), each of the worked example.
// A large one is bigger than the small disk; a small one fits in a write buffer, so that only a flush
// would meet the full disk. Returns the error message, empty when the save succeeded.
QString saveNew(const QString &path, bool large)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix == QLatin1String("csv"))
        return saveError(path, sheetOf('n', large ? 200 : 2));
    worked::Sheets example('.');
    if (!example.runBoth())
        return QStringLiteral("the worked example did not compute");
    if (suffix == QLatin1String("pdf"))
        return messageOf([&] {
            talviro::writeLabReport(path, example.measurement, example.summary,
                                    {QStringLiteral("2.3"), QStringLiteral("0.36"), QStringLiteral("0.01"),
                                     QStringLiteral("0.2"), QStringLiteral("0.01"), {}, {}, {}, {}, {}, {}, {}, {}, {}},
                                    '.');
        });
    talviro::ResultsChart chart;
    chart.refresh(example.measurement, example.summary, '.');
    return messageOf([&] { chart.saveImage(path, large ? QSize(2400, 1500) : QSize(320, 200)); });
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// A tmpfs of its own, unmounted when it goes.
class SmallDisk {
public:
    SmallDisk(const QString &folder, const char *options) : m_folder(folder.toLocal8Bit())
    {
        m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", 0, options) == 0;
        if (!m_mounted)
            m_error = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    QString error() const { return m_error; }
    bool makeReadOnly()
    {
        return ::mount(nullptr, m_folder.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
    QString m_error;
};

// The child's side of the kill test: announce, then save two different documents in turn until killed.
int saveLoop(const QString &path)
{
    const sheets::TSheet first = sheetOf('a', 300);
    const sheets::TSheet second = sheetOf('b', 500);
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    for (;;) {
        talviro::saveDocumentFile(path, first);
        talviro::saveDocumentFile(path, second);
    }
}

} // namespace

class TestSaveSafety : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_dir.isValid()); }

    // The new file does not fit, or the disk is full before the save starts; each file kind names its
    // failure in its own words.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fullBefore");
        QTest::addColumn<QString>("failure");
        const struct {
            const char *kind, *name, *failure;
        } kinds[] = {
            {"document", "work.csv", "не удалось сохранить"},
            {"chart PNG", "chart.png", "Не удалось сохранить изображение"},
            {"chart SVG", "chart.svg", "Не удалось сохранить изображение"},
            {"PDF report", "report.pdf", "Не удалось записать отчёт"},
        };
        for (const auto &kind : kinds) {
            const QString name = QString::fromLatin1(kind.name);
            const QString failure = QString::fromUtf8(kind.failure);
            QTest::addRow("%s larger than the free space", kind.kind) << name << false << failure;
            QTest::addRow("%s, disk already full", kind.kind) << name << true << failure;
        }
    }

    void fullDiskKeepsTheOldFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, fullBefore);
        QFETCH(QString, failure);
        const QString folder = m_dir.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(folder));
        if (geteuid() != 0)
            QSKIP("needs root to mount a 32 KiB tmpfs for the full disk");
        SmallDisk disk(folder, "size=32k");
        if (!disk.mounted())
            QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here: ") + disk.error()));

        const QString path = folder + QLatin1Char('/') + name;
        const QByteArray old = documentOf(sheetOf('o', 4)); // any old contents: they must stay as they are
        QVERIFY(writeFile(path, old));
        if (fullBefore)
            fillDisk(folder + QStringLiteral("/filler"));
        const QStringList before = filesIn(folder);

        const QString message = saveNew(path, !fullBefore);
        QVERIFY2(message.contains(failure), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("не хватает места")), qPrintable(message)); // says why
        QCOMPARE(readAll(path), old);
        QCOMPARE(filesIn(folder), before); // no half-written copy left behind
    }

    void readOnlyFolderKeepsTheOldFile()
    {
        const QString folder = m_dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/work.csv");
        const QByteArray old = documentOf(sheetOf('o', 4));

        // Root writes through permission bits, so as root the folder is a file system mounted read-only.
        std::unique_ptr<SmallDisk> disk;
        if (geteuid() == 0) {
            disk = std::make_unique<SmallDisk>(folder, "size=1m");
            if (!disk->mounted())
                QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here: ") + disk->error()));
            QVERIFY(writeFile(path, old));
            QVERIFY(disk->makeReadOnly());
        } else {
            QVERIFY(writeFile(path, old));
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }

        const QString message = saveError(path, sheetOf('n', 2));
        if (geteuid() != 0)
            QFile::setPermissions(folder,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY2(message.contains(QStringLiteral("не удалось сохранить")), qPrintable(message));
        QCOMPARE(readAll(path), old);
        QCOMPARE(filesIn(folder), QStringList{QStringLiteral("work.csv")});
    }

    // Another program removes every file but the document from the folder while we save: the
    // half-written copy vanishes at a random step. Each save either succeeds with the whole new
    // document in place or fails with the old one untouched.
    void vanishingCopyKeepsTheOldFileOrSavesTheNew()
    {
        const QString folder = m_dir.filePath(QStringLiteral("shared"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/work.csv");
        const sheets::TSheet versions[] = {sheetOf('a', 200), sheetOf('b', 300)};
        const QByteArray documents[] = {documentOf(versions[0]), documentOf(versions[1])};
        QVERIFY(writeFile(path, documents[0]));

        std::atomic<bool> stop = false;
        std::thread cleaner([&] {
            const std::filesystem::path dir = folder.toStdString();
            while (!stop) {
                std::error_code ignored;
                for (const auto &entry : std::filesystem::directory_iterator(dir, ignored))
                    if (entry.path().filename() != "work.csv")
                        std::filesystem::remove(entry.path(), ignored);
            }
        });

        int failures = 0;
        QByteArray expected = documents[0];
        for (int round = 0; round < 200; ++round) {
            const int next = (round + 1) % 2;
            const QString message = saveError(path, versions[next]);
            if (message.isEmpty()) {
                expected = documents[next];
            } else {
                ++failures;
                if (!message.contains(QStringLiteral("не удалось сохранить")))
                    break;
            }
            if (readAll(path) != expected)
                break;
        }
        stop = true;
        cleaner.join();
        QCOMPARE(readAll(path), expected);
        qInfo("%d of 200 saves lost their copy and were reported", failures);
    }

    // A child saves in a loop and is killed with SIGKILL at random moments; after every kill the file is
    // exactly one of the documents it held or was given.
    void killedSaveLeavesAWholeDocument()
    {
        const QString path = m_dir.filePath(QStringLiteral("work.csv"));
        const QByteArray old = documentOf(sheetOf('o', 4));
        const QByteArray first = documentOf(sheetOf('a', 300));
        const QByteArray second = documentOf(sheetOf('b', 500));
        QVERIFY(writeFile(path, old));

        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        int newDocuments = 0;
        for (int round = 0; round < 25; ++round) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--save-loop"), path});
            QVERIFY(child.waitForStarted());
            QVERIFY2(child.waitForReadyRead(30000), "the saving child did not start");
            QTest::qSleep(static_cast<int>(random.bounded(80u)));
            child.kill();
            QVERIFY(child.waitForFinished());
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);

            const QByteArray now = readAll(path);
            const bool whole = now == old || now == first || now == second;
            QVERIFY2(whole, qPrintable(QStringLiteral("torn document of %1 bytes after round %2 (seed %3)")
                                           .arg(now.size())
                                           .arg(round)
                                           .arg(seed)));
            newDocuments += now != old;
        }
        qInfo("seed %u: a new document stood after %d of 25 kills", seed, newDocuments);
    }

private:
    QTemporaryDir m_dir;
};

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--save-loop") == 0)
        return saveLoop(QString::fromLocal8Bit(argv[2]));
    QApplication app(argc, argv); // the chart is drawn by widgets
    TestSaveSafety test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_save_safety.moc"
