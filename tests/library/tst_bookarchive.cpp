/*
 * Checks how the first member of a zip archive is read as a book, and what is reported when that
 * fails. Each test writes an archive into one shared temporary folder, in some cases damages it,
 * and passes its path to readFirstMember(), which answers with a status and the text. Good
 * archives must give back the exact bytes. For bad ones the failure table holds a function that
 * makes the file, the expected status and the message that the two raising functions should
 * produce from that result. Rows that need a compression method libzip lacks here are skipped or
 * left out.
 */
#include "library/bookarchive.h"
#include "library/booktext.h"
#include "support/readererror.h"
#include "support/zipwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <unistd.h>

namespace {

// 38 bytes, a length the declared sizes in the failure table are chosen around. The quotes are
// single bytes above 0x7F and the line ends are CR LF, so any conversion of the text on the way
// would show.
const QByteArray kText = "CHAPTER I\r\nThe \x93lantern\x94 moths\tflew.\r\n";

// A size of this process's address space from /proc/self/status, in bytes: "VmSize" now,
// "VmPeak" the largest it has been.
qint64 addressSpace(const QByteArray& field) {
    // The wanted line looks like "VmSize:   12345 kB". The name and colon are cut off, the first
    // word of the rest is taken, and 1024 turns it into bytes. A missing file or field gives -1.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

} // namespace

// Both types travel through the columns of the failure table, which Qt Test stores as meta types.
Q_DECLARE_METATYPE(ArchiveStatus)
using ArchiveMaker = std::function<void(const QString&)>;
Q_DECLARE_METATYPE(ArchiveMaker)

class BookArchiveTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs the slots in the order they are declared here, so this one has to stay at the
    // top.
    void libzipMemberTakesMemoryAsItsDataCome();
    void extractsFirstMember_data();
    void extractsFirstMember();
    void extractsHighlyCompressedLargeBook();
    void failures_data();
    void failures();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Lives as long as the test object, so archives from earlier tests remain in it and file names
    // must not clash by accident.
    QTemporaryDir m_dir;
};

// A bzip2 member of a few bytes that declares the largest size a book may have on this machine:
// the buffer grows with the data libzip delivers instead of taking the declared size up front.
// First of the tests, so that no earlier one has raised the address space's peak.
void BookArchiveTest::libzipMemberTakesMemoryAsItsDataCome() {
    if (!zipSupports(ZipMember::Method::Bzip2))
        QSKIP("libzip here cannot write and read bzip2");
    const auto halfTheMemory =
        static_cast<quint64>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / 2;
    // Half the physical memory caps the size on small machines, where a book of the largest size
    // could not be expected to fit.
    const auto declared = static_cast<quint32>(std::min<quint64>(kLargestBook, halfTheMemory));
    writeZip(path("declared.zip"), {{"book.txt", kText, ZipMember::Method::Bzip2}});
    // Only the declared size changes; the packed data still yield the 38 bytes of the sample.
    patchFirstMember(path("declared.zip"), ZipField::UncompressedSize, declared);

    const qint64 before = addressSpace("VmSize");
    QVERIFY(before > 0);
    const FirstMember member = readFirstMember(path("declared.zip"));
    // The data end far short of the declared size, so the member is refused.
    QCOMPARE(member.status, ArchiveStatus::NotExtracted);
    // The peak never falls during the life of the process, so it would still show a large buffer
    // that had already been freed. Growth of half the declared size or more counts as having
    // reserved it in advance.
    QVERIFY(addressSpace("VmPeak") - before < declared / 2);
}

