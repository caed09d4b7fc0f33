#pragma once

// Exactly this many basic-course semesters are brought in; no more may be forced.
inline constexpr int kRequiredGkSemesters = 24;

// The subject codes that the logic names. Codes are compared exactly and case-sensitively.
namespace code
{
inline constexpr const char* kNB = "NB";
inline constexpr const char* kDeu = "Deu";
inline constexpr const char* kEng = "Eng";
inline constexpr const char* kMat = "Mat";
inline constexpr const char* kPhy = "Phy";
inline constexpr const char* kBio = "Bio";
inline constexpr const char* kGe = "Ge";
inline constexpr const char* kSport = "Sport";
inline constexpr const char* kPoWi = "PoWi";
inline constexpr const char* kTL = "TL";
inline constexpr const char* kTWPr = "TW-Pr";
inline constexpr const char* kDLit = "D.Lit";
inline constexpr const char* kSchZ = "SchZ";
inline constexpr const char* kSzeIn = "Sze.In";
inline constexpr const char* kBewT = "BewT";
} // namespace code

namespace examform
{
inline constexpr const char* kNone = "false";
inline constexpr const char* kWritten = "Schrftlich";
inline constexpr const char* kOral = "Mündlich";
inline constexpr const char* kPresentation = "Präsentation";
inline constexpr const char* kBLL = "BLL";
} // namespace examform
