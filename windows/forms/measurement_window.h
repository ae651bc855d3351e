#pragma once
// The measurement window, the program's main window: the measurement sheet in an editable grid, the
// friction calculation, the way to the processing window and out of the program, and the file, print
// and help commands. Closing it ends the program.
#include <QMainWindow>

#include "sheets/sheet.h"

class QAction;
class QFileDialog;
class QGroupBox;
class QMenu;
class QPushButton;

namespace talviro {
class BevelPanel;
class PictureButton;
class SheetModel;
class SheetView;
} // namespace talviro

namespace talviro {

class MeasurementWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MeasurementWindow(QWidget *parent = nullptr);
    ~MeasurementWindow() override;

    // The measurement sheet, read by the processing window.
    sheets::TSheet &sheet() { return m_sheet; }
    const sheets::TSheet &sheet() const { return m_sheet; }
    // Repaints the grid after the sheet was changed other than by typing.
    void sheetChanged();
    // Open and save of both working windows, each with its own dialog: the document is always this
    // window's sheet, and this window's caption names the file once it has been read or written.
    void openDocumentChosenIn(QFileDialog *dialog);
    void saveDocumentChosenIn(QFileDialog *dialog);

    // The design's controls.
    QGroupBox *GroupBox1 = nullptr;
    talviro::SheetView *StringGrid1 = nullptr;
    QPushButton *BitBtn6 = nullptr;
    talviro::PictureButton *BitBtn1 = nullptr;
    talviro::PictureButton *BitBtn2 = nullptr;
    talviro::BevelPanel *Panel1 = nullptr;
    QPushButton *BitBtn8 = nullptr;
    QPushButton *BitBtn9 = nullptr;
    QMenu *N1 = nullptr;
    QAction *N2 = nullptr;
    QAction *N3 = nullptr;
    QAction *N4 = nullptr;
    QAction *N5 = nullptr;
    QMenu *N6 = nullptr;
    QAction *N7 = nullptr;
    QAction *N8 = nullptr;

    // Made on first use by the open and save commands (null until then).
    QFileDialog *OpenDialog1 = nullptr;
    QFileDialog *SaveDialog1 = nullptr;

    // Handlers; each may throw a calculation error, which the application frame reports.
    void FormCreate();
    void BitBtn6Click(); // friction calculation
    void BitBtn8Click(); // leave the program
    void BitBtn9Click(); // to the processing window
    void N2Click();      // open
    void N3Click();      // save
    void N4Click();      // print
    void PrinterSetupDialog1Close();
    void N5Click(); // leave the program
    void N7Click(); // help
    void N8Click(); // about

signals:
    // The window was closed: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createActions();
    QFileDialog *openDialog();
    QFileDialog *saveDialog();
    void setupMenuBar();
    void setupContents();
    void setupTabOrder();
    void connectHandlers();

    sheets::TSheet m_sheet;
    talviro::SheetModel *m_model = nullptr;
    QAction *m_helpKey = nullptr; // F1 anywhere in the window
};

} // namespace talviro

extern talviro::MeasurementWindow *Form1;
