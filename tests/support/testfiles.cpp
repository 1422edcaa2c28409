#include "testfiles.h"

#include "support/textfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <sys/sysmacros.h>

void writeTestFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

std::optional<QByteArray> testFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QByteArray numberedLines(char fill, int size) {
    QByteArray bytes;
    for (int line = 0; bytes.size() < size; ++line)
        bytes +=
            QByteArray::number(line).rightJustified(6, '0') + ' ' + QByteArray(40, fill) + "\r\n";
    return bytes.left(size);
}

QString fileState(const QString& path) {
    const QFileInfo info(path);
    return QStringLiteral("link %1, regular %2, %3 bytes, changed %4")
        .arg(info.isSymLink())
        .arg(info.isFile())
        .arg(info.size())
        .arg(info.lastModified().toString(Qt::ISODateWithMs));
}

namespace {

// As root, a faulty writer following the link could take the place of /dev/zero itself, which
// the whole machine uses: the link then names a device node of the tests' own, where the file
// system lets one be made and used.
QString zeroDevice() {
    static const QTemporaryDir devices;
    const QString own = devices.filePath(QStringLiteral("zero"));
    if (!QFileInfo::exists(own))
        ::mknod(QFile::encodeName(own).constData(), S_IFCHR | 0666, makedev(1, 5));
    QFile device(own);
    if (device.open(QIODevice::ReadOnly | QIODevice::Unbuffered) &&
        device.read(2) == QByteArray(2, 0))
        return own;
    return QStringLiteral("/dev/zero");
}

} // namespace

void makeUnreadableFile(const QString& path, UnreadableFile kind) {
    switch (kind) {
    case UnreadableFile::LinkToDevZero:
        QVERIFY(QFile::link(zeroDevice(), path));
        return;
    case UnreadableFile::Pipe:
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        return;
    case UnreadableFile::Directory:
        QVERIFY(QDir().mkdir(path));
        return;
    case UnreadableFile::PastTheLimit: {
        // A text at the start, then a hole that takes no room on the disk.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("[options]\r\ndefcol=0\r\n;0\r\n") > 0);
        QVERIFY(file.resize(kLargestSideFile + 1));
        return;
    }
    }
}

void addUnreadableFileRows() {
    QTest::addColumn<UnreadableFile>("kind");
    QTest::newRow("link to /dev/zero") << UnreadableFile::LinkToDevZero;
    QTest::newRow("pipe") << UnreadableFile::Pipe;
    QTest::newRow("directory") << UnreadableFile::Directory;
    QTest::newRow("past the side files' limit") << UnreadableFile::PastTheLimit;
}
