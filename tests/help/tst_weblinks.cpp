/*
 * Checks the web and mail addresses built for the desktop and the processor clock that goes into
 * the mail text. Web tests create a UrlRecorder before opening an address and then compare what it
 * caught, while the mail test only builds its URL and inspects it. Clock tests write their own
 * processor description to a temporary file and pass its path, so the result does not depend on
 * the machine. The system's name and version do, and are compared with what QSysInfo reports at
 * run time.
 */
#include "help/helpcommands.h"
#include "help/maillink.h"
#include "help/systemdescription.h"
#include "help/weblink.h"
#include "support/messageboxrecorder.h"
#include "support/product.h"
#include "support/readerpaths.h"
#include "urlrecorder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The addresses the reader hands to the desktop: web pages, the e-mail link and what it tells
// about the system.
class WebLinksTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void webUrlGetsHttpWhenNoScheme_data();
    void webUrlGetsHttpWhenNoScheme();
    void moreReadersPageOpensProductAddress();
    void failedOpenIsNotReported();
    void mailUrl_data();
    void mailUrl();
    void cpuMegahertz_data();
    void cpuMegahertz();
    void cpuMegahertzOfMissingFileIsZero();
    void systemDescriptionComesFromSystem();
};

void WebLinksTest::webUrlGetsHttpWhenNoScheme_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened");
    QTest::newRow("host and path") << "www.example.org/readers.html"
                                   << "http://www.example.org/readers.html";
    QTest::newRow("bare host") << "example.org"
                               << "http://example.org";
    QTest::newRow("http kept") << "http://example.org/a"
                               << "http://example.org/a";
    QTest::newRow("https kept") << "https://example.org/a"
                                << "https://example.org/a";
    QTest::newRow("other scheme kept") << "ftp://example.org/a"
                                       << "ftp://example.org/a";
    // A plain URL parser would take "example.org" for the scheme here, since dots are allowed in
    // one. The colon alone must therefore not count as a scheme: it introduces the port.
    QTest::newRow("colon without slashes") << "example.org:8080/a"
                                           << "http://example.org:8080/a";
}

void WebLinksTest::webUrlGetsHttpWhenNoScheme() {
    QFETCH(QString, address);
    QFETCH(QString, opened);
    // Has to exist before the address is opened, or there would be nothing to catch the request.
    UrlRecorder browser;
    openWebAddress(address);
    QCOMPARE(browser.urls().size(), 1);
    QCOMPARE(browser.urls().first().toString(), opened);
}

void WebLinksTest::moreReadersPageOpensProductAddress() {
    // The directory need not exist, as opening the page uses no file of the program.
    const ReaderPaths paths = ReaderPaths::portable(QStringLiteral("/nowhere"));
    HelpCommands commands(paths, nullptr);
    UrlRecorder browser;
    commands.openMoreReadersPage();
    QCOMPARE(browser.urls().size(), 1);
    // Comparing with webUrl() avoids repeating the product address here; the next check makes sure
    // that a full http address came out.
    QCOMPARE(browser.urls().first(), webUrl(product::webAddress));
    QVERIFY(browser.urls().first().toString().startsWith(QStringLiteral("http://")));
}

void WebLinksTest::failedOpenIsNotReported() {
    // Without a browser for the scheme the desktop cannot open the page; the reader stays quiet.
    MessageBoxRecorder boxes;
    openWebAddress(QStringLiteral("gopher://example.org/"));
    QVERIFY(boxes.boxes().isEmpty());
}

// Each row holds the URL twice: text is the percent-decoded form a person would read, encoded the
// exact bytes. The empty CC and BCC fields are part of both.
void WebLinksTest::mailUrl_data() {
    QTest::addColumn<QString>("systemName");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("megahertz");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("linux") << "Debian GNU/Linux 12 (bookworm)"
                           << "12" << 2400
                           << "mailto:maker@example.org?Subject=Brindlow E-Reader&Body=PS: I'm "
                              "using Debian GNU/Linux 12 (bookworm) (12); CPU: 2400MHz.&CC=&BCC="
                           << QByteArray("mailto:maker@example.org?Subject=Brindlow%20E-Reader&"
                                         "Body=PS:%20I'm%20using%20Debian%20GNU/Linux%2012%20("
                                         "bookworm)%20(12);%20CPU:%202400MHz.&CC=&BCC=");
    // Only the first "Microsoft" goes, together with the space after it, so the one at the end
    // stays. An unknown clock of 0 is still written, as "0MHz".
    QTest::newRow("first Microsoft removed")
        << "Microsoft Windows XP Microsoft"
        << "5.1.2600" << 0
        << "mailto:maker@example.org?Subject=Brindlow E-Reader&Body=PS: I'm using Windows XP "
           "Microsoft (5.1.2600); CPU: 0MHz.&CC=&BCC="
        << QByteArray("mailto:maker@example.org?Subject=Brindlow%20E-Reader&Body=PS:%20I'm%20"
                      "using%20Windows%20XP%20Microsoft%20(5.1.2600);%20CPU:%200MHz.&CC=&BCC=");
    // A bare "#" would begin the fragment and a bare "%" an escape, so they become %23 and %25,
    // and the version "%2" becomes "%252". That version also looks like a QString::arg()
    // placeholder and must survive as plain text.
    QTest::newRow("characters a URL cannot carry")
        << "Sys #1 100%"
        << "%2" << 7
        << "mailto:maker@example.org?Subject=Brindlow E-Reader&Body=PS: I'm using Sys #1 100% "
           "(%2); CPU: 7MHz.&CC=&BCC="
        << QByteArray("mailto:maker@example.org?Subject=Brindlow%20E-Reader&Body=PS:%20I'm%20"
                      "using%20Sys%20%231%20100%25%20(%252);%20CPU:%207MHz.&CC=&BCC=");
}

