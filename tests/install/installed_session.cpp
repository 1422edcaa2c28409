// Sessions with the installed reader, run from <prefix>/bin beside it so that the reader takes
// the installed layout. One opens the first book, adds a bookmark, changes a colour, scrolls and
// closes, and fails on any message the reader shows; the other starts on a data folder it cannot
// enter.
#include "app/startup.h"
#include "session/readingsession.h"
#include "support/dialogdriver.h"
#include "support/messageboxrecorder.h"
#include "textview/textview.h"
#include "ui/inputbox.h"

#include <QColorDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

class InstalledSessionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openBookmarkRecolourAndClose();
    void startsWithDataItCannotEnter();

private:
    QString prefix() const {
        return QDir(QCoreApplication::applicationDirPath() + "/..").absolutePath();
    }
};

void InstalledSessionTest::openBookmarkRecolourAndClose() {
    MessageBoxRecorder boxes;
    const std::unique_ptr<MainWindow> window = startReader(QCoreApplication::applicationDirPath());
    QCOMPARE(window->session().paths().booksDirectory, prefix() + "/share/brindlow/books/");
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    window->findChild<QMenu*>(QStringLiteral("booksMenu"))->actions().first()->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(window->session().isBookOpened(), 60'000);

    DialogDriver driver;
    driver.answer<InputBox>([](InputBox* box) {
        QTest::keyClicks(box->findChild<QLineEdit*>(), QStringLiteral("Installed"));
        box->accept();
    });
    driver.answer<QColorDialog>([](QColorDialog* dialog) {
        dialog->setCurrentColor(Qt::red);
        press(dialog, QDialogButtonBox::Ok);
    });
    window->findChild<QAction*>(QStringLiteral("addBookmarkEntry"))->trigger();
    window->findChild<QAction*>(QStringLiteral("contentsColorEntry"))->trigger();
    QCOMPARE(driver.answered(), 2);

    window->findChild<TextView*>(QStringLiteral("textView"))->setTopLine(12);
    QVERIFY(window->close());
    QCOMPARE(boxes.texts(), QStringList());
}

// The layout is still the installed one, and the message names the files list where it is.
void InstalledSessionTest::startsWithDataItCannotEnter() {
    MessageBoxRecorder boxes;
    const std::unique_ptr<MainWindow> window = startReader(QCoreApplication::applicationDirPath());
    const QString books = prefix() + "/share/brindlow/books/";
    QCOMPARE(window->session().paths().booksDirectory, books);
    QCOMPARE(boxes.texts(), QStringList{"Cannot open file " + books + "files.txt."});
}

QTEST_MAIN(InstalledSessionTest)
#include "installed_session.moc"
