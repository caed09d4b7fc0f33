#pragma once

#include <string>

// Points in German texts, with the singular for one point.

// "1 Punkt", "7 Punkte"
std::string pointsText(int points);
// After "ab" and "mit": "1 Punkt", "7 Punkten"
std::string pointsDative(int points);
// A gain or a loss: "+1 Punkt", "+7 Punkte", "-2 Punkte"
std::string signedPointsText(int points);
