#include "zipwriter.h"

#include <QFile>
#include <zip.h>

void writeZip(const QString& path, const QList<ZipMember>& members) {
    int error = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        qFatal("cannot create %s", qPrintable(path));
    for (const ZipMember& member : members) {
        zip_source_t* source = zip_source_buffer(archive, member.data.constData(),
                                                 static_cast<zip_uint64_t>(member.data.size()), 0);
        const zip_int64_t index = zip_file_add(archive, member.name.constData(), source, 0);
        if (index < 0)
            qFatal("cannot add %s", member.name.constData());
        const auto method =
            member.method == ZipMember::Method::Stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method, 0);
    }
    if (zip_close(archive) != 0)
        qFatal("cannot write %s", qPrintable(path));
}

namespace {

struct FieldPlace {
    int localOffset;
    int centralOffset;
    int size;
};

FieldPlace placeOf(ZipField field) {
    switch (field) {
    case ZipField::Flags:
        return {6, 8, 2};
    case ZipField::Method:
        return {8, 10, 2};
    case ZipField::Crc:
        return {14, 16, 4};
    case ZipField::UncompressedSize:
        return {22, 24, 4};
    }
    return {};
}

void putLittleEndian(QByteArray& bytes, qsizetype at, quint32 value, int size) {
    for (int i = 0; i < size; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

void patchFirstMember(const QString& path, ZipField field, quint32 value) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QByteArray bytes = file.readAll();
    file.close();

    const FieldPlace place = placeOf(field);
    const qsizetype central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
    if (!bytes.startsWith(QByteArray("PK\x03\x04", 4)) || central < 0)
        qFatal("%s is not a ZIP archive written by writeZip", qPrintable(path));
    putLittleEndian(bytes, place.localOffset, value, place.size);
    putLittleEndian(bytes, central + place.centralOffset, value, place.size);

    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}
