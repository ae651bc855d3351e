#pragma once
// The processing window: the formulas of the statistical processing, the Student coefficient field,
// the summary sheet in a read-only grid and the result of each series as x = x̄ ± Δx. Closing it in
// any way returns to the measurement window.
#include <QMainWindow>

#include "sheets/sheet.h"

class QAction;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace talviro {
class BevelPanel;
class PictureButton;
class ResultsChart;
class SheetModel;
class SheetView;
} // namespace talviro

namespace talviro {

class ProcessingWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ProcessingWindow(QWidget *parent = nullptr);
    ~ProcessingWindow() override;

    sheets::TSheet &sheet() { return m_sheet; }
    const sheets::TSheet &sheet() const { return m_sheet; }
    void sheetChanged();

    // The results chart, made on the first "График" command (null until then). It is a window of its
    // own, so it stays up while this window is hidden.
    talviro::ResultsChart *chart() const { return m_chart; }
    // Re-reads the sheets into the chart if it exists; called after each calculation. Never throws.
    void refreshChart();
    // The commands added to the menu: "График" on the bar and "Отчёт в PDF..." in "Файл".
    QAction *chartAction() const { return m_chartAction; }
    QAction *reportAction() const { return m_reportAction; }

    // The formula column.
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label9 = nullptr;
    talviro::PictureButton *BitBtn1 = nullptr;
    talviro::PictureButton *BitBtn3 = nullptr;
    talviro::PictureButton *BitBtn2 = nullptr;
    talviro::PictureButton *BitBtn4 = nullptr;
    talviro::PictureButton *BitBtn6 = nullptr;
    QLineEdit *Edit1 = nullptr;
    talviro::PictureButton *BitBtn7 = nullptr;
    talviro::PictureButton *BitBtn5 = nullptr;
    // The summary group.
    QGroupBox *GroupBox1 = nullptr;
    talviro::SheetView *StringGrid1 = nullptr;
    talviro::PictureButton *BitBtn11 = nullptr;
    talviro::PictureButton *BitBtn12 = nullptr;
    talviro::PictureButton *BitBtn17 = nullptr;
    talviro::PictureButton *BitBtn13 = nullptr;
    talviro::PictureButton *BitBtn14 = nullptr;
    talviro::PictureButton *BitBtn15 = nullptr;
    talviro::PictureButton *BitBtn16 = nullptr;
    talviro::BevelPanel *Panel1 = nullptr;
    // The result group.
    QGroupBox *GroupBox2 = nullptr;
    talviro::PictureButton *BitBtn18 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label10 = nullptr;
    talviro::PictureButton *BitBtn19 = nullptr;
    QLabel *Label11 = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *Label13 = nullptr;
    talviro::PictureButton *BitBtn20 = nullptr;
    QLabel *Label14 = nullptr;
    // The buttons.
    QPushButton *BitBtn9 = nullptr;
    QPushButton *BitBtn10 = nullptr;
    QPushButton *BitBtn8 = nullptr;
    // The menu bar.
    QMenu *N1 = nullptr;
    QAction *N2 = nullptr;
    QAction *N3 = nullptr;
    QAction *N4 = nullptr;
    QAction *N5 = nullptr;
    QMenu *N6 = nullptr;
    QAction *N7 = nullptr;
    QAction *N8 = nullptr;
    QAction *N9 = nullptr;

    // Made on first use by the open and save commands (null until then).
    QFileDialog *OpenDialog1 = nullptr;
    QFileDialog *SaveDialog1 = nullptr;

    void FormCreate();
    void BitBtn9Click();  // statistical processing
    void BitBtn10Click(); // close this window
    void BitBtn8Click();  // back to the measurement window
    void N2Click();       // open
    void N3Click();       // save
    void N4Click();       // print
    void PrinterSetupDialog1Close();
    void N5Click();     // close this window
    void N7Click();     // help
    void N8Click();     // about
    void N9Click();     // Student table
    void chartClick();  // show or raise the results chart
    void reportClick(); // write the PDF lab report

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createActions();
    QFileDialog *openDialog();
    QFileDialog *saveDialog();
    QFileDialog *reportDialog();
    void setupMenuBar();
    void setupContents();
    void setupFormulaColumn(QWidget *client);
    void setupSummaryGroup(QWidget *client);
    void setupResultGroup(QWidget *client);
    void setupButtons(QWidget *client);
    void setupTabOrder();
    void connectHandlers();

    sheets::TSheet m_sheet;
    talviro::SheetModel *m_model = nullptr;
    QAction *m_chartAction = nullptr;
    QAction *m_reportAction = nullptr;
    QFileDialog *m_reportDialog = nullptr;
    talviro::ResultsChart *m_chart = nullptr; // owned; no parent, so deleted with this window
    QString m_lastStudentText;                // Edit1's text at the last processing run that completed
};

} // namespace talviro

extern talviro::ProcessingWindow *Form3;
