#include "core/Notenblatt.h"

int CNotenblatt::rowOf(const std::string& code) const
{
    for (int r = 0; r < kRows; ++r) {
        if (row(r).code() == code)
            return r;
    }
    return -1;
}
