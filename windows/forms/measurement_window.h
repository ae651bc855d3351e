#pragma once
// The measurement window, the program's main window: the session's measurement sheet in an editable
// grid, the friction calculation, the way to the processing window and out of the program, and the work
// commands. Closing it ends the program, after the question about unsaved changes.
#include <QMainWindow>
#include <functional>

class QAction;
class QGroupBox;
class QPushButton;

namespace talviro {

class BevelPanel;
class FeatureModule;
class LabSession;
class PictureButton;
class SheetModel;
class SheetView;
class WorkCommands;

class MeasurementWindow : public QMainWindow {
    Q_OBJECT
public:
    MeasurementWindow(LabSession &session, std::function<FeatureModule &()> features,
                      QWidget *parent = nullptr);
    ~MeasurementWindow() override;

    WorkCommands &commands() const { return *m_commands; }

signals:
    void processingRequested();
    void helpRequested();
    void aboutRequested();
    // The window was closed: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void setupContents();
    void setupTabOrder();
    void connectHandlers();
    void connectSession();

    void computeFriction();
    void showMeasurementsReplaced();

    LabSession &m_session;
    WorkCommands *m_commands = nullptr;
    QAction *m_helpKey = nullptr; // F1 anywhere in the window
    QGroupBox *m_dataGroup = nullptr;
    SheetModel *m_model = nullptr;
    SheetView *m_grid = nullptr;
    QPushButton *m_computeButton = nullptr;
    PictureButton *m_coefficientSymbol = nullptr;
    PictureButton *m_meanSymbol = nullptr;
    BevelPanel *m_blockLine = nullptr;
    QPushButton *m_exitButton = nullptr;
    QPushButton *m_processingButton = nullptr;
};

} // namespace talviro
