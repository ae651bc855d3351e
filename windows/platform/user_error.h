#pragma once
// The one error the windows throw for the user to read: a Russian sentence naming what failed and why,
// ready for the error box (which adds the full stop if the sentence lacks one). The handler frame shows
// it; nothing that throws one shows a message itself.
#include <QString>
#include <stdexcept>

namespace talviro {

class UserError : public std::runtime_error {
public:
    // what() is the message in UTF-8.
    explicit UserError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    const QString &message() const noexcept { return m_message; }

private:
    QString m_message;
};

[[noreturn]] inline void throwUserError(const QString &message)
{
    throw UserError(message);
}

// "<failure>: <reason>.": what failed, naming the file ("Файл «…» не удалось сохранить"), then why.
[[noreturn]] inline void throwUserError(const QString &failure, const QString &reason)
{
    throw UserError(failure + QStringLiteral(": ") + reason + QLatin1Char('.'));
}

} // namespace talviro
