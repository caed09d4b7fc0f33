// The engine's face to JavaScript: the sheet as a class, everything else as functions on plain
// values.

#include "core/ReportPage.h"
#include "web/CourseChoice.h"
#include "web/EngineSheet.h"

#include <emscripten/bind.h>

// The registrations run when the module starts. The quoted names are what JavaScript calls, so
// renaming a C++ function here is free, while changing its string breaks the callers.
EMSCRIPTEN_BINDINGS(zensio)
{
    using namespace emscripten;

    // JavaScript holds a handle to a C++ object in the module's memory, so a sheet it creates,
    // opens or copies stays allocated until delete() is called on it. "open" is called on the
    // class itself, as Sheet.open(bytes), because it makes the sheet; the other functions need an
    // instance.
    class_<EngineSheet>("Sheet")
        .constructor<>()
        .class_function("open", &EngineSheet::open)
        .function("store", &EngineSheet::store)
        .function("copy", &EngineSheet::copy)
        .function("data", &EngineSheet::data)
        .function("setPoints", &EngineSheet::setPoints)
        .function("setCounted", &EngineSheet::setCounted)
        .function("setWrittenExam", &EngineSheet::setWrittenExam)
        .function("setOralExam", &EngineSheet::setOralExam)
        .function("setStudentName", &EngineSheet::setStudentName)
        .function("setClassName", &EngineSheet::setClassName)
        .function("setRemarks", &EngineSheet::setRemarks)
        .function("evaluate", &EngineSheet::evaluate)
        .function("messageFocus", &EngineSheet::messageFocus)
        .function("controls", &EngineSheet::controls)
        .function("forecast", &EngineSheet::forecast)
        .function("bestChoice", &EngineSheet::bestChoice)
        .function("applyBestChoice", &EngineSheet::applyBestChoice)
        .function("examTargets", &EngineSheet::examTargets)
        .function("uniformPlan", &EngineSheet::uniformPlan)
        .function("readCourseChoice", &EngineSheet::readCourseChoice)
        .function("applyCourseChoice", &EngineSheet::applyCourseChoice)
        .function("setAllPoints", &EngineSheet::setAllPoints)
        .function("simplifiedEntry", &EngineSheet::simplifiedEntry)
        .function("applySimplifiedEntry", &EngineSheet::applySimplifiedEntry)
        .function("report", &EngineSheet::report);

    // These functions keep no choice between calls: the caller passes its plain object in and must
    // go on with the returned one, since changes are made to a C++ copy.
    function("newCourseChoice", &newCourseChoice);
    function("offeredCourses", &offeredCourses);
    function("courseChoiceControls", &courseChoiceControls);
    function("withdrawUnofferedCourses", &withdrawUnofferedCourses);
    function("followedCourseLks", &followedCourseLks);
    function("followCourseLk", &followCourseLk);
    function("pickExamSubject", &pickExamSubject);
    function("setCourseBox", &setCourseBox);
    function("setFifthExamKind", &setFifthExamKind);
    function("guideCourseChoice", &guideCourseChoice);
    function("checkCourseChoice", &checkCourseChoice);
    function("countMandatorySemesters", &countMandatorySemesters);
    // Not a course-choice operation: it is bound as a free function because it needs no sheet.
    function("printDateText", &printDateText);
}
