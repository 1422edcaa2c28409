#include "library/bookarchive.h"
#include "library/booktext.h"
#include "support/readererror.h"
#include "support/zipwriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

const QByteArray kText = "CHAPTER I\r\nThe \x93lantern\x94 moths\tflew.\r\n";

} // namespace

Q_DECLARE_METATYPE(ArchiveStatus)
using ArchiveMaker = std::function<void(const QString&)>;
Q_DECLARE_METATYPE(ArchiveMaker)

class TestBookArchive : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void extractsFirstMember_data();
    void extractsFirstMember();
    void failures_data();
    void failures();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestBookArchive::extractsFirstMember_data() {
    QTest::addColumn<QList<ZipMember>>("members");
    QTest::addColumn<QByteArray>("text");
    using M = ZipMember::Method;
    QTest::newRow("deflated") << QList<ZipMember>{{"book.txt", kText, M::Deflated}} << kText;
    QTest::newRow("stored") << QList<ZipMember>{{"book.txt", kText, M::Stored}} << kText;
    QTest::newRow("first of several")
        << QList<ZipMember>{{"z.txt", "first", M::Deflated}, {"a.txt", "second", M::Deflated}}
        << QByteArray("first");
    QTest::newRow("empty member") << QList<ZipMember>{{"empty.txt", "", M::Stored}} << QByteArray();
    QTest::newRow("binary first") << QList<ZipMember>{{"pic.bmp", QByteArray("BM\0\0x", 5),
                                                       M::Deflated},
                                                      {"t.txt", "t"}}
                                  << QByteArray("BM\0\0x", 5);
    const QByteArray big = QByteArray("All work and no play.\r\n").repeated(40000);
    QTest::newRow("large") << QList<ZipMember>{{"big.txt", big, M::Deflated}} << big;
}

void TestBookArchive::extractsFirstMember() {
    QFETCH(QList<ZipMember>, members);
    QFETCH(QByteArray, text);
    writeZip(path("book.zip"), members);
    const FirstMember member = readFirstMember(path("book.zip"));
    QCOMPARE(member.status, ArchiveStatus::Extracted);
    QCOMPARE(QByteArray(member.text.data(), qsizetype(member.text.size())), text);
}

namespace {

ArchiveMaker zipOf(ZipMember::Method method) {
    return [method](const QString& p) { writeZip(p, {{"book.txt", kText, method}}); };
}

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

ArchiveMaker truncatedBy(int bytesCut) {
    return [=](const QString& p) {
        zipOf(ZipMember::Method::Deflated)(p);
        QFile f(p);
        f.resize(f.size() - bytesCut);
    };
}

void damagedDirectory(const QString& p) {
    zipOf(ZipMember::Method::Deflated)(p);
    QFile f(p);
    f.open(QIODevice::ReadWrite);
    QByteArray bytes = f.readAll();
    bytes[bytes.indexOf(QByteArray("PK\x01\x02", 4)) + 2] = 'X';
    f.seek(0);
    f.write(bytes);
}

// What opening the archive as a book raises, in both stages; empty when nothing is raised.
QString raisedOpening(FirstMember& member, const QString& archive) {
    try {
        raiseArchiveError(member, archive);
        raiseMemberError(member, archive);
    } catch (const ReaderError& error) {
        return error.message();
    }
    return {};
}

} // namespace

void TestBookArchive::failures_data() {
    QTest::addColumn<ArchiveMaker>("make");
    QTest::addColumn<ArchiveStatus>("status");
    QTest::addColumn<QString>("message");
    const QString tooLarge = QStringLiteral("The book in %1 is too large to open");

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
        << ArchiveMaker(damagedDirectory) << ArchiveStatus::Invalid << "Not a valid zip file!";
    QTest::newRow("no members") << rawFile(QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'))
                                << ArchiveStatus::NoMembers << "Index 0 is out of range";
    QTest::newRow("unknown method")
        << patched(ZipField::Method, 50) << ArchiveStatus::UnknownMethod << "";
    QTest::newRow("implode") << patched(ZipField::Method, 6) << ArchiveStatus::UnknownMethod << "";
    QTest::newRow("encrypted") << patched(ZipField::Flags, 1) << ArchiveStatus::NotExtracted << "";
    QTest::newRow("checksum mismatch")
        << patched(ZipField::Crc, 0x12345678) << ArchiveStatus::NotExtracted << "";
    QTest::newRow("declared size too small")
        << patched(ZipField::UncompressedSize, 5) << ArchiveStatus::NotExtracted << "";
    QTest::newRow("declared size too large")
        << patched(ZipField::UncompressedSize, 60) << ArchiveStatus::NotExtracted << "";
    QTest::newRow("declared size beyond any deflate ratio")
        << patched(ZipField::UncompressedSize, 1'000'000) << ArchiveStatus::NotExtracted << "";
    QTest::newRow("larger than a book")
        << patched(ZipField::UncompressedSize, 0xFFFFFFF0) << ArchiveStatus::TooLarge << tooLarge;
    QTest::newRow("folder entry") << ArchiveMaker([](const QString& p) {
        writeZip(p, {{"chapters/", "", ZipMember::Method::Stored}, {"book.txt", kText}});
    }) << ArchiveStatus::NotExtracted
                                  << "";
}

void TestBookArchive::failures() {
    QFETCH(ArchiveMaker, make);
    QFETCH(ArchiveStatus, status);
    QFETCH(QString, message);
    const QString archive = path(QStringLiteral("%1.zip").arg(QTest::currentDataTag()));
    make(archive);
    FirstMember member = readFirstMember(archive);
    QCOMPARE(member.status, status);
    QVERIFY(member.text.isEmpty());

    QCOMPARE(raisedOpening(member, archive),
             message.contains(QLatin1String("%1")) ? message.arg(archive) : message);
}

QTEST_MAIN(TestBookArchive)
#include "tst_bookarchive.moc"
