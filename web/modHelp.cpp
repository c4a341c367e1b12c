/*
 * Builds vendor page addresses from the host set in the deployment configuration, with the page
 * key as the query value. It hands finished addresses to the browser service, and OpenWebPage goes
 * through openAddress.
 */
#include "web/modHelp.h"

#include "DeploymentConfig.h"
#include "core/services/Services.h"

namespace kavora {

QString vendorHost()
{
    return QString::fromUtf8(deployment::vendorHost);
}

QString vendorDomain()
{
    return QString::fromUtf8(deployment::vendorDomain);
}

QString pageAddress(QAnyStringView pageKey)
{
    return QStringLiteral("http://") + vendorHost() + QStringLiteral("/kavora-free-tattvas/ssd.php?page=") +
           pageKey.toString();
}

QString productPageAddress()
{
    return QStringLiteral("http://") + vendorHost() + QStringLiteral("/kavora-free-tattvas/");
}

void OpenWebPage(BrowserService &browser, QAnyStringView pageKey)
{
    openAddress(browser, pageAddress(pageKey));
}

void openAddress(BrowserService &browser, const QString &address)
{
    browser.open(address);
}

} // namespace kavora