void WebLinksTest::mailUrl() {
    QFETCH(QString, systemName);
    QFETCH(QString, version);
    QFETCH(int, megahertz);
    QFETCH(QString, text);
    QFETCH(QByteArray, encoded);
    // The leading colons are needed because this test method has the same name as the function and
    // hides it.
    const QUrl url =
        ::mailUrl(QStringLiteral("maker@example.org"), QStringLiteral("Brindlow E-Reader"),
                  {systemName, version, megahertz});
    QCOMPARE(url.toEncoded(), encoded);
    QCOMPARE(QUrl::fromPercentEncoding(url.toEncoded()), text);
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    // Had "#" been left unencoded, the rest of the body would have ended up in the fragment.
    QVERIFY(url.fragment().isEmpty());
}

void WebLinksTest::cpuMegahertz_data() {
    QTest::addColumn<QByteArray>("cpuInfo");
    QTest::addColumn<int>("megahertz");
    // The %1 stands in the first processor's entry. The second always states 3900, so a parser
    // that took the last or the highest clock would fail these rows.
    const QByteArray x86 = "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Some CPU\n"
                           "cpu MHz\t\t: %1\ncache size\t: 8192 KB\n\n"
                           "processor\t: 1\ncpu MHz\t\t: 3900.000\n\n";
    // replace() changes the array it is called on, so each row works on its own copy of the
    // constant template.
    QTest::newRow("whole") << QByteArray(x86).replace("%1", "2400.000") << 2400;
    QTest::newRow("rounded down") << QByteArray(x86).replace("%1", "1799.499") << 1799;
    QTest::newRow("half rounded up") << QByteArray(x86).replace("%1", "2399.500") << 2400;
    QTest::newRow("rounded up") << QByteArray(x86).replace("%1", "800.917") << 801;
    QTest::newRow("no decimals") << QByteArray(x86).replace("%1", "1200") << 1200;
    // From here on come values that give no usable clock: text, nothing, a negative number and one
    // too large for an int all yield 0.
    QTest::newRow("not a number") << QByteArray(x86).replace("%1", "fast") << 0;
    QTest::newRow("empty value") << QByteArray(x86).replace("%1", "") << 0;
    QTest::newRow("negative") << QByteArray(x86).replace("%1", "-5") << 0;
    QTest::newRow("too large") << QByteArray(x86).replace("%1", "1e30") << 0;
    // The search ends with the first processor's entry: the 1000 stated after the blank line is
    // not used, and the result is 0.
    QTest::newRow("only later processor states it")
        << QByteArray("processor\t: 0\nBogoMIPS\t: 48.00\n\nprocessor\t: 1\ncpu MHz\t: 1000\n")
        << 0;
    QTest::newRow("arm without clock")
        << QByteArray("processor\t: 0\nBogoMIPS\t: 108.00\nFeatures\t: fp asimd\n") << 0;
    // The key must match as a whole; one that merely begins with "cpu MHz" does not count.
    QTest::newRow("similar keys are not it")
        << QByteArray("processor : 0\ncpu MHz dynamic : 5200\ncpu MHz static : 5000\n") << 0;
    QTest::newRow("no line break at end") << QByteArray("cpu MHz : 3000.2") << 3000;
    // The carriage return left at the end of the value must not make it unreadable: 2000.6 still
    // rounds to 2001.
    QTest::newRow("carriage returns")
        << QByteArray("processor : 0\r\ncpu MHz : 2000.6\r\n") << 2001;
    QTest::newRow("empty file") << QByteArray() << 0;
}

void WebLinksTest::cpuMegahertz() {
    QFETCH(QByteArray, cpuInfo);
    QFETCH(int, megahertz);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cpuinfo"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(cpuInfo);
    // Closed first, so that the buffered text is on disk when the function opens the same path.
    file.close();
    QCOMPARE(::cpuMegahertz(path), megahertz);
}

// A file that cannot be read gives the same 0 as one without a clock, with no separate error
// value.
void WebLinksTest::cpuMegahertzOfMissingFileIsZero() {
    QTemporaryDir dir;
    QCOMPARE(::cpuMegahertz(dir.filePath(QStringLiteral("absent"))), 0);
}

void WebLinksTest::systemDescriptionComesFromSystem() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cpuinfo"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("processor : 0\ncpu MHz : 1234.5\n");
    file.close();
    const SystemDescription system = describeSystem(path);
    QCOMPARE(system.name, QSysInfo::prettyProductName());
    QCOMPARE(system.version, QSysInfo::productVersion());
    // 1234.5 has to become 1235. Rounding halves to the even neighbour would give 1234, a
    // difference that 2399.500 in the table above cannot show, as both ways lead to 2400.
    QCOMPARE(system.cpuMegahertz, 1235);
}

QTEST_MAIN(WebLinksTest)
#include "tst_weblinks.moc"
