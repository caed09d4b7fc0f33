#pragma once

#include "core/Kurswahl.h"

// The accepted choice of the worked example: LK "Deu" and "PI", exam subjects "Mat", "Ge" and an
// oral "Eng", physics, religion, no French. Its count is 21.
Kurswahl exampleWahl();
