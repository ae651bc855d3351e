#include "windows/session/department_profile_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace talviro {

QStringList departmentProfileCandidates()
{
    QStringList candidates;
    for (const QString &folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        candidates << QDir(folder).filePath(QStringLiteral("talviro/profile.ini"));
    return candidates;
}

LoadedProfile loadDepartmentProfile()
{
    LoadedProfile loaded;
    for (const QString &candidate : departmentProfileCandidates()) {
        if (!QFileInfo(candidate).isFile())
            continue;
        loaded.path = candidate;
        const QString shown = QDir::toNativeSeparators(candidate);
        QFile file(candidate);
        if (!file.open(QIODevice::ReadOnly)) {
            loaded.failure = QStringLiteral("Профиль кафедры «%1» не удалось открыть (%2).")
                                 .arg(shown, file.errorString());
            return loaded;
        }
        const QByteArray bytes = file.read(static_cast<qint64>(sheets::kMaxProfileBytes) + 1);
        try {
            loaded.profile = sheets::readDepartmentProfile(
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
            QStringList notes;
            for (const std::string &note : loaded.profile.notes)
                notes << QString::fromStdString(note);
            if (!notes.isEmpty())
                loaded.notice = QStringLiteral("Профиль кафедры «%1»: %2").arg(shown, notes.join(QLatin1Char(' ')));
        } catch (const sheets::ProfileError &error) {
            QString why = QString::fromStdString(error.what());
            if (!why.isEmpty())
                why[0] = why[0].toLower();
            loaded.failure =
                QStringLiteral("Профиль кафедры «%1» не прочитан: %2 Программа работает без него.")
                    .arg(shown, why);
        }
        return loaded;
    }
    return loaded;
}

} // namespace talviro
