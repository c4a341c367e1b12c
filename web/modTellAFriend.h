#pragma once

#include <QString>

namespace kavora {

struct Services;

// What the refer-a-friend boxes hold while they are empty.
namespace placeholders {
inline constexpr char name[] = "Your Name";
inline constexpr char email[] = "Your Email Address";
inline constexpr char message[] = "Your Message";
inline constexpr char friendName[] = "Friend's Name";
inline constexpr char friendEmail[] = "Friend's Email Address";
} // namespace placeholders

// The five boxes of the refer-a-friend form as they stand, untrimmed.
struct ReferralForm {
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;
};

// Removes leading and trailing space characters only: tabs and line breaks stay.
QString trimSpaces(const QString &text);

// A box that gets the focus while it shows its placeholder is cleared for typing.
QString textOnFocusIn(const QString &text, const QString &placeholder);
// A box that is left empty (or holding spaces only) shows its placeholder again.
QString textOnFocusOut(const QString &text, const QString &placeholder);

// The first complaint about the form, in the order the checks run; empty when the form can be sent.
QString referralComplaint(const ReferralForm &form);

// The referral page with the trimmed boxes as taf1 to taf5 and the product page as taf6. Every value
// is percent-encoded as UTF-8, so no character typed into a box can add a parameter, cut the address
// short or be lost on the way.
QString referralAddress(const ReferralForm &form);

// Shows the first complaint (critical box), or opens the referral page when there is none.
void SubmitReferral(Services &services, const ReferralForm &form);

} // namespace kavora
