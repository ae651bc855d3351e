// Saving a document never loses the file it replaces: when the write fails (a full disk, a read-only
// folder, the half-written copy removed under our feet) the old file stays byte for byte, and a save
// killed at any moment leaves the old or the new document, never a torn one.
//
// The full-disk and read-only cases mount a small tmpfs of their own, which needs root; elsewhere they
// are skipped. The kill case runs this executable as a child that saves in a loop ("--save-loop PATH").
#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
    try {
        talviro::saveDocumentFile(path, sheet);
    } catch (const std::runtime_error &error) {
        return QString::fromStdString(error.what());
    }
    return {};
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

    // The new document does not fit, or the disk is full before the save starts.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("fullBefore");
        QTest::addColumn<int>("newKilobytes");
        QTest::newRow("new document larger than the free space") << false << 200;
        QTest::newRow("disk already full") << true << 2;
    }

    void fullDiskKeepsTheOldFile()
    {
        QFETCH(bool, fullBefore);
        QFETCH(int, newKilobytes);
        const QString folder = m_dir.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(folder));
        if (geteuid() != 0)
            QSKIP("needs root to mount a 64 KiB tmpfs for the full disk");
        SmallDisk disk(folder, "size=64k");
        if (!disk.mounted())
            QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here: ") + disk.error()));

        const QString path = folder + QStringLiteral("/work.csv");
        const QByteArray old = documentOf(sheetOf('o', 4));
        QVERIFY(writeFile(path, old));
        if (fullBefore)
            fillDisk(folder + QStringLiteral("/filler"));
        const QStringList before = filesIn(folder);

        const QString message = saveError(path, sheetOf('n', newKilobytes));
        QVERIFY2(message.contains(QStringLiteral("не удалось сохранить")), qPrintable(message));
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
    QCoreApplication app(argc, argv);
    TestSaveSafety test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_save_safety.moc"
