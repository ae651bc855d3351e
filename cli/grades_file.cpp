#include "cli/grades_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cli/check_report.h"
#include "cli/input_file.h"
#include "sheets/document.h"
#include "sheets/number_text.h"

namespace cli {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::size_t kFlushBytes = 64 * 1024;

// One record of the document's CSV dialect: fields quoted only where needed.
std::string record(const std::vector<std::string> &fields)
{
    sheets::TSheet row(static_cast<int>(fields.size()), 1);
    for (std::size_t k = 0; k < fields.size(); ++k)
        row.setCell(static_cast<int>(k), 0, fields[k]);
    return sheets::csvRecord(row, 0) + '\n';
}

// One record of comma-separated values as RFC 4180 has them: a field holding ',', '"', CR or LF quoted,
// quotes doubled.
std::string commaRecord(const std::vector<std::string> &fields)
{
    std::string line;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k != 0)
            line += ',';
        const std::string &field = fields[k];
        if (field.find_first_of(",\"\r\n") == std::string::npos) {
            line += field;
            continue;
        }
        line += '"';
        for (char c : field)
            line += c == '"' ? std::string("\"\"") : std::string(1, c);
        line += '"';
    }
    return line + '\n';
}

std::string capitalised(std::string text)
{
    // Statuses begin with a lower-case Cyrillic letter of two bytes ("ошибка", "не таблица", "результаты").
    if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0xD0 &&
        static_cast<unsigned char>(text[1]) >= 0xB0 && static_cast<unsigned char>(text[1]) <= 0xBF)
        text[1] = static_cast<char>(static_cast<unsigned char>(text[1]) - 0x20);
    else if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0xD1 &&
             static_cast<unsigned char>(text[1]) >= 0x80 && static_cast<unsigned char>(text[1]) <= 0x8F)
        text[0] = static_cast<char>(0xD0), text[1] = static_cast<char>(static_cast<unsigned char>(text[1]) + 0x20);
    return text;
}

[[noreturn]] void failWrite(const std::string &path, int error)
{
    std::string why;
    switch (error) {
    case EACCES:
    case EPERM: why = "нет прав на запись в папку."; break;
    case ENOENT:
    case ENOTDIR: why = "нет такой папки."; break;
    case ENOSPC:
    case EDQUOT: why = "на диске нет места."; break;
    case EROFS: why = "диск открыт только для чтения."; break;
    default: why = std::string("ошибка ввода-вывода (") + std::strerror(error) + ")."; break;
    }
    throw FileError{"Не удаётся записать ведомость " + path + ": " + why};
}

} // namespace

std::string spreadsheetSafe(std::string_view text)
{
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos)
        return "'" + std::string(text);
    return std::string(text);
}

std::string gradeFeedback(const DocumentCheck &check)
{
    std::string text;
    switch (check.status) {
    case CheckStatus::Correct: text = "Расчёт верен."; break;
    case CheckStatus::CalculationError:
        text = capitalised(statusText(check)) + " Исправьте данные и выполните расчёт заново.";
        break;
    case CheckStatus::NotADocument:
        text = "Файл не читается как таблица измерений: " + check.message +
               " Сохраните работу в программе заново и сдайте этот файл.";
        break;
    case CheckStatus::ResultsDiffer:
        text = "Коэффициенты или средние в таблице не совпадают с рассчитанными по данным: " +
               statusText(check).substr(std::string_view("результаты не сходятся: ").size()) +
               ". Выполните расчёт кнопкой «Рассчитать» и не исправляйте результаты вручную.";
        break;
    }
    // What the work itself gets wrong against the lab's variant and limits; the warnings stay unsaid.
    for (const CheckFlag &flag : check.flags)
        switch (flag.kind) {
        case sheets::CheckProblem::VariantConstants:
            text += " " + capitalised(flag.detail) + ". Возьмите константы своего варианта и выполните расчёт заново.";
            break;
        case sheets::CheckProblem::VariantUnknown:
            text += " " + capitalised(flag.detail) + ". Укажите свой вариант в сведениях о работе.";
            break;
        case sheets::CheckProblem::LimitsBelowLab:
            text += " " + capitalised(flag.detail) + ".";
            break;
        default: break;
        }
    return text;
}

GradesFile::GradesFile(std::string path, GradesFormat format) : m_path(std::move(path)), m_format(format)
{
    const auto slash = m_path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : m_path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? m_path : m_path.substr(slash + 1);
    if (name.empty())
        throw FileError{"Не удаётся записать ведомость " + m_path + ": это путь к папке, а не к файлу."};
    struct stat info {};
    if (::stat(m_path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        throw FileError{"Не удаётся записать ведомость " + m_path + ": это не обычный файл."};
    std::string pattern = (slash == std::string::npos ? "" : folder) + "." + name + ".XXXXXX";
    m_fd = ::mkstemp(pattern.data());
    if (m_fd < 0)
        failWrite(m_path, errno);
    m_temporary = pattern;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(m_fd, 0666 & ~mask);
    m_buffer = m_format == GradesFormat::Moodle
                   ? commaRecord({"Электронная почта", "Номер зачётной книжки", "ФИО", "Баллы", "Отзыв"})
                   : std::string(kBom) + record({"Студент", "Группа", "Вариант", "Номер зачётной книжки",
                                                 "Электронная почта", "Сухая лента", "Влажная лента", "Статус",
                                                 "Баллы", "Оценка", "Отзыв", "Файл", "Другие попытки"});
}

GradesFile::~GradesFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
}

void GradesFile::add(const GradebookRow &row, char sep, const std::string &file, const std::string &others)
{
    if (m_format == GradesFormat::Moodle)
        m_buffer += commaRecord({spreadsheetSafe(row.email), spreadsheetSafe(row.recordBook),
                                 spreadsheetSafe(row.student), sheets::writeGeneral(row.points, '.'),
                                 spreadsheetSafe(row.feedback)});
    else
        m_buffer += record({spreadsheetSafe(row.student), spreadsheetSafe(row.group), spreadsheetSafe(row.variant),
                            spreadsheetSafe(row.recordBook), spreadsheetSafe(row.email),
                            spreadsheetSafe(row.results[0]), spreadsheetSafe(row.results[1]),
                            spreadsheetSafe(checkStatusName(row.status)), sheets::writeGeneral(row.points, sep),
                            spreadsheetSafe(row.mark), spreadsheetSafe(row.feedback), spreadsheetSafe(file),
                            spreadsheetSafe(others)});
    if (m_buffer.size() >= kFlushBytes)
        flush();
}

void GradesFile::flush()
{
    std::string_view rest = m_buffer;
    while (!rest.empty()) {
        const ssize_t written = ::write(m_fd, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            failWrite(m_path, errno);
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    m_buffer.clear();
}

void GradesFile::commit()
{
    flush();
    if (::fsync(m_fd) != 0)
        failWrite(m_path, errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        failWrite(m_path, errno);
    if (::rename(m_temporary.c_str(), m_path.c_str()) != 0)
        failWrite(m_path, errno);
    m_temporary.clear();
}

} // namespace cli
