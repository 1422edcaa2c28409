/*
 * A small modeless window that reports how a print job proceeds. The caller drives it: it names
 * the printer, announces the counting, gives the page total, and then reports pages and steps. The
 * total sets the bar's range, so it has to come before the steps. Cancelling only raises a flag
 * and leaves the window open.
 */
#include "printprogresswindow.h"

#include "ui/centredonscreen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The lines take the window's width, whatever their text: the window keeps its size and place
// while they change.
QLabel* centredLine(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    // Keeps Qt from reading a document or printer name that looks like markup as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// The count is a text so that the same wording serves while the total is still unknown.
QString pageStatus(int page, const QString& count) {
    return QStringLiteral("Printing page %1 from %2").arg(page).arg(count);
}

} // namespace

PrintProgressWindow::PrintProgressWindow(const QString& documentName, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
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
    // A range of 0 to 0 would turn the bar into Qt's busy indicator; 0 to 1 shows it empty.
    m_bar->setRange(0, 1);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    // The text lines ask for no width of their own, so this minimum is what makes the window wide
    // enough for them.
    m_bar->setMinimumWidth(360);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    // Otherwise the dialog could make this its default button, and Enter would cancel the
    // printing.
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

void PrintProgressWindow::showCentred() {
    // Placed before it is shown, so the window does not appear elsewhere and jump.
    centreOnScreen(*this);
    show();
}

void PrintProgressWindow::showPrinter(const QString& printerName) {
    m_printerLine->setText(QStringLiteral("Printing on printer %1").arg(printerName));
}

void PrintProgressWindow::showCounting() {
    m_statusLine->setText(pageStatus(1, QStringLiteral(" ... ")));
}

void PrintProgressWindow::showPageCount(int count) {
    // Each page is worth four calls of advance(): 3 pages give 12 steps. QProgressBar ignores a
    // value above its range, so a surplus step changes nothing.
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

// The Cancel button, Escape and the close box all arrive here. QDialog::reject() is not called, so
// the window stays until its owner closes it.
void PrintProgressWindow::reject() {
    m_cancelled = true;
}
