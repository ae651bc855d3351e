// The document file as the Open and Save commands use it: real files, real failures, the real dialogs.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

#include "sheets/document.h"
#include "sheets/measurement_sheet.h"
#include "tests/windows/user_message.h"
#include "tests/windows/modal_watch.h"
#include "windows/forms/document_dialogs.h"
#include "windows/session/document_file.h"

namespace {

// Builds a table with 20 rows of readings plus some cells that are awkward to store. Tests save
// it, load over it and compare with it, so a changed value here can break them:
// malformedFileNamesTheLine searches the saved text for row 3's "12,3;43".
sheets::TSheet filledSheet()
{
    sheets::TSheet sheet = sheets::makeMeasurementSheet();
    sheets::fillMeasurementHeadings(sheet);
    for (int row = 1; row <= 20; ++row) {
        // Cells hold text, not numbers: row 2 gets "12,2" and row 20 gets "12,20". As numbers they
        // are equal, so a load that reformatted values would be caught when the sheets are
        // compared.
        sheet.setCell(sheets::mcol::D1, row, "12," + std::to_string(row));
        sheet.setCell(sheets::mcol::D2, row, std::to_string(40 + row));
    }
    // Texts that need quoting, and a cell of blanks: every text comes back exactly.
    sheet.setCell(sheets::mcol::L1, 1, "1;5");
    sheet.setCell(sheets::mcol::L2, 1, "say \"2\"");
    sheet.setCell(sheets::mcol::H, 11, "line\nbreak");
    sheet.setCell(sheets::mcol::R, 11, "   ");
    sheet.setCell(sheets::mcol::Coefficient, 7, "0,34988");
    return sheet;
}

// A file that cannot be opened gives an empty array, just as an empty file does. A caller that
// expects some bytes therefore still fails when the file is missing.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The effective user id decides access rights. Permission bits do not stop root, so tests that
// rely on a refused read or write skip themselves when this is true.
bool runningAsRoot()
{
    return geteuid() == 0;
}

} // namespace

