#pragma once

#include <QAnyStringView>
#include <QString>

namespace kavora {

class BrowserService;

namespace pages {
inline constexpr char homePage[] = "home-page";
inline constexpr char helpWebPage[] = "help-web-page";
inline constexpr char downloadWebPage[] = "download-web-page";
inline constexpr char donate[] = "donate";
inline constexpr char fullyBranded[] = "fully-branded";
inline constexpr char coBrand[] = "co-brand";
inline constexpr char zentharSoftwares[] = "zentharsoftwares";
inline constexpr char referAFriend[] = "kavzen-refer-a-friend";
} // namespace pages

// The vendor's host, as configured at build time.
QString vendorHost();
// The vendor's domain name, as the appeal texts show it.
QString vendorDomain();
// "http://<host>/kavora-free-tattvas/ssd.php?page=<key>"
QString pageAddress(QAnyStringView pageKey);
// "http://<host>/kavora-free-tattvas/"
QString productPageAddress();

// Opens a vendor page in the default browser; fire and forget.
void OpenWebPage(BrowserService &browser, QAnyStringView pageKey);
// Opens a complete address the same way.
void openAddress(BrowserService &browser, const QString &address);

} // namespace kavora
