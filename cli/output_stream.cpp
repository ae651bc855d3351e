#include "cli/output_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "cli/translation.h"

namespace cli {

namespace {

// The first error of a write to standard output; 0 while there was none.
int g_outputError = 0;

// Writes to descriptor 1 in blocks; after the first failed write it writes nothing more and fails.
class DescriptorBuffer : public std::streambuf {
public:
    DescriptorBuffer() { setp(m_buffer, m_buffer + sizeof m_buffer); }

protected:
    int_type overflow(int_type c) override
    {
        if (!drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    int sync() override { return drain() ? 0 : -1; }

private:
    bool drain()
    {
        const char *next = pbase();
        while (next < pptr() && g_outputError == 0) {
            const ssize_t written = ::write(STDOUT_FILENO, next, static_cast<std::size_t>(pptr() - next));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                g_outputError = written < 0 ? errno : EIO;
            else
                next += written;
        }
        setp(m_buffer, m_buffer + sizeof m_buffer);
        return g_outputError == 0;
    }

    char m_buffer[64 * 1024];
};

DescriptorBuffer g_buffer;

std::string outputErrorText(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return _("на диске нет места");
    case EBADF: return _("стандартный вывод закрыт");
    case EPIPE: return _("программа, читавшая вывод, завершилась");
    default: return formatted(_("ошибка ввода-вывода (%1)"), {std::strerror(error)});
    }
}

} // namespace

bool prepareStandardStreams()
{
    for (const int fd : {STDIN_FILENO, STDERR_FILENO})
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            const int held = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
            if (held >= 0 && held != fd) { // a lower descriptor is closed too; it is taken next
                ::dup2(held, fd);
                ::close(held);
            }
        }
    if (::fcntl(STDOUT_FILENO, F_GETFD) == -1) {
        g_outputError = EBADF;
        // Keep descriptor 1 from being handed to a file the run opens (the gradebook's temporary file).
        const int held = ::open("/dev/null", O_WRONLY);
        if (held >= 0 && held != STDOUT_FILENO) {
            ::dup2(held, STDOUT_FILENO);
            ::close(held);
        }
        return false;
    }
    return true;
}

StandardOutput::StandardOutput() : m_original(std::cout.rdbuf(&g_buffer)) {}

StandardOutput::~StandardOutput()
{
    std::cout.flush();
    std::cout.rdbuf(m_original);
}

std::optional<std::string> standardOutputFailure()
{
    std::cout.flush();
    if (g_outputError == 0 && !std::cout.good())
        g_outputError = EIO;
    if (g_outputError == 0)
        return std::nullopt;
    return "talviro-calc: " +
           formatted(_("не удаётся записать результаты в стандартный вывод: %1."), {outputErrorText(g_outputError)});
}

int StandardOutput::finish(int code)
{
    // Some file systems report a failed write only when the file is closed.
    if (!standardOutputFailure() && ::close(STDOUT_FILENO) != 0 && errno != EINTR)
        g_outputError = errno;
    if (const auto failure = standardOutputFailure()) {
        std::cerr << *failure << '\n';
        return kOutputFailed;
    }
    return code;
}

} // namespace cli
