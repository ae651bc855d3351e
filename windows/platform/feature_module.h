#pragma once
// The results chart, the PDF lab report and printing need Qt Charts and Qt Print Support: two large
// libraries whose loading and relocation would cost a fifth of the program's start-up. They live in a
// module of their own, the library "talviro-features", loaded the first time one of them is used.
#include <QStringList>
#include <functional>
#include <memory>

class QPrinter;
class QString;
class QWidget;

namespace talviro {

class LabSession;
struct CheckSheetTexts;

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
    // The printer both working windows share, made on first use.
    virtual QPrinter &printer() = 0;
    // The Print command for window on that printer. Throws UserError when printing failed.
    virtual void print(QWidget *window) = 0;
};

// Makes the module's features; the window set calls it on the first use of one of them.
using FeatureModuleFactory = std::function<std::unique_ptr<FeatureModule>()>;

// Where the module is looked for, in order: beside the executable (a build tree), then in the
// installed library folder (<prefix>/lib/<multiarch>/talviro beside <prefix>/bin).
QStringList featureModuleCandidates();

// Loads the module from the first candidate that exists. Throws UserError, naming the places looked
// at, when it is missing or cannot be loaded.
std::unique_ptr<FeatureModule> loadFeatureModule();

} // namespace talviro
