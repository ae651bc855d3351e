#include "windows/forms/measurement_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLayout>
#include <QPushButton>

#include "windows/forms/work_commands.h"
#include "windows/grid/grid_editing.h"
#include "windows/grid/sheet_model.h"
#include "windows/platform/error_box.h"
#include "windows/session/lab_session.h"
#include "windows/widgets/bevel_panel.h"
#include "windows/widgets/control_factory.h"
#include "windows/widgets/default_button.h"
#include "windows/widgets/picture_button.h"
#include "windows/widgets/screen_placement.h"
#include "windows/widgets/window_fonts.h"

namespace talviro {

MeasurementWindow::MeasurementWindow(LabSession &session, std::function<FeatureModule &()> features,
                                     QWidget *parent)
    : QMainWindow(parent), m_session(session)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Тальвиро"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFont(sansFont(kHeight8pt));

    m_commands = new WorkCommands(this, session, features,
                                  {tr("&Открыть..."), tr("&Сохранить..."), tr("&Печатать..."), tr("&Выход"),
                                   tr("&Вызов справки"), tr("&О программе")});
    // F1 opens the window's help topic from any of its controls.
    m_helpKey = new QAction(this);
    m_helpKey->setShortcut(Qt::Key_F1);
    m_helpKey->setShortcutContext(Qt::WindowShortcut);
    addAction(m_helpKey);

    setupContents();
    setupTabOrder();
    connectHandlers();
    connectSession();
    // The fixed frame takes its size now, before the window exists on screen: a resize after that would
    // have the desktop place the client area, not the frame, at the given position.
    layout()->activate();
    placeOnScreen(this, {238, 297});
}

MeasurementWindow::~MeasurementWindow()
{
    // A cell still being edited is stored as its editor goes, through this window to the session: the
    // grid goes first, while the window is whole.
    delete m_grid;
}

void MeasurementWindow::setupContents()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(784, 586);
    setCentralWidget(client);
    // A fixed dialog frame: the window keeps its size, the menu bar above the client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_dataGroup = new QGroupBox(tr("Исходные данные"), client);
    m_dataGroup->setObjectName(QStringLiteral("GroupBox1"));
    m_dataGroup->setGeometry(8, 0, 769, 529);
    m_dataGroup->setFont(sansFont(kHeight10pt, true, true));
    setTextColor(m_dataGroup, Qt::blue);

    // The grid writes through the session, which stores the text and tells who follows it.
    const auto write = [this](int column, int row, const std::string &text) {
        return m_session.setMeasurementCell(column, row, text);
    };
    m_model = new SheetModel(m_session.measurements(), write, 1, 0, this);
    m_grid = new SheetView(m_model,
                           {{126, 104, 53, 52, 51, 48, 53, 54, 52, 53, 51}, std::vector<int>(21, 20), false},
                           m_dataGroup);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->setGeometry(12, 20, 733, 453);
    m_grid->setFont(serifFont(kHeight10pt));
    setTextColor(m_grid, Qt::black);
    installGridEditing(m_grid, GridEditing::Mode::Editable); // clipboard, clearing, undo

    m_computeButton = newTextButton(m_dataGroup, "BitBtn6", tr("Рассчитать"), ButtonGlyph::All, Qt::black);
    m_computeButton->setGeometry(272, 488, 129, 33);

    m_coefficientSymbol = new PictureButton(pictureResource("Form1", "BitBtn1"),
                                            tr("x с индексом i: коэффициент трения опыта"), m_dataGroup);
    m_coefficientSymbol->setObjectName(QStringLiteral("BitBtn1"));
    m_coefficientSymbol->setGeometry(637, 28, 14, 12);
    m_meanSymbol = new PictureButton(pictureResource("Form1", "BitBtn2"),
                                     tr("x с чертой: среднее значение серии"), m_dataGroup);
    m_meanSymbol->setObjectName(QStringLiteral("BitBtn2"));
    m_meanSymbol->setGeometry(687, 29, 7, 9);
    m_model->setColumnName(9, m_coefficientSymbol->accessibleName());
    m_model->setColumnName(10, m_meanSymbol->accessibleName());
    // A screen reader names the grid, and its rows by the experiment numbers the grid shows, with the
    // series: rows 1 to 10 are the dry belt's experiments 1 to 10, rows 11 to 20 the wet belt's.
    m_grid->setAccessibleName(tr("Таблица измерений"));
    nameExperimentRows(*m_model);

    // The line between the dry block (rows 1 to 10) and the wet block (rows 11 to 20).
    m_blockLine = new BevelPanel(Qt::black, 2, m_dataGroup);
    m_blockLine->setObjectName(QStringLiteral("Panel1"));
    m_blockLine->setGeometry(13, 250, 709, 2);

    const QColor text = palette().color(QPalette::WindowText);
    m_exitButton = newTextButton(client, "BitBtn8", tr("Выход"), ButtonGlyph::Ok, text);
    m_exitButton->setGeometry(562, 544, 129, 33);
    installDefaultButton(this, m_exitButton);

    m_processingButton =
        newTextButton(client, "BitBtn9", tr("Обработка результатов"), ButtonGlyph::Ignore, text);
    m_processingButton->setGeometry(55, 544, 225, 33);

    m_grid->setFocus(Qt::OtherFocusReason);
}

void MeasurementWindow::setupTabOrder()
{
    chainTabOrder(
        {m_grid, m_computeButton, m_coefficientSymbol, m_meanSymbol, m_exitButton, m_processingButton});
}

void MeasurementWindow::connectHandlers()
{
    connectHandler(m_computeButton, &QPushButton::clicked, this, &MeasurementWindow::computeFriction);
    connect(m_exitButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_processingButton, &QPushButton::clicked, this, &MeasurementWindow::processingRequested);
    connect(m_helpKey, &QAction::triggered, this, &MeasurementWindow::helpRequested);
    connect(m_commands, &WorkCommands::helpRequested, this, &MeasurementWindow::helpRequested);
    connect(m_commands, &WorkCommands::aboutRequested, this, &MeasurementWindow::aboutRequested);
}

void MeasurementWindow::connectSession()
{
    connect(&m_session, &LabSession::measurementsComputed, m_model, &SheetModel::sheetChanged);
    connect(&m_session, &LabSession::measurementsReplaced, this,
            &MeasurementWindow::showMeasurementsReplaced);
    // The caption names the file once it has been read or written.
    connect(&m_session, &LabSession::documentPathChanged, this, &QWidget::setWindowTitle);
}

void MeasurementWindow::computeFriction()
{
    // The grid shows what the calculation wrote, also when it stops with an error part way: the
    // session reports the change either way. The cell or row it stopped at is selected, so the student
    // sees where, before the error box says what.
    try {
        m_session.computeFriction();
    } catch (...) {
        const sheets::SheetCell at = m_session.failedCell();
        if (at.row >= 0) {
            if (at.column >= 0)
                m_grid->setCurrentIndex(m_grid->model()->index(at.row, at.column));
            else
                m_grid->selectRow(at.row);
        }
        throw;
    }
}

void MeasurementWindow::showMeasurementsReplaced()
{
    m_model->sheetChanged();
    gridEditing(m_grid)->clearHistory(); // a sheet written behind the grid has no steps to undo
}

void MeasurementWindow::closeEvent(QCloseEvent *event)
{
    if (!m_commands->settleUnsavedChanges()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

} // namespace talviro
