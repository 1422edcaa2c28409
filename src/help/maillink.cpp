#include "maillink.h"

namespace {

QString mailBody(const SystemDescription& system) {
    // A Windows name such as "Microsoft Windows XP" goes into the body as "Windows XP".
    QString name = system.name;
    const QString maker = QStringLiteral("Microsoft ");
    if (const qsizetype at = name.indexOf(maker); at >= 0)
        name.remove(at, maker.size());
    return QStringLiteral("PS: I'm using %1 (%2); CPU: %3MHz.")
        .arg(name, system.version, QString::number(system.cpuMegahertz));
}

} // namespace

QUrl mailUrl(const QString& address, const QString& subject, const SystemDescription& system) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address);
    // Decoded mode keeps "&" and "=" as the query's separators and encodes what must be encoded.
    url.setQuery(QStringLiteral("Subject=") + subject + QStringLiteral("&Body=") +
                     mailBody(system) + QStringLiteral("&CC=&BCC="),
                 QUrl::DecodedMode);
    return url;
}
