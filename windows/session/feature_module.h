#pragma once
// What the module "talviro-features" offers the windows and the headless commands: the results chart,
// the PDF lab report, the check sheet and printing, over the session. The program loads the module on
// first use (windows/platform/feature_module.h finds it); the tests link its features in directly.
#include <QStringList>
#include <functional>
#include <memory>

class QPrinter;
class QString;
class QWidget;

namespace sheets {
struct DepartmentProfile;
}

namespace talviro {

class LabSession;
struct CheckSheetTexts;
enum class Language;

class FeatureModule {
public:
    virtual ~FeatureModule() = default;

    // The results chart following session (which must outlive it): a top-level window "График", hidden
    // until shown.
    virtual std::unique_ptr<QWidget> makeResultsChart(const LabSession &session) = 0;
    // Writes the PDF lab report of session's sheets and results to path, with the document as it stands
    // attached. Returns the notes of what the report set aside (a face of the profile that is not
    // installed). Throws UserError.
    virtual QStringList writeLabReport(const QString &path, const LabSession &session) = 0;
    // Writes the A4 check sheet of a group's works to path. Throws UserError.
    virtual void writeCheckSheet(const QString &path, const CheckSheetTexts &sheet) = 0;
    // The recheck of a group's works for --check-sheet and --reports, as writeCheckSheetOf() and
    // writeReportsOf() of check_sheet_command.h, with the recheck's texts in language. The recheck reads
    // report PDFs with qpdf: run from here, it is the module, not the program, that loads qpdf.
    virtual QString writeCheckSheetOf(const QStringList &paths, const QString &sheetPath, char decimalSeparator,
                                      const sheets::DepartmentProfile &profile, Language language) = 0;
    virtual QStringList writeReportsOf(const QStringList &paths, const QString &outFolder, char decimalSeparator,
                                       const sheets::DepartmentProfile &profile, Language language, bool &failed) = 0;
    // The printer both working windows share, made on first use.
    virtual QPrinter &printer() = 0;
    // The Print command for window on that printer. Throws UserError when printing failed.
    virtual void print(QWidget *window) = 0;
};

// Makes the module's features; the window set calls it on the first use of one of them.
using FeatureModuleFactory = std::function<std::unique_ptr<FeatureModule>()>;

// Loads the module (loadFeatureModuleEntry()) and makes its features. Throws UserError, naming the
// places looked at, when it is missing or cannot be loaded.
std::unique_ptr<FeatureModule> loadFeatureModule();

} // namespace talviro
