/*
 * Builds the window where a Student coefficient is entered, the session's processing is started,
 * and the summary sheet and the dry and wet results are shown. The session holds the data: typed
 * text goes to it, and its signals bring changed text, sheet and results back to the widgets. The
 * constructor's order matters, because actions must exist before the menu bar takes them, and
 * widgets before the tab order and connections use them. Reports in three formats share one path:
 * a question if something is missing, a file dialog, the feature module, then a notice.
 */
#include "windows/forms/processing_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QDesktopServices>
#include <QDir>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include "windows/forms/document_dialogs.h"
#include "windows/forms/work_commands.h"
#include "windows/grid/grid_editing.h"
#include "windows/grid/sheet_model.h"
#include "windows/platform/error_box.h"
#include "windows/session/feature_module.h"
#include "windows/session/lab_session.h"
#include "windows/session/report_command.h"
#include "windows/widgets/bevel_panel.h"
#include "windows/widgets/control_factory.h"
#include "windows/widgets/default_button.h"
#include "windows/widgets/picture_button.h"
#include "windows/widgets/screen_placement.h"
#include "windows/widgets/window_fonts.h"

namespace talviro {

namespace {

// The geometries below are fixed pixel positions laid out for this size: the summary group, for
// one, ends at 299 + 486 = 785 of the 799 pixels.
inline constexpr int kClientWidth = 799;
inline constexpr int kClientHeight = 501;
const QColor kCream(255, 251, 240);

// Sizes the label for the font it has at this moment. A caller that then changes the font or turns
// on word wrap must set the size again itself.
QLabel *newLabel(QWidget *parent, const char *name, const QString &text, int x, int y)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(x, y);
    label->adjustSize();
    return label;
}

// The name serves twice, as object name and as the key of the picture among the Form3 resources,
// so renaming a button here also changes which picture is looked up.
PictureButton *newPicture(QWidget *parent, const char *name, const QString &reading, QRect geometry)
{
    auto *button = new PictureButton(pictureResource("Form3", name), reading, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}

// A result label is as wide as its text and grows to the right.
void setResultText(QLabel *label, const QString &text)
{
    label->setText(text);
    // No layout manages these labels, so without this a longer text would be cut off at the old
    // width.
    label->adjustSize();
}

} // namespace

// The session is held by reference and must outlive the window. The features callable is stored
// and not called here; the report path calls it when a file is really to be written.
ProcessingWindow::ProcessingWindow(LabSession &session, std::function<FeatureModule &()> features,
                                   QWidget *parent)
    : QMainWindow(parent), m_session(session), m_features(features)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("Обработка результатов"));
    setFont(sansFont(kHeight8pt));

    // Made first because setupMenuBar inserts the report actions into this object's file menu, and
    // connectHandlers forwards its help and about signals.
    m_commands = new WorkCommands(this, session, features,
                                  {tr("&Открыть"), tr("&Сохранить"), tr("&Печатать"), tr("&Выход"),
                                   tr("&Вызов справки"), tr("&О пргограмме")});
    createActions();
    setupMenuBar();
    setupContents();
    setupTabOrder();
    connectHandlers();
    connectSession();

    // An ordinary sizeable window; the client area starts at its laid-out size.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    placeOnScreen(this, {246, 461});
}

ProcessingWindow::~ProcessingWindow() = default;

// Only makes the actions: setupMenuBar puts them in their places and connectHandlers gives them
// their work.
void ProcessingWindow::createActions()
{
    m_studentTableAction = newAction(this, "N9", tr("&Таблица Стьюдента"));
    m_chartAction = newAction(this, "chart", tr("&График"));
    m_analysisAction = newAction(this, "analysis", tr("&Анализ"));
    m_reportAction = newAction(this, "reportPdf", tr("О&тчёт в PDF..."));
    m_odtReportAction = newAction(this, "reportOdt", tr("Отчёт в &ODT..."));
    m_docxReportAction = newAction(this, "reportDocx", tr("Отчёт в &DOCX..."));
    // Word's format is made by LibreOffice; without it the command is not offered.
    m_docxReportAction->setVisible(!QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty());
}