// Qt Test calls the private slots in turn, and a slot ending in _data fills the rows on which the
// slot of the same name runs. One object serves them all, so files made in m_dir for one row are
// still there for the next.
class TestDocumentFile : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_dir.isValid()); }

    void saveThenLoadGivesTheSameSheet()
    {
        // A folder of its own, because the end of the test counts the files in it and m_dir can
        // hold files of other tests.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("работа.csv"));
        const sheets::TSheet saved = filledSheet();
        sheets::DocumentExtras extras;
        extras.details.student = "Иванова А. А.";
        extras.choices.excludedRows = {4};
        extras.otherRecords = {{"Оценка", "5"}};
        talviro::saveDocumentFile(path, saved, extras);
        // The file must hold exactly the bytes saveDocument returns for the same sheet and extras:
        // writing it may add nothing, neither a byte order mark nor changed line ends.
        QCOMPARE(readAll(path), QByteArray::fromStdString(sheets::saveDocument(saved, extras)));

        sheets::TSheet loaded = sheets::makeMeasurementSheet();
        sheets::fillMeasurementHeadings(loaded);
        sheets::DocumentExtras read;
        talviro::loadDocumentFile(path, loaded, read);
        QVERIFY(loaded == saved);
        QVERIFY(read == extras); // the records after the sheet come back, other programs' keys included

        // Saving again over the file replaces it completely.
        sheets::TSheet changed = saved;
        // "12,3" becomes "7", and the next save passes no extras, so the new document is shorter
        // than the old one. Bytes left over from the old file would show when it is loaded.
        changed.setCell(sheets::mcol::D1, 3, "7");
        talviro::saveDocumentFile(path, changed);
        talviro::loadDocumentFile(path, loaded, read);
        QVERIFY(loaded == changed);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary file left
    }

    // A sheet whose document would exceed the size limit is not saved: the file could never be opened
    // again, and the old file, still readable, stays.
    void saveOfATooLargeSheetIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("work.csv"));
        talviro::saveDocumentFile(path, filledSheet());
        const QByteArray old = readAll(path);

        sheets::TSheet huge = filledSheet();
        // This one cell alone is as long as the limit, so the headings and other cells push the
        // document over it.
        huge.setCell(sheets::mcol::Condition, 7, std::string(sheets::kMaxDocumentBytes, 'x'));
        const QString message = messageOf([&] { talviro::saveDocumentFile(path, huge); });
        QVERIFY2(message.contains(QStringLiteral("больше 1 МиБ")), qPrintable(message));
        QCOMPARE(readAll(path), old);
    }

    // Only paths are set here; saveFailureLeavesTheOldFile creates the folder, the pipe and the
    // old file before it saves. This function runs first, but m_dir already exists as a member of
    // the test object.
    void saveFailureLeavesTheOldFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("hasOldFile");
        QTest::addColumn<QString>("needsNonRoot");
        const QString folder = m_dir.filePath(QStringLiteral("folder.csv"));
        QTest::newRow("path is a folder") << folder << false << QString();
        QTest::newRow("folder does not exist")
            << m_dir.filePath(QStringLiteral("none/work.csv")) << false << QString();
        QTest::newRow("folder not writable") << m_dir.filePath(QStringLiteral("locked/work.csv")) << true
                                             << QStringLiteral("root writes into any folder");
        // A pipe stays a pipe: the document is not renamed over it.
        QTest::newRow("path is a pipe") << m_dir.filePath(QStringLiteral("pipe.csv")) << false << QString();
        // Nobody, root included, can create a file in /proc: a folder that refuses every write.
        QTest::newRow("read-only file system")
            << QStringLiteral("/proc/talviro-work.csv") << false << QString();
    }

    void saveFailureLeavesTheOldFile()
    {
        QFETCH(QString, path);
        QFETCH(bool, hasOldFile);
        QFETCH(QString, needsNonRoot);
        if (!needsNonRoot.isEmpty() && runningAsRoot())
            QSKIP(qPrintable(needsNonRoot));

        // The results of mkdir and mkfifo are not looked at: in later rows the folder and the pipe
        // already exist, and the calls change nothing.
        QDir(m_dir.path()).mkdir(QStringLiteral("folder.csv"));
        mkfifo(QFile::encodeName(m_dir.filePath(QStringLiteral("pipe.csv"))).constData(), 0600);
        const QString locked = m_dir.filePath(QStringLiteral("locked"));
        QDir(m_dir.path()).mkdir(QStringLiteral("locked"));
        const QByteArray old("old contents\n");
        if (hasOldFile)
            writeFile(path, old);
        // Write permission goes only after the old file is written. The folder can still be listed
        // and entered, but no entry can be added or renamed in it. The old file itself stays
        // writable, so writing straight into it would succeed; the row passes only if saving needs
        // a change in the folder.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);

        const QString message = messageOf([&] { talviro::saveDocumentFile(path, filledSheet()); });
        // Given back before the first check, since a failed QVERIFY leaves the function at once
        // and the files in a locked folder could then not be deleted along with m_dir.
        QFile::setPermissions(locked,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QVERIFY2(message.contains(QStringLiteral("не удалось сохранить")), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(QFileInfo(path).fileName())), qPrintable(message));
        if (hasOldFile)
            QCOMPARE(readAll(path), old);
        QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("folder.csv"))).isDir());
        // isFile is true only for a regular file, so a document renamed over the pipe would turn
        // it true.
        QVERIFY(!QFileInfo(m_dir.filePath(QStringLiteral("pipe.csv"))).isFile());
        QCOMPARE(QDir(locked).entryList(QDir::Files | QDir::Hidden).size(), hasOldFile ? 1 : 0);
    }

    void loadFailureLeavesTheSheet_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("contents"); // empty: no file is written
        QTest::addColumn<QString>("problem");
        QByteArray oversize(static_cast<int>(sheets::kMaxDocumentBytes) + 1, 'x');
        QByteArray tooFewRecords = QByteArray::fromStdString(sheets::saveDocument(filledSheet()));
        // Cuts off the last record but keeps the line end before it. The search starts at size - 2
        // to step over the final line end: in "a\nb\n", 4 bytes long, it starts at index 2, finds
        // index 1 and leaves "a\n".
        tooFewRecords.truncate(tooFewRecords.lastIndexOf('\n', tooFewRecords.size() - 2) + 1);

        QTest::newRow("missing file") << "missing.csv" << QByteArray() << "не найден";
        QTest::newRow("a folder") << "folder.csv" << QByteArray() << "папка";
        QTest::newRow("a pipe (would block)") << "pipe.csv" << QByteArray() << "не обычный файл";
        QTest::newRow("not a document")
            << "notes.csv" << QByteArray("hello;world\n") << "не является таблицей";
        QTest::newRow("a record missing") << "short.csv" << tooFewRecords << "не является таблицей";
        QTest::newRow("over 1 MiB") << "big.csv" << oversize << "больше 1 МиБ";
    }

    void loadFailureLeavesTheSheet()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, contents);
        QFETCH(QString, problem);
        const QString path = m_dir.filePath(name);
        QDir(m_dir.path()).mkdir(QStringLiteral("folder.csv"));
        // Opening a pipe for reading normally waits for a writer, and none ever comes here. A load
        // that did so would hang the test instead of failing it.
        mkfifo(QFile::encodeName(m_dir.filePath(QStringLiteral("pipe.csv"))).constData(), 0600);
        if (!contents.isEmpty())
            writeFile(path, contents);

        // The sheet starts filled, so a load that cleared it before noticing the problem would
        // make it differ from the copy.
        sheets::TSheet sheet = filledSheet();
        const sheets::TSheet before = sheet;
        const QString message = messageOf([&] { talviro::loadDocumentFile(path, sheet, m_extras); });
        QVERIFY2(message.contains(problem), qPrintable(message));
        QVERIFY2(message.contains(name), qPrintable(message));
        QVERIFY(sheet == before);
        if (!contents.isEmpty())
            QCOMPARE(readAll(path), contents);
    }

    // The replaced text occurs once, since only row 3 has D1 "12,3" beside D2 "43". If filledSheet
    // changed there, the replacement would find nothing and the file would stay well formed.
    void malformedFileNamesTheLine()
    {
        QByteArray bytes = QByteArray::fromStdString(sheets::saveDocument(filledSheet()));
        bytes.replace("12,3;43", "12,3;43;extra"); // row 3 is the 4th line of the file
        const QString path = m_dir.filePath(QStringLiteral("broken.csv"));
        writeFile(path, bytes);
        const QString message = messageOf([&] {
            sheets::TSheet target = sheets::makeMeasurementSheet();
            talviro::loadDocumentFile(path, target, m_extras);
        });
        QVERIFY2(message.contains(QStringLiteral("строка 4")), qPrintable(message));
    }

    void unreadableFileIsReported()
    {
        if (runningAsRoot())
            QSKIP("root reads any file");
        const QString path = m_dir.filePath(QStringLiteral("secret.csv"));
        writeFile(path, QByteArray::fromStdString(sheets::saveDocument(filledSheet())));
        QFile::setPermissions(path, QFileDevice::WriteOwner);
        sheets::TSheet sheet = sheets::makeMeasurementSheet();
        const QString message = messageOf([&] { talviro::loadDocumentFile(path, sheet, m_extras); });
        QVERIFY2(message.contains(QStringLiteral("нет права чтения")), qPrintable(message));
        QVERIFY(sheet == sheets::makeMeasurementSheet());
    }

    void dialogsAreSetUpForDocuments()
    {
        QWidget window;
        QFileDialog *open = talviro::createOpenDialog(&window);
        QFileDialog *save = talviro::createSaveDialog(&window);
        QCOMPARE(open->parent(), &window);
        QCOMPARE(open->objectName(), QStringLiteral("OpenDialog1"));
        QCOMPARE(save->objectName(), QStringLiteral("SaveDialog1"));
        // Open reads any CSV document; Save proposes the program's own type, whose files have an
        // application of their own, and still shows the other documents.
        QCOMPARE(open->nameFilters(), (QStringList{QStringLiteral("Таблицы измерений (*.csv)"),
                                                   QStringLiteral("Все файлы (*)")}));
        QCOMPARE(save->nameFilters(), (QStringList{QStringLiteral("Таблицы измерений Тальвиро (*.talviro.csv)"),
                                                   QStringLiteral("Таблицы измерений (*.csv)"),
                                                   QStringLiteral("Все файлы (*)")}));
        QCOMPARE(open->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(save->acceptMode(), QFileDialog::AcceptSave);
        // Qt puts the dot in itself, so the suffix has no leading one: "lab" becomes
        // "lab.talviro.csv".
        QCOMPARE(save->defaultSuffix(), QStringLiteral("talviro.csv"));
        QVERIFY(!save->testOption(QFileDialog::DontConfirmOverwrite));
    }

    // The real save dialog, driven as a user would: a bare name gets .talviro.csv, an existing name is
    // questioned, and the dialog opens again with the name chosen last.
    void saveDialogAddsSuffixAsksAndRemembers()
    {
        ModalWatchdog watchdog;
        QWidget window;
        QFileDialog *dialog = talviro::createSaveDialog(&window);
        dialog->setDirectory(m_dir.path());
        const QString expected = m_dir.filePath(QStringLiteral("lab.talviro.csv"));

        // The action has to be registered before runDocumentDialog is called, because that call
        // returns the chosen path only once the dialog is closed.
        whenModal([](QWidget *modal) {
            auto *fileDialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(fileDialog);
            // Typed into the name field, as a user does (selectFile leaves a focused field alone).
            auto *name = fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(QStringLiteral("lab"));
            // QFileDialog::accept is a protected slot, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(fileDialog, "accept");
        });
        QCOMPARE(talviro::runDocumentDialog(dialog), expected);
        writeFile(expected, "x");

        // Reopened: the last name is preselected; confirming it over the existing file asks first.
        bool asked = false;
        whenModal([&](QWidget *modal) {
            auto *fileDialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(fileDialog);
            QCOMPARE(fileDialog->selectedFiles().value(0), expected);
            // Registered before accept is invoked: accept opens the question and waits inside it,
            // so nothing after that call runs until the question is answered.
            whenModal(
                [&](QWidget *question) {
                    asked = true;
                    qobject_cast<QDialog *>(question)->reject(); // "No": back in the file dialog
                    whenModal([](QWidget *again) { qobject_cast<QDialog *>(again)->reject(); });
                },
                fileDialog);
            QMetaObject::invokeMethod(fileDialog, "accept");
        });
        QCOMPARE(talviro::runDocumentDialog(dialog), QString());
        QVERIFY(asked);
        QVERIFY(!watchdog.fired());
    }

private:
    QTemporaryDir m_dir;
    // Receives the extra records in loads where the test does not look at them.
    sheets::DocumentExtras m_extras;
};

QTEST_MAIN(TestDocumentFile)
#include "test_document_file.moc"
