#pragma once

#include <QMainWindow>

class QTextBrowser;

// The window of the help viewer: the help file, an HTML text, in a browser that follows its
// links, opened at a topic, the name of an anchor in the file. What cannot be shown (no file, no
// such topic) is said in the status bar.
class HelpViewerWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpViewerWindow(QWidget* parent = nullptr);

    // Loads the help file and shows it at the topic.
    void openHelp(const QString& helpFile, const QString& topic);
    // Shows the window again, in front, at the topic of the file already loaded.
    void showTopic(const QString& topic);

    QTextBrowser* browser() const { return m_browser; }

private:
    bool hasTopic(const QString& topic) const;
    void bringToFront();

    QTextBrowser* m_browser;
    QString m_helpFile;
    bool m_loaded = false;
};
