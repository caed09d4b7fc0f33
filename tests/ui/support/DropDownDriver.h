#pragma once

#include <QString>
#include <QStringList>

class DropDownList;

// Drives a drop-down list as a user does.

// Opens the list, moves to the entry and presses Enter, then lets the owner react to the list
// closing. Fails the test when the list has no such entry.
void pickEntry(DropDownList* list, const QString& entry);
void openList(DropDownList* list);
// Closes the open list with Escape, choosing nothing, and lets the owner react.
void closeList(DropDownList* list);
// Moves the choice with the arrow keys while the list stays closed.
void stepWithKeys(DropDownList* list, int steps);

QStringList entriesOf(const DropDownList* list);
