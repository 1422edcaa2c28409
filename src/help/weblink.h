#pragma once

#include <QString>
#include <QUrl>

// The address as the browser gets it: "http://" in front of an address that names no scheme.
QUrl webUrl(const QString& address);

// Opens the address in the user's web browser, the desktop's own way. Whether that is a new
// browser window or a new tab of a running browser is the browser's choice. A failure to start
// the browser is not reported: the reader carries on as if nothing had been asked.
void openWebAddress(const QString& address);
