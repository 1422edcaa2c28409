#pragma once

#include "print/printersystem.h"
#include "support/dialogdriver.h"

#include <QList>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QTimer>
#include <functional>

class QCheckBox;
class QPrinter;
class QWidget;

// Printers that print to a PDF file. The tests set whether a default printer exists, whether it
// can be used, after how many pages it fails, and whether it takes the jobs.
class PdfPrinters : public PrinterSystem {
public:
    explicit PdfPrinters(QString outputPath);

    QString defaultPrinterName() const override { return defaultName; }
    std::unique_ptr<QPrinter> createPrinter(const QString& name) const override;
    bool isUsable(const QPrinter&) const override { return usable; }
    bool tookLastJob(const QPrinter&) const override { return takesJobs; }

    QString outputPath;
    QString defaultName = QStringLiteral("PDF printer");
    bool usable = true;
    bool takesJobs = true;
    // Starting a new page fails once this many pages were begun; never when negative.
    int failAfterPages = -1;
};

// A word that pdftotext found on a page, with its box in points.
struct PdfWord {
    int page = 0;
    QString text;
    QRectF box;
};

int pdfPageCount(const QString& path);
QList<PdfWord> pdfWords(const QString& path);
// The words' texts in reading order, page after page.
QStringList pdfTexts(const QString& path);
// The words of a page, by rows of the same top edge, each row left to right.
QList<QList<PdfWord>> pdfRows(const QString& path, int page);

QCheckBox* checkBoxOf(QWidget& dialog, const QString& caption);
// Clicks once the event loop turns again, so a dialog the click opens does not run inside the
// caller.
void clickButtonLater(QWidget& dialog, const QString& caption);

// Runs `watch` again and again while the event loop turns, a print job's included, until the
// watcher dies.
class Watcher : public QObject {
    Q_OBJECT
public:
    explicit Watcher(std::function<void()> watch);

private:
    QTimer m_poll;
    std::function<void()> m_watch;
};
