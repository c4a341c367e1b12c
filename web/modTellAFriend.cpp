/*
 * Checks and sends the refer-a-friend form. trimSpaces normalises the boxes for the focus helpers,
 * the checks and the address. referralComplaint gives the first failed check, and SubmitReferral
 * either shows that complaint or opens the address built by referralAddress.
 */
#include "web/modTellAFriend.h"

#include "core/AppIdentity.h"
#include "core/services/Services.h"
#include "web/modHelp.h"

#include <QUrl>

#include <utility>

namespace kavora {

namespace {

QString encoded(const QString &value)
{
    // Nothing excluded: even the sub-delimiters that a query would tolerate are escaped.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

bool isEmptyOr(const QString &text, const char *placeholder)
{
    return text.isEmpty() || text == QLatin1String(placeholder);
}

} // namespace

QString trimSpaces(const QString &text)
{
    // "  ab  " gives "ab". A text of spaces only gives empty, because first reaches last.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

QString textOnFocusIn(const QString &text, const QString &placeholder)
{
    // Only the comparison uses the trimmed text; any other text is given back untrimmed.
    return trimSpaces(text) == placeholder ? QString() : text;
}

QString textOnFocusOut(const QString &text, const QString &placeholder)
{
    return trimSpaces(text).isEmpty() ? placeholder : text;
}

QString referralComplaint(const ReferralForm &form)
{
    const QString name = trimSpaces(form.name);
    const QString email = trimSpaces(form.email);
    const QString message = trimSpaces(form.message);
    const QString friendName = trimSpaces(form.friendName);
    const QString friendEmail = trimSpaces(form.friendEmail);

    // Equality is checked first, so two empty email boxes get the "Distinct" complaint, not the
    // "Proper" one.
    if (email == friendEmail)
        return QStringLiteral("Please Enter Distinct Email Addresses");
    // Only the presence of '@' and '.' anywhere is checked, so "a@b" fails on the dot. The email
    // placeholders hold no '@', so they fail here, which is why the emails need no placeholder
    // check.
    if (!email.contains(u'@') || !friendEmail.contains(u'@'))
        return QStringLiteral("Please Enter Proper Email Address");
    if (!email.contains(u'.') || !friendEmail.contains(u'.'))
        return QStringLiteral("Please Enter Proper Email Address");
    // Name, message and friend's name fail when empty or when still showing their placeholder.
    if (isEmptyOr(name, placeholders::name))
        return QStringLiteral("Please Enter Your Name");
    if (isEmptyOr(message, placeholders::message))
        return QStringLiteral("Please Enter Your Message");
    if (isEmptyOr(friendName, placeholders::friendName))
        return QStringLiteral("Please Enter Your Friend's Name");
    return {};
}

QString referralAddress(const ReferralForm &form)
{
    // taf6 carries the product page address and is percent-encoded like the boxes.
    const std::pair<const char *, QString> values[] = {
        {"taf1", trimSpaces(form.name)},        {"taf2", trimSpaces(form.email)},
        {"taf3", trimSpaces(form.message)},     {"taf4", trimSpaces(form.friendName)},
        {"taf5", trimSpaces(form.friendEmail)}, {"taf6", productPageAddress()},
    };
    QString address = pageAddress(pages::referAFriend);
    for (const auto &[key, value] : values)
        address += u'&' + QLatin1String(key) + u'=' + encoded(value);
    return address;
}

void SubmitReferral(Services &services, const ReferralForm &form)
{
    const QString complaint = referralComplaint(form);
    if (!complaint.isEmpty()) {
        services.messages.show(complaint, applicationTitle(), MessageIcon::Critical, MessageButtons::Ok);
        return;
    }
    openAddress(services.browser, referralAddress(form));
}

} // namespace kavora
