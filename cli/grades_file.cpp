/*
 * Writes a grade table to disk so that the target path gets either the whole new table or nothing.
 * Rows collect in a buffer that goes to a hidden temporary file beside the target, and commit
 * renames that file over it. An object destroyed without a commit removes its temporary file, and
 * signal handlers do the same when SIGINT, SIGTERM or SIGHUP ends the run. The handlers read
 * process-wide globals holding a single path, so only one GradesFile may live at a time. Files
 * left by runs that died otherwise are found by the process number in their names and removed when
 * the next table is started.
 */
#include "cli/grades_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cli/check_report.h"
#include "cli/input_file.h"
#include "cli/terminal_text.h"
#include "cli/translation.h"
#include "sheets/document.h"
#include "sheets/number_text.h"
#include "sheets/utf8.h"

namespace cli {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
// The size at which add writes the buffer out; it is tested after a whole record is appended, so
// the buffer can exceed it by part of a record.
constexpr std::size_t kFlushBytes = 64 * 1024;

// One record of the document's CSV dialect: fields quoted only where needed.
std::string record(const std::vector<std::string> &fields)
{
    // A sheet one row high, so that the quoting and the separator are those of csvRecord and not a
    // second implementation here.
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
        // A field without any of these characters is copied as it is; otherwise a"b becomes
        // "a""b".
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

// The phrase as it begins a sentence of the feedback. The Russian phrases may begin with a quantity's
// name, which stays as written; the English ones begin with a word.
std::string sentenceStart(const std::string &phrase)
{
    // Only an ASCII letter is raised here, a single byte; an empty phrase or one in another
    // language goes to withCapitalFirst.
    if (currentLanguage() == Language::English && !phrase.empty() && phrase[0] >= 'a' && phrase[0] <= 'z')
        return static_cast<char>(phrase[0] - 'a' + 'A') + phrase.substr(1);
    return sheets::withCapitalFirst(phrase);
}

// Takes the error number as a value, because a caller that does clean-up first must save errno
// before it changes. The path shown is the one the user gave, not the temporary file's.
[[noreturn]] void failWrite(const std::string &path, int error)
{
    std::string why;
    switch (error) {
    case EACCES:
    case EPERM: why = _("нет прав на запись в папку."); break;
    case ENOENT:
    case ENOTDIR: why = _("нет такой папки."); break;
    case ENOSPC:
    case EDQUOT: why = _("на диске нет места."); break;
    case EROFS: why = _("диск открыт только для чтения."); break;
    default: why = formatted(_("ошибка ввода-вывода (%1)."), {std::strerror(error)}); break;
    }
    throw FileError{formatted(_("Не удаётся записать ведомость %1: %2"), {path, why})};
}

// Shared by the constructor, which builds the name, and temporaryOwner, which parses it: a change
// of the layout has to be made in both.
constexpr std::string_view kTemporaryMark = ".talviro-";

// The temporary file a signal removes: its path, prepared before the handlers can run, and whether
// it is still there to remove. Only async-signal-safe calls touch them in the handler.
char g_signalPath[PATH_MAX + 1];
// Set only after g_signalPath is complete, and cleared once the file is gone or renamed, so the
// handler never unlinks a half-copied path.
volatile sig_atomic_t g_signalArmed = 0;
constexpr int kCleanedSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction g_previous[3];
bool g_installed[3];

// The signal is blocked while its own handler runs, so the raised one stays pending and takes its
// default action when the handler returns.
extern "C" void removeTemporaryAndStop(int signal)
{
    if (g_signalArmed)
        ::unlink(g_signalPath);
    // SA_RESETHAND has put the default action back: the signal ends the run as it would have.
    ::raise(signal);
}

// Blocks the cleaned signals for as long as it lives, in this thread.
class SignalsHeld {
public:
    SignalsHeld()
    {
        sigset_t set;
        sigemptyset(&set);
        for (int signal : kCleanedSignals)
            sigaddset(&set, signal);
        // Keeps the earlier mask, so that the destructor restores exactly it and a signal the
        // caller had blocked stays blocked.
        pthread_sigmask(SIG_BLOCK, &set, &m_old);
    }
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &m_old, nullptr); }
    SignalsHeld(const SignalsHeld &) = delete;
    SignalsHeld &operator=(const SignalsHeld &) = delete;

private:
    sigset_t m_old;
};

void installHandlers()
{
    for (std::size_t k = 0; k < std::size(kCleanedSignals); ++k) {
        struct sigaction action {};
        action.sa_handler = removeTemporaryAndStop;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        // Cleared first, so that a signal skipped below, or one whose handler could not be set, is
        // left alone by restoreHandlers.
        g_installed[k] = false;
        if (::sigaction(kCleanedSignals[k], nullptr, &g_previous[k]) != 0 || g_previous[k].sa_handler == SIG_IGN)
            continue; // a signal the caller ignores (nohup) stays ignored
        g_installed[k] = ::sigaction(kCleanedSignals[k], &action, nullptr) == 0;
    }
}

