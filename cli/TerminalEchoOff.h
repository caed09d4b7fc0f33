#pragma once

#include <termios.h>

// Switches a terminal's echo off while it lives, so that a typed password is not shown. SIGINT,
// SIGQUIT, SIGTERM and SIGHUP switch it on again before they end the program; their previous
// handlers come back with the echo. Does nothing when the descriptor is not a terminal. One
// object at a time.
class TerminalEchoOff
{
public:
    explicit TerminalEchoOff(int fd);
    ~TerminalEchoOff();

    TerminalEchoOff(const TerminalEchoOff&) = delete;
    TerminalEchoOff& operator=(const TerminalEchoOff&) = delete;

    bool isActive() const { return m_active; }

private:
    int m_fd;
    bool m_active = false;
    termios m_saved{};
};
