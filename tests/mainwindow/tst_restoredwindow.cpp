#include "emptyshelfwindow.h"
#include "mainwindow/mainwindow.h"
#include "support/programdirectory.h"
#include "support/windowmanagersession.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QToolButton>

// The main window restored under a real window manager: its outer size, frame included, is
// 696 x 517, whatever frame the window manager gives a maximized window and a restored one.
class RestoredWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void restoredFrameIsCentred_data();
    void restoredFrameIsCentred();
    void booksPopupOfTheMovedWindow();

private:
    void restore();

    std::unique_ptr<ProgramDirectory> m_program;
    std::unique_ptr<MainWindow> m_window;
};

void RestoredWindowTest::initTestCase() {
    SKIP_WITHOUT_WINDOW_MANAGER();
}

void RestoredWindowTest::init() {
    m_program = std::make_unique<ProgramDirectory>();
    m_window = startedOnEmptyShelf(*m_program);
}

void RestoredWindowTest::cleanup() {
    m_window.reset();
    m_program.reset();
}

// The window starts maximized, as the reader does, and the user restores it.
void RestoredWindowTest::restore() {
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    const QRect available = m_window->screen()->availableGeometry();
    QTRY_COMPARE(outerFrameOf(*m_window).size(), available.size());
    m_window->showNormal();
}

void RestoredWindowTest::restoredFrameIsCentred_data() {
    QTest::addColumn<bool>("maximizedFirst");
    QTest::newRow("restored after showing maximized") << true;
    QTest::newRow("restored before it shows") << false;
}

void RestoredWindowTest::restoredFrameIsCentred() {
    QFETCH(bool, maximizedFirst);
    if (maximizedFirst) {
        restore();
    } else {
        m_window->showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    const QRect frame(QPoint(), QSize(696, 517));
    const QRect expected =
        frame.translated(m_window->screen()->availableGeometry().center() - frame.center());
    QTRY_COMPARE(outerFrameOf(*m_window), expected);
    QTRY_COMPARE(m_window->frameGeometry(), expected);
    // The frame has borders all round and a title bar.
    QVERIFY(m_window->geometry().left() > expected.left());
    QVERIFY(m_window->geometry().top() > expected.top() + 10);
}

// Restored and moved to (100, 50), the Books button opens the popup at (274, 179).
void RestoredWindowTest::booksPopupOfTheMovedWindow() {
    restore();
    QTRY_COMPARE(outerFrameOf(*m_window).size(), QSize(696, 517));
    m_window->move(100, 50);
    QTRY_COMPARE(outerFrameOf(*m_window), QRect(100, 50, 696, 517));
    QTRY_COMPARE(m_window->frameGeometry(), QRect(100, 50, 696, 517));
    auto* popup = m_window->findChild<QMenu*>(QStringLiteral("booksPopup"));
    popup->close();
    m_window->findChild<QToolButton*>(QStringLiteral("booksButton"))->click();
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->pos(), QPoint(274, 179));
    popup->close();
}

WINDOW_MANAGER_TEST_MAIN(RestoredWindowTest)
#include "tst_restoredwindow.moc"
