#pragma once

// The report's layout factor by the height of the drawable page in device units: the base
// coordinates fill a page of about 3300 units and grow with finer devices.
float pageFactor(int drawingHeight);

// A base coordinate on the page: multiplied in single precision and truncated, so that 450 at
// 2.05 gives 922.
int scaledBase(int base, float factor);
