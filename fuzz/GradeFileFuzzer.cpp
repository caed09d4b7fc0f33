#include "core/Evaluation.h"
#include "core/SheetEvaluation.h"
#include "core/SheetReset.h"
#include "file/GradeFile.h"
#include "fuzz/FuzzCheck.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace
{

CNotenblatt freshSheet()
{
    CNotenblatt sheet;
    resetSheet(sheet);
    return sheet;
}

} // namespace

// Any bytes give a sheet or one of the two load messages; a refused file leaves the sheet as it
// was; a loaded sheet can be evaluated, stored and loaded again, and the stored form settles.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CNotenblatt sheet = freshSheet();
    const GradeFileLoad load = loadGradeFile(bytes, sheet);
    if (!load.ok) {
        check(load.error == kUnexpectedFormatText || load.error == kOpenFailedText);
        check(load.notices.empty());
        check(sheet == freshSheet());
        return 0;
    }

    const SheetEvaluation verdict = evaluateSheet(sheet);
    check(!verdict.passed || verdict.messages.empty());
    averageGrade(totalPoints(sheet));

    CNotenblatt second = freshSheet();
    check(loadGradeFile(storeGradeFile(sheet), second).ok);
    const std::string settled = storeGradeFile(second);
    CNotenblatt third = freshSheet();
    check(loadGradeFile(settled, third).ok);
    check(storeGradeFile(third) == settled);
    return 0;
}
