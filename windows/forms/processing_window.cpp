#include "windows/forms/processing_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "sheets/processing.h"
#include "sheets/result_statement.h"
#include "sheets/summary_sheet.h"
#include "windows/chart/results_chart.h"
#include "windows/forms/about_window.h"
#include "windows/forms/measurement_window.h"
#include "windows/forms/student_table_window.h"
#include "windows/grid/grid_editing.h"
#include "windows/grid/sheet_model.h"
#include "windows/platform/decimal_separator.h"
#include "windows/platform/error_box.h"
#include "windows/platform/help_viewer.h"
#include "windows/platform/window_print.h"
#include "windows/report/lab_report.h"
#include "windows/session/document_file.h"
#include "windows/widgets/bevel_panel.h"
#include "windows/widgets/control_factory.h"
#include "windows/widgets/default_button.h"
#include "windows/widgets/design_fonts.h"
#include "windows/widgets/picture_button.h"

using namespace talviro;

talviro::ProcessingWindow *Form3 = nullptr;

namespace {

inline constexpr int kClientWidth = 799;
inline constexpr int kClientHeight = 501;
const QColor kCream(255, 251, 240);

QLabel *newLabel(QWidget *parent, const char *name, const QString &text, int x, int y)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

PictureButton *newPicture(QWidget *parent, const char *name, const QString &reading, QRect geometry)
{
    auto *button = new PictureButton(pictureResource("Form3", name), reading, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}

// The processing reads the Student coefficient from Edit1 and writes the four result labels; each
// label is as wide as its text and grows to the right.
class ResultLabels : public sheets::ProcessingIO {
public:
    explicit ResultLabels(talviro::ProcessingWindow &window) : m_window(window) {}

    std::string studentText() const override { return m_window.Edit1->text().toStdString(); }

    void setResultLabel(sheets::ResultLabel label, const std::string &text) override
    {
        QLabel *target = nullptr;
        switch (label) {
        case sheets::ResultLabel::DryMean:
            target = m_window.Label10;
            break;
        case sheets::ResultLabel::DryError:
            target = m_window.Label11;
            break;
        case sheets::ResultLabel::WetMean:
            target = m_window.Label13;
            break;
        case sheets::ResultLabel::WetError:
            target = m_window.Label14;
            break;
        }
        target->setText(QString::fromStdString(text));
        target->adjustSize();
    }

private:
    talviro::ProcessingWindow &m_window;
};

} // namespace

talviro::ProcessingWindow::ProcessingWindow(QWidget *parent)
    : QMainWindow(parent), m_sheet(sheets::makeSummarySheet())
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Обработка результатов"));
    setFont(sansFont(kHeight8pt));

    createActions();
    setupMenuBar();
    setupContents();
    setupTabOrder();
    connectHandlers();

    // An ordinary sizeable window; the client area starts at the size the design gives it.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    move(246, 461);
    FormCreate();
}

talviro::ProcessingWindow::~ProcessingWindow()
{
    delete m_chart;
}

void talviro::ProcessingWindow::createActions()
{
    N2 = newAction(this, "N2", QStringLiteral("Открыть"));
    N3 = newAction(this, "N3", QStringLiteral("Сохранить"));
    N4 = newAction(this, "N4", QStringLiteral("Печатать"));
    N5 = newAction(this, "N5", QStringLiteral("Выход"));
    N7 = newAction(this, "N7", QStringLiteral("Вызов справки"));
    N8 = newAction(this, "N8", QStringLiteral("О пргограмме"));
    N9 = newAction(this, "N9", QStringLiteral("Таблица Стьюдента"));
    m_chartAction = newAction(this, "chart", QStringLiteral("График"));
    m_reportAction = newAction(this, "reportPdf", QStringLiteral("Отчёт в PDF..."));
}

QFileDialog *talviro::ProcessingWindow::openDialog()
{
    return openDialogOf(this, OpenDialog1);
}

QFileDialog *talviro::ProcessingWindow::saveDialog()
{
    return saveDialogOf(this, SaveDialog1);
}

void talviro::ProcessingWindow::setupMenuBar()
{
    N1 = newMenu(menuBar(), "N1", QStringLiteral("Файл"));
    N1->addActions({N2, N3, m_reportAction, N4, N5});
    N6 = newMenu(menuBar(), "N6", QStringLiteral("Справка"));
    N6->addActions({N7, N8});
    menuBar()->addAction(N9); // commands on the menu bar itself
    menuBar()->addAction(m_chartAction);
}

void talviro::ProcessingWindow::setupContents()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setMinimumSize(kClientWidth, kClientHeight);
    setCentralWidget(client);

    setupFormulaColumn(client);
    setupSummaryGroup(client);
    setupResultGroup(client);
    setupButtons(client);
    BitBtn1->setFocus(Qt::OtherFocusReason);
}

