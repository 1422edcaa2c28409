#include "help/aboutbox.h"
#include "help/systemdescription.h"
#include "print/printdialog.h"
#include "print/printprogresswindow.h"
#include "support/windowmanagersession.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

namespace {

using DialogMaker = std::function<std::unique_ptr<QDialog>(QWidget* parent)>;

// Counts the paint events of one widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

// Where a frame of this size stands in the middle of the screen.
QRect centred(const QWidget& window, QSize frameSize) {
    const QRect frame(QPoint(), frameSize);
    return frame.translated(window.screen()->availableGeometry().center() - frame.center());
}

} // namespace

Q_DECLARE_METATYPE(DialogMaker)

// The dialogs of a fixed size as a window manager shows them: centred on the screen with the frame
// it puts around them, and with only a close box in their title bars.
class FixedDialogFramesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void centredWithOnlyACloseBox_data();
    void centredWithOnlyACloseBox();
    void progressWindowIsPaintedOnceShown();

private:
    std::unique_ptr<QWidget> m_mainWindow;
};

void FixedDialogFramesTest::initTestCase() {
    SKIP_WITHOUT_WINDOW_MANAGER();
    m_mainWindow = std::make_unique<QWidget>();
    m_mainWindow->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(m_mainWindow.get()));
}

void FixedDialogFramesTest::centredWithOnlyACloseBox_data() {
    QTest::addColumn<DialogMaker>("make");
    QTest::newRow("print dialog") << DialogMaker([](QWidget* parent) {
        return std::make_unique<PrintDialog>(
            PrintOption::ShowProgress, false, [](QWidget*) {}, parent);
    });
    QTest::newRow("progress window") << DialogMaker([](QWidget* parent) {
        auto window = std::make_unique<PrintProgressWindow>(QStringLiteral("<Unknown>"), parent);
        window->showPainted();
        return window;
    });
    QTest::newRow("about box") << DialogMaker([](QWidget* parent) {
        return std::make_unique<AboutBox>(
            SystemDescription{QStringLiteral("TestOS 1"), QStringLiteral("1.2"), 2400}, parent);
    });
}

void FixedDialogFramesTest::centredWithOnlyACloseBox() {
    QFETCH(DialogMaker, make);
    const std::unique_ptr<QDialog> dialog = make(m_mainWindow.get());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // Framed: the frame is larger than the dialog, a title bar above it.
    QTRY_VERIFY(outerFrameOf(*dialog).height() > dialog->height());
    const QRect frame = outerFrameOf(*dialog);
    QTRY_COMPARE(outerFrameOf(*dialog), centred(*dialog, frame.size()));
    QCOMPARE(dialog->frameGeometry(), outerFrameOf(*dialog));

    // Openbox offers no maximize and no resize on a window of fixed size, and a close box on
    // every window; it offers minimize on every dialog, whatever the dialog asks for, so for that
    // the dialog's own request is what is checked.
    QCOMPARE(motifFunctionsOf(*dialog), (QStringList{"resize", "move", "close"}));
    QTRY_VERIFY(allowedActionsOf(*dialog).contains(QStringLiteral("_NET_WM_ACTION_CLOSE")));
    const QStringList actions = allowedActionsOf(*dialog);
    for (const char* offered :
         {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
        QVERIFY2(!actions.contains(QLatin1String(offered)), offered);
}

// The job that follows the showing keeps the event loop waiting, so the window must be on the
// screen and painted by the time it returns.
void FixedDialogFramesTest::progressWindowIsPaintedOnceShown() {
    PrintProgressWindow window(QStringLiteral("<Unknown>"), m_mainWindow.get());
    const PaintCounter paints(window);
    window.showPainted();
    QVERIFY(window.windowHandle()->isExposed());
    QVERIFY(paints.count() > 0);
}

WINDOW_MANAGER_TEST_MAIN(FixedDialogFramesTest)
#include "tst_fixeddialogframes.moc"
