#pragma once

#include <QObject>
#include <QString>

struct ReaderPaths;
class QProcess;
class QWidget;

// The commands of the HELP menu: the help file in the help viewer, the about box and the maker's
// page of further e-book readers. None of them needs an open book. A missing help file is the
// viewer's to tell, a missing browser the desktop's; only a viewer that cannot start is reported.
class HelpCommands : public QObject {
    Q_OBJECT
public:
    // window is the parent of the about box.
    HelpCommands(const ReaderPaths& paths, QWidget* window, QObject* parent = nullptr);
    // Ends the help viewer that Help started, if it still runs.
    ~HelpCommands() override;

    // The help viewer program; by default the one of the reader's paths.
    void setViewerProgram(const QString& program);

    // Opens the help file at its start topic. The first call starts the
    // help viewer; later ones bring the running viewer back to the start topic. A viewer that
    // cannot be started raises "Cannot open file %s" with the viewer's path.
    void showHelp();
    void showAbout();
    void openMoreReadersPage();

private:
    QString viewerProgram() const;

    const ReaderPaths& m_paths;
    QWidget* m_window;
    QProcess* m_viewer;
    QString m_viewerProgram;
};
