#pragma once

#include <QString>

// The maker's details: what the about box shows and the addresses the reader opens. They live
// here only, so a release for another maker changes this one file.
namespace product {

// The notice beside the icon of the about box.
inline const QString notice =
    QStringLiteral("Copyright (c) The Brindlow E-Reader authors. Free to read, copy and pass on.");

// The line below the notice.
inline const QString description = QStringLiteral("Freeware");

// The maker's e-mail address and web site, the two links of the about box.
inline const QString emailAddress = QStringLiteral("brindlow@example.org");
inline const QString webSite = QStringLiteral("http://www.example.org/brindlow/");

// The maker's page of further e-book readers, opened by "More E-Readers". It is written without
// a scheme, as the page's address is usually given; the reader puts "http://" in front.
inline const QString webAddress = QStringLiteral("www.example.org/brindlow/readers.html");

} // namespace product