void ProcessingWindow::setupMenuBar()
{
    // The three land before the print action in the order given. The print action must already be
    // in this menu, since Qt appends the new ones at the end when it cannot find the action to
    // insert before.
    m_commands->fileMenu()->insertActions(m_commands->printAction(),
                                          {m_reportAction, m_odtReportAction, m_docxReportAction});
    menuBar()->addAction(m_studentTableAction); // commands on the menu bar itself
    menuBar()->addAction(m_chartAction);
    menuBar()->addAction(m_analysisAction);
}

void ProcessingWindow::setupContents()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // It starts at its laid-out size but has no minimum: a sizeable frame may also be made smaller.
    client->resize(kClientWidth, kClientHeight);
    // The main window owns the client from here on and stretches it with the frame. The children
    // stay at their fixed positions, because the client has no layout.
    setCentralWidget(client);

    setupFormulaColumn(client);
    setupSummaryGroup(client);
    setupResultGroup(client);
    setupButtons(client);
    // The first widget of the tab order gets the focus, which is possible only once
    // setupFormulaColumn has made it.
    m_meanFormula->setFocus(Qt::OtherFocusReason);
}

void ProcessingWindow::setupFormulaColumn(QWidget *client)
{
    newLabel(client, "Label1", tr("Среднее арифметическое выборки:"), 0, 10);
    m_meanFormula = newPicture(client, "BitBtn1",
                               tr("x с чертой равно сумме x с индексом i по i от 1 до n, делённой на n: "
                                  "среднее арифметическое выборки"),
                               {188, -2, 89, 49});
    newLabel(client, "Label2", tr("Отклонения:"), 1, 48);
    m_deviationFormula = newPicture(
        client, "BitBtn3", tr("дельта x с индексом i равно x с индексом i минус x с чертой: отклонения"),
        {182, 48, 97, 17});
    newLabel(client, "Label3", tr("Квадраты отклонений"), 0, 81);
    m_squareFormula = newPicture(
        client, "BitBtn2", tr("дельта x с индексом i в квадрате: квадраты отклонений"), {199, 71, 41, 25});
    QLabel *observationCaption =
        newLabel(client, "Label4", tr("Среднеквадратическое отклонение наблюдений"), 0, 106);
    // newLabel has sized the caption as a single line. Wrapping needs a chosen width and the
    // height that follows from it, so the caption is resized afterwards; the result caption below
    // is treated the same way with a width of 181.
    observationCaption->setWordWrap(true);
    observationCaption->resize(
        124, observationCaption->heightForWidth(124)); // 124 × 26 in two lines with the window font
    m_observationDeviationFormula =
        newPicture(client, "BitBtn4",
                   tr("S с индексом x равно корню квадратному из суммы квадратов отклонений, "
                      "делённой на n минус 1: среднее квадратическое отклонение результата наблюдения"),
                   {136, 102, 161, 33});
    QLabel *resultCaption =
        newLabel(client, "Label5", tr("Среднеквадратическое отклонение результатов измерений"), 1, 147);
    resultCaption->setWordWrap(true);
    resultCaption->resize(181, resultCaption->heightForWidth(181));
    m_resultDeviationFormula =
        newPicture(client, "BitBtn6",
                   tr("S с индексом x с чертой равно S с индексом x, делённому на корень "
                      "квадратный из n: среднее квадратическое отклонение среднего арифметического"),
                   {198, 150, 81, 26});
    QLabel *studentCaption = newLabel(client, "Label6", tr("Ввод коэффициента  Стьюдента"), 1, 192);
    // The field has no validator: its text goes to the session as typed, over the connection made
    // in connectSession.
    m_studentField = new QLineEdit(client);
    m_studentField->setObjectName(QStringLiteral("Edit1"));
    m_studentField->setGeometry(197, 188, 33, 21);
    m_studentField->setAccessibleName(tr("Коэффициент Стьюдента t"));
    studentCaption->setBuddy(m_studentField);
    newLabel(client, "Label7", tr("Максимальная погрешность"), 0, 224);
    m_errorFormula = newPicture(client, "BitBtn7",
                                tr("дельта x равно t с индексами гамма и n, умноженному на S с индексом x "
                                   "с чертой: доверительная граница случайной погрешности; гамма — "
                                   "доверительная вероятность P"),
                                {174, 220, 89, 25});
    newLabel(client, "Label9", tr("Относительная погрешность"), 0, 267);
    m_relativeErrorFormula =
        newPicture(client, "BitBtn5",
                   tr("k с индексом v равно дельта x, делённому на x с чертой, умноженному на "
                      "100 процентов: доверительная граница в процентах от среднего"),
                   {163, 261, 120, 23});
}

