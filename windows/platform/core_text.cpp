/*
 * Renders the core's coded texts in the windows' language by giving renderText a lookup that asks
 * Qt's translator and returns nothing where no translation is found.
 */
#include "windows/platform/core_text.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>

namespace talviro {

QString coreText(const sheets::CodedText &text)
{
    const auto lookup = [](const sheets::TextTemplate &entry,
                           std::optional<long long> count) -> std::optional<std::string> {
        // Qt takes -1 to mean that there is no count. A count too large for its int is clamped, so
        // 3000000000 becomes 2147483647.
        const int n = count ? static_cast<int>(std::clamp<long long>(*count, INT_MIN + 1, INT_MAX)) : -1;
        const QByteArray translated = QCoreApplication::translate("sheets", entry.source, nullptr, n).toUtf8();
        // Without a translation Qt gives back the source, its %n already filled in.
        if (translated == entry.source ||
            (count && translated.toStdString() == sheets::fillTemplate(entry.source, {}, count)))
            return std::nullopt;
        return translated.toStdString();
    };
    return QString::fromStdString(sheets::renderText(text, lookup));
}

QStringList coreTexts(const std::vector<sheets::CodedText> &texts)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const sheets::CodedText &text : texts)
        list.append(coreText(text));
    return list;
}

} // namespace talviro