void talviro::ProcessingWindow::setupFormulaColumn(QWidget *client)
{
    Label1 = newLabel(client, "Label1", QStringLiteral("Среднее арифметическое выборки:"), 0, 10);
    BitBtn1 =
        newPicture(client, "BitBtn1",
                   QStringLiteral("x с чертой равно сумме x с индексом i по i от 1 до n, делённой на n: "
                                  "среднее арифметическое выборки"),
                   {188, -2, 89, 49});
    Label2 = newLabel(client, "Label2", QStringLiteral("Отклонения:"), 1, 48);
    BitBtn3 =
        newPicture(client, "BitBtn3",
                   QStringLiteral("дельта x с индексом i равно x с индексом i минус x с чертой: отклонения"),
                   {182, 48, 97, 17});
    Label3 = newLabel(client, "Label3", QStringLiteral("Квадраты отклонений"), 0, 81);
    BitBtn2 =
        newPicture(client, "BitBtn2", QStringLiteral("дельта x с индексом i в квадрате: квадраты отклонений"),
                   {199, 71, 41, 25});
    Label4 = newLabel(client, "Label4", QStringLiteral("Среднеквадратическое отклонение наблюдений"), 0, 106);
    Label4->setWordWrap(true);
    Label4->resize(124, Label4->heightForWidth(124)); // 124 × 26 in two lines with the design font
    BitBtn4 =
        newPicture(client, "BitBtn4",
                   QStringLiteral("S с индексом x равно корню квадратному из суммы квадратов отклонений, "
                                  "делённой на n минус 1: среднеквадратическое отклонение наблюдений"),
                   {136, 102, 161, 33});
    Label5 = newLabel(client, "Label5",
                      QStringLiteral("Среднеквадратическое отклонение результатов измерений"), 1, 147);
    Label5->setWordWrap(true);
    Label5->resize(181, Label5->heightForWidth(181));
    BitBtn6 =
        newPicture(client, "BitBtn6",
                   QStringLiteral("S с индексом x с чертой равно S с индексом x, делённому на корень "
                                  "квадратный из n: среднеквадратическое отклонение результатов измерений"),
                   {198, 150, 81, 26});
    Label6 = newLabel(client, "Label6", QStringLiteral("Ввод коэффициента  Стьюдента"), 1, 192);
    Edit1 = new QLineEdit(client);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(197, 188, 33, 21);
    Edit1->setAccessibleName(QStringLiteral("Коэффициент Стьюдента t"));
    Label6->setBuddy(Edit1);
    Label7 = newLabel(client, "Label7", QStringLiteral("Максимальная погрешность"), 0, 224);
    BitBtn7 =
        newPicture(client, "BitBtn7",
                   QStringLiteral("дельта x равно t с индексами гамма и n, умноженному на S с индексом x "
                                  "с чертой: максимальная погрешность"),
                   {174, 220, 89, 25});
    Label9 = newLabel(client, "Label9", QStringLiteral("Относительная погрешность"), 0, 267);
    BitBtn5 =
        newPicture(client, "BitBtn5",
                   QStringLiteral("k с индексом v равно дельта x, делённому на x с чертой, умноженному на "
                                  "100 процентов: относительная погрешность"),
                   {163, 261, 120, 23});
}

