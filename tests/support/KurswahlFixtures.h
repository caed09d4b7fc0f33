#pragma once

#include "core/Kurswahl.h"

#include <functional>

// The accepted choice of the worked example: LK "Deu" and "PI", exam subjects "Mat", "Ge" and an
// oral "Eng", physics, religion, no French. Its count is 21.
Kurswahl exampleWahl();

// A copy of the choice with one change made.
Kurswahl changed(Kurswahl wahl, const std::function<void(Kurswahl&)>& change);
