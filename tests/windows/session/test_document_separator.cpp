// A document reads the same on every seat: the session opens it with the document's own separator, shows
// its numbers with the window's, keeps the Student coefficient and says when it converted; documents it
// saves under a comma and a point locale are rechecked and reported alike on every seat.
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "sheets/measurement_sheet.h"
#include "windows/forms/analysis_window.h"
#include "windows/platform/decimal_separator.h"
#include "windows/session/lab_session.h"

namespace {

// The worked example of the lab manual, numbers written with the separator given, then key records.
QByteArray workedDocument(char separator, const QByteArray &keyRecords = {})
{
    // Eleven fields, the last two without a heading. Each record below has the same ten
    // semicolons: three up to D2 and seven in the part added after it.
    QByteArray text = "Количество опытов;Состояние ленты;D1;D2;l1;l2;H;R;a;;\n";
    const int d1[20] = {12, 11, 10, 9, 12, 10, 11, 9, 10, 12, 10, 9, 11, 10, 12, 9, 11, 10, 12, 10};
    // Kept as text because one reading, 33.5 in row 9, has a decimal part; it is the D2 cell in
    // which a test sees the separator. D1 is whole throughout and reads the same on every seat.
    const char *d2[20] = {"40", "37", "33", "31", "39", "34", "36", "30", "33.5", "41",
                          "55", "50", "60", "54", "66", "48", "61", "56", "65", "53"};
    for (int row = 1; row <= 20; ++row) {
        // The number starts again after ten: row 10 gives 10, row 11 gives 1 and row 20 gives 10.
        // The replacement works on a temporary copy, and with '.' as separator it changes nothing.
        QByteArray record = QByteArray::number((row - 1) % 10 + 1) + ";;" + QByteArray::number(d1[row - 1]) + ';' +
                            QByteArray(d2[row - 1]).replace('.', separator);
        if (row == 1 || row == 11)
            record += QByteArray(";0.5;0.4;0.2;0.15;3.14;;").replace('.', separator);
        else
            record += ";;;;;;;";
        text += record + '\n';
    }
    // Added as they are: the separator is not applied to these records, so the caller writes them
    // in the form wanted.
    return text + keyRecords;
}

// Gives an empty path if the file cannot be opened or fully written. An existing file of that name
// is replaced, and the file is closed before the caller gets the path.
QString writeTemp(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

QString cell(const talviro::LabSession &session, int column, int row)
{
    return QString::fromStdString(session.measurements().cell(column, row));
}

} // namespace

// A LabSession takes its separator from a function passed to the constructor, so one process can
// play seats with different separators. The recheck and the report run as separate programs
// instead; the seats reach them through environment variables, and one report row forces the
// separator with an option.
class TestDocumentSeparator : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_dir.isValid()); }

    // Only numbers in the document's form are converted; the rest stays as stored, and one note says so.
    void openConvertsToTheWindowsSeparator_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<char>("seat");
        QTest::addColumn<QString>("d2Row9");
        QTest::addColumn<QString>("student");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("note");
        // The point document has no separator record, so its form has to be found from its
        // numbers; the comma document states it.
        const QByteArray pointStudent = "Коэффициент Стьюдента;2.262\n";
        const QByteArray commaStudent = "Десятичный разделитель;,\nКоэффициент Стьюдента;2,262\n";
        QTest::newRow("point document, comma window")
            << workedDocument('.', pointStudent) << ',' << "33,5" << "2,262" << true
            << "Числа документа записаны с точкой; в таблице они показаны с запятой.";
        QTest::newRow("comma document, point window")
            << workedDocument(',', commaStudent) << '.' << "33.5" << "2.262" << true
            << "Числа документа записаны с запятой; в таблице они показаны с точкой.";
        QTest::newRow("comma document, comma window")
            << workedDocument(',', commaStudent) << ',' << "33,5" << "2,262" << false << QString();
        QByteArray mixed = workedDocument(',');
        // Changes R in rows 1 and 11 and leaves the other decimals with a comma. With both forms
        // present nothing is converted, so D2 keeps 33,5 even in a point window and the document
        // stays unmodified. There is no coefficient record, hence the empty student text.
        mixed.replace("0,15", "0.15");
        QTest::newRow("both forms: shown as stored")
            << mixed << '.' << "33,5" << "" << false
            << "Числа документа записаны и с точкой, и с запятой; в таблице они показаны так, как записаны. "
               "Десятичный разделитель таблицы — точка.";
    }

    void openConvertsToTheWindowsSeparator()
    {
        QFETCH(QByteArray, document);
        QFETCH(char, seat);
        QFETCH(QString, d2Row9);
        QFETCH(QString, student);
        QFETCH(bool, modified);
        QFETCH(QString, note);
        talviro::LabSession session([seat] { return seat; });
        // Created before openDocument, because a spy records only the signals emitted after it is
        // connected.
        QSignalSpy notes(&session, &talviro::LabSession::documentNoted);
        const QString path = writeTemp(m_dir, QStringLiteral("doc.csv"), document);
        session.openDocument(path);
        QCOMPARE(cell(session, sheets::mcol::D2, 9), d2Row9);
        QCOMPARE(cell(session, sheets::mcol::Number, 1), QStringLiteral("1")); // whole numbers as stored
        QCOMPARE(session.studentText(), student);
        // A conversion makes the cells differ from the file, so it counts as a modification; a
        // document shown as stored stays unmodified.
        QCOMPARE(session.isModified(), modified);
        QCOMPARE(session.documentPath(), path);
        QCOMPARE(notes.size(), note.isEmpty() ? 0 : 1);
        if (!note.isEmpty())
            QCOMPARE(notes.first().first().toString(), note);
    }

    // A document whose separator record does not read, or contradicts its cells, changes nothing.
    void badSeparatorRecordChangesNothing()
    {
        talviro::LabSession session([] { return ','; });
        const QString good = writeTemp(m_dir, QStringLiteral("good.csv"), workedDocument(','));
        session.openDocument(good);
        const sheets::TSheet before = session.measurements();
        // The first record has an empty value and one field too many; the second states a point
        // while the cells use a comma. Both must be refused with the good document still open.
        for (const QByteArray &record : {QByteArray("Десятичный разделитель;;\n"),
                                          QByteArray("Десятичный разделитель;.\n")}) {
            const QString bad = writeTemp(m_dir, QStringLiteral("bad.csv"), workedDocument(',', record));
            QVERIFY_THROWS_EXCEPTION(std::exception, session.openDocument(bad));
            QCOMPARE(session.measurements(), before);
            QCOMPARE(session.documentPath(), good);
        }
    }

    // What the window saves states its separator and keeps the Student coefficient; opened on a seat
    // of the other separator it reads the same, and the recheck and the report give the same on every
    // seat's locale.
    void savedOnEverySeatReadsAlikeEverywhere()
    {
        const struct {
            const char *locale;
            char separator;
        } seats[] = {{"ru_RU.UTF-8", ','}, {"en_US.UTF-8", '.'}, {"C.UTF-8", '.'}};
        QStringList saved;
        for (const auto &seat : seats) {
            // Only the part before the point is used, such as ru_RU from ru_RU.UTF-8; the full
            // name serves later as LANG and in the name of the saved file.
            const char separator = talviro::decimalSeparatorOf(QLocale(QString::fromLatin1(seat.locale).section('.', 0, 0)));
            QCOMPARE(separator, seat.separator);
            talviro::LabSession session([separator] { return separator; });
            // The typed document has no key records, so the separator and coefficient records
            // checked below can only come from saving.
            session.openDocument(writeTemp(m_dir, QStringLiteral("typed.csv"), workedDocument(separator)));
            session.setStudentText(separator == ',' ? QStringLiteral("2,262") : QStringLiteral("2.262"));
            session.computeFriction();
            const QString path = m_dir.filePath(QStringLiteral("saved-%1.csv").arg(QLatin1String(seat.locale)));
            session.saveDocument(path);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QVERIFY(bytes.contains(QByteArray("\nДесятичный разделитель;") + separator + '\n'));
            QVERIFY(bytes.contains(QByteArray("\nКоэффициент Стьюдента;2") + separator + "262\n"));
            saved << path;
        }

        QStringList results;
        for (const QString &path : saved)
            for (const auto &seat : seats) {
                talviro::LabSession session([&seat] { return seat.separator; });
                session.openDocument(path);
                QCOMPARE(session.studentText(), QStringLiteral("2") + QLatin1Char(seat.separator) + QStringLiteral("262"));
                session.computeFriction();
                session.runProcessing();
                // Three saved documents opened on three seats give nine results. Commas are turned
                // into points before comparing, so that the seat's separator alone does not make
                // two results differ.
                results << (session.statedResults().join('|').replace(',', '.'));
            }
        QCOMPARE(results.count(results.first()), results.size());

        QStringList checks;
        for (const QString &path : saved)
            for (const auto &seat : seats) {
                QProcess calc;
                QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
                environment.insert(QStringLiteral("LANG"), QLatin1String(seat.locale));
                // LC_ALL overrides LC_NUMERIC, and both override LANG. Left in place, a value from
                // the machine running the test would hide the seat's locale.
                environment.remove(QStringLiteral("LC_ALL"));
                environment.remove(QStringLiteral("LC_NUMERIC"));
                calc.setProcessEnvironment(environment);
                calc.start(QStringLiteral(TALVIRO_CALC_PATH), {QStringLiteral("--check"), QStringLiteral("--json"), path});
                QVERIFY(calc.waitForFinished(30000));
                QVERIFY(calc.exitCode() <= 1); // 1: the worked example's readings are flagged, on every seat alike
                // Only the first output line is read. Text that is not JSON gives an empty object,
                // which then fails the status check.
                const QJsonObject line = QJsonDocument::fromJson(calc.readAllStandardOutput().split('\n').first()).object();
                QCOMPARE(line.value(QStringLiteral("status")).toString(), QStringLiteral("ok"));
                QJsonObject comparable = line;
                comparable.remove(QStringLiteral("file"));
                // The replacement also turns the commas between JSON members into points. The text
                // is only compared after this, not parsed again, and every entry is treated alike.
                checks << QString::fromUtf8(QJsonDocument(comparable).toJson(QJsonDocument::Compact)).replace(',', '.');

                QProcess report;
                report.setProcessEnvironment(environment);
                const QString pdf = m_dir.filePath(QStringLiteral("report.pdf"));
                // Each run writes to the same name; without this, a report left by the run before
                // would satisfy the existence check below.
                QFile::remove(pdf);
                report.start(QStringLiteral(TALVIRO_APP_PATH), {QStringLiteral("--report"), pdf, path});
                QVERIFY(report.waitForFinished(60000));
                QVERIFY2(report.exitCode() == 0, report.readAllStandardError().constData());
                QVERIFY(QFile::exists(pdf));
            }
        QCOMPARE(checks.count(checks.first()), checks.size());
    }

    // The report says in Russian where the calculation stopped and why; nothing is written.
    void reportSaysWhatIsWrong_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");
        QTest::newRow("a forced separator the document does not use")
            << workedDocument('.') << QStringList{QStringLiteral("--decimal-separator"), QStringLiteral(",")}
            << "строка 1, a: «3.14» — не число; десятичный разделитель этой работы — запятая.";
        // Row 4 gets D1 = 90 in place of 9. With row 1's constants, R·l2·D2 is 0.15·0.4·31 = 1.86
        // and H·l1·D1 is 0.2·0.5·90 = 9, so the condition in the message holds; with D1 = 9 the
        // right side is only 0.9. Row 14 also starts with 4 but has D1 = 10, so the replacement
        // passes it by.
        QTest::newRow("D1 and D2 swapped") << workedDocument(',').replace("\n4;;9;31;", "\n4;;90;31;") << QStringList{}
                                           << "строка 4: R·l2·D2 ≤ H·l1·D1, логарифм не определён (не перепутаны ли D1 и D2?)";
    }

    void reportSaysWhatIsWrong()
    {
        QFETCH(QByteArray, document);
        QFETCH(QStringList, options);
        QFETCH(QString, message);
        const QString pdf = m_dir.filePath(QStringLiteral("failed.pdf"));
        QProcess report;
        report.start(QStringLiteral(TALVIRO_APP_PATH),
                     QStringList{QStringLiteral("--report"), pdf} + options +
                         QStringList{writeTemp(m_dir, QStringLiteral("failing.csv"), document)});
        QVERIFY(report.waitForFinished(60000));
        QCOMPARE(report.exitCode(), 1);
        // The line end after the message requires it to close its line; text in front of it is
        // allowed.
        QVERIFY(QString::fromUtf8(report.readAllStandardError()).contains(message + QLatin1Char('\n')));
        QVERIFY(!QFile::exists(pdf));
    }

    // The analysis window's P list writes P with the window's separator, as the text beside it does.
    void analysisWindowListsPWithTheWindowsSeparator()
    {
        for (const char seat : {'.', ','}) {
            talviro::LabSession session([seat] { return seat; });
            session.openDocument(writeTemp(m_dir, QStringLiteral("p.csv"), workedDocument(seat)));
            session.computeFriction();
            talviro::AnalysisWindow window(session);
            window.show();
            auto *list = window.findChild<QComboBox *>(QStringLiteral("confidence"));
            QVERIFY(list);
            const QString comma = QStringLiteral("0,90|0,95|0,99");
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->itemText(i);
            // The expected list is written once with commas and converted for the point window on
            // a copy, because replace changes the string it is called on.
            QCOMPARE(items.join('|'), seat == ',' ? comma : QString(comma).replace(',', '.'));
            QCOMPARE(list->currentText(), seat == ',' ? QStringLiteral("0,95") : QStringLiteral("0.95"));
        }
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestDocumentSeparator)
#include "test_document_separator.moc"
