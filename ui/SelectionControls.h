/*
 * Gives names to the control numbers of one dialog template, with arrays for the groups that code
 * may want to loop over.
 */
#pragma once

#include <array>

// The numbers of the course-selection dialog's controls (template 311).
namespace selection
{

// A control number has a meaning only together with its template: 1100 and 1101 also occur in the
// grade entry dialog, template 316, for other fields.
inline constexpr int kTemplateId = 311;

inline constexpr int kLk1List = 1069;
inline constexpr int kLk2List = 1070;
inline constexpr int kPf3List = 1071;
inline constexpr int kPf4List = 1072;
inline constexpr int kPf5List = 1073;
inline constexpr std::array<int, 3> kExamLists{kPf3List, kPf4List, kPf5List};
// The exam lists are the tail of this array, so index i in kExamLists is index i + 2 here:
// kPf3List stands at 0 there and at 2 here.
inline constexpr std::array<int, 5> kAllLists{kLk1List, kLk2List, kPf3List, kPf4List, kPf5List};

inline constexpr int kMuendlich = 1074;
inline constexpr int kPraesentation = 1075;
inline constexpr int kBesondereLernleistung = 1076;
inline constexpr int kPhysik = 1100;
inline constexpr int kBiologie = 1101;

inline constexpr int kReligion = 1077;
inline constexpr int kEthik = 1078;
inline constexpr int kFranzFreiwillig = 1079;
inline constexpr int kFranzBelegt = 1080;
inline constexpr int kDeutschLit = 1081;
inline constexpr std::array<int, 3> kRetiredCourses{1082, 1083, 1084};
inline constexpr int kPoWiQ3 = 1085;
inline constexpr int kPoWiQ4 = 1086;
inline constexpr int kTwProjekt = 1104;

inline constexpr int kInfoButton = 1095;
inline constexpr int kCountFrame = 1096;
inline constexpr int kCountLabel = 1097;
inline constexpr int kGuidanceLabel = 1105;

} // namespace selection
