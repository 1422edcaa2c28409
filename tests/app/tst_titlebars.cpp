#include "app/startup.h"
#include "find/finddialog.h"
#include "finddialogdriver.h"
#include "print/printcommands.h"
#include "print/printfixture.h"
#include "print/printprogresswindow.h"
#include "support/dialogdriver.h"
#include "support/programdirectory.h"
#include "support/windowmanagersession.h"
#include "textview/textview.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

using Open = std::function<void(MainWindow& window)>;

void trigger(MainWindow& window, const char* entry) {
    window.findChild<QAction*>(QLatin1String(entry))->trigger();
}

void openBook(MainWindow& window, const QString& title) {
    for (QAction* entry : window.findChild<QMenu*>(QStringLiteral("booksMenu"))->actions()) {
        if (entry->text() == title)
            entry->trigger();
    }
}

// What the window manager shows in the title bar of a shown window, once it has read it.
QString shownTitleBar(const QWidget& window) {
    QString shown;
    if (!QTest::qWaitFor([&] {
            shown = titleBarTextOf(window);
            return !shown.isEmpty();
        }))
        return {};
    return shown;
}

// The value of a key of the desktop entry.
QString desktopEntryValue(const QString& key) {
    QFile entry(QStringLiteral(DESKTOP_ENTRY));
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QByteArray prefix = key.toUtf8() + '=';
    for (const QByteArray& line : entry.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return QString::fromUtf8(line.mid(prefix.size()));
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Open)

// What the window manager shows of the reader's windows under a real X server and window manager:
// the title bar of every dialog and message box shows exactly its caption, the main window's names
// the book and the reader, and the window's class ties it to the reader's desktop entry.
class TitleBarsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void mainWindowNamesTheBookAndTheReader();
    void dialogShowsItsCaption_data();
    void dialogShowsItsCaption();
    void informationBoxShowsItsCaption();
    void printDialogsShowTheirCaptions();
    void progressWindowShowsItsCaption();
    void windowIsTiedToItsDesktopEntry();

private:
    std::unique_ptr<ProgramDirectory> m_program;
    std::unique_ptr<MainWindow> m_window;
};

// Three books: one that opens, one packed with a method the reader does not know, and one whose
// archive goes once the reader has listed it.
void TitleBarsTest::initTestCase() {
    SKIP_WITHOUT_WINDOW_MANAGER();
    m_program = std::make_unique<ProgramDirectory>();
    m_program->writeBook(QStringLiteral("galva.zip"), "LETTERS FROM GALVADOR\r\n");
    m_program->writeBook(QStringLiteral("lmoth.zip"), "THE LANTERN MOTHS\r\n");
    patchFirstMember(m_program->books() + QStringLiteral("lmoth.zip"), ZipField::Method, 50);
    m_program->writeBook(QStringLiteral("cindr.zip"), "CINDERS\r\n");
    m_program->writeFile(QStringLiteral("files.txt"), "galva.zip\r\nlmoth.zip\r\ncindr.zip\r\n");
    m_window = startReader(m_program->path());
    QVERIFY(QFile::remove(m_program->books() + QStringLiteral("cindr.zip")));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->findChild<QTimer*>(QStringLiteral("booksPopupTimer"))->stop();
}

void TitleBarsTest::cleanupTestCase() {
    m_window.reset();
    m_program.reset();
}

// The title bar is also the taskbar's label, which names the reader throughout.
void TitleBarsTest::mainWindowNamesTheBookAndTheReader() {
    QCOMPARE(shownTitleBar(*m_window), QStringLiteral("Brindlow E-Reader"));
    openBook(*m_window, QStringLiteral("LETTERS FROM GALVADOR"));
    QTRY_COMPARE(titleBarTextOf(*m_window),
                 QStringLiteral("LETTERS FROM GALVADOR — Brindlow E-Reader"));
}

