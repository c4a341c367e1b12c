#pragma once

namespace kavora {

enum class OfferInFront { Cobrand, FullBrand, StoredOrder };

// n = 6x + 1 rounded half to even; odd n below 7 brings the co-branding offer to the front,
// even n the full-branding one, and 7 keeps the stored order.
int offerDrawNumber(double x);
OfferInFront offerForDraw(double x);

} // namespace kavora
