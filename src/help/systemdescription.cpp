#include "systemdescription.h"

#include <QFile>
#include <QList>
#include <QSysInfo>
#include <cmath>
#include <limits>

namespace {

// A rate that cannot be a processor's clock is treated as no rate at all.
int roundedMegahertz(const QByteArray& value) {
    bool ok = false;
    const double megahertz = value.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(megahertz) || megahertz < 0 ||
        megahertz > std::numeric_limits<int>::max())
        return 0;
    return int(std::lround(megahertz));
}

} // namespace

int cpuMegahertzFromCpuInfo(const QByteArray& text) {
    // Processors are listed one block each, blocks parted by an empty line; only the first counts.
    for (const QByteArray& line : text.split('\n')) {
        if (line.trimmed().isEmpty())
            break;
        const qsizetype colon = line.indexOf(':');
        if (colon >= 0 && line.first(colon).trimmed() == "cpu MHz")
            return roundedMegahertz(line.sliced(colon + 1));
    }
    return 0;
}

int cpuMegahertz(const QString& cpuInfoPath) {
    QFile file(cpuInfoPath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return cpuMegahertzFromCpuInfo(file.readAll());
}

SystemDescription describeSystem(const QString& cpuInfoPath) {
    return {QSysInfo::prettyProductName(), QSysInfo::productVersion(), cpuMegahertz(cpuInfoPath)};
}
