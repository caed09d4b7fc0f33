/*
 * Changes semester points by loading the bytes, editing the sheet and storing it, once an unedited
 * round trip has returned the same bytes. A single unfit change discards the whole result.
 */
#include "file/GradeFileRewrite.h"

#include "file/GradeFile.h"
#include "file/GradeFileRead.h"

bool rewritesUnchanged(std::string_view bytes)
{
    const LoadedGradeFile loaded = loadFreshGradeFileBytes(bytes);
    return loaded.ok() && storeGradeFile(loaded.sheet) == bytes;
}

std::optional<std::string> withChangedPoints(std::string_view bytes, const std::vector<GradeChange>& changes)
{
    LoadedGradeFile loaded = loadFreshGradeFileBytes(bytes);
    if (!loaded.ok() || storeGradeFile(loaded.sheet) != bytes)
        return std::nullopt;
    for (const GradeChange& change : changes) {
        if (change.row < 0 || change.row >= CNotenblatt::kRows || change.semester < 0 ||
            change.semester >= CFach::kSemesters)
            return std::nullopt;
        CHalbjahr& cell = loaded.sheet.row(change.row).cell(change.semester);
        // Earlier changes are already in the sheet, so a second change to one cell must start from
        // the points the first left.
        if (!cell.offered() || cell.pointsText() != change.before)
            return std::nullopt;
        cell.setPointsText(change.after);
    }
    return storeGradeFile(loaded.sheet);
}
