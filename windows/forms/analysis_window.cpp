/*
 * Shows the session's analysis of the dry and wet series and sends the user's choices back to it.
 * A control's handler copies the session's choices, changes one of them and hands the copy to
 * setChoices(); the session answers with analysisChanged, and refresh() rewrites the controls and
 * results from what it holds. The window thus keeps no analysis of its own. While refresh() fills
 * the controls, m_showing stops their signals from being taken for user input. The widgets must be
 * built before the first refresh(), which uses them without checking.
 */
#include "windows/forms/analysis_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "sheets/analysis.h"
#include "sheets/analysis_description.h"
#include "sheets/distribution_quantiles.h"
#include "sheets/errors.h"
#include "sheets/number_text.h"
#include "windows/platform/core_text.h"
#include "windows/platform/decimal_separator.h"
#include "windows/platform/error_box.h"
#include "windows/session/lab_session.h"
#include "windows/widgets/default_button.h"

namespace talviro {

namespace {

// Experiments per series. Sheet rows follow from it, 1 to 10 for the dry series and 11 to 20 for
// the wet one, as do the 9 degrees of freedom of the Student coefficient.
constexpr int kSeriesLength = 10;
// Index 0 is the dry series and 1 the wet one, the order used in every two-element array of this
// window. The macro just marks the texts for translation; tr() looks them up where they are used,
// so the context must stay the class's full name.
const char *const kSeriesNames[2] = {QT_TRANSLATE_NOOP("talviro::AnalysisWindow", "Сухая, чистая"),
                                     QT_TRANSLATE_NOOP("talviro::AnalysisWindow", "Влажная, чистая")};

// The statistics of one series as lines of text: the description's lines without the series heading
// (the group box names the series).
QString seriesText(const sheets::SeriesAnalysis &s, double confidence, bool outlierScreen, char sep)
{
    QStringList lines;
    const QString heading = coreText(s.title) + QStringLiteral(": ");
    for (const sheets::AnalysisLine &line : sheets::describeSeries(s, confidence, outlierScreen)) {
        QString text = coreText(sheets::lineMessage(line, sep));
        // The title is cut off only where the line really starts with it. With a title "A", the
        // line "A: n = 10" becomes "n = 10"; a heading worded otherwise is kept whole.
        if (line.code == sheets::LineCode::SeriesHeading && text.startsWith(heading))
            text.remove(0, heading.size());
        lines << text;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

AnalysisWindow::AnalysisWindow(LabSession &session, QWidget *parent)
    : QWidget(parent, Qt::Window), m_session(session)
{
    setObjectName(QStringLiteral("AnalysisWindow"));
    setWindowTitle(tr("Анализ результатов"));
    // This window left open does not keep the program running once the other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The statistics are written with x̄, xᵢ and θ_v: a face that has the combining macron and the
    // subscripts.
    QFont face(QStringLiteral("DejaVu Sans"));
    face.setPixelSize(12);
    setFont(face);
    // Both setup methods fetch this layout through layout() and cast it to QVBoxLayout, so it must
    // exist before they run. Their order is the order of the groups from top to bottom.
    new QVBoxLayout(this);
    setupChoices();
    setupSeries();
    resize(1120, 600);
    installCloseOnEscape(this);

    // The session makes the analysis afresh after each calculation, opened document and change of the
    // choices, and says so.
    connect(&m_session, &LabSession::analysisChanged, this, &AnalysisWindow::refresh);
    refresh();
}

void AnalysisWindow::setupChoices()
{
    auto *choices = new QGroupBox(tr("Условия анализа"), this);
    auto *grid = new QGridLayout(choices);
    auto *confidenceLabel = new QLabel(tr("Доверительная вероятность &P:"), choices);
    m_confidence = new QComboBox(choices);
    m_confidence->setObjectName(QStringLiteral("confidence"));
    // The buddy makes the label's mnemonic, Alt+P, move the focus to the list.
    confidenceLabel->setBuddy(m_confidence);
    grid->addWidget(confidenceLabel, 0, 0);
    grid->addWidget(m_confidence, 0, 1);
    m_insertT = new QPushButton(tr("Подставить t"), choices);
    m_insertT->setObjectName(QStringLiteral("insertStudent"));
    m_insertT->setToolTip(tr("Записать t(P; 9) в поле коэффициента Стьюдента окна обработки"));
    grid->addWidget(m_insertT, 0, 2);

    grid->addWidget(new QLabel(tr("Пределы погрешности (пусто — точно):"), choices), 1, 0, 1, 3);
    auto *limits = new QHBoxLayout;
    // One field per quantity, its index q shared by kQuantityNames, m_limits and instrumentError.
    // The object name is built from the quantity's name, so renaming a quantity renames its field
    // too.
    for (int q = 0; q < sheets::kQuantityCount; ++q) {
        const QString name =
            QString::fromUtf8(sheets::kQuantityNames[static_cast<std::size_t>(q)].data(),
                              qsizetype(sheets::kQuantityNames[static_cast<std::size_t>(q)].size()));
        auto *label = new QLabel(QStringLiteral("Δ%1:").arg(name), choices);
        auto *field = new QLineEdit(choices);
        field->setObjectName(QStringLiteral("limit") + name);
        field->setMaximumWidth(70);
        field->setAccessibleName(tr("Предел погрешности %1").arg(name));
        label->setBuddy(field);
        limits->addWidget(label);
        limits->addWidget(field);
        m_limits[static_cast<std::size_t>(q)] = field;
        // The signal comes on Enter or when the field loses focus, not on each keystroke, so a
        // half-typed number is not judged. q is captured by value because the loop variable is
        // gone by then.
        connect(field, &QLineEdit::editingFinished, this, [this, q] { applyLimit(q); });
    }
    limits->addStretch();
    grid->addLayout(limits, 2, 0, 1, 3);
    m_choiceError = new QLabel(choices);
    m_choiceError->setObjectName(QStringLiteral("choiceError"));
    m_choiceError->setStyleSheet(QStringLiteral("color: #b00000"));
    m_choiceError->setWordWrap(true);
    grid->addWidget(m_choiceError, 3, 0, 1, 3);
    grid->setColumnStretch(3, 1);
    static_cast<QVBoxLayout *>(layout())->addWidget(choices);

    // The items go in before the signal is connected: adding the first one moves the index from -1
    // to 0, which would otherwise store the first level over the session's choice. Their number
    // and order must match kConfidenceLevels, since the index alone links the two; showChoices()
    // rewrites the texts.
    m_confidence->addItems({QStringLiteral("0,90"), QStringLiteral("0,95"), QStringLiteral("0,99")});
    connect(m_confidence, &QComboBox::currentIndexChanged, this, &AnalysisWindow::applyConfidence);
    connectHandler(m_insertT, &QPushButton::clicked, this, &AnalysisWindow::insertStudentCoefficient);
}

// Builds the same group twice, dry then wet, and files its widgets under the series index for
// refresh() and toggleExclusion(). The comparison and failure labels below serve both series.
void AnalysisWindow::setupSeries()
{
    auto *row = new QHBoxLayout;
    for (int s = 0; s < 2; ++s) {
        auto *group = new QGroupBox(tr(kSeriesNames[s]), this);
        group->setObjectName(s == 0 ? QStringLiteral("drySeries") : QStringLiteral("wetSeries"));
        auto *inner = new QHBoxLayout(group);
        auto *left = new QVBoxLayout;
        auto *table = new QTableWidget(kSeriesLength, 3, group);
        table->setObjectName(s == 0 ? QStringLiteral("dryExperiments") : QStringLiteral("wetExperiments"));
        table->setHorizontalHeaderLabels({QStringLiteral("xᵢ"), tr("Промах?"), tr("Исключить")});
        table->verticalHeader()->setDefaultSectionSize(22);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const int widths[3] = {72, 70, 78};
        // The table is sized to show all its cells, as its scroll bars are off. The width is 72 +
        // 70 + 78 = 220 for the columns, 28 for the row numbers and the frame on both sides; the
        // height is ten rows of 22, the header and the frame. A change to a column width, the row
        // height or the 28 must be made in each place that uses it.
        int width = 2 * table->frameWidth() + 28;
        for (int c = 0; c < 3; ++c) {
            table->setColumnWidth(c, widths[c]);
            width += widths[c];
        }
        table->verticalHeader()->setFixedWidth(28);
        table->setFixedSize(width, table->horizontalHeader()->sizeHint().height() + kSeriesLength * 22 +
                                       2 * table->frameWidth());
        for (int i = 0; i < kSeriesLength; ++i) {
            table->setVerticalHeaderItem(i, new QTableWidgetItem(QString::number(i + 1)));
            // Every cell gets its item here, because refresh() and toggleExclusion() use item()
            // without a null check.
            for (int c = 0; c < 3; ++c)
                table->setItem(i, c, new QTableWidgetItem);
            // The third column can be ticked but not selected or edited. Its check box appears
            // once refresh() gives the item a check state.
            table->item(i, 2)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        }
        // itemChanged is also sent for changes of text, colour, font and tool tip, hence both
        // tests: the change must come from the user and lie in the check box column.
        connect(table, &QTableWidget::itemChanged, this, [this, s](QTableWidgetItem *item) {
            if (!m_showing && item->column() == 2)
                toggleExclusion(s, item->row());
        });
        auto *exclusions = new QLabel(group);
        exclusions->setObjectName(s == 0 ? QStringLiteral("dryExclusions") : QStringLiteral("wetExclusions"));
        exclusions->setWordWrap(true);
        // Long sentences wrap at the table's width instead of widening the left column at the cost
        // of the statistics.
        exclusions->setMaximumWidth(table->width());
        exclusions->setStyleSheet(QStringLiteral("color: #505050"));
        left->addWidget(table);
        left->addWidget(exclusions);
        left->addStretch();
        auto *result = new QLabel(group);
        result->setObjectName(s == 0 ? QStringLiteral("dryResult") : QStringLiteral("wetResult"));
        result->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont bold = result->font();
        bold.setBold(true);
        result->setFont(bold);
        // The worked lines of a series run longer than the group is high: they scroll, wrapped to its width.
        auto *scroll = new QScrollArea(group);
        scroll->setObjectName(s == 0 ? QStringLiteral("dryStatisticsScroll") : QStringLiteral("wetStatisticsScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        // The label takes the width of the visible area, which is what lets its lines wrap with
        // the horizontal bar off.
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto *statistics = new QLabel(scroll);
        statistics->setObjectName(s == 0 ? QStringLiteral("dryStatistics") : QStringLiteral("wetStatistics"));
        statistics->setWordWrap(true);
        statistics->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        statistics->setTextInteractionFlags(Qt::TextSelectableByMouse);
        scroll->setWidget(statistics);
        auto *right = new QVBoxLayout;
        right->addWidget(result);
        right->addWidget(scroll, 1);
        inner->addLayout(left);
        inner->addLayout(right, 1);
        m_experiments[static_cast<std::size_t>(s)] = table;
        m_exclusions[static_cast<std::size_t>(s)] = exclusions;
        m_results[static_cast<std::size_t>(s)] = result;
        m_statistics[static_cast<std::size_t>(s)] = statistics;
        row->addWidget(group, 1);
    }
    auto *column = static_cast<QVBoxLayout *>(layout());
    column->addLayout(row, 1);

    auto *comparison = new QGroupBox(tr("Сухая лента против влажной"), this);
    auto *inner = new QVBoxLayout(comparison);
    m_comparison = new QLabel(comparison);
    m_comparison->setObjectName(QStringLiteral("comparison"));
    m_comparison->setWordWrap(true);
    m_comparison->setTextInteractionFlags(Qt::TextSelectableByMouse);
    inner->addWidget(m_comparison);
    column->addWidget(comparison);

    // Stays empty while there is an analysis; refresh() writes the reason here when there is none.
    m_failure = new QLabel(this);
    m_failure->setObjectName(QStringLiteral("analysisFailure"));
    m_failure->setStyleSheet(QStringLiteral("color: #b00000"));
    m_failure->setWordWrap(true);
    column->addWidget(m_failure);
}

// The level in force: the stored choice, or kDefaultConfidence while none has been made.
double AnalysisWindow::confidence() const
{
    return m_session.analysisChoices().confidence.value_or(sheets::kDefaultConfidence);
}

// Must run with m_showing set, as refresh() does: setCurrentIndex() sends the signal that
// applyConfidence() listens to.
void AnalysisWindow::showChoices()
{
    const sheets::AnalysisChoices choices = m_session.analysisChoices();
    const double p = confidence();
    const char sep = m_session.decimalSeparator();
    for (std::size_t i = 0; i < sheets::kConfidenceLevels.size(); ++i) {
        // The list writes P as the text beside it does, with the window's separator.
        m_confidence->setItemText(int(i), fixedText(sheets::kConfidenceLevels[i], 2, sep));
        // Exact comparison works for a level chosen in this window, since applyConfidence() copies
        // it from the same table. A level that is not in the table leaves the selection where it
        // was.
        if (sheets::kConfidenceLevels[i] == p)
            m_confidence->setCurrentIndex(int(i));
    }
    for (int q = 0; q < sheets::kQuantityCount; ++q) {
        QLineEdit *field = m_limits[static_cast<std::size_t>(q)];
        const std::optional<double> &limit = choices.instrumentError[static_cast<std::size_t>(q)];
        // An unset limit gives an empty field, which applyLimit() reads back as unset.
        const QString text = limit ? QString::fromStdString(sheets::writeGeneral(*limit, sep)) : QString();
        // A field with the focus is left alone, so a refresh in the middle of typing does not wipe
        // the user's text.
        if (!field->hasFocus())
            field->setText(text);
    }
}

void AnalysisWindow::refresh()
{
    // Filling the tables and the list sends the same signals as a click. Without this flag,
    // setting a check mark would toggle the exclusion again and change the session's choices from
    // inside the refresh.
    m_showing = true;
    showChoices();
    const char sep = m_session.decimalSeparator();
    if (const std::optional<sheets::Analysis> &analysis = m_session.analysis()) {
        m_failure->clear();
        for (std::size_t s = 0; s < 2; ++s) {
            const sheets::SeriesAnalysis &series = analysis->series[s];
            QTableWidget *table = m_experiments[s];
            for (int i = 0; i < kSeriesLength; ++i) {
                // The excluded and suspect lists hold sheet rows, not table indexes. With firstRow
                // 11, the fifth line (i = 4) is row 15 and is still shown as experiment 5.
                const int row = series.firstRow + i;
                const bool excluded = std::count(series.excluded.begin(), series.excluded.end(), row) > 0;
                const bool suspect = std::count(series.suspects.begin(), series.suspects.end(), row) > 0;
                const QString reason =
                    excluded ? coreText(sheets::exclusionReason(series, row, sep)) : QString();
                table->item(i, 0)->setText(fixedText(series.x[static_cast<std::size_t>(i)], 5, sep));
                // Exclusion takes precedence over the suspect mark. toggleExclusion() reads this
                // cell to decide whether to ask first, so it must stay empty for an ordinary
                // experiment.
                table->item(i, 1)->setText(excluded ? tr("исключён") : suspect ? tr("промах") : QString());
                table->item(i, 2)->setCheckState(excluded ? Qt::Checked : Qt::Unchecked);
                // An excluded experiment is greyed, its reason in the tool tip and below the table.
                for (int c = 0; c < 3; ++c) {
                    QTableWidgetItem *item = table->item(i, c);
                    item->setForeground(excluded ? QBrush(Qt::gray) : QBrush());
                    QFont font = item->font();
                    // The flag is set both ways, so an experiment taken back into the analysis
                    // loses its strike-out; just the value is struck, not the other columns.
                    font.setStrikeOut(excluded && c == 0);
                    item->setFont(font);
                    item->setToolTip(reason.isEmpty() ? QString() : tr("Опыт %1 %2").arg(i + 1).arg(reason));
                }
            }
            const QStringList sentences = coreTexts(sheets::exclusionSentences(series, sep));
            m_exclusions[s]->setText(sentences.join(QLatin1Char('\n')));
            m_results[s]->setText(
                tr("Результат: %1").arg(QString::fromStdString(series.statementText)));
            // The level and screening come from the analysis itself, not from the controls, so the
            // text describes the calculation that was made.
            m_statistics[s]->setText(seriesText(series, analysis->confidence, analysis->outlierScreen, sep));
        }
        m_comparison->setText(coreText(analysis->comparisonSentence));
    } else {
        // Without an analysis the values, marks and texts of the last one are removed, so that old
        // results do not stand beside the failure message.
        m_failure->setText(tr("Анализ невозможен: %1").arg(m_session.analysisFailure()));
        for (std::size_t s = 0; s < 2; ++s) {
            for (int i = 0; i < kSeriesLength; ++i) {
                for (int c = 0; c < 3; ++c) {
                    // A default brush returns the text to the table's normal colour.
                    m_experiments[s]->item(i, c)->setForeground(QBrush());
                    m_experiments[s]->item(i, c)->setToolTip(QString());
                }
                QFont font = m_experiments[s]->item(i, 0)->font();
                font.setStrikeOut(false);
                m_experiments[s]->item(i, 0)->setFont(font);
                m_experiments[s]->item(i, 0)->setText(QString());
                m_experiments[s]->item(i, 1)->setText(QString());
            }
            m_statistics[s]->clear();
            m_exclusions[s]->clear();
            m_results[s]->clear();
        }
        m_comparison->clear();
    }
    m_showing = false;
}

void AnalysisWindow::applyConfidence()
{
    // The index was set by showChoices(), not by the user.
    if (m_showing)
        return;
    // The handlers start from a copy of all the choices and change one, so the others survive
    // setChoices().
    sheets::AnalysisChoices choices = m_session.choices();
    // An empty selection has index -1, which would become a huge number as an unsigned index; it
    // is taken as 0.
    choices.confidence =
        sheets::kConfidenceLevels[static_cast<std::size_t>(std::max(0, m_confidence->currentIndex()))];
    m_session.setChoices(choices);
}

void AnalysisWindow::applyLimit(int quantity)
{
    QLineEdit *field = m_limits[static_cast<std::size_t>(quantity)];
    const QString text = field->text().trimmed();
    sheets::AnalysisChoices choices = m_session.choices();
    // Refers into the local copy, so the session sees nothing until setChoices(), and the early
    // return below discards the edit.
    std::optional<double> &limit = choices.instrumentError[static_cast<std::size_t>(quantity)];
    const QString name =
        QString::fromUtf8(sheets::kQuantityNames[static_cast<std::size_t>(quantity)].data(),
                          qsizetype(sheets::kQuantityNames[static_cast<std::size_t>(quantity)].size()));
    if (text.isEmpty()) {
        limit.reset();
    } else {
        // The start value makes unreadable text fail the same test as a negative number: after a
        // CalcError value is still -1. Written as !(value >= 0.0), the test also rejects NaN, and
        // isfinite() rejects infinity; 0 is accepted.
        double value = -1.0;
        try {
            value = static_cast<double>(sheets::readNumber(text.toStdString(), m_session.decimalSeparator()));
        } catch (const sheets::CalcError &) {
        }
        if (!(value >= 0.0) || !std::isfinite(value)) {
            m_choiceError->setText(
                tr("Предел погрешности %1 должен быть неотрицательным числом, а не «%2».").arg(name, text));
            return; // the text stays in the field to be corrected; the choice is unchanged
        }
        limit = value;
    }
    m_choiceError->clear();
    m_session.setChoices(choices);
}

void AnalysisWindow::toggleExclusion(int series, int index)
{
    // The inverse of the row arithmetic in refresh(): series 1, index 4 gives 1 * 10 + 1 + 4 = 15.
    const int row = series * kSeriesLength + 1 + index;
    sheets::AnalysisChoices choices = m_session.choices();
    std::vector<int> &rows = choices.excludedRows;
    const auto found = std::find(rows.begin(), rows.end(), row);
    if (found != rows.end()) {
        // Taking an experiment back needs neither the limit nor the question.
        rows.erase(found);
    } else {
        const int first = series * kSeriesLength + 1;
        // Both series share one list, so just the rows of this one are counted: for the wet series
        // first is 11 and the range is 11 to 20.
        const auto inSeries = std::count_if(
            rows.begin(), rows.end(), [first](int r) { return r >= first && r < first + kSeriesLength; });
        QTableWidget *table = m_experiments[static_cast<std::size_t>(series)];
        if (inSeries >= sheets::kMaxExclusionsPerSeries) {
            QMessageBox::information(this, applicationTitle(),
                                     tr("В серии можно исключить не больше трёх опытов."));
            // The click has already ticked the box while the session is unchanged; refreshing from
            // the session unticks it. The same holds after a refused question below.
            refresh();
            return;
        }
        // An empty mark means the experiment is not a suspect, so leaving it out needs the user's
        // word. No is the default, and closing the box counts as No.
        if (table->item(index, 1)->text().isEmpty()) {
            QMessageBox question(QMessageBox::Question, applicationTitle(),
                                 tr("Опыт %1 серии «%2» не отмечен как промах. Всё равно исключить его "
                                    "из анализа?")
                                     .arg(index + 1)
                                     .arg(tr(kSeriesNames[series])),
                                 QMessageBox::Yes | QMessageBox::No, this);
            question.setObjectName(QStringLiteral("excludeQuestion"));
            question.setDefaultButton(QMessageBox::No);
            if (question.exec() != QMessageBox::Yes) {
                refresh();
                return;
            }
        }
        // Inserting at the upper bound keeps the list ascending, provided it was so before: 12
        // added to 3, 15 gives 3, 12, 15. The search above rules out duplicates.
        rows.insert(std::upper_bound(rows.begin(), rows.end(), row), row);
    }
    m_session.setChoices(choices);
}

void AnalysisWindow::insertStudentCoefficient()
{
    // The degrees of freedom are 10 - 1 = 9; for P = 0.95 the coefficient is 2.262, written with
    // three decimals and the session's separator.
    m_session.setStudentText(
        fixedText(sheets::studentTwoSided(confidence(), kSeriesLength - 1), 3, m_session.decimalSeparator()));
}

} // namespace talviro
