/*
 * Finds the features library on disk and resolves its entry point by name. loadFeatureModuleEntry
 * walks the list from featureModuleCandidates and stops at the first path that is a file; both
 * failures leave as a UserError.
 */
#include "windows/platform/feature_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "windows/platform/user_error.h"

namespace talviro {

#ifndef TALVIRO_MODULE_DIR
// Must be a string literal, since it is joined to its neighbours by literal concatenation below.
#define TALVIRO_MODULE_DIR "lib/talviro"
#endif

namespace {

const QString kModuleFile = QStringLiteral("libtalviro-features.so");
// The module's one entry point: makes its features, owned by the caller.
const char *const kEntryPoint = "talviroMakeFeatureModule";

} // namespace

QStringList featureModuleCandidates()
{
    const QDir programs(QCoreApplication::applicationDirPath());
    // With the program in /usr/bin and the default folder, the second path is
    // /usr/lib/talviro/libtalviro-features.so; cleanPath folds the "bin/.." away.
    return {programs.filePath(kModuleFile),
            QDir::cleanPath(programs.filePath(QStringLiteral("../" TALVIRO_MODULE_DIR "/") + kModuleFile))};
}

QFunctionPointer loadFeatureModuleEntry()
{
    const QStringList candidates = featureModuleCandidates();
    for (const QString &candidate : candidates) {
        if (!QFileInfo(candidate).isFile())
            continue;
        // The library stays loaded until the program ends: the features' windows and objects live in it.
        QLibrary library(candidate);
        library.setLoadHints(QLibrary::PreventUnloadHint);
        // A file that exists but does not load or lacks the symbol ends the search with an error;
        // later candidates are not tried.
        const QFunctionPointer entry = library.resolve(kEntryPoint);
        if (!entry)
            throwUserError(
                QCoreApplication::translate("FeatureModule",
                                            "Не удалось загрузить модуль графика, отчёта и печати «%1» (%2).")
                    .arg(QDir::toNativeSeparators(candidate), library.errorString()));
        return entry;
    }
    QStringList shown;
    for (const QString &candidate : candidates)
        shown << QDir::toNativeSeparators(candidate);
    throwUserError(QCoreApplication::translate(
                       "FeatureModule", "Модуль графика, отчёта и печати не найден. Он ищется здесь:\n%1")
                       .arg(shown.join(QLatin1Char('\n'))));
}

} // namespace talviro
