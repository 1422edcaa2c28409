/*
 * Loads a local HTML file into a text browser and scrolls it to named anchors, reporting what
 * fails in the status bar. Loading records whether the file exists, and each topic request relies
 * on that flag, so a request made before any load gets the not-found message. On success and
 * failure alike the window comes to the front.
 */
#include "helpviewerwindow.h"

#include <QFileInfo>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>

HelpViewerWindow::HelpViewerWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_browser(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("Brindlow E-Reader Help"));
    m_browser->setObjectName(QStringLiteral("helpText"));
    // Pages outside the help file belong in the user's browser.
    m_browser->setOpenExternalLinks(true);
    setCentralWidget(m_browser);
    resize(640, 560);
}

void HelpViewerWindow::openHelp(const QString& helpFile, const QString& topic) {
    m_helpFile = helpFile;
    m_loaded = QFileInfo(helpFile).isFile();
    // The path is made absolute so that the file URL does not hang on the working directory.
    if (m_loaded)
        m_browser->setSource(QUrl::fromLocalFile(QFileInfo(helpFile).absoluteFilePath()),
                             QTextDocument::HtmlResource);
    showTopic(topic);
}

void HelpViewerWindow::showTopic(const QString& topic) {
    if (!m_loaded)
        statusBar()->showMessage(QStringLiteral("The help file %1 was not found.").arg(m_helpFile));
    else if (!hasTopic(topic))
        statusBar()->showMessage(
            QStringLiteral("The topic %1 is not in the help file %2.").arg(topic, m_helpFile));
    else {
        statusBar()->clearMessage();
        m_browser->scrollToAnchor(topic);
    }
    bringToFront();
}

bool HelpViewerWindow::hasTopic(const QString& topic) const {
    if (topic.isEmpty())
        return false;
    const QTextDocument* document = m_browser->document();
    // The text is searched here because scrollToAnchor() does not say whether it found the anchor.
    // One fragment can carry several names.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorNames().contains(topic))
                return true;
        }
    }
    return false;
}

void HelpViewerWindow::bringToFront() {
    // show() alone would leave a minimized window minimized.
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}