// Puts back the caller's actions, and only for the signals that installHandlers really took over.
void restoreHandlers()
{
    for (std::size_t k = 0; k < std::size(kCleanedSignals); ++k)
        if (g_installed[k])
            ::sigaction(kCleanedSignals[k], &g_previous[k], nullptr);
}

// Removes the temporary files in folder left by runs that no longer live.
void removeStaleTemporaries(const std::string &folder)
{
    DIR *dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return; // creating the temporary file then says what is wrong with the folder
    while (const dirent *entry = ::readdir(dir)) {
        // Any name of the right form counts, whichever table it was made for; this process's own
        // files are passed over.
        const std::optional<long> owner = temporaryOwner(entry->d_name);
        if (!owner || *owner == static_cast<long>(::getpid()))
            continue;
        // Signal 0 delivers nothing and only asks whether the process exists. ESRCH alone proves
        // that it does not; EPERM, for one, means it is there but belongs to someone else.
        if (::kill(static_cast<pid_t>(*owner), 0) == 0 || errno != ESRCH)
            continue; // the run is alive, or it may be (another user's)
        const std::string path = folder + entry->d_name;
        struct stat info {};
        // lstat does not follow links, so a symbolic link or a directory with such a name is left
        // in place.
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            ::unlink(path.c_str());
    }
    ::closedir(dir);
}

} // namespace

// Follows symbolic links to the file they end at, because a rename onto a link would replace the
// link itself. A path that does not exist, a new table or the end of a dangling link, is returned
// as it stands.
std::string gradesTarget(const std::string &path)
{
    std::string target = path;
    for (int links = 0;; ++links) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return target;
        // Forty links are followed; a forty-first is taken for a loop.
        if (links == 40)
            throw FileError{formatted(_("Не удаётся записать ведомость %1: %2"), {path, _("символические ссылки образуют петлю.")})};
        std::string link(static_cast<std::size_t>(PATH_MAX), '\0');
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length < 0)
            failWrite(path, errno);
        link.resize(static_cast<std::size_t>(length));
        const auto slash = target.rfind('/');
        target = link.front() == '/' || slash == std::string::npos ? link : target.substr(0, slash + 1) + link;
    }
}

