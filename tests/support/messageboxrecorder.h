#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QTimer>

// What a message box said when it was shown.
struct RecordedBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers every modal message box that opens while it lives: records what the box said, then
// presses its default button (or closes it). Tests use it around code that may report.
class MessageBoxRecorder : public QObject {
    Q_OBJECT
public:
    MessageBoxRecorder();

    const QList<RecordedBox>& boxes() const { return m_boxes; }
    QStringList texts() const;

private:
    void answerOpenBox();

    QTimer m_poll;
    QList<RecordedBox> m_boxes;
};
