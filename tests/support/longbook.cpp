/*
 * Writes a ZIP archive with one deflated member by compressing the block once and writing the
 * result again for each repeat, so compression costs the same for a long book as for a short one.
 * The member's checksum is likewise combined from the block's own. Sizes and checksum are known
 * before the first byte is written, so the local header carries them and no data descriptor has to
 * follow. The headers are built in memory first, because the end record needs their lengths.
 */
#include "longbook.h"

#include <QFile>
#include <QtEndian>
#include <zlib.h>

namespace {

// The block deflated on its own and flushed in full: its copies follow one another in one
// deflate stream, none referring back into the one before.
QByteArray deflatedBlock(const QByteArray& block) {
    // Negative window bits give raw deflate data, without the zlib header and trailer that a ZIP
    // member must not have.
    z_stream stream{};
    if (deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        qFatal("deflateInit2");
    // The spare bytes leave room for the marker that the full flush adds.
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, block.size())) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.data()));
    stream.avail_in = static_cast<uInt>(block.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    if (deflate(&stream, Z_FULL_FLUSH) != Z_OK || stream.avail_in != 0)
        qFatal("deflate");
    out.resize(out.size() - stream.avail_out);
    // The stream was not finished, so deflateEnd returns Z_DATA_ERROR here; it frees the state all
    // the same.
    deflateEnd(&stream);
    return out;
}

template <typename Number> void append(QByteArray& bytes, Number value) {
    const Number little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// The fields that the local and the central header share, from "version needed" on.
QByteArray sharedFields(quint32 crc, quint32 packed, quint32 size, const QByteArray& name) {
    QByteArray fields;
    append<quint16>(fields, 20);   // version needed
    append<quint16>(fields, 0);    // flags
    append<quint16>(fields, 8);    // deflated
    append<quint16>(fields, 0);    // time
    append<quint16>(fields, 0x21); // 1 January 1980
    append<quint32>(fields, crc);
    append<quint32>(fields, packed);
    append<quint32>(fields, size);
    append<quint16>(fields, static_cast<quint16>(name.size()));
    append<quint16>(fields, 0); // extra field
    return fields;
}

} // namespace

void writeLongBook(const QString& path, const QByteArray& block, int repeats) {
    const QByteArray deflated = deflatedBlock(block);
    // An empty final block, which ends the stream. The full flush stops at a byte boundary, so
    // these bytes can follow the last copy directly.
    const QByteArray finalBlock("\x03\x00", 2);
    // Both sizes go into 32-bit fields, so the packed and the unpacked member must each stay below
    // 4 GiB.
    const quint32 packed = static_cast<quint32>(deflated.size() * repeats + finalBlock.size());
    const quint32 size = static_cast<quint32>(block.size() * repeats);
    const uLong blockCrc =
        crc32(0, reinterpret_cast<const Bytef*>(block.data()), static_cast<uInt>(block.size()));
    // Three repeats of a block B give the checksums of B, BB and BBB in turn, without reading the
    // text again.
    uLong crc = 0;
    for (int i = 0; i < repeats; ++i)
        crc = crc32_combine(crc, blockCrc, static_cast<z_off_t>(block.size()));
    const QByteArray name("book.txt");
    const QByteArray shared = sharedFields(static_cast<quint32>(crc), packed, size, name);

    QByteArray local;
    append<quint32>(local, 0x04034b50);
    local += shared + name;
    QByteArray central;
    append<quint32>(central, 0x02014b50);
    append<quint16>(central, 20); // version made by
    central += shared;
    append<quint16>(central, 0); // comment
    append<quint16>(central, 0); // disk
    append<quint16>(central, 0); // internal attributes
    append<quint32>(central, 0); // external attributes
    append<quint32>(central, 0); // local header at the start
    central += name;
    QByteArray end;
    append<quint32>(end, 0x06054b50);
    append<quint16>(end, 0);
    append<quint16>(end, 0);
    append<quint16>(end, 1);
    append<quint16>(end, 1);
    append<quint32>(end, static_cast<quint32>(central.size()));
    // The central directory starts after the local header, the name and the packed data: 30 + 8
    // bytes and, say, 1,000 packed bytes put it at 1,038.
    append<quint32>(end, static_cast<quint32>(local.size()) + packed);
    append<quint16>(end, 0);

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot create %s", qPrintable(path));
    file.write(local);
    for (int i = 0; i < repeats; ++i)
        file.write(deflated);
    file.write(finalBlock);
    file.write(central + end);
    if (!file.flush())
        qFatal("cannot write %s", qPrintable(path));
}
