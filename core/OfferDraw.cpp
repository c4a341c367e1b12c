#include "core/OfferDraw.h"

#include <cmath>

namespace kavora {

int offerDrawNumber(double x)
{
    // Single precision, as the draw was always computed; nearbyint rounds halves to even.
    const float value = float(6.0 * x + 1.0);
    return int(std::nearbyint(value));
}

OfferInFront offerForDraw(double x)
{
    const int n = offerDrawNumber(x);
    if (n == 7)
        return OfferInFront::StoredOrder;
    return n % 2 == 1 ? OfferInFront::Cobrand : OfferInFront::FullBrand;
}

} // namespace kavora