void talviro::ProcessingWindow::setupSummaryGroup(QWidget *client)
{
    GroupBox1 = new QGroupBox(QStringLiteral("Сводная таблица"), client);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(299, 8, 486, 353);
    GroupBox1->setFont(sansFont(kHeight10pt, true, true));
    setTextColor(GroupBox1, Qt::blue);
    GroupBox1->setAutoFillBackground(true);
    QPalette cream = GroupBox1->palette();
    cream.setColor(QPalette::Window, kCream);
    GroupBox1->setPalette(cream);

    m_model = new SheetModel(m_sheet, 1, 1, false, this);
    StringGrid1 =
        new SheetView(m_model,
                      {{108, 48, 45, 47, 48, 48, 48, 55},
                       {25, 15, 13, 13, 14, 14, 14, 14, 13, 13, 16, 14, 15, 15, 14, 14, 14, 14, 15, 13, 14},
                       true},
                      GroupBox1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(5, 21, 476, 332);
    StringGrid1->setFont(sansFont(kHeight8pt));
    setTextColor(StringGrid1, Qt::black);
    installGridEditing(StringGrid1, GridEditing::Mode::ReadOnly); // Ctrl+C and "Копировать"
    StringGrid1->setAccessibleName(QStringLiteral("Сводная таблица"));

    BitBtn11 =
        newPicture(GroupBox1, "BitBtn11", QStringLiteral("x с чертой: среднее серии"), {128, 30, 10, 13});
    BitBtn12 = newPicture(GroupBox1, "BitBtn12", QStringLiteral("дельта x с индексом i: отклонение"),
                          {173, 28, 28, 16});
    BitBtn17 =
        newPicture(GroupBox1, "BitBtn17",
                   QStringLiteral("дельта x с индексом i в квадрате: квадрат отклонения"), {225, 25, 25, 23});
    BitBtn13 = newPicture(GroupBox1, "BitBtn13",
                          QStringLiteral("S с индексом x: среднеквадратическое отклонение наблюдений"),
                          {270, 28, 25, 16});
    BitBtn14 =
        newPicture(GroupBox1, "BitBtn14",
                   QStringLiteral("S с индексом x с чертой: среднеквадратическое отклонение результата"),
                   {318, 27, 22, 17});
    BitBtn15 = newPicture(GroupBox1, "BitBtn15", QStringLiteral("дельта x: максимальная погрешность"),
                          {364, 27, 23, 16});
    BitBtn16 = newPicture(GroupBox1, "BitBtn16",
                          QStringLiteral("k с индексом v: относительная погрешность в процентах"),
                          {421, 28, 19, 16});

    // The line between the dry block (rows 1 to 10) and the wet block (rows 11 to 20).
    Panel1 = new BevelPanel(Qt::black, 1, GroupBox1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(114, 196, 349, 3);
}

void talviro::ProcessingWindow::setupResultGroup(QWidget *client)
{
    GroupBox2 = new QGroupBox(QStringLiteral("Результаты измерения"), client);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(0, 296, 225, 129);

    BitBtn18 = newPicture(GroupBox2, "BitBtn18",
                          QStringLiteral("x равно x с чертой плюс-минус дельта x: результат измерения"),
                          {85, 27, 81, 17});
    Label8 = newLabel(GroupBox2, "Label8", QStringLiteral("х="), 30, 55);
    Label8->setFont(sansFont(kHeight10pt, true));
    Label8->setGeometry(30, 55, 16, 16);
    Label10 = newLabel(GroupBox2, "Label10", QString(), 52, 58);
    BitBtn19 = newPicture(GroupBox2, "BitBtn19", QStringLiteral("плюс-минус"), {98, 56, 8, 16});
    Label11 = newLabel(GroupBox2, "Label11", QString(), 117, 58);
    Label12 = newLabel(GroupBox2, "Label12", QStringLiteral("х="), 30, 93);
    Label12->setFont(sansFont(kHeight10pt, true));
    Label12->setGeometry(30, 93, 16, 16);
    Label13 = newLabel(GroupBox2, "Label13", QString(), 59, 96);
    BitBtn20 = newPicture(GroupBox2, "BitBtn20", QStringLiteral("плюс-минус"), {98, 94, 8, 16});
    Label14 = newLabel(GroupBox2, "Label14", QString(), 120, 96);
}

void talviro::ProcessingWindow::setupButtons(QWidget *client)
{
    const QColor text = palette().color(QPalette::WindowText);
    BitBtn9 = newTextButton(client, "BitBtn9", QStringLiteral("Рассчитать"), "bkAll", text);
    BitBtn9->setGeometry(538, 408, 145, 25);
    BitBtn10 = newTextButton(client, "BitBtn10", QStringLiteral("Выход"), "bkOK", text);
    BitBtn10->setGeometry(536, 448, 145, 25);
    installDefaultButton(this, BitBtn10);
    BitBtn8 = newTextButton(client, "BitBtn8", QStringLiteral("Назад"), "bkRetry", text);
    BitBtn8->setGeometry(72, 448, 145, 25);
}

void talviro::ProcessingWindow::setupTabOrder()
{
    chainTabOrder({BitBtn1,     BitBtn2,  BitBtn3,  BitBtn4,  BitBtn5,  Edit1,    BitBtn6,  BitBtn7,
                   StringGrid1, BitBtn11, BitBtn12, BitBtn13, BitBtn14, BitBtn15, BitBtn16, BitBtn17,
                   BitBtn9,     BitBtn10, BitBtn8,  BitBtn18, BitBtn19, BitBtn20});
}

void talviro::ProcessingWindow::connectHandlers()
{
    connectHandler(BitBtn9, &QPushButton::clicked, this, &talviro::ProcessingWindow::BitBtn9Click);
    connectHandler(BitBtn10, &QPushButton::clicked, this, &talviro::ProcessingWindow::BitBtn10Click);
    connectHandler(BitBtn8, &QPushButton::clicked, this, &talviro::ProcessingWindow::BitBtn8Click);
    connectHandler(N2, &QAction::triggered, this, &talviro::ProcessingWindow::N2Click);
    connectHandler(N3, &QAction::triggered, this, &talviro::ProcessingWindow::N3Click);
    connectHandler(N4, &QAction::triggered, this, &talviro::ProcessingWindow::N4Click);
    connectHandler(N5, &QAction::triggered, this, &talviro::ProcessingWindow::N5Click);
    connectHandler(N7, &QAction::triggered, this, &talviro::ProcessingWindow::N7Click);
    connectHandler(N8, &QAction::triggered, this, &talviro::ProcessingWindow::N8Click);
    connectHandler(N9, &QAction::triggered, this, &talviro::ProcessingWindow::N9Click);
    connectHandler(m_chartAction, &QAction::triggered, this, &talviro::ProcessingWindow::chartClick);
    connectHandler(m_reportAction, &QAction::triggered, this, &talviro::ProcessingWindow::reportClick);
}

void talviro::ProcessingWindow::sheetChanged()
{
    m_model->sheetChanged();
}

void talviro::ProcessingWindow::FormCreate()
{
    sheets::fillSummaryHeadings(m_sheet);
    sheetChanged();
}

void talviro::ProcessingWindow::BitBtn9Click()
{
    RepaintAfter repaint(m_model);
    ResultLabels labels(*this);
    const char separator = decimalSeparator();
    try {
        sheets::runProcessing(Form1->sheet(), m_sheet, labels, separator);
    } catch (...) {
        refreshChart(); // the sheet may hold part of the run's texts
        throw;
    }
    refreshChart();

    // The report states the results with the coefficient they were computed with, even if the field
    // is changed afterwards; the tool tip gives them as a lab report writes them.
    m_lastStudentText = Edit1->text();
    QStringList lines;
    for (const std::string &line : sheets::resultLines(m_sheet, m_lastStudentText.toStdString(), separator))
        lines << QString::fromStdString(line);
    Edit1->setToolTip(lines.join(QLatin1Char('\n')));
}

void talviro::ProcessingWindow::refreshChart()
{
    if (m_chart)
        m_chart->refresh();
}

void talviro::ProcessingWindow::BitBtn10Click()
{
    close();
}

void talviro::ProcessingWindow::BitBtn8Click()
{
    showInFront(Form1);
    hide();
}

// The document is the measurement sheet, and the measurement window's caption names its file.
void talviro::ProcessingWindow::N2Click()
{
    Form1->openDocumentChosenIn(openDialog());
}

void talviro::ProcessingWindow::N3Click()
{
    Form1->saveDocumentChosenIn(saveDialog());
}

void talviro::ProcessingWindow::N4Click()
{
    runPrintCommand(this);
}

void talviro::ProcessingWindow::PrinterSetupDialog1Close()
{
    // The print command prints once the printer dialog has closed with OK, on the printer chosen in it;
    // a cancelled dialog prints nothing. Nothing more happens when the dialog closes.
}

void talviro::ProcessingWindow::N5Click()
{
    close();
}

void talviro::ProcessingWindow::N7Click()
{
    showHelpContext(Form1, 1);
}

void talviro::ProcessingWindow::N8Click()
{
    showInFront(About);
}

void talviro::ProcessingWindow::N9Click()
{
    showInFront(Form4);
}

void talviro::ProcessingWindow::chartClick()
{
    // Made on first use, which keeps it out of the start-up; a second command only raises it.
    if (!m_chart) {
        m_chart = new ResultsChart;
        m_chart->followSheets(&Form1->sheet(), &m_sheet, &decimalSeparator);
    }
    m_chart->refresh();
    showInFront(m_chart);
}

QFileDialog *talviro::ProcessingWindow::reportDialog()
{
    if (!m_reportDialog) {
        m_reportDialog = new QFileDialog(this, QStringLiteral("Отчёт в PDF"));
        m_reportDialog->setObjectName(QStringLiteral("reportDialog"));
        m_reportDialog->setAcceptMode(QFileDialog::AcceptSave);
        m_reportDialog->setFileMode(QFileDialog::AnyFile);
        m_reportDialog->setNameFilters({QStringLiteral("Отчёт PDF (*.pdf)")});
        m_reportDialog->setDefaultSuffix(QStringLiteral("pdf"));
        m_reportDialog->setOption(QFileDialog::DontConfirmOverwrite, false); // ask before replacing a file
        m_reportDialog->selectFile(QStringLiteral("отчёт.pdf"));
    }
    return m_reportDialog;
}

void talviro::ProcessingWindow::reportClick()
{
    const QString path = runDocumentDialog(reportDialog());
    if (path.isEmpty())
        return;
    const LabReportTexts texts{m_lastStudentText, Label10->text(), Label11->text(), Label13->text(),
                               Label14->text()};
    writeLabReport(path, Form1->sheet(), m_sheet, texts, decimalSeparator());
}

void talviro::ProcessingWindow::closeEvent(QCloseEvent *event)
{
    // Never windowless: closing this window, however it is done, returns to the measurement window.
    showInFront(Form1);
    event->accept();
}
