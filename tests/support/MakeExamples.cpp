/*
 * Stores each example sheet in the folder, overwriting older files, and stops at the first failure
 * with exit code 1; a wrong argument count gives 2.
 */
#include "file/GradeFile.h"
#include "tests/support/ExampleSheets.h"

#include <filesystem>
#include <fstream>
#include <iostream>

// Writes the example grade files with the program's own writer into the folder given.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: zensio_make_examples FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const ExampleFile& example : exampleFiles()) {
        std::ofstream out(folder / example.fileName, std::ios::binary | std::ios::trunc);
        out << storeGradeFile(example.sheet);
        // Flushing here brings a late write error to light, which the stream's destructor would
        // swallow. A failed open shows up here too.
        if (!out.flush()) {
            std::cerr << "cannot write " << (folder / example.fileName) << '\n';
            return 1;
        }
    }
    return 0;
}
