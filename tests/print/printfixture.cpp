/*
 * Lets print tests write PDF files and read them back, and gives them helpers for dialogs.
 * PdfPrinters hands out printers that write to one path; pdfinfo and pdftotext then report what
 * was drawn. pdfWords parses the words, and pdfTexts and pdfRows build on it, running the tool
 * anew at each call. A tool that does not start yields empty output, hence no words and a page
 * count of -1.
 */
#include "printfixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace {

// A PDF printer that refuses further pages once it has begun a given number.
class FailingPrinter : public QPrinter {
public:
    explicit FailingPrinter(int failAfterPages)
        : QPrinter(QPrinter::HighResolution)
        , m_failAfterPages(failAfterPages) {}

    bool newPage() override {
        // The first page begins without newPage(), so the call numbered n ends page n. With a
        // limit of 3, calls one and two succeed and the third fails, with three pages begun.
        if (m_failAfterPages >= 0 && ++m_pages >= m_failAfterPages)
            return false;
        return QPrinter::newPage();
    }

private:
    int m_failAfterPages;
    int m_pages = 0;
};

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString unescaped(QString text) {
    // The ampersand comes last: done first, it would turn "&amp;lt;" into "&lt;" and then wrongly
    // into "<".
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

} // namespace

PdfPrinters::PdfPrinters(QString outputPath)
    : outputPath(std::move(outputPath)) {}

std::unique_ptr<QPrinter> PdfPrinters::createPrinter(const QString&) const {
    // The limit is copied here, so changing failAfterPages later affects only printers created
    // afterwards.
    auto printer = std::make_unique<FailingPrinter>(failAfterPages);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(outputPath);
    return printer;
}

int pdfPageCount(const QString& path) {
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                   QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pages.match(run(QStringLiteral("pdfinfo"), {path}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QList<PdfWord> pdfWords(const QString& path) {
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // One pattern finds both page starts and words, so a single pass in document order can number
    // the pages, from 1.
    const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    int page = 0;
    for (const QRegularExpressionMatch& match : tag.globalMatch(html)) {
        if (match.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        const QPointF topLeft(match.captured(1).toDouble(), match.captured(2).toDouble());
        const QPointF bottomRight(match.captured(3).toDouble(), match.captured(4).toDouble());
        words.append({page, unescaped(match.captured(5)), QRectF(topLeft, bottomRight)});
    }
    return words;
}

QStringList pdfTexts(const QString& path) {
    QStringList texts;
    for (const PdfWord& word : pdfWords(path))
        texts.append(word.text);
    return texts;
}

QList<QList<PdfWord>> pdfRows(const QString& path, int page) {
    std::map<int, QList<PdfWord>> byTop;
    // Words share a row when their bottom edges round to the same point: 99.6 and 100.2 both give
    // 100. The map's key order then puts the rows from top to bottom.
    for (const PdfWord& word : pdfWords(path))
        if (word.page == page)
            byTop[qRound(word.box.bottom())].append(word);
    QList<QList<PdfWord>> rows;
    for (auto& [bottom, row] : byTop) {
        std::sort(row.begin(), row.end(),
                  [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
        rows.append(row);
    }
    return rows;
}

QCheckBox* checkBoxOf(QWidget& dialog, const QString& caption) {
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
        if (box->text() == caption)
            return box;
    return nullptr;
}

void clickButtonLater(QWidget& dialog, const QString& caption) {
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->text() == caption) {
            QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
            return;
        }
}

Watcher::Watcher(std::function<void()> watch)
    : m_watch(std::move(watch)) {
    connect(&m_poll, &QTimer::timeout, this, [this] { m_watch(); });
    // An interval of 0 fires whenever the pending events are done, so the watch function should be
    // quick.
    m_poll.start(0);
}
