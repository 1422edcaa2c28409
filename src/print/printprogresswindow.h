#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// The window "Printing Status" that a print job shows while it prints, when asked to. It is not
// modal, so the reader goes on working meanwhile; its Cancel only marks the job as cancelled, and
// the job looks at the mark before it starts and before each page.
class PrintProgressWindow : public QDialog {
    Q_OBJECT
public:
    PrintProgressWindow(const QString& documentName, QWidget* parent = nullptr);

    // Shows the window in the middle of the screen and returns once it has been painted there,
    // so the work that follows does not leave it blank. Meanwhile no user input gets through.
    void showPainted();

    void showPrinter(const QString& printerName);
    void showCounting();
    // Once the pages are counted, the bar takes four steps for each.
    void showPageCount(int count);
    // The page being printed (one-based) of the count.
    void showPage(int page, int count);
    void advance();

    bool isCancelled() const { return m_cancelled; }
    // Closing the window or pressing Escape cancels too; the window stays until the job ends.
    void reject() override;

private:
    QLabel* m_printerLine;
    QLabel* m_statusLine;
    QProgressBar* m_bar;
    bool m_cancelled = false;
};