void ProcessingWindow::setupSummaryGroup(QWidget *client)
{
    m_summaryGroup = new QGroupBox(tr("Сводная таблица"), client);
    m_summaryGroup->setObjectName(QStringLiteral("GroupBox1"));
    m_summaryGroup->setGeometry(299, 8, 486, 353);
    m_summaryGroup->setFont(sansFont(kHeight10pt, true, true));
    setTextColor(m_summaryGroup, Qt::blue);
    m_summaryGroup->setAutoFillBackground(true);
    // Starts from the palette the group has by now, so the text colour set above is kept and only
    // the background role changes. The cream shows because the group fills its own background.
    QPalette cream = m_summaryGroup->palette();
    cream.setColor(QPalette::Window, kCream);
    m_summaryGroup->setPalette(cream);

    // connectSession ties the session's summaryChanged to this model, so the model must exist
    // before that step runs.
    m_summaryModel = new SheetModel(m_session.summary(), 1, 1, this);
    nameExperimentRows(*m_summaryModel);
    // The lists give eight column widths and twenty-one row heights: a heading column and seven
    // quantities, a heading row and two blocks of ten rows.
    m_summaryGrid =
        new SheetView(m_summaryModel,
                      {{108, 48, 45, 47, 48, 48, 48, 55},
                       {25, 15, 13, 13, 14, 14, 14, 14, 13, 13, 16, 14, 15, 15, 14, 14, 14, 14, 15, 13, 14},
                       true},
                      m_summaryGroup);
    m_summaryGrid->setObjectName(QStringLiteral("StringGrid1"));
    m_summaryGrid->setGeometry(5, 21, 476, 332);
    // Children inherit the font and text colour of the group box, so the grid has to set its own
    // again.
    m_summaryGrid->setFont(sansFont(kHeight8pt));
    setTextColor(m_summaryGrid, Qt::black);
    installGridEditing(m_summaryGrid, GridEditing::Mode::ReadOnly); // Ctrl+C and "Копировать"
    m_summaryGrid->setAccessibleName(tr("Сводная таблица"));

    // The symbols are siblings of the grid made after it, so they are stacked above it. Their
    // coordinates belong to the group: the heading row starts at the grid's top, y = 21, and the
    // pictures sit over it from y = 25 to 30. Moving the grid or changing its column widths means
    // moving them too.
    auto *meanSymbol =
        newPicture(m_summaryGroup, "BitBtn11", tr("x с чертой: среднее серии"), {128, 30, 10, 13});
    auto *deviationSymbol =
        newPicture(m_summaryGroup, "BitBtn12", tr("дельта x с индексом i: отклонение"), {173, 28, 28, 16});
    auto *squareSymbol =
        newPicture(m_summaryGroup, "BitBtn17", tr("дельта x с индексом i в квадрате: квадрат отклонения"),
                   {225, 25, 25, 23});
    auto *observationDeviationSymbol = newPicture(
        m_summaryGroup, "BitBtn13",
        tr("S с индексом x: среднее квадратическое отклонение результата наблюдения"), {270, 28, 25, 16});
    auto *resultDeviationSymbol =
        newPicture(m_summaryGroup, "BitBtn14",
                   tr("S с индексом x с чертой: среднее квадратическое отклонение среднего арифметического"),
                   {318, 27, 22, 17});
    auto *errorSymbol =
        newPicture(m_summaryGroup, "BitBtn15", tr("дельта x: доверительная граница случайной погрешности"),
                   {364, 27, 23, 16});
    auto *relativeErrorSymbol =
        newPicture(m_summaryGroup, "BitBtn16",
                   tr("k с индексом v: доверительная граница в процентах от среднего"), {421, 28, 19, 16});

    // The pictures are the headings of columns 1 to 7.
    const PictureButton *columnSymbols[] = {
        meanSymbol,  deviationSymbol,    squareSymbol, observationDeviationSymbol, resultDeviationSymbol,
        errorSymbol, relativeErrorSymbol};
    // Column 0 has no picture, hence the shift by one: column 3 takes columnSymbols[2], the
    // squared deviation.
    for (int column = 1; column <= 7; ++column)
        m_summaryModel->setColumnName(column, columnSymbols[column - 1]->accessibleName());

    // This list is not in column order, as the squared deviation comes last. setupTabOrder walks
    // it, so it decides the sequence of the Tab key and not the place on screen.
    m_headingSymbols = {
        meanSymbol,          deviationSymbol, observationDeviationSymbol, resultDeviationSymbol, errorSymbol,
        relativeErrorSymbol, squareSymbol};

    // The line between the dry block (rows 1 to 10) and the wet block (rows 11 to 20).
    m_blockLine = new BevelPanel(Qt::black, 1, m_summaryGroup);
    m_blockLine->setObjectName(QStringLiteral("Panel1"));
    // The position follows from the grid. Its x of 5 plus the 108 of the heading column gives 113,
    // and the line starts at 114. Rows 0 to 10 add up to 164, which with the grid's top of 21
    // makes 185; the other 11 pixels up to 196 come to one for each of those rows. New row heights
    // need a new y here.
    m_blockLine->setGeometry(114, 196, 349, 3);
}

