#include "sheets/processing.h"

#include <array>
#include <utility>

#include "sheets/checked_math.h"
#include "sheets/errors.h"
#include "sheets/measurement_sheet.h"
#include "sheets/number_text.h"
#include "sheets/summary_sheet.h"

namespace sheets {

namespace {

struct Block {
    int firstRow;
    int middleRow;
    std::string ProcessingResult::*mean;
    std::string ProcessingResult::*error;
};

constexpr Block kBlocks[] = {
    {1, 5, &ProcessingResult::dryMean, &ProcessingResult::dryError},
    {11, 15, &ProcessingResult::wetMean, &ProcessingResult::wetError},
};
constexpr int kBlockSize = 10;

// A row takes part when any of its input cells holds a text, even a single blank.
bool holdsInput(const TSheet &m, int r)
{
    for (int c = mcol::D1; c <= mcol::A; ++c)
        if (!m.cell(c, r).empty())
            return true;
    return false;
}

class Run {
public:
    Run(const TSheet &measurement, ProcessingResult &result, char sep)
        : m_measurement(measurement), m_result(result), m_summary(result.summary), m_sep(sep)
    {
    }

    void operator()(const std::string &studentText)
    {
        m_t = storeDouble(readNumber(studentText, m_sep));
        if (!(m_t > 0.0))
            throw EStudentCoefficient(studentText);

        for (const Block &block : kBlocks)
            m_summary.setCell(scol::Mean, block.middleRow, m_measurement.cell(mcol::Mean, block.middleRow));

        for (const Block &block : kBlocks)
            deviations(block);
        for (const Block &block : kBlocks)
            statistics(block);
    }

private:
    // Each row's deviation from the block mean and its square. A row without input carries the
    // deviation of the nearest row above it that has input (0 at the top of the block); its own
    // coefficient text is not read.
    void deviations(const Block &block)
    {
        double d = 0.0;
        for (int r = block.firstRow; r < block.firstRow + kBlockSize; ++r) {
            if (holdsInput(m_measurement, r)) {
                const Number x = readNumber(m_measurement.cell(mcol::Coefficient, r), m_sep);
                const Number mean = readNumber(m_measurement.cell(mcol::Mean, block.middleRow), m_sep);
                d = storeDouble(checkedSubtract(x, mean));
            }
            const Number square = checkedMultiply(d, d); // the double d squared in extended precision
            m_squares[static_cast<std::size_t>(r)] = square;
            m_summary.setCell(scol::Deviation, r, writeFixed(d, m_sep));
            m_summary.setCell(scol::Square, r, writeFixed(square, m_sep));
        }
    }

    // S_x from the unrounded squares (a square text rounded to five decimals would count every
    // square below 0.000005 as zero); S_x-bar = S_x / sqrt(10); dx = S_x-bar * t; k_v = dx / mean * 100.
    // The error text is dx as read back from its rounded cell.
    void statistics(const Block &block)
    {
        const int mid = block.middleRow;
        double s = 0.0;
        const double mean = storeDouble(readNumber(m_summary.cell(scol::Mean, mid), m_sep));
        for (int r = block.firstRow; r < block.firstRow + kBlockSize; ++r)
            s = storeDouble(checkedAdd(s, m_squares[static_cast<std::size_t>(r)]));

        const Number sx = checkedSqrt(checkedDivide(s, 9.0L));
        const Number sqrt10 = checkedSqrt(10.0L);
        m_summary.setCell(scol::Sx, mid, writeFixed(sx, m_sep));
        m_summary.setCell(scol::SxMean, mid, writeFixed(checkedDivide(sx, sqrt10), m_sep));
        const Number error = checkedMultiply(checkedDivide(sx, sqrt10), m_t);
        m_summary.setCell(scol::Error, mid, writeFixed(error, m_sep));
        const Number relative = checkedMultiply(checkedDivide(error, mean), 100.0L);
        m_summary.setCell(scol::Relative, mid, writeFixed(relative, m_sep));

        const double errorShown = storeDouble(readNumber(m_summary.cell(scol::Error, mid), m_sep));
        m_result.*block.mean = writeGeneral(mean, m_sep);
        m_result.*block.error = writeGeneral(errorShown, m_sep);
    }

    const TSheet &m_measurement;
    ProcessingResult &m_result;
    TSheet &m_summary;
    const char m_sep;
    double m_t = 0.0;
    std::array<Number, kSummaryRows> m_squares{};
};

} // namespace

ProcessingResult::ProcessingResult() : summary(makeSummarySheet())
{
    fillSummaryHeadings(summary);
}

ProcessingError::ProcessingError(ProcessingResult written, std::exception_ptr error)
    : m_written(std::move(written)), m_error(std::move(error))
{
    try {
        std::rethrow_exception(m_error);
    } catch (const std::exception &e) {
        m_what = e.what();
    } catch (...) {
    }
}

void ProcessingError::rethrowError() const
{
    std::rethrow_exception(m_error);
}

ProcessingResult runProcessing(const TSheet &measurement, const std::string &studentText,
                               char decimalSeparator, ProcessingResult start)
{
    try {
        Run(measurement, start, decimalSeparator)(studentText);
    } catch (const CalcError &) {
        throw ProcessingError(std::move(start), std::current_exception());
    }
    return start;
}

} // namespace sheets
