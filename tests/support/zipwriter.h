#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Writes real ZIP archives for tests with libzip, and damages them on purpose.
struct ZipMember {
    enum class Method { Stored, Deflated };
    QByteArray name;
    QByteArray data;
    Method method = Method::Deflated;
};

void writeZip(const QString& path, const QList<ZipMember>& members);

// Fields of the first member, changed in both its local and its central directory header.
enum class ZipField { Flags, Method, Crc, UncompressedSize };
void patchFirstMember(const QString& path, ZipField field, quint32 value);