void TitleBarsTest::dialogShowsItsCaption_data() {
    QTest::addColumn<Open>("open");
    QTest::addColumn<QString>("caption");
    QTest::newRow("find dialog") << Open([](MainWindow& w) { trigger(w, "findEntry"); })
                                 << "Find Text";
    QTest::newRow("bookmark box") << Open([](MainWindow& w) {
        openBook(w, QStringLiteral("LETTERS FROM GALVADOR"));
        trigger(w, "addBookmarkEntry");
    }) << "Bookmark";
    QTest::newRow("font dialog") << Open([](MainWindow& w) { trigger(w, "fontEntry"); }) << "Font";
    QTest::newRow("colour dialog")
        << Open([](MainWindow& w) { trigger(w, "contentsColorEntry"); }) << "Select Color";
    QTest::newRow("about box") << Open([](MainWindow& w) { trigger(w, "aboutEntry"); })
                               << "About Brindlow E-Reader";
    QTest::newRow("zip error") << Open([](MainWindow& w) {
        openBook(w, QStringLiteral("THE LANTERN MOTHS OF DUNMORRAN"));
    }) << "Zip Error";
    QTest::newRow("error report") << Open([](MainWindow& w) {
        openBook(w, QStringLiteral("CINDER YEARS"));
    }) << "Brindlow E-Reader";
}

// The dialog is answered as it shows: its title bar is read, then it is closed.
void TitleBarsTest::dialogShowsItsCaption() {
    QFETCH(Open, open);
    QFETCH(QString, caption);
    QString shown;
    QString title;
    DialogDriver driver;
    driver.answer<QDialog>([&](QDialog* dialog) {
        title = dialog->windowTitle();
        shown = shownTitleBar(*dialog);
        dialog->reject();
    });
    open(*m_window);
    QCOMPARE(driver.answered(), 1);
    QCOMPARE(title, caption);
    QCOMPARE(shown, caption);
}

// A search that finds nothing says so in the Information box.
void TitleBarsTest::informationBoxShowsItsCaption() {
    openBook(*m_window, QStringLiteral("LETTERS FROM GALVADOR"));
    QString shown;
    DialogDriver driver;
    driver.answer<FindDialog>(
        [](FindDialog* dialog) { typeAndConfirm(*dialog, QStringLiteral("no such words")); });
    driver.answer(QStringLiteral("Information"), [&shown](QDialog& box) {
        shown = shownTitleBar(box);
        box.reject();
    });
    trigger(*m_window, "findEntry");
    QCOMPARE(driver.answered(), 2);
    QCOMPARE(shown, QStringLiteral("Information"));
}

// The print dialog and the printer setup it opens, on a printer that prints to a PDF file.
void TitleBarsTest::printDialogsShowTheirCaptions() {
    QTemporaryDir output;
    PrintCommands print(m_window->findChild<TextView*>(QStringLiteral("textView")), m_window.get(),
                        std::make_unique<PdfPrinters>(output.filePath(QStringLiteral("out.pdf"))));
    QStringList shown;
    DialogDriver driver;
    driver.answer(QStringLiteral("Print"), [&shown](QDialog& dialog) {
        shown << shownTitleBar(dialog);
        clickButtonLater(dialog, QStringLiteral("Se&tup..."));
    });
    driver.answer(QStringLiteral("Print Setup"), [&shown](QDialog& dialog) {
        shown << shownTitleBar(dialog);
        dialog.reject();
    });
    driver.answer(QStringLiteral("Print"), [](QDialog& dialog) { dialog.reject(); });
    print.print();
    QCOMPARE(driver.answered(), 3);
    QCOMPARE(shown, (QStringList{"Print", "Print Setup"}));
}

void TitleBarsTest::progressWindowShowsItsCaption() {
    PrintProgressWindow window(QStringLiteral("<Unknown>"), m_window.get());
    window.showPainted();
    QCOMPARE(shownTitleBar(window), QStringLiteral("Printing Status"));
}

// Docks and task managers match a window to its desktop entry by the window's class on X11, and
// by the desktop file name where the platform passes it on.
void TitleBarsTest::windowIsTiedToItsDesktopEntry() {
    const QStringList windowClass = windowClassOf(*m_window);
    QCOMPARE(windowClass.size(), 2);
    QCOMPARE(windowClass[1], desktopEntryValue(QStringLiteral("StartupWMClass")));
    QVERIFY(!windowClass[1].isEmpty());
    QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
             QFileInfo(QStringLiteral(DESKTOP_ENTRY)).fileName());
}

WINDOW_MANAGER_TEST_MAIN(TitleBarsTest)
#include "tst_titlebars.moc"
