#pragma once

#include <QString>
#include <QStringList>

class DropDownList;

// Drives a drop-down list as a user does.

// Opens the list, moves to the entry and presses Enter, then lets the owner react to the list
// closing. Fails the test when the list has no such entry.
void pickEntry(DropDownList* list, const QString& entry);
// Opens the list and closes it again with Escape, choosing nothing.
void openAndCloseList(DropDownList* list);
// Moves the choice with the arrow keys while the list stays closed.
void stepWithKeys(DropDownList* list, int steps);

QStringList entriesOf(const DropDownList* list);
