#include "core/PageFactor.h"

float pageFactor(int drawingHeight)
{
    if (drawingHeight < 3500)
        return 1.0f;
    if (drawingHeight < 4000)
        return 1.1f;
    if (drawingHeight < 7000)
        return 2.05f;
    if (drawingHeight < 14000)
        return 4.0f;
    // Very tall pages fall back to the plain layout.
    return 1.0f;
}

int scaledBase(int base, float factor)
{
    return static_cast<int>(static_cast<float>(base) * factor);
}
