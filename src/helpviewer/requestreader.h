#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>

// Reads the requests that the reader sends the help viewer through its input, one topic per
// line. The end of the input means the reader has gone (or no longer needs help).
class RequestReader : public QObject {
    Q_OBJECT
public:
    // fd is the file descriptor to read; the viewer reads its standard input.
    explicit RequestReader(int fd, QObject* parent = nullptr);

Q_SIGNALS:
    void topicRequested(const QString& topic);
    void ended();

private:
    void readAvailable();
    void emitCompleteLines();

    int m_fd;
    QSocketNotifier m_notifier;
    QByteArray m_pending;
};
