#include "cli/TerminalEchoOff.h"

#include <csignal>
#include <unistd.h>

namespace
{

// What the interrupt handler restores; a handler cannot reach the object.
volatile std::sig_atomic_t s_restoreFd = -1;
termios s_restoreState{};
struct sigaction s_previousInterrupt {
};

void restoreAndReraise(int signal)
{
    if (s_restoreFd >= 0)
        tcsetattr(s_restoreFd, TCSANOW, &s_restoreState);
    sigaction(signal, &s_previousInterrupt, nullptr);
    raise(signal);
}

} // namespace

TerminalEchoOff::TerminalEchoOff(int fd) : m_fd(fd)
{
    if (isatty(fd) == 0 || tcgetattr(fd, &m_saved) != 0)
        return;
    s_restoreState = m_saved;
    s_restoreFd = fd;
    struct sigaction interrupt {
    };
    interrupt.sa_handler = restoreAndReraise;
    sigemptyset(&interrupt.sa_mask);
    sigaction(SIGINT, &interrupt, &s_previousInterrupt);

    termios silent = m_saved;
    silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    silent.c_lflag |= ECHONL;
    m_active = tcsetattr(fd, TCSAFLUSH, &silent) == 0;
    if (!m_active) {
        s_restoreFd = -1;
        sigaction(SIGINT, &s_previousInterrupt, nullptr);
    }
}

TerminalEchoOff::~TerminalEchoOff()
{
    if (!m_active)
        return;
    tcsetattr(m_fd, TCSANOW, &m_saved);
    s_restoreFd = -1;
    sigaction(SIGINT, &s_previousInterrupt, nullptr);
}
