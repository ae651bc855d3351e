#pragma once
// "Анализ результатов": the analysis a metrology lab asks for, beside the processing window. The student
// chooses the confidence level P and the limits of error of the formula's quantities, sees for each
// series its coefficients with the Grubbs suspects marked, may leave experiments out, and reads the
// statistics, the instrument error Θ with its parts, the rule that combines them, the bound Δ and the
// statement; then dry against wet. The window shows the session's analysis, which the session makes
// afresh after every calculation, every opened document and every change of the choices. Excluded
// experiments stay in the table, greyed, with the reason they are left out. The measurement sheet is
// never changed; the choices are kept in the session (and so in the document).
#include <QWidget>
#include <array>

#include "sheets/analysis_choices.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace talviro {

class LabSession;

class AnalysisWindow : public QWidget {
    Q_OBJECT
public:
    // A top-level window (object name "AnalysisWindow"), hidden until shown. The session must outlive it.
    explicit AnalysisWindow(LabSession &session, QWidget *parent = nullptr);

    // Shows the session's analysis (or why there is none); never throws.
    void refresh();

private:
    void setupChoices();
    void setupSeries();
    void showChoices();
    void applyConfidence();
    void applyLimit(int quantity);
    void toggleExclusion(int series, int index);
    void insertStudentCoefficient();
    double confidence() const;

    LabSession &m_session;
    QComboBox *m_confidence = nullptr;
    std::array<QLineEdit *, sheets::kQuantityCount> m_limits{};
    QLabel *m_choiceError = nullptr;
    std::array<QTableWidget *, 2> m_experiments{};
    std::array<QLabel *, 2> m_statistics{};
    std::array<QLabel *, 2> m_exclusions{}; // a sentence per excluded experiment, with its reason
    std::array<QLabel *, 2> m_results{};    // the series' result x = x̄ ± Δ, P
    QLabel *m_comparison = nullptr;
    QLabel *m_failure = nullptr;
    QPushButton *m_insertT = nullptr;
    bool m_showing = false; // filling the controls from the session: their signals change nothing
};

} // namespace talviro