// Reads the process number back out of a temporary file's name, or gives nothing when any part of
// the form is off. For ".grades.csv.talviro-4321-a1B2c3" the mark is at 11, the rest is
// "4321-a1B2c3", its character 4 is the dash before the six random ones, and the result is 4321.
std::optional<long> temporaryOwner(std::string_view name)
{
    // ".NAME.talviro-PID-XXXXXX"
    constexpr std::size_t kRandom = 6;
    // The last mark is the one that counts, since the table's own name may contain the same text.
    const auto mark = name.rfind(kTemporaryMark);
    if (name.size() < 2 || name.front() != '.' || mark == std::string_view::npos || mark < 2)
        return std::nullopt;
    std::string_view rest = name.substr(mark + kTemporaryMark.size());
    if (rest.size() < kRandom + 2 || rest[rest.size() - kRandom - 1] != '-')
        return std::nullopt;
    for (char c : rest.substr(rest.size() - kRandom))
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return std::nullopt;
    const std::string_view digits = rest.substr(0, rest.size() - kRandom - 1);
    // Nine digits at most keep the number within 32 bits, and refusing a leading zero rules out 0,
    // which kill would take as the caller's whole process group.
    if (digits.empty() || digits.size() > 9 || digits.front() == '0')
        return std::nullopt;
    long pid = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

// A spreadsheet may take a cell beginning with one of these characters for a formula; the
// apostrophe makes it text, so "=1+2" is written as "'=1+2". This also touches harmless values
// such as a phone number beginning with "+".
std::string spreadsheetSafe(std::string_view text)
{
    // Removed before the first character is tested, or an invisible control in front of "=" would
    // hide it from the test.
    std::string kept = withoutBidiControls(text);
    if (!kept.empty() && std::string_view("=+-@\t\r").find(kept.front()) != std::string_view::npos)
        return "'" + kept;
    return kept;
}

// The status gives the opening sentence, then the flags append theirs in the order they were
// found. A correct calculation can therefore still be followed by a remark on the variant or the
// limits.
std::string gradeFeedback(const DocumentCheck &check)
{
    std::string text;
    switch (check.status) {
    case CheckStatus::Correct: text = _("Расчёт верен."); break;
    case CheckStatus::CalculationError:
        text = formatted(_("%1 Исправьте данные и выполните расчёт заново."), {sentenceStart(statusText(check))});
        break;
    case CheckStatus::NotADocument:
        text = formatted(_("Файл не читается как таблица измерений: %1 Сохраните работу в программе заново и сдайте этот "
                           "файл."),
                         {check.message});
        break;
    case CheckStatus::ResultsDiffer:
        text = formatted(_("Коэффициенты или средние в таблице не совпадают с рассчитанными по данным: %1. Выполните "
                           "расчёт кнопкой «Рассчитать» и не исправляйте результаты вручную."),
                         {differingCellsText(check.differing)});
        break;
    }
    // What the work itself gets wrong against the lab's variant and limits; the warnings stay unsaid.
    for (const CheckFlag &flag : check.flags)
        switch (flag.kind) {
        case sheets::CheckProblem::VariantConstants:
            text += " " + formatted(_("%1. Возьмите константы своего варианта и выполните расчёт заново."),
                                    {sentenceStart(flag.detail)});
            break;
        case sheets::CheckProblem::VariantUnknown:
            text += " " + formatted(_("%1. Укажите свой вариант в сведениях о работе."), {sentenceStart(flag.detail)});
            break;
        case sheets::CheckProblem::LimitsBelowLab:
            text += " " + sentenceStart(flag.detail) + ".";
            break;
        default: break;
        }
    return text;
}

// Everything that can be refused about the path is checked before the handlers are installed, so
// those throws have nothing to undo. The target is resolved from m_path, as path has been moved
// from by then; m_path must stay declared before m_target.
GradesFile::GradesFile(std::string path, GradesFormat format)
    : m_path(std::move(path)), m_target(gradesTarget(m_path)), m_format(format)
{
    const auto slash = m_target.rfind('/');
    // Keeps its final slash, so names are simply appended: "out/grades.csv" splits into "out/" and
    // "grades.csv", and a bare name leaves the folder empty.
    const std::string folder = slash == std::string::npos ? "" : m_target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? m_target : m_target.substr(slash + 1);
    if (name.empty())
        throw FileError{formatted(_("Не удаётся записать ведомость %1: %2"), {m_path, _("это путь к папке, а не к файлу.")})};
    struct stat info {};
    // A failing stat is no error here, as the table may not exist yet. Devices, pipes and folders
    // are refused, since the rename is meant to replace a plain file.
    if (::stat(m_target.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        throw FileError{formatted(_("Не удаётся записать ведомость %1: %2"), {m_path, _("это не обычный файл.")})};
    // In the target's own folder, because rename cannot cross file systems.
    std::string pattern =
        folder + "." + name + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-XXXXXX";
    // Also guarantees that the path with its terminating zero fits g_signalPath when it is copied
    // below.
    if (pattern.size() > PATH_MAX)
        failWrite(m_path, ENAMETOOLONG);
    removeStaleTemporaries(folder);
    installHandlers();
    {
        const SignalsHeld held; // the file is removable by a signal from the moment it exists
        m_fd = ::mkstemp(pattern.data());
        if (m_fd >= 0) {
            m_temporary = pattern;
            std::memcpy(g_signalPath, pattern.c_str(), pattern.size() + 1);
            g_signalArmed = 1;
        }
    }
    if (m_fd < 0) {
        // Saved before restoreHandlers, whose calls may change errno. The handlers are restored by
        // hand because the destructor does not run when a constructor throws.
        const int error = errno;
        restoreHandlers();
        failWrite(m_path, error);
    }
    // mkstemp creates the file for its owner alone, so it is given the usual rights of a new file:
    // with a mask of 022, 0644. The mask can only be read by setting it, hence the second call
    // that puts it back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(m_fd, 0666 & ~mask);
    // The heading waits in the buffer like any record. Its columns must keep the number and order
    // of the fields in add, for both formats.
    m_buffer = m_format == GradesFormat::Moodle
                   ? commaRecord({"Электронная почта", "Номер зачётной книжки", "ФИО", "Баллы", "Отзыв"})
                   : std::string(kBom) + record({"Студент", "Группа", "Вариант", "Номер зачётной книжки",
                                                 "Электронная почта", "Сухая лента", "Влажная лента", "Статус",
                                                 "Баллы", "Оценка", "Отзыв", "Файл", "Другие попытки"});
}

// After a commit the descriptor is -1 and the temporary name empty, so only the handlers are left
// to restore. Otherwise the unfinished file is removed and the target stays as it was.
GradesFile::~GradesFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    {
        const SignalsHeld held;
        if (!m_temporary.empty())
            ::unlink(m_temporary.c_str());
        g_signalArmed = 0;
    }
    restoreHandlers();
}

// The Moodle form always writes points with a decimal point and leaves sep, file and others
// unused. Points are numbers made here, so they skip spreadsheetSafe. Throws FileError when a full
// buffer cannot be written.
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
        // write may take only part: if 40000 of 65536 bytes go out, the loop goes on with the
        // remaining 25536. An interrupted call is simply repeated.
        const ssize_t written = ::write(m_fd, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            failWrite(m_path, errno);
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    m_buffer.clear();
}

// To be called once, after the last add. The data is written, synced and closed before the rename,
// so the target's name never points to a table whose writing failed; when a step throws, the
// destructor removes the temporary file.
void GradesFile::commit()
{
    flush();
    if (::fsync(m_fd) != 0)
        failWrite(m_path, errno);
    const int fd = m_fd;
    // Given up before close, so that the destructor does not close the same number again if close
    // reports an error.
    m_fd = -1;
    if (::close(fd) != 0)
        failWrite(m_path, errno);
    const SignalsHeld held; // renamed and no longer to be removed, at once
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0)
        failWrite(m_path, errno);
    // The temporary name no longer exists; emptying it keeps the destructor from unlinking it.
    m_temporary.clear();
    g_signalArmed = 0;
}

} // namespace cli
