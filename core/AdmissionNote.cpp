/*
 * Builds the German note from its parts; day and month are not padded, so 5 and 3 appear as "5.
 * 3.".
 */
#include "core/AdmissionNote.h"

std::string admissionNote(int day, int month, int year, bool admitted)
{
    std::string note = "Der Schüler wurde am " + std::to_string(day) + ". " + std::to_string(month) + ". " +
                       std::to_string(year) + ".";
    note += admitted ? " zur Abiturprü" : " nicht zur Abiturprü";
    note += "fung zugelassen!";
    return note;
}