void BookArchiveTest::extractsFirstMember_data() {
    QTest::addColumn<QList<ZipMember>>("members");
    QTest::addColumn<QByteArray>("comment");
    QTest::addColumn<QByteArray>("text");
    using M = ZipMember::Method;
    const QByteArray none;
    QTest::newRow("deflated") << QList<ZipMember>{{"book.txt", kText, M::Deflated}} << none
                              << kText;
    QTest::newRow("stored") << QList<ZipMember>{{"book.txt", kText, M::Stored}} << none << kText;
    // The names run against the alphabet, so this tells the first member in the archive from the
    // first by name.
    QTest::newRow("first of several")
        << QList<ZipMember>{{"z.txt", "first", M::Deflated}, {"a.txt", "second", M::Deflated}}
        << none << QByteArray("first");
    QTest::newRow("empty member") << QList<ZipMember>{{"empty.txt", "", M::Stored}} << none
                                  << QByteArray();
    // The member is taken whatever its name or content. The explicit length of 5 keeps the zero
    // bytes, at which a plain C string would end.
    QTest::newRow("binary first") << QList<ZipMember>{{"pic.bmp", QByteArray("BM\0\0x", 5),
                                                       M::Deflated},
                                                      {"t.txt", "t"}}
                                  << none << QByteArray("BM\0\0x", 5);
    // 23 bytes repeated 40000 times make 920000, just over one bzip2 block.
    const QByteArray big = QByteArray("All work and no play.\r\n").repeated(40000);
    QTest::newRow("large") << QList<ZipMember>{{"big.txt", big, M::Deflated}} << none << big;
    // Methods other than stored and deflate are left to libzip; bzip2 works in 900 kB blocks.
    QTest::newRow("bzip2") << QList<ZipMember>{{"book.txt", kText, M::Bzip2}} << none << kText;
    QTest::newRow("bzip2 over several blocks")
        << QList<ZipMember>{{"big.txt", big, M::Bzip2}} << none << big;
    QTest::newRow("archive comment") << QList<ZipMember>{{"book.txt", kText, M::Deflated}}
                                     << QByteArray("Packed for the reader.\r\n") << kText;
    // The comment's length field has 16 bits, so 0xFFFF is the most it can hold. The end record
    // then starts 65557 bytes before the end of the file, the furthest back it has to be searched
    // for.
    QTest::newRow("longest archive comment")
        << QList<ZipMember>{{"book.txt", kText, M::Deflated}} << QByteArray(0xFFFF, 'c') << kText;
}

void BookArchiveTest::extractsFirstMember() {
    QFETCH(QList<ZipMember>, members);
    QFETCH(QByteArray, comment);
    QFETCH(QByteArray, text);
    for (const ZipMember& written : members)
        if (!zipSupports(written.method))
            QSKIP("libzip here cannot write and read this compression method");
    writeZip(path("book.zip"), members, comment);
    const FirstMember member = readFirstMember(path("book.zip"));
    QCOMPARE(member.status, ArchiveStatus::Extracted);
    // Built with an explicit length, since the text may contain zero bytes or be empty.
    QCOMPARE(QByteArray(member.text.data(), qsizetype(member.text.size())), text);
}

// A real book may pack far better than 100 : 1 when it repeats itself; above 64 MiB it opens like
// any other.
void BookArchiveTest::extractsHighlyCompressedLargeBook() {
    const QByteArray line = QByteArray(70, '-') + "\r\n";
    // The division rounds down, so one more line carries the text past the limit: 932068 lines of
    // 72 bytes are 67108896 bytes, 32 more than 64 MiB.
    const QByteArray text = line.repeated((qsizetype{64} << 20) / line.size() + 1);
    QVERIFY(text.size() > (qsizetype{64} << 20));
    writeZip(path("large.zip"), {{"large.txt", text, ZipMember::Method::Deflated}});
    // Confirms that the archive really packs better than 100 : 1; otherwise the test would not
    // cover its case.
    QVERIFY(QFileInfo(path("large.zip")).size() * 100 < text.size());

    const FirstMember member = readFirstMember(path("large.zip"));
    QCOMPARE(member.status, ArchiveStatus::Extracted);
    QCOMPARE(member.text.size(), static_cast<std::size_t>(text.size()));
    // Compares through a view, which spares another copy of more than 64 MiB.
    QVERIFY(QByteArrayView(member.text.data(), qsizetype(member.text.size())) == text);
}

