/*
 * Turns address text into a URL for the desktop to open.
 */
#include "weblink.h"

#include <QDesktopServices>

QUrl webUrl(const QString& address) {
    // A match anywhere counts, even inside a query.
    if (address.contains(QStringLiteral("://")))
        return QUrl(address, QUrl::TolerantMode);
    return QUrl(QStringLiteral("http://") + address, QUrl::TolerantMode);
}

void openWebAddress(const QString& address) {
    QDesktopServices::openUrl(webUrl(address));
}
