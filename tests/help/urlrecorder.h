#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Stands in for the web browser and the mail program while it lives: every address the reader
// asks the desktop to open is recorded instead of opened.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder() {
        for (const QString& scheme : schemes())
            QDesktopServices::setUrlHandler(scheme, this, "record");
    }
    ~UrlRecorder() override {
        for (const QString& scheme : schemes())
            QDesktopServices::unsetUrlHandler(scheme);
    }

    const QList<QUrl>& urls() const { return m_urls; }

public Q_SLOTS:
    void record(const QUrl& url) { m_urls.append(url); }

private:
    static QStringList schemes() {
        return {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ftp"),
                QStringLiteral("mailto")};
    }

    QList<QUrl> m_urls;
};
