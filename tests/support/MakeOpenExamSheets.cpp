#include "file/GradeFile.h"
#include "tests/support/ExampleSheets.h"

#include <filesystem>
#include <fstream>
#include <iostream>

// Writes sheets that still wait for exam results with the program's own writer into the folder
// given, for the tests of what the open exams must bring.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: zensio_make_open_exam_sheets FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const ExampleFile& sheet : openExamFiles()) {
        std::ofstream out(folder / sheet.fileName, std::ios::binary | std::ios::trunc);
        out << storeGradeFile(sheet.sheet);
        if (!out.flush()) {
            std::cerr << "cannot write " << (folder / sheet.fileName) << '\n';
            return 1;
        }
    }
    return 0;
}
