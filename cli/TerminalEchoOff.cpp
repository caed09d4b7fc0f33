#include "cli/TerminalEchoOff.h"

#include <array>
#include <csignal>
#include <cstddef>
#include <unistd.h>

namespace
{

// The signals whose default action ends the program while the password is typed.
constexpr std::array kEndingSignals{SIGINT, SIGQUIT, SIGTERM, SIGHUP};

// What the handler restores; a handler cannot reach the object.
volatile std::sig_atomic_t s_restoreFd = -1;
termios s_restoreState{};
std::array<struct sigaction, kEndingSignals.size()> s_previous{};
std::array<bool, kEndingSignals.size()> s_handled{};

void restoreAndReraise(int signal)
{
    if (s_restoreFd >= 0)
        tcsetattr(s_restoreFd, TCSANOW, &s_restoreState);
    // The signal stays blocked until the handler returns; then its default action ends the program.
    struct sigaction defaultAction {
    };
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    sigaction(signal, &defaultAction, nullptr);
    raise(signal);
}

void installHandlers()
{
    struct sigaction handler {
    };
    handler.sa_handler = restoreAndReraise;
    sigemptyset(&handler.sa_mask);
    for (const int signal : kEndingSignals)
        sigaddset(&handler.sa_mask, signal);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        sigaction(kEndingSignals[i], nullptr, &s_previous[i]);
        // A signal the caller ignores (nohup, a background job) must not end the program now.
        s_handled[i] = s_previous[i].sa_handler != SIG_IGN;
        if (s_handled[i])
            sigaction(kEndingSignals[i], &handler, nullptr);
    }
}

void restoreHandlers()
{
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        if (s_handled[i])
            sigaction(kEndingSignals[i], &s_previous[i], nullptr);
        s_handled[i] = false;
    }
}

} // namespace

TerminalEchoOff::TerminalEchoOff(int fd) : m_fd(fd)
{
    if (isatty(fd) == 0 || tcgetattr(fd, &m_saved) != 0)
        return;
    s_restoreState = m_saved;
    s_restoreFd = fd;
    installHandlers();

    termios silent = m_saved;
    silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    silent.c_lflag |= ECHONL;
    m_active = tcsetattr(fd, TCSAFLUSH, &silent) == 0;
    if (!m_active) {
        s_restoreFd = -1;
        restoreHandlers();
    }
}

TerminalEchoOff::~TerminalEchoOff()
{
    if (!m_active)
        return;
    tcsetattr(m_fd, TCSANOW, &m_saved);
    s_restoreFd = -1;
    restoreHandlers();
}
