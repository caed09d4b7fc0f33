#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

// Exactly this many GK semesters are counted; no more may be forced.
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
inline constexpr const char* kET = "ET";
inline constexpr const char* kGMT = "GMT";
inline constexpr const char* kMB = "MB";
inline constexpr const char* kPI = "PI";
} // namespace code

// The general LKs, which the first LK is one of.
inline constexpr std::array<std::string_view, 4> kGeneralLkCodes{code::kDeu, code::kEng, code::kMat, code::kPhy};
// The technical LKs, which the second LK is one of.
inline constexpr std::array<std::string_view, 4> kTechnicalLkCodes{code::kET, code::kGMT, code::kMB, code::kPI};

// The additional courses: "D.Lit" and the retired courses that older files still hold.
inline constexpr std::array<std::string_view, 4> kAdditionalCourseCodes{code::kSchZ, code::kDLit, code::kSzeIn,
                                                                        code::kBewT};

// Whether the code is one of the set, compared exactly like every code.
template <std::size_t N> constexpr bool isOneOf(std::string_view code, const std::array<std::string_view, N>& codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}
constexpr bool isOneOf(std::string_view code, std::initializer_list<std::string_view> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

namespace examform
{
inline constexpr const char* kNone = "false";
// Misspelt on purpose: every grade file stores this text as the exam form of rows 0 to 2, so the
// missing "i" is part of the file format.
inline constexpr const char* kWritten = "Schrftlich";
inline constexpr const char* kOral = "Mündlich";
inline constexpr const char* kPresentation = "Präsentation";
inline constexpr const char* kBLL = "BLL";
} // namespace examform
