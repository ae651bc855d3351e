#include "windows/forms/measurement_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

#include "sheets/friction.h"
#include "sheets/measurement_sheet.h"
#include "windows/forms/about_window.h"
#include "windows/forms/processing_window.h"
#include "windows/grid/grid_editing.h"
#include "windows/grid/sheet_model.h"
#include "windows/platform/decimal_separator.h"
#include "windows/platform/error_box.h"
#include "windows/platform/help_viewer.h"
#include "windows/platform/window_print.h"
#include "windows/session/document_file.h"
#include "windows/session/recovery_keeper.h"
#include "windows/widgets/bevel_panel.h"
#include "windows/widgets/control_factory.h"
#include "windows/widgets/default_button.h"
#include "windows/widgets/design_fonts.h"
#include "windows/widgets/picture_button.h"

using namespace talviro;

talviro::MeasurementWindow *Form1 = nullptr;

talviro::MeasurementWindow::MeasurementWindow(QWidget *parent)
    : QMainWindow(parent), m_sheet(sheets::makeMeasurementSheet())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Тальвиро"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(sansFont(kHeight8pt));

    createActions();
    setupMenuBar();
    setupContents();
    setupTabOrder();
    connectHandlers();

    move(238, 297);
    FormCreate();
}

talviro::MeasurementWindow::~MeasurementWindow() = default;

void talviro::MeasurementWindow::createActions()
{
    N2 = newAction(this, "N2", QStringLiteral("Открыть..."));
    N3 = newAction(this, "N3", QStringLiteral("Сохранить..."));
    N4 = newAction(this, "N4", QStringLiteral("Печатать..."));
    N5 = newAction(this, "N5", QStringLiteral("Выход"));
    N7 = newAction(this, "N7", QStringLiteral("Вызов справки"));
    N8 = newAction(this, "N8", QStringLiteral("О программе"));

    // F1 opens the window's help topic from any of its controls.
    m_helpKey = new QAction(this);
    m_helpKey->setShortcut(Qt::Key_F1);
    m_helpKey->setShortcutContext(Qt::WindowShortcut);
    addAction(m_helpKey);
}

QFileDialog *talviro::MeasurementWindow::openDialog()
{
    return openDialogOf(this, OpenDialog1);
}

QFileDialog *talviro::MeasurementWindow::saveDialog()
{
    return saveDialogOf(this, SaveDialog1);
}

void talviro::MeasurementWindow::setupMenuBar()
{
    N1 = newMenu(menuBar(), "N1", QStringLiteral("Файл"));
    N1->addActions({N2, N3, N4, N5});
    N6 = newMenu(menuBar(), "N6", QStringLiteral("Справка"));
    N6->addActions({N7, N8});
}

