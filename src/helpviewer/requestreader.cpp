/*
 * Turns the bytes arriving on a descriptor into one signal per non-blank line, driven by the event
 * loop.
 */
#include "requestreader.h"

#include <cerrno>
#include <unistd.h>

RequestReader::RequestReader(int fd, QObject* parent)
    : QObject(parent)
    , m_fd(fd)
    , m_notifier(fd, QSocketNotifier::Read) {
    connect(&m_notifier, &QSocketNotifier::activated, this, &RequestReader::readAvailable);
}

void RequestReader::readAvailable() {
    char buffer[4096];
    const ssize_t count = ::read(m_fd, buffer, sizeof buffer);
    if (count < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    // Zero is the end of input, and a lasting error counts as the same. A descriptor at its end
    // stays readable, so an enabled notifier would keep firing.
    if (count <= 0) {
        m_notifier.setEnabled(false);
        Q_EMIT ended();
        return;
    }
    m_pending.append(buffer, count);
    emitCompleteLines();
}

void RequestReader::emitCompleteLines() {
    qsizetype end = m_pending.indexOf('\n');
    // After "a\nb" arrives, "a" is emitted and "b" waits for its newline.
    while (end >= 0) {
        const QString topic = QString::fromUtf8(m_pending.first(end)).trimmed();
        m_pending.remove(0, end + 1);
        if (!topic.isEmpty())
            Q_EMIT topicRequested(topic);
        end = m_pending.indexOf('\n');
    }
}
