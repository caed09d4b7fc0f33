/*
 * Renders one finished evaluation as indented German text, taking every figure as it was computed
 * and printing the minimums as fixed text beside them.
 */
#include "cli/EvaluationSummary.h"

#include <sstream>

std::string evaluationSummary(const GradeFileEvaluation& e)
{
    std::ostringstream out;
    // A failed evaluation carries only its file and error; the figures would still be zeros, so
    // the summary ends here.
    if (!e.ok) {
        out << e.file << ": " << e.error << '\n';
        return out.str();
    }
    out << e.file << ": " << (e.studentName.empty() ? "(ohne Namen)" : e.studentName);
    if (!e.className.empty())
        out << ", Klasse " << e.className;
    out << '\n';
    for (const std::string& notice : e.notices)
        out << "  Hinweis: " << notice << '\n';
    out << "  Prüfungen gewichtet:";
    for (int points : e.weightedExam)
        out << ' ' << points;
    out << ", Summe " << e.examBlock << " (min. 100)\n";
    // The block holds Q12 and Q34 of the first LK at 0 and 1 and of the second at 2 and 3; the sum
    // has its own index.
    out << "  Leistungskurse: 1. LK Q12 " << e.lk[0] << " Q34 " << e.lk[1] << ", 2. LK Q12 " << e.lk[2] << " Q34 "
        << e.lk[3] << ", Summe " << e.lk[kLkBlockTotal] << " (min. 80)\n";
    out << "  Grundkurse: " << e.gkCount << " von 24 eingebracht, Punktesumme " << e.gkSum << " (min. 120)\n";
    out << "  Gesamt: " << e.total << " Punkte (min. 300), Durchschnittsnote " << e.grade << '\n';
    out << "  " << e.resultText << '\n';
    for (const std::string& message : e.messages)
        out << "  - " << message << '\n';
    return out.str();
}