void talviro::MeasurementWindow::setupContents()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(784, 586);
    setCentralWidget(client);
    // A fixed dialog frame: the window keeps its size, the menu bar above the client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    GroupBox1 = new QGroupBox(QStringLiteral("Исходные данные"), client);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 0, 769, 529);
    GroupBox1->setFont(sansFont(kHeight10pt, true, true));
    setTextColor(GroupBox1, Qt::blue);

    m_model = new SheetModel(m_sheet, 1, 0, true, this);
    StringGrid1 = new SheetView(
        m_model, {{126, 104, 53, 52, 51, 48, 53, 54, 52, 53, 51}, std::vector<int>(21, 20), false},
        GroupBox1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(12, 20, 733, 453);
    StringGrid1->setFont(serifFont(kHeight10pt));
    setTextColor(StringGrid1, Qt::black);
    installGridEditing(StringGrid1, GridEditing::Mode::Editable); // clipboard, clearing, undo

    BitBtn6 = newTextButton(GroupBox1, "BitBtn6", QStringLiteral("Рассчитать"), "bkAll", Qt::black);
    BitBtn6->setGeometry(272, 488, 129, 33);

    BitBtn1 = new PictureButton(pictureResource("Form1", "BitBtn1"),
                                QStringLiteral("x с индексом i: коэффициент трения опыта"), GroupBox1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(637, 28, 14, 12);
    BitBtn2 = new PictureButton(pictureResource("Form1", "BitBtn2"),
                                QStringLiteral("x с чертой: среднее значение серии"), GroupBox1);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(687, 29, 7, 9);

    // The line between the dry block (rows 1 to 10) and the wet block (rows 11 to 20).
    Panel1 = new BevelPanel(Qt::black, 2, GroupBox1);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(13, 250, 709, 2);

    BitBtn8 = newTextButton(client, "BitBtn8", QStringLiteral("Выход"), "bkOK",
                            palette().color(QPalette::WindowText));
    BitBtn8->setGeometry(562, 544, 129, 33);
    installDefaultButton(this, BitBtn8);

    BitBtn9 = newTextButton(client, "BitBtn9", QStringLiteral("Обработка результатов"), "bkIgnore",
                            palette().color(QPalette::WindowText));
    BitBtn9->setGeometry(55, 544, 225, 33);

    StringGrid1->setFocus(Qt::OtherFocusReason);
}

void talviro::MeasurementWindow::setupTabOrder()
{
    chainTabOrder({StringGrid1, BitBtn6, BitBtn1, BitBtn2, BitBtn8, BitBtn9});
}

void talviro::MeasurementWindow::connectHandlers()
{
    connectHandler(BitBtn6, &QPushButton::clicked, this, &talviro::MeasurementWindow::BitBtn6Click);
    connectHandler(BitBtn8, &QPushButton::clicked, this, &talviro::MeasurementWindow::BitBtn8Click);
    connectHandler(BitBtn9, &QPushButton::clicked, this, &talviro::MeasurementWindow::BitBtn9Click);
    connectHandler(N2, &QAction::triggered, this, &talviro::MeasurementWindow::N2Click);
    connectHandler(N3, &QAction::triggered, this, &talviro::MeasurementWindow::N3Click);
    connectHandler(N4, &QAction::triggered, this, &talviro::MeasurementWindow::N4Click);
    connectHandler(N5, &QAction::triggered, this, &talviro::MeasurementWindow::N5Click);
    connectHandler(N7, &QAction::triggered, this, &talviro::MeasurementWindow::N7Click);
    connectHandler(N8, &QAction::triggered, this, &talviro::MeasurementWindow::N8Click);
    connectHandler(m_helpKey, &QAction::triggered, this, &talviro::MeasurementWindow::N7Click);
}

void talviro::MeasurementWindow::sheetChanged()
{
    m_model->sheetChanged();
    gridEditing(StringGrid1)->clearHistory(); // a sheet written behind the grid has no steps to undo
}

void talviro::MeasurementWindow::FormCreate()
{
    sheets::fillMeasurementHeadings(m_sheet);
    sheetChanged();
}

void talviro::MeasurementWindow::BitBtn6Click()
{
    // The grid shows what the calculation wrote, also when it stops with an error part way.
    RepaintAfter repaint(m_model);
    try {
        sheets::computeFriction(m_sheet, decimalSeparator());
    } catch (...) {
        Form3->refreshChart(); // the results chart follows the sheet, also part way through a run
        throw;
    }
    Form3->refreshChart();
}

void talviro::MeasurementWindow::BitBtn8Click()
{
    close();
}

void talviro::MeasurementWindow::BitBtn9Click()
{
    showInFront(Form3);
    hide();
}

void talviro::MeasurementWindow::openDocumentChosenIn(QFileDialog *dialog)
{
    const QString path = runDocumentDialog(dialog);
    if (path.isEmpty())
        return;
    loadDocumentFile(path, m_sheet); // the sheet stays as it was when this throws
    sheetChanged();
    noteSheetWritten(); // the sheet matches a file again: no recovery copy is needed for it
    setWindowTitle(path);
    Form3->refreshChart();
}

void talviro::MeasurementWindow::saveDocumentChosenIn(QFileDialog *dialog)
{
    const QString path = runDocumentDialog(dialog);
    if (path.isEmpty())
        return;
    saveDocumentFile(path, m_sheet); // the caption names a file only once it is written
    noteSheetWritten();
    setWindowTitle(path);
}

void talviro::MeasurementWindow::N2Click()
{
    openDocumentChosenIn(openDialog());
}

void talviro::MeasurementWindow::N3Click()
{
    saveDocumentChosenIn(saveDialog());
}

void talviro::MeasurementWindow::N4Click()
{
    runPrintCommand(this);
}

void talviro::MeasurementWindow::PrinterSetupDialog1Close()
{
    // The print command prints once the printer dialog has closed with OK, on the printer chosen in it;
    // a cancelled dialog prints nothing. Nothing more happens when the dialog closes.
}

void talviro::MeasurementWindow::N5Click()
{
    close();
}

void talviro::MeasurementWindow::N7Click()
{
    showHelpContext(Form1, 1);
}

void talviro::MeasurementWindow::N8Click()
{
    showInFront(About);
}

void talviro::MeasurementWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closed();
}
