#pragma once

#include <QString>

namespace kavora::texts {

// The promotion link at the top of the main and card windows.
QString discussionBoardPromotion();
// The co-branding offer ("&&" shows as one "&").
QString cobrandOffer();
// The full-branding offer.
QString fullBrandOffer();

} // namespace kavora::texts