void ProcessingWindow::setupResultGroup(QWidget *client)
{
    m_resultGroup = new QGroupBox(tr("Результаты измерения"), client);
    m_resultGroup->setObjectName(QStringLiteral("GroupBox2"));
    m_resultGroup->setGeometry(0, 296, 225, 129);

    auto *resultFormula =
        newPicture(m_resultGroup, "BitBtn18",
                   tr("x равно x с чертой плюс-минус дельта x: результат измерения"), {85, 27, 81, 17});
    // newLabel measured the text in the inherited font, so after the font change the label gets a
    // fixed box of 16 by 16 pixels. The wet series below does the same.
    QLabel *dryX = newLabel(m_resultGroup, "Label8", tr("х="), 30, 55);
    dryX->setFont(sansFont(kHeight10pt, true));
    dryX->setGeometry(30, 55, 16, 16);
    // The four result labels start empty; showResults fills them and fits their width to the text.
    m_dryMean = newLabel(m_resultGroup, "Label10", QString(), 52, 58);
    auto *dryPlusMinus = newPicture(m_resultGroup, "BitBtn19", tr("плюс-минус"), {98, 56, 8, 16});
    m_dryError = newLabel(m_resultGroup, "Label11", QString(), 117, 58);
    QLabel *wetX = newLabel(m_resultGroup, "Label12", tr("х="), 30, 93);
    wetX->setFont(sansFont(kHeight10pt, true));
    wetX->setGeometry(30, 93, 16, 16);
    m_wetMean = newLabel(m_resultGroup, "Label13", QString(), 59, 96);
    auto *wetPlusMinus = newPicture(m_resultGroup, "BitBtn20", tr("плюс-минус"), {98, 94, 8, 16});
    m_wetError = newLabel(m_resultGroup, "Label14", QString(), 120, 96);
    // Collected only so that setupTabOrder can put these pictures at the end of the chain.
    m_resultSymbols = {resultFormula, dryPlusMinus, wetPlusMinus};
}

void ProcessingWindow::setupButtons(QWidget *client)
{
    const QColor text = palette().color(QPalette::WindowText);
    m_computeButton = newTextButton(client, "BitBtn9", tr("Рассчитать"), ButtonGlyph::All, text);
    m_computeButton->setGeometry(538, 408, 145, 25);
    m_exitButton = newTextButton(client, "BitBtn10", tr("Выход"), ButtonGlyph::Ok, text);
    m_exitButton->setGeometry(536, 448, 145, 25);
    installDefaultButton(this, m_exitButton);
    m_backButton = newTextButton(client, "BitBtn8", tr("Назад"), ButtonGlyph::Retry, text);
    m_backButton->setGeometry(72, 448, 145, 25);
}

