#pragma once

#include "core/Notenblatt.h"

// The colour of the one-pixel frame around a semester cell's points list: an LK
// cell below 5 points (a missing grade included) red, a counted GK cell below 5 yellow,
// every other cell black. "Attest" (16) is not below 5.
enum class FrameColour { Black, Red, Yellow };

FrameColour cellFrameColour(const CNotenblatt& sheet, int row, int q);
