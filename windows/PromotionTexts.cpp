/*
 * Builds the three promotion texts as new strings on each call. Only the discussion-board line
 * takes part of its text from vendorHost(); the two offers are fixed literals.
 */
#include "windows/PromotionTexts.h"

#include "web/modHelp.h"

namespace kavora::texts {

QString discussionBoardPromotion()
{
    // The host name goes between the two literal parts, so the link text follows whatever
    // vendorHost() returns at the moment of the call.
    return QStringLiteral("The Most Popular Online Zenthar Discussion Board. Best Resource For Everything Zenthar. "
                          "Visit ") +
           vendorHost() + QStringLiteral(" Now");
}

QString cobrandOffer()
{
    return QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to your site. Put "
                          "your site's name &&  link here. See \"Help\" for details.    Click Here for more info on "
                          "co-branding.");
}

QString fullBrandOffer()
{
    return QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. Get "
                          "this software fully branded for your website. Click here for more details.");
}

} // namespace kavora::texts
