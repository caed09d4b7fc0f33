#pragma once

#include <QKeySequence>
#include <QString>

#include <vector>

// Menu 128, accelerator table 128 and tool bar 128 as data.

struct MenuItem {
    int command = 0; // 0 is a separator
    QString text;    // "\t" separates the shortcut shown at the right
    QString prompt;  // status-bar text, then "\n" and the tool tip
};

struct MenuDefinition {
    QString title;
    std::vector<MenuItem> items;
};

struct Accelerator {
    QKeySequence keys;
    int command;
};

std::vector<MenuDefinition> mainMenu();
std::vector<Accelerator> acceleratorTable();
// The tool bar's commands in order; 0 is a separator. Image i of the tool-bar picture belongs to
// the i-th command.
std::vector<int> toolBarCommands();
