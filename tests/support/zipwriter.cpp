/*
 * Builds an archive member by member through libzip and can then overwrite one header field of its
 * first member directly in the file's bytes. The steps are separate: writeZip has to finish before
 * patchFirstMember reads the file. The failures checked for end the process through qFatal, so
 * callers get no error to handle.
 */
#include "zipwriter.h"

#include <QFile>
#include <zip.h>

namespace {

zip_int32_t libzipMethod(ZipMember::Method method) {
    switch (method) {
    case ZipMember::Method::Stored:
        return ZIP_CM_STORE;
    case ZipMember::Method::Deflated:
        return ZIP_CM_DEFLATE;
    case ZipMember::Method::Bzip2:
        return ZIP_CM_BZIP2;
    }
    return ZIP_CM_DEFAULT;
}

} // namespace

bool zipSupports(ZipMember::Method method) {
    const zip_int32_t libzip = libzipMethod(method);
    // The last argument chooses the direction: 1 asks about compressing, 0 about decompressing.
    return zip_compression_method_supported(libzip, 1) &&
           zip_compression_method_supported(libzip, 0);
}

void writeZip(const QString& path, const QList<ZipMember>& members, const QByteArray& comment) {
    int error = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        qFatal("cannot create %s", qPrintable(path));
    for (const ZipMember& member : members) {
        // The source points at the member's bytes without copying or owning them. libzip reads
        // them in zip_close, so the list has to stay unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, member.data.constData(),
                                                 static_cast<zip_uint64_t>(member.data.size()), 0);
        const zip_int64_t index = zip_file_add(archive, member.name.constData(), source, 0);
        if (index < 0)
            qFatal("cannot add %s", member.name.constData());
        if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                     libzipMethod(member.method), 0) != 0)
            qFatal("cannot compress %s", member.name.constData());
    }
    if (!comment.isEmpty() &&
        zip_set_archive_comment(archive, comment.constData(),
                                static_cast<zip_uint16_t>(comment.size())) != 0)
        qFatal("cannot comment %s", qPrintable(path));
    if (zip_close(archive) != 0)
        qFatal("cannot write %s", qPrintable(path));
}

namespace {

struct FieldPlace {
    int localOffset;
    int centralOffset;
    int size;
};

// The central header has two more bytes in front of these fields, so each central offset is the
// local one plus 2, as with 14 and 16 for the CRC.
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

// Writes the lowest byte first: 0x0102 with size 2 becomes 02 01. Bits above the given size are
// dropped.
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
    // The first member's local header starts the file, so its offsets count from 0; the central
    // ones count from this signature.
    const qsizetype central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
    if (!bytes.startsWith(QByteArray("PK\x03\x04", 4)) || central < 0)
        qFatal("%s is not a ZIP archive written by writeZip", qPrintable(path));
    putLittleEndian(bytes, place.localOffset, value, place.size);
    putLittleEndian(bytes, central + place.centralOffset, value, place.size);

    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}
