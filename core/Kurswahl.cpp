/*
 * Tells chosen courses from unchosen ones and translates the fifth exam's kind to its sheet text
 * and back.
 */
#include "core/Kurswahl.h"

#include "core/SubjectCodes.h"

bool isChosen(std::string_view code)
{
    return !code.empty() && code != code::kNB;
}

std::string examFormOf(ArtPf5 kind)
{
    switch (kind) {
    case ArtPf5::Muendlich:
        return examform::kOral;
    case ArtPf5::Praesentation:
        return examform::kPresentation;
    case ArtPf5::BLL:
        return examform::kBLL;
    case ArtPf5::None:
        break;
    }
    return examform::kNone;
}

std::optional<ArtPf5> artPf5FromExamForm(std::string_view examForm)
{
    if (examForm == examform::kOral)
        return ArtPf5::Muendlich;
    if (examForm == examform::kPresentation)
        return ArtPf5::Praesentation;
    if (examForm == examform::kBLL)
        return ArtPf5::BLL;
    // The text for no kind also ends here, not as ArtPf5::None, so a caller can keep the kind it
    // had.
    return std::nullopt;
}
