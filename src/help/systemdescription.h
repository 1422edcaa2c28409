#pragma once

#include <QByteArray>
#include <QString>

// What the reader tells the maker about the machine it runs on, in the e-mail link of the about
// box.
struct SystemDescription {
    QString name;
    QString version;
    int cpuMegahertz = 0;
};

// The clock rate of the first processor listed in a /proc/cpuinfo text, rounded to whole MHz;
// 0 when that processor states none (as on many ARM machines) or states no usable number.
int cpuMegahertzFromCpuInfo(const QByteArray& text);

// The same, read from the file at cpuInfoPath; 0 when the file cannot be read.
int cpuMegahertz(const QString& cpuInfoPath);

// The running system's name and version as Qt reports them, and the first processor's clock.
SystemDescription describeSystem(const QString& cpuInfoPath = QStringLiteral("/proc/cpuinfo"));
