#pragma once

#include "core/Notenblatt.h"

class QWidget;

// What the document needs of its form: the document owns no data, it stores and loads the sheet
// that the form owns.
class SheetView
{
public:
    virtual ~SheetView() = default;

    virtual CNotenblatt& sheet() = 0;
    // Takes the form's current entries into the sheet.
    virtual void takeEntries() = 0;
    // The form's reset; a new document is a new student.
    virtual void resetForm() = 0;
    // The form's part of a load, once the sheet holds the file.
    virtual void showLoadedSheet() = 0;
    // The window that owns the document's message boxes and file dialogs.
    virtual QWidget* dialogOwner() = 0;
};
