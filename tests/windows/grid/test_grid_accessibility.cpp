// What a screen reader hears from the two grids: columns named by their headings (the pictures' names
// where the heading is a picture), cells by their texts without the padding blanks.
#include <QAccessible>
#include <QtTest>

#include "tests/windows/ui_fixture.h"
#include "windows/grid/sheet_model.h"

namespace {

// Reads the accessible tables of the measurement and summary grids and compares them with expected
// names and with the texts their models give. The session is filled once before the tests, which
// then only read it, so they share that state and do not depend on their order. Each test gets a
// window name from its data rows, finds the grid through it, asks for the table interface and goes
// down to single cells and their header cells.
talviro::SheetView *gridOf(const QString &window)
{
    // The cast gives both branches one pointer type. Any name but "Form1" selects the processing
    // window, so the data rows must spell that name exactly.
    QWidget *form = window == QLatin1String("Form1") ? static_cast<QWidget *>(ui_test::measurementWindow())
                                                     : ui_test::processingWindow();
    return ui_test::control<talviro::SheetView>(form, "StringGrid1");
}

// Null when the view has no accessible interface or that interface is no table, so callers check
// the result before using it. The interface stays in Qt's own cache and is not the caller's to
// delete.
QAccessibleTableInterface *tableOf(const QString &window)
{
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(gridOf(window));
    return view ? view->tableInterface() : nullptr;
}

} // namespace

class TestGridAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip all the test functions, so none of them meets missing
        // windows.
        QVERIFY(ui_test::startWindowSet());
        ui_test::loadExample('.');
        // The data rows expect the results of these steps, such as 0.34988 in column 9 of the
        // measurements and 0.34839 in the summary, so both calculations have to run before any
        // test.
        ui_test::session().computeFriction();
        ui_test::session().setStudentText(QStringLiteral("2.3"));
        ui_test::session().runProcessing();
    }
    void cleanupTestCase() { ui_test::destroyWindowSet(); }

    void columnsAreNamedByTheirHeadings_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("names");
        // The position in the list is the column index: eleven names for columns 0 to 10. D1 is
        // written without blanks although the grid draws that heading padded.
        QTest::newRow("measurement") << "Form1"
                                     << QStringList{"Количество опытов",
                                                    "Состояние ленты",
                                                    "D1",
                                                    "D2",
                                                    "l1",
                                                    "l2",
                                                    "H",
                                                    "R",
                                                    "a",
                                                    "x с индексом i: коэффициент трения опыта",
                                                    "x с чертой: среднее значение серии"};
        // Eight columns. The literals ending in "среднего " and "арифметического" have no comma
        // between them and join into one name.
        QTest::newRow("summary") << "Form3"
                                 << QStringList{
                                        "Количество опытов",
                                        "x с чертой: среднее серии",
                                        "дельта x с индексом i: отклонение",
                                        "дельта x с индексом i в квадрате: квадрат отклонения",
                                        "S с индексом x: среднее квадратическое отклонение результата наблюдения",
                                        "S с индексом x с чертой: среднее квадратическое отклонение среднего "
                                        "арифметического",
                                        "дельта x: доверительная граница случайной погрешности",
                                        "k с индексом v: доверительная граница в процентах от среднего"};
    }
    // Gets each name in two ways, from the column's description and from the header cell that a
    // data cell points to. Both lists must match, since a screen reader may use either.
    void columnsAreNamedByTheirHeadings()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, names);
        QAccessibleTableInterface *table = tableOf(window);
        QVERIFY(table);
        QCOMPARE(table->columnCount(), names.size());
        QStringList descriptions, headerCells;
        for (int c = 0; c < table->columnCount(); ++c) {
            descriptions << table->columnDescription(c);
            // Row 0 holds the headings themselves, so the first data row is asked for its header.
            QAccessibleInterface *cell = table->cellAt(1, c);
            QVERIFY(cell && cell->tableCellInterface());
            const QList<QAccessibleInterface *> headers = cell->tableCellInterface()->columnHeaderCells();
            // Checked before first(), which must not be called on an empty list.
            QCOMPARE(headers.size(), 1);
            headerCells << headers.first()->text(QAccessible::Name);
            // Qt makes the header cells for the caller, which deletes them through the registry.
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(headers.first()));
        }
        QCOMPARE(descriptions, names);
        QCOMPARE(headerCells, names);
    }

    // Both grids have a name, and their rows are named by the experiment number the grid shows in its
    // first column, with the series (the grid draws no row headers, and its place in the grid would call
    // the dry belt's experiment 1 "row 2"): as the row's description and as every cell's row header.
    void rowsAreNamedByTheirExperiments_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("gridName");
        QTest::newRow("measurement") << "Form1" << "Таблица измерений";
        QTest::newRow("summary") << "Form3" << "Сводная таблица";
    }
    void rowsAreNamedByTheirExperiments()
    {
        QFETCH(QString, window);
        QFETCH(QString, gridName);
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(gridOf(window));
        QVERIFY(view);
        QCOMPARE(view->text(QAccessible::Name), gridName);
        QAccessibleTableInterface *table = view->tableInterface();
        QVERIFY(table);
        // The heading row and twenty experiments, ten for each series.
        QCOMPARE(table->rowCount(), 21);
        QCOMPARE(table->rowDescription(0), QStringLiteral("Заголовки столбцов"));
        for (int row = 1; row < table->rowCount(); ++row) {
            // Rows 1 to 10 are the dry series and 11 to 20 the wet one, whose numbering starts
            // again: row 11 shows 1, row 20 shows 10.
            const QString series = row <= 10 ? QStringLiteral("сухая") : QStringLiteral("влажная");
            const QString shown = gridOf(window)->model()->index(row, 0).data().toString().trimmed();
            QCOMPARE(shown, QString::number(row <= 10 ? row : row - 10));
            // Built from the number the model shows, so row 11 must be called "Опыт 1, влажная
            // чистая лента".
            const QString name = QStringLiteral("Опыт %1, %2 чистая лента").arg(shown, series);
            QCOMPARE(table->rowDescription(row), name);
            QAccessibleInterface *cell = table->cellAt(row, 3);
            QVERIFY(cell && cell->tableCellInterface());
            const QList<QAccessibleInterface *> headers = cell->tableCellInterface()->rowHeaderCells();
            QCOMPARE(headers.size(), 1);
            QCOMPARE(headers.first()->text(QAccessible::Name), name);
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(headers.first()));
        }
    }

    // Cells read as their texts without the blanks that pad them; the sheet keeps the blanks.
    void cellsReadWithoutPadding_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("name");
        // Tells whether the model's text has blanks around the expected name.
        QTest::addColumn<bool>("padded");
        QTest::newRow("experiment number") << "Form1" << 1 << 0 << "1" << true;
        QTest::newRow("wet block label") << "Form1" << 15 << 1 << "Влажная, чистая" << false;
        QTest::newRow("heading with blanks") << "Form1" << 0 << 2 << "D1" << true;
        QTest::newRow("typed reading") << "Form1" << 9 << 3 << "33.5" << false;
        QTest::newRow("computed value") << "Form1" << 1 << 9 << "0.34988" << false;
        // Nothing is shown here, so the name must be empty too, not a substitute text.
        QTest::newRow("empty cell") << "Form1" << 2 << 10 << "" << false;
        QTest::newRow("summary row number") << "Form3" << 11 << 0 << "1" << true;
        QTest::newRow("summary mean") << "Form3" << 5 << 1 << "0.34839" << false;
    }
    void cellsReadWithoutPadding()
    {
        QFETCH(QString, window);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, name);
        QFETCH(bool, padded);
        QAccessibleTableInterface *table = tableOf(window);
        QVERIFY(table);
        QAccessibleInterface *cell = table->cellAt(row, column);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), name);
        const QString shown = gridOf(window)->model()->index(row, column).data().toString();
        // The accessible name and the trimmed model text must agree, so after this check the two
        // can differ only by blanks at the ends.
        QCOMPARE(shown.trimmed(), name); // what the grid draws, padding included
        // Fails if the blanks were removed from the model itself and not just from the accessible
        // name.
        QCOMPARE(shown != name, padded);
    }
};

TALVIRO_UI_TEST_MAIN(TestGridAccessibility, "C")

#include "test_grid_accessibility.moc"
