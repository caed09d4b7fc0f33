#pragma once

#include "core/Notenblatt.h"

#include <string>
#include <string_view>
#include <vector>

// The grade file ".zsn": one student's sheet as a flat sequence of archive texts and 32-bit
// integers, without header or version.

inline constexpr const char* kUnexpectedFormatText = "Unerwartetes Dateiformat.";
inline constexpr const char* kOpenFailedText = "Fehler beim Öffnen des Dokuments.";
inline constexpr const char* kSaveFailedText = "Fehler beim Speichern des Dokuments.";

// The bytes of the file for a sheet. The caller first takes the form's entries into the sheet.
std::string storeGradeFile(const CNotenblatt& sheet);

struct GradeFileLoad {
    bool ok = false;
    // A file of zero bytes: the sheet was reset, as for a new document.
    bool emptyFile = false;
    // On failure, the message to show: kUnexpectedFormatText when the bytes end early or go on
    // after the last field, kOpenFailedText for any other damage.
    std::string error;
    // The notices about replaced retired courses, in row order, for the caller to show.
    std::vector<std::string> notices;
};

// Loads the bytes into the sheet. The load works on a copy and hands it over only when the
// whole file was read, so on failure the sheet is exactly as it was; the window then resets
// the form. Fields that the file does not hold keep the sheet's values (the label of an unknown
// fifth exam form, points of cells that are not offered, the LK flags of rows 2 to 19 and the
// exam forms of rows 5 to 19), so a caller that wants a clean student passes a reset sheet. Shows nothing.
GradeFileLoad loadGradeFile(std::string_view bytes, CNotenblatt& sheet);
