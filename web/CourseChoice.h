#pragma once

#include <emscripten/val.h>
#include <string>

// The course-selection dialog's operations on a choice held by the web app as a plain object:
// each takes the choice and returns the choice as the dialog's handlers leave it, with the offer
// of the five lists where it changes. The rules are those of core/Kurswahl*.

emscripten::val newCourseChoice();
emscripten::val offeredCourses(const emscripten::val& choice);
// The LKs as their lists show them, which entries the boxes let the user change.
emscripten::val courseChoiceControls(const emscripten::val& choice);
emscripten::val withdrawUnofferedCourses(const emscripten::val& choice);
emscripten::val followedCourseLks(const emscripten::val& choice);
emscripten::val followCourseLk(const emscripten::val& choice, const emscripten::val& followed, int lk);
emscripten::val pickExamSubject(const emscripten::val& choice, const std::string& list);
// box: "religion", "ethik", "franzBelegt" or "physik"; kind of the fifth exam: "none",
// "muendlich", "praesentation" or "bll".
emscripten::val setCourseBox(const emscripten::val& choice, const std::string& box, bool ticked);
emscripten::val setFifthExamKind(const emscripten::val& choice, const std::string& kind);
emscripten::val guideCourseChoice(const emscripten::val& choice);
emscripten::val checkCourseChoice(const emscripten::val& choice);
emscripten::val countMandatorySemesters(const emscripten::val& choice);