namespace {

// Like the other makers below, returns a function instead of writing at once: the table is filled
// before the path of a row's archive is known. What it needs is captured by value, because it runs
// after this call has returned.
ArchiveMaker zipOf(ZipMember::Method method) {
    return [method](const QString& p) { writeZip(p, {{"book.txt", kText, method}}); };
}

// Writes a sound archive first and then overwrites one header field, so the header contradicts
// data that are themselves intact.
ArchiveMaker patched(ZipField field, quint32 value) {
    return [=](const QString& p) {
        zipOf(ZipMember::Method::Deflated)(p);
        patchFirstMember(p, field, value);
    };
}

ArchiveMaker rawFile(const QByteArray& bytes) {
    return [=](const QString& p) {
        QFile f(p);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
    };
}

// Without a comment, the end record is the last 22 bytes of the file, so cutting off fewer than
// that leaves a broken record.
ArchiveMaker truncatedBy(int bytesCut) {
    return [=](const QString& p) {
        zipOf(ZipMember::Method::Deflated)(p);
        QFile f(p);
        f.resize(f.size() - bytesCut);
    };
}

// Spoils the signature of the first central directory entry and leaves the end record whole. The
// directory can therefore still be located but not read, which sets this case apart from a file
// cut short.
ArchiveMaker damagedDirectory(const QByteArray& comment = {}) {
    return [=](const QString& p) {
        writeZip(p, {{"book.txt", kText}}, comment);
        QFile f(p);
        f.open(QIODevice::ReadWrite);
        QByteArray bytes = f.readAll();
        bytes[bytes.indexOf(QByteArray("PK\x01\x02", 4)) + 2] = 'X';
        // Reading moved the position to the end; without going back, the bytes would be appended
        // instead of replacing the old ones.
        f.seek(0);
        f.write(bytes);
    };
}

// What opening the archive as a book raises, in both stages; empty when nothing is raised.
QString raisedOpening(FirstMember& member, const QString& archive) {
    try {
        // The archive as a whole is judged before its member. An error here skips the second call,
        // so at most one message comes back.
        raiseArchiveError(member, archive);
        raiseMemberError(member, archive);
    } catch (const ReaderError& error) {
        return error.message();
    }
    return {};
}

} // namespace

