/*
 * Produces any number of sheets by cycling through two example students, eight point shifts and
 * short tables of names and classes. Everything follows from the index, without randomness, so the
 * same count gives the same year again.
 */
#include "tests/support/YearSheets.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace
{

constexpr std::array kFirstNames{"Anna", "Ben",   "Clara", "David", "Emma", "Felix",  "Greta", "Hannes",
                                 "Ida",  "Jonas", "Käthe", "Lukas", "Mia",  "Niklas", "Olga",  "Paul",
                                 "Rosa", "Sören", "Tilda", "Ümit",  "Vera", "Wim",    "Yara",  "Zoé"};
constexpr std::array kSurnames{"Berger", "Schmidt",  "Weiß", "Öztürk", "Müller", "Keller", "Lange", "Jäger",
                               "Fuchs",  "Hoffmann", "Roth", "Brandt", "Vogel",  "Krüger", "Haas"};
constexpr std::array kClasses{"BG 13a", "BG 13b", "BG 13c", "FOS 12"};

// Keeps the result within 0 to 15: 13 moved by +4 gives 15, 2 moved by -3 gives 0.
int shifted(int points, int shift)
{
    return std::clamp(points + shift, 0, 15);
}

std::string shiftedText(const std::string& text, int shift)
{
    // A blank exam stays blank. Other text has to start with a number, or std::stoi throws.
    if (text.empty() || text == " ")
        return text;
    return std::to_string(shifted(std::stoi(text), shift));
}

void shiftPoints(CNotenblatt& sheet, int shift)
{
    for (int r = 0; r < CNotenblatt::kRows; ++r) {
        for (int q = 0; q < 4; ++q) {
            CHalbjahr& cell = sheet.row(r).cell(q);
            const int points = cell.readPoints();
            // Only real points move; markers outside 0 to 15, such as a missing grade, stay what
            // they are.
            if (points >= 0 && points <= 15)
                cell.writePoints(shifted(points, shift));
        }
    }
    for (std::string& exam : sheet.writtenExam)
        exam = shiftedText(exam, shift);
    for (std::string& exam : sheet.oralExam)
        exam = shiftedText(exam, shift);
}

} // namespace

std::vector<ExampleFile> yearOfStudents(int count)
{
    std::vector<ExampleFile> year;
    for (int i = 0; i < count; ++i) {
        const auto n = static_cast<std::size_t>(i);
        // Every fifth sheet is Ben's, who fails on his LK exams; the others spread from −3 to +4.
        CNotenblatt sheet = i % 5 == 3 ? benSchmidtFailed() : annaBergerPassed();
        // Steps of 5 modulo 8 visit all eight shifts before one repeats: sheets 0 to 3 get -3, +2,
        // -1 and +4.
        shiftPoints(sheet, static_cast<int>((n * 5) % 8) - 3);
        // Adding the quotient moves the surname on with each round of the 24 first names: sheet 24
        // has the first name of sheet 0, but surname (1 + 24) % 15 = 10. Names recur after 72
        // sheets, so only the file name tells sheets apart.
        sheet.studentName = std::string(kFirstNames[n % kFirstNames.size()]) + " " +
                            kSurnames[(n / kFirstNames.size() + n) % kSurnames.size()];
        sheet.className = kClasses[n % kClasses.size()];
        char fileName[32];
        std::snprintf(fileName, sizeof fileName, "schueler-%04d.zsn", i);
        year.push_back({fileName, std::move(sheet)});
    }
    return year;
}