// Needs every widget in the list to exist, so it runs after setupContents. The sequence differs
// from the layout on screen: the squares come before the deviations, and the Student field follows
// the relative error.
void ProcessingWindow::setupTabOrder()
{
    QList<QWidget *> order{
        m_meanFormula,          m_squareFormula, m_deviationFormula,       m_observationDeviationFormula,
        m_relativeErrorFormula, m_studentField,  m_resultDeviationFormula, m_errorFormula,
        m_summaryGrid};
    for (PictureButton *symbol : m_headingSymbols)
        order << symbol;
    order << m_computeButton << m_exitButton << m_backButton;
    for (PictureButton *symbol : m_resultSymbols)
        order << symbol;
    // Each call places one widget directly after another, so the chain has to be linked from front
    // to back: for A, B, C first A to B, then B to C.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// The slots that do work here, processing and the reports, go through connectHandler. Plain
// connect serves the ones that only close the window or pass a signal on.
void ProcessingWindow::connectHandlers()
{
    connectHandler(m_computeButton, &QPushButton::clicked, this, &ProcessingWindow::runProcessing);
    // Both buttons take the same way as the window frame: they close the window, and closeEvent
    // then emits closed().
    connect(m_exitButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_backButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_studentTableAction, &QAction::triggered, this, &ProcessingWindow::studentTableRequested);
    connect(m_chartAction, &QAction::triggered, this, &ProcessingWindow::chartRequested);
    connect(m_analysisAction, &QAction::triggered, this, &ProcessingWindow::analysisRequested);
    connectHandler(m_reportAction, &QAction::triggered, this, &ProcessingWindow::writeReport);
    connectHandler(m_odtReportAction, &QAction::triggered, this, &ProcessingWindow::writeEditableReport);
    connectHandler(m_docxReportAction, &QAction::triggered, this, &ProcessingWindow::writeWordReport);
    connect(m_commands, &WorkCommands::helpRequested, this, &ProcessingWindow::helpRequested);
    connect(m_commands, &WorkCommands::aboutRequested, this, &ProcessingWindow::aboutRequested);
}

// Links field and session in both directions and then copies the current state once, since signals
// sent before this point were not received. Needs the field, the summary model and the result
// labels to exist.
void ProcessingWindow::connectSession()
{
    connect(m_studentField, &QLineEdit::textChanged, &m_session, &LabSession::setStudentText);
    connect(&m_session, &LabSession::studentTextChanged, this, &ProcessingWindow::showStudentText);
    connect(&m_session, &LabSession::summaryChanged, m_summaryModel, &SheetModel::sheetChanged);
    connect(&m_session, &LabSession::resultsChanged, this, &ProcessingWindow::showResults);
    // The window may be made after the work began (a restored session, a second visit).
    showStudentText(m_session.studentText());
    showResults();
}

// Reads no result back: the display changes when the session emits its signals, which
// connectSession has tied to the grid and to showResults.
void ProcessingWindow::runProcessing()
{
    m_session.runProcessing();
}

void ProcessingWindow::showStudentText(const QString &text)
{
    // Typing comes back here through the session. Setting an equal text again would move the
    // cursor to the end and clear the undo history while the user edits in the middle of the
    // field.
    if (m_studentField->text() != text)
        m_studentField->setText(text);
}

// Shows the session's texts unchanged, so an empty text leaves an empty label. While there are no
// stated results, the tool tip keeps what it had.
void ProcessingWindow::showResults()
{
    const ProcessingResults &results = m_session.results();
    setResultText(m_dryMean, results.dryMean);
    setResultText(m_dryError, results.dryError);
    setResultText(m_wetMean, results.wetMean);
    setResultText(m_wetError, results.wetError);
    // The tool tip gives the results of the last complete run as a lab report writes them.
    if (!m_session.statedResults().isEmpty())
        m_studentField->setToolTip(m_session.statedResults().join(QLatin1Char('\n')));
}

// Returns the one dialog kept for this format, making it on the first call. The format's numeric
// value indexes both kKinds and m_reportDialogs, so the enum, the table and the array must keep
// the same order and length.
QFileDialog *ProcessingWindow::reportDialog(ReportFormat format)
{
    struct Kind {
        const char *title, *objectName, *filter, *suffix;
    };
    // QT_TR_NOOP only marks the texts for translation; tr() looks them up when the dialog is made.
    static constexpr Kind kKinds[] = {
        {QT_TR_NOOP("Отчёт в PDF"), "reportDialog", QT_TR_NOOP("Отчёт PDF (*.pdf)"), "pdf"},
        {QT_TR_NOOP("Отчёт в ODT"), "odtReportDialog", QT_TR_NOOP("Текст OpenDocument (*.odt)"), "odt"},
        {QT_TR_NOOP("Отчёт в DOCX"), "docxReportDialog", QT_TR_NOOP("Документ Word (*.docx)"), "docx"},
    };
    const auto k = static_cast<std::size_t>(format);
    // A reference to the array slot, so the assignment below also stores the new dialog for later
    // calls. The window is its parent and deletes it.
    QFileDialog *&dialog = m_reportDialogs[k];
    if (!dialog) {
        const Kind &kind = kKinds[k];
        dialog = new QFileDialog(this, tr(kind.title));
        dialog->setObjectName(QString::fromUtf8(kind.objectName));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setNameFilters({tr(kind.filter)});
        // Added when the user types a name without an extension: "lab" becomes "lab.odt" in the
        // ODT dialog.
        dialog->setDefaultSuffix(QString::fromUtf8(kind.suffix));
        dialog->setOption(QFileDialog::DontConfirmOverwrite, false); // ask before replacing a file
        // Until a report of this kind has been written, the name proposed is the student's; then the
        // last one again.
        QString name = proposedReportName(m_session.details());
        name.chop(4); // ".pdf"
        // The proposed name comes with the PDF ending, so its last four characters are exchanged
        // for this kind's suffix: for ODT, "lab.pdf" is cut to "lab" and becomes "lab.odt".
        dialog->selectFile(name + QLatin1Char('.') + QString::fromUtf8(kind.suffix));
    }
    return dialog;
}

// This and the next two slots differ only in the format they pass on; the behaviour is in
// writeReportAs.
void ProcessingWindow::writeReport()
{
    writeReportAs(ReportFormat::Pdf);
}

void ProcessingWindow::writeEditableReport()
{
    writeReportAs(ReportFormat::Odt);
}

void ProcessingWindow::writeWordReport()
{
    writeReportAs(ReportFormat::Docx);
}

// Can stop before anything is written at two points: when the question is not answered with Yes,
// and when the dialog returns an empty path.
void ProcessingWindow::writeReportAs(ReportFormat format)
{
    // A report without its results is rarely what is wanted: asked first.
    if (const QString missing = missingReportPart(m_session); !missing.isEmpty()) {
        QMessageBox question(QMessageBox::Question, applicationTitle(),
                             missing + tr(" Всё равно записать отчёт?"), QMessageBox::Yes | QMessageBox::No,
                             this);
        question.setObjectName(QStringLiteral("reportQuestion"));
        // Enter therefore declines, and so does closing the box, because anything other than Yes
        // leaves the function.
        question.setDefaultButton(QMessageBox::No);
        if (question.exec() != QMessageBox::Yes)
            return;
    }
    const QString path = runDocumentDialog(reportDialog(format));
    if (path.isEmpty())
        return;
    // The format is not handed over, so the path is the only thing that carries it, by its suffix.
    // The feature module is asked for only here, after a file has been chosen, and the notice
    // follows only if the call returns normally.
    const QStringList notes = m_features().writeLabReport(path, m_session);
    showReportWritten(path, notes);
}

// The box outlives this function, so it is created on the heap and deletes itself when closed.
// Notes from the writer appear as additional text if there are any.
void ProcessingWindow::showReportWritten(const QString &path, const QStringList &notes)
{
    // Says where the report is without stopping the work: a box that need not be answered.
    auto *box = new QMessageBox(QMessageBox::Information, applicationTitle(),
                                tr("Отчёт записан в файл «%1».").arg(QDir::toNativeSeparators(path)),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("reportWritten"));
    if (!notes.isEmpty())
        box->setInformativeText(notes.join(QLatin1Char('\n')));
    QPushButton *open = box->addButton(tr("Открыть"), QMessageBox::ActionRole);
    open->setObjectName(QStringLiteral("openReport"));
    // The path is captured by value because the click comes after this function has returned. With
    // the box as context, the connection ends with it.
    connect(open, &QPushButton::clicked, box, [path] { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });
    // Must be set before show(), as Qt ignores a change of modality while a window is visible.
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void ProcessingWindow::closeEvent(QCloseEvent *event)
{
    // Never windowless: closing this window, however it is done, returns to the measurement window.
    event->accept();
    // Emitted while the event is still being handled. Qt hides the window only after the handler
    // returns, so a directly connected receiver can show another window before this one
    // disappears.
    emit closed();
}

} // namespace talviro
