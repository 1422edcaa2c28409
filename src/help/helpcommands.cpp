#include "helpcommands.h"

#include "aboutbox.h"
#include "support/product.h"
#include "support/readererror.h"
#include "support/readerpaths.h"
#include "weblink.h"

#include <QProcess>

namespace {

const QString kStartTopic = QStringLiteral("BrindlowE-Reader");

// The viewer leaves when its input ends; one that has not left by then is stopped.
constexpr int kViewerExitWaitMs = 3000;

} // namespace

HelpCommands::HelpCommands(const ReaderPaths& paths, QWidget* window, QObject* parent)
    : QObject(parent)
    , m_paths(paths)
    , m_window(window)
    , m_viewer(new QProcess(this)) {
    // What the viewer prints goes to the reader's own output instead of piling up unread.
    m_viewer->setProcessChannelMode(QProcess::ForwardedChannels);
}

HelpCommands::~HelpCommands() {
    if (m_viewer->state() == QProcess::NotRunning)
        return;
    m_viewer->closeWriteChannel();
    if (!m_viewer->waitForFinished(kViewerExitWaitMs)) {
        m_viewer->kill();
        m_viewer->waitForFinished();
    }
}

void HelpCommands::setViewerProgram(const QString& program) {
    m_viewerProgram = program;
}

void HelpCommands::showHelp() {
    // A running viewer reads one topic per line from its input and shows itself at that topic.
    if (m_viewer->state() != QProcess::NotRunning) {
        m_viewer->write(kStartTopic.toUtf8() + '\n');
        return;
    }
    const QString program = viewerProgram();
    m_viewer->start(program, {m_paths.helpFile, kStartTopic});
    // A viewer that cannot start is a broken installation, not a missing help topic.
    if (!m_viewer->waitForStarted())
        throw ReaderError(QStringLiteral("Cannot open file %1").arg(program));
}

void HelpCommands::showAbout() {
    AboutBox box(describeSystem(), m_window);
    box.exec();
}

void HelpCommands::openMoreReadersPage() {
    openWebAddress(product::webAddress);
}

QString HelpCommands::viewerProgram() const {
    if (!m_viewerProgram.isEmpty())
        return m_viewerProgram;
    return m_paths.helpViewer;
}
