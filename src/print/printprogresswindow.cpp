/*
 * Builds the status window of a print job and gets it onto the screen before the job's work can
 * hold up its painting. showPainted() runs a local event loop until the window system exposes the
 * window, then paints at once. After that the other calls only change labels and the bar, whose
 * range showPageCount() sets for advance() to step through.
 */
#include "printprogresswindow.h"

#include "ui/centredonscreen.h"
#include "ui/fixeddialog.h"

#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The lines take the window's width, whatever their text: the window keeps its size and place
// while they change.
QLabel* centredLine(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    // Ignored keeps the text's width out of the layout, so a long document name is cut off instead
    // of widening the window.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// How long a window manager may take to put the window on the screen before the job goes on
// without it.
constexpr int kExposeWaitMs = 2000;

// Ends a wait once the window it watches is on the screen.
class ExposeWatch : public QObject {
public:
    explicit ExposeWatch(QEventLoop& wait)
        : m_wait(wait) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Expose events also arrive when a window stops being visible, hence the second test.
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            m_wait.quit();
        return false;
    }

private:
    QEventLoop& m_wait;
};

// Lets the window system's events other than user input through until the window is on the
// screen.
void waitUntilExposed(QWindow& window) {
    // A window already exposed may get no further Expose event, and the wait would last until the
    // timeout.
    if (window.isExposed())
        return;
    QEventLoop wait;
    ExposeWatch watch(wait);
    window.installEventFilter(&watch);
    // With the loop as its context, the timer cannot fire into a loop that is already gone.
    QTimer::singleShot(kExposeWaitMs, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    window.removeEventFilter(&watch);
}

QString pageStatus(int page, const QString& count) {
    return QStringLiteral("Printing page %1 from %2").arg(page).arg(count);
}

} // namespace

PrintProgressWindow::PrintProgressWindow(const QString& documentName, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags)
    , m_printerLine(centredLine(QStringLiteral("Searching printers ..."), this))
    , m_statusLine(centredLine(QStringLiteral("Printing pages:    calculation ..."), this))
    , m_bar(new QProgressBar(this)) {
    setObjectName(QStringLiteral("printProgressWindow"));
    setWindowTitle(QStringLiteral("Printing Status"));
    setModal(false);
    m_printerLine->setObjectName(QStringLiteral("printerLine"));
    m_statusLine->setObjectName(QStringLiteral("statusLine"));
    auto* documentLine = centredLine(documentName, this);
    documentLine->setObjectName(QStringLiteral("documentLine"));
    // A range of 0 to 0 would show Qt's busy indicator; this one shows an empty bar until the
    // pages are counted.
    m_bar->setRange(0, 1);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    m_bar->setMinimumWidth(360);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    // Push buttons in a dialog are auto-default, so Enter could otherwise press Cancel.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &PrintProgressWindow::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_printerLine);
    layout->addWidget(m_statusLine);
    layout->addWidget(documentLine);
    layout->addWidget(m_bar);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void PrintProgressWindow::showPainted() {
    centreOnScreen(*this);
    show();
    // windowHandle() is null until the native window exists, which show() sees to.
    waitUntilExposed(*windowHandle());
    repaint();
}

void PrintProgressWindow::showPrinter(const QString& printerName) {
    m_printerLine->setText(QStringLiteral("Printing on printer %1").arg(printerName));
}

void PrintProgressWindow::showCounting() {
    m_statusLine->setText(pageStatus(1, QStringLiteral(" ... ")));
}

// For 5 pages the range is 0 to 20, and 20 calls of advance() fill the bar.
void PrintProgressWindow::showPageCount(int count) {
    m_bar->setRange(0, 4 * count);
    m_bar->setValue(0);
    showPage(1, count);
}

void PrintProgressWindow::showPage(int page, int count) {
    m_statusLine->setText(pageStatus(page, QString::number(count)));
}

void PrintProgressWindow::advance() {
    m_bar->setValue(m_bar->value() + 1);
}

// QDialog::reject() is not called, because it would hide the window.
void PrintProgressWindow::reject() {
    m_cancelled = true;
}
