#include "file/GradeFile.h"
#include "tests/support/YearSheets.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

// Writes a year of made-up students with the program's own writer into the folder given, to
// look at the year overview and to measure it.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: zensio_make_year FOLDER COUNT\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const ExampleFile& student : yearOfStudents(std::stoi(argv[2]))) {
        std::ofstream out(folder / student.fileName, std::ios::binary | std::ios::trunc);
        out << storeGradeFile(student.sheet);
        if (!out.flush()) {
            std::cerr << "cannot write " << (folder / student.fileName) << '\n';
            return 1;
        }
    }
    return 0;
}
