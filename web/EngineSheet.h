#pragma once

#include "core/Notenblatt.h"

#include <emscripten/val.h>
#include <string>

// One student's grade sheet held by the engine, the counterpart of the desktop's document: the
// web app edits it field by field, as the form's controls do, and asks core/ for everything
// else. Rows run from 0 to 19, semesters q from 0 (Q1) to 3 (Q4), exam subjects from 1 to 5.
class EngineSheet
{
public:
    // A new student: the sheet as the form's reset leaves it.
    EngineSheet();
    explicit EngineSheet(CNotenblatt sheet);

    // A grade file's bytes read into a fresh sheet, as the desktop opens a file, with its limit
    // of kLargestGradeFile bytes.
    static emscripten::val open(const emscripten::val& bytes);
    // The bytes of the .zsn file, exactly as the desktop program saves the sheet.
    emscripten::val store() const;
    EngineSheet copy() const;

    emscripten::val data() const;
    void setPoints(int row, int q, const std::string& text);
    void setCounted(int row, int q, int counted);
    void setWrittenExam(int exam, const std::string& text);
    void setOralExam(int exam, const std::string& text);
    void setStudentName(const std::string& text);
    void setClassName(const std::string& text);
    void setRemarks(const std::string& text);

    // One tick of the form: the evaluation, whose verdict the sheet keeps as the form does.
    emscripten::val evaluate();
    emscripten::val messageFocus(int number) const;
    // Which points lists and "Wertung?" boxes the form leaves usable after a selection or a load.
    emscripten::val controls() const;

    // assumedPoints: a number for the forecast with the open semesters at those points, or
    // undefined for the sheet as it stands.
    emscripten::val forecast() const;
    emscripten::val bestChoice(const emscripten::val& assumedPoints) const;
    emscripten::val applyBestChoice(const emscripten::val& assumedPoints);
    emscripten::val examTargets(const emscripten::val& assumedPoints) const;
    // The same points in every open semester and exam, for each grade.
    emscripten::val uniformPlan() const;

    emscripten::val readCourseChoice(const emscripten::val& previous);
    emscripten::val applyCourseChoice(const emscripten::val& choice);
    emscripten::val setAllPoints(int points);
    emscripten::val simplifiedEntry() const;
    emscripten::val applySimplifiedEntry(const emscripten::val& entry, const emscripten::val& semesters);

    emscripten::val report(const std::string& title, const std::string& printDate) const;

    const CNotenblatt& sheet() const { return m_sheet; }

private:
    CHalbjahr& cellAt(int row, int q);
    CNotenblatt sheetFor(const emscripten::val& assumedPoints) const;

    CNotenblatt m_sheet;
};
