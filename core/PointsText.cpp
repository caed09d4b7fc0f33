/*
 * Puts a number before its German unit; only exactly 1 takes the singular, so 0 and -1 are plural.
 */
#include "core/PointsText.h"

std::string pointsText(int points)
{
    return std::to_string(points) + (points == 1 ? " Punkt" : " Punkte");
}

std::string pointsDative(int points)
{
    return std::to_string(points) + (points == 1 ? " Punkt" : " Punkten");
}

std::string signedPointsText(int points)
{
    return (points >= 0 ? "+" : "") + pointsText(points);
}
