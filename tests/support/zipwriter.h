#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Writes real ZIP archives for tests with libzip, and damages them on purpose.
struct ZipMember {
    enum class Method { Stored, Deflated, Bzip2 };
    QByteArray name;
    QByteArray data;
    Method method = Method::Deflated;
};

// Whether the libzip at hand both writes and reads the method.
bool zipSupports(ZipMember::Method method);

// The archive comment, when there is one, follows the end of central directory record.
void writeZip(const QString& path, const QList<ZipMember>& members, const QByteArray& comment = {});

// Fields of the first member, changed in both its local and its central directory header.
enum class ZipField { Flags, Method, Crc, UncompressedSize };
void patchFirstMember(const QString& path, ZipField field, quint32 value);
