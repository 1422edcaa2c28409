#include "app/startup.h"
#include "help/aboutbox.h"
#include "help/linklabel.h"
#include "support/accessibilityrecorder.h"
#include "support/accessibilitysession.h"
#include "support/dialogdriver.h"
#include "support/product.h"
#include "support/programdirectory.h"

#include <QAccessible>
#include <QMenu>
#include <QTest>

// What a screen reader meets in the reader as it starts, with Qt's accessibility bridge active on
// an X server and a session bus of the test's own, and the reader's own start-up run as its main
// function runs it.
class ScreenReaderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void emailLinkIsALinkInTheFirstAboutBox();
    void booksPopupOfTheStartUpTimerSaysItsFirstEntry();

private:
    std::unique_ptr<AccessibilityRecorder> m_recorder;
    std::unique_ptr<ProgramDirectory> m_program;
    std::unique_ptr<MainWindow> m_window;
};

void ScreenReaderTest::initTestCase() {
    WAIT_FOR_ACCESSIBILITY_BUS();
    m_recorder = std::make_unique<AccessibilityRecorder>();
    m_program = std::make_unique<ProgramDirectory>();
    m_program->writeBook(QStringLiteral("galva.zip"), "LETTERS FROM GALVADOR\r\n");
    m_program->writeFile(QStringLiteral("files.txt"), "galva.zip\r\n");
    m_window = startReader(m_program->path());
}

void ScreenReaderTest::cleanupTestCase() {
    m_window.reset();
    m_program.reset();
    m_recorder.reset();
}

// The first about box of the run: its links are links, with the press action that opens them.
void ScreenReaderTest::emailLinkIsALinkInTheFirstAboutBox() {
    QList<QAccessible::Role> roles;
    QStringList actions;
    DialogDriver driver;
    driver.answer<AboutBox>([&](AboutBox* box) {
        for (const char* name : {"emailLink", "webLink"}) {
            QAccessibleInterface* link =
                QAccessible::queryAccessibleInterface(box->findChild<LinkLabel*>(name));
            roles.append(link->role());
            if (QAccessibleActionInterface* actionsOfLink = link->actionInterface())
                actions.append(actionsOfLink->actionNames());
        }
        box->reject();
    });
    m_window->findChild<QAction*>(QStringLiteral("aboutEntry"))->trigger();
    QCOMPARE(driver.answered(), 1);
    QCOMPARE(roles, (QList<QAccessible::Role>{QAccessible::Link, QAccessible::Link}));
    const QString press = QAccessibleActionInterface::pressAction();
    QCOMPARE(actions, (QStringList{press, press}));
}

// The popup that opens by itself two seconds after start-up gives its first entry the focus, which
// a screen reader says.
void ScreenReaderTest::booksPopupOfTheStartUpTimerSaysItsFirstEntry() {
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto* popup = m_window->findChild<QMenu*>(QStringLiteral("booksPopup"));
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 5000);
    QVERIFY(!m_recorder->events(popup, QAccessible::Focus).isEmpty());
    popup->close();
}

ACCESSIBILITY_SESSION_TEST_MAIN(ScreenReaderTest)
#include "tst_screenreader.moc"
