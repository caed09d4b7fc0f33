#pragma once

#include <termios.h>

// Switches a terminal's echo off while it lives, so that a typed password is not shown; an
// interrupt (Ctrl+C) switches it on again before the program ends. Does nothing when the
// descriptor is not a terminal.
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
