#pragma once

#include <QString>
#include <exception>

// A failure the user must see. It carries the exact text of the message; the handler dispatcher
// shows it in the default error report.
class ReaderError : public std::exception {
public:
    explicit ReaderError(QString message)
        : m_message(std::move(message))
        , m_utf8(m_message.toUtf8()) {}

    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

    static ReaderError cannotOpenFile(const QString& path) {
        return ReaderError(QStringLiteral("Cannot open file %1").arg(path));
    }
    static ReaderError cannotCreateFile(const QString& path) {
        return ReaderError(QStringLiteral("Cannot create file %1").arg(path));
    }
    static ReaderError notAnInteger(const QString& text) {
        return ReaderError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    }

private:
    QString m_message;
    QByteArray m_utf8;
};
