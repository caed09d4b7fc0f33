#pragma once

#include "core/Notenblatt.h"

#include <array>
#include <string>

// The logic of the simplified grade entry: one column per subject, one entry per semester.
// The dialog shows a VereinfNoteneingabe and hands it back; these functions fill it from the
// sheet and write the ticked semesters back.

struct CNotenSpalte {
    std::string code;
    std::array<std::string, 4> entries{};
};

struct VereinfNoteneingabe {
    static constexpr int kColumns = 14;
    static constexpr int kPhysicsColumn = 8;
    static constexpr int kBiologyColumn = 13;

    VereinfNoteneingabe();

    std::array<CNotenSpalte, kColumns> columns;
    bool showPhysics = true;
};

// Which of the Q2, Q3 and Q4 fields of column 1 (the additional course) are shown for its code.
struct AdditionalColumnFields {
    bool q2 = false;
    bool q3 = true;
    bool q4 = true;
};
AdditionalColumnFields additionalColumnFields(const std::string& code);

// The science column, the column codes and the entries taken from the sheet.
VereinfNoteneingabe prepareVereinfNoteneingabe(const CNotenblatt& sheet);

// Writes the entries of the ticked semesters into the sheet's cells; blank entries leave their cell alone.
void transferVereinfNoteneingabe(const VereinfNoteneingabe& entry, const std::array<int, 4>& semesterChosen,
                                 CNotenblatt& sheet);