void BookArchiveTest::failures_data() {
    QTest::addColumn<ArchiveMaker>("make");
    QTest::addColumn<ArchiveStatus>("status");
    QTest::addColumn<QString>("message");
    const QString tooLarge = QStringLiteral("The book in %1 is too large to open");

    // Makes nothing, so the path leads nowhere.
    QTest::newRow("missing") << ArchiveMaker([](const QString&) {}) << ArchiveStatus::CannotOpen
                             << "Cannot open file %1";
    QTest::newRow("directory") << ArchiveMaker([](const QString& p) { QDir().mkpath(p); })
                               << ArchiveStatus::CannotOpen << "Cannot open file %1";
    QTest::newRow("empty file") << rawFile({}) << ArchiveStatus::Incomplete
                                << "Incomplete Zip File";
    QTest::newRow("plain text") << rawFile("not a zip at all\r\n") << ArchiveStatus::Incomplete
                                << "Incomplete Zip File";
    QTest::newRow("cut short") << truncatedBy(10) << ArchiveStatus::Incomplete
                               << "Incomplete Zip File";
    QTest::newRow("damaged directory")
        << damagedDirectory() << ArchiveStatus::Invalid << "Not a valid zip file!";
    QTest::newRow("damaged directory before the longest comment")
        << damagedDirectory(QByteArray(0xFFFF, 'c')) << ArchiveStatus::Invalid
        << "Not a valid zip file!";
    // A signature and 18 zero bytes form a complete end record of 22 bytes that counts no entries:
    // a valid but empty archive.
    QTest::newRow("no members") << rawFile(QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'))
                                << ArchiveStatus::NoMembers << "Index 0 is out of range";
    // For this row and the others with an empty message, the failure shows only in the status, and
    // neither stage may raise an error with a text.
    QTest::newRow("unknown method")
        << patched(ZipField::Method, 50) << ArchiveStatus::UnknownMethod << "";
    QTest::newRow("implode") << patched(ZipField::Method, 6) << ArchiveStatus::UnknownMethod << "";
    QTest::newRow("encrypted") << patched(ZipField::Flags, 1) << ArchiveStatus::NotExtracted << "";
    QTest::newRow("checksum mismatch")
        << patched(ZipField::Crc, 0x12345678) << ArchiveStatus::NotExtracted << "";
    QTest::newRow("declared size too small")
        << patched(ZipField::UncompressedSize, 5) << ArchiveStatus::NotExtracted << "";
    // 60 is a size the packed data could plausibly reach, so the mismatch with the real 38 bytes
    // shows only on unpacking.
    QTest::newRow("declared size too large")
        << patched(ZipField::UncompressedSize, 60) << ArchiveStatus::NotExtracted << "";
    // Deflate expands at most about 1032 to 1, so the few dozen packed bytes could never fill a
    // million.
    QTest::newRow("declared size beyond any deflate ratio")
        << patched(ZipField::UncompressedSize, 1'000'000) << ArchiveStatus::NotExtracted << "";
    // libzip holds these members to no size: the reader checks what it delivers.
    if (zipSupports(ZipMember::Method::Bzip2)) {
        // One byte either side of the real size, 37 and 39, so even the smallest difference has to
        // be noticed.
        const auto bzip2Declaring = [](quint32 size) {
            return ArchiveMaker([size](const QString& p) {
                zipOf(ZipMember::Method::Bzip2)(p);
                patchFirstMember(p, ZipField::UncompressedSize, size);
            });
        };
        QTest::newRow("bzip2 declaring less")
            << bzip2Declaring(kText.size() - 1) << ArchiveStatus::NotExtracted << "";
        QTest::newRow("bzip2 declaring more")
            << bzip2Declaring(kText.size() + 1) << ArchiveStatus::NotExtracted << "";
    }
    // Stays below 0xFFFFFFFF, which in a zip header means that the size is stored in a Zip64
    // field. The declared size alone decides here, as the packed data are tiny.
    QTest::newRow("larger than a book")
        << patched(ZipField::UncompressedSize, 0xFFFFFFF0) << ArchiveStatus::TooLarge << tooLarge;
    // The book behind the folder is not tried: only the first entry counts, even when it cannot be
    // a book.
    QTest::newRow("folder entry") << ArchiveMaker([](const QString& p) {
        writeZip(p, {{"chapters/", "", ZipMember::Method::Stored}, {"book.txt", kText}});
    }) << ArchiveStatus::NotExtracted
                                  << "";
}

void BookArchiveTest::failures() {
    QFETCH(ArchiveMaker, make);
    QFETCH(ArchiveStatus, status);
    QFETCH(QString, message);
    // Named after the row, so no row finds the archive of another.
    const QString archive = path(QStringLiteral("%1.zip").arg(QTest::currentDataTag()));
    make(archive);
    FirstMember member = readFirstMember(archive);
    QCOMPARE(member.status, status);
    // Holds for every failure, including those noticed only after some data have been unpacked: no
    // partial text is handed out.
    QVERIFY(member.text.isEmpty());

    // The path is filled in only where the message has a place for it, since QString::arg() warns
    // when there is none.
    QCOMPARE(raisedOpening(member, archive),
             message.contains(QLatin1String("%1")) ? message.arg(archive) : message);
}

// The class is declared in a source file, so its moc output has to be included here, after the
// declaration.
QTEST_MAIN(BookArchiveTest)
#include "tst_bookarchive.moc"
