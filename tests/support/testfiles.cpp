#include "testfiles.h"

#include <QFile>
#include <QTest>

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
