/*
 * A timer polls the active modal widget; a visible message box is recorded and then closed, so the
 * code that waits for it goes on by itself.
 */
#include "messageboxrecorder.h"

#include <QApplication>
#include <QPushButton>

MessageBoxRecorder::MessageBoxRecorder() {
    connect(&m_poll, &QTimer::timeout, this, &MessageBoxRecorder::answerOpenBox);
    m_poll.start(5);
}

QStringList MessageBoxRecorder::texts() const {
    QStringList texts;
    for (const RecordedBox& box : m_boxes)
        texts.append(box.text);
    return texts;
}

void MessageBoxRecorder::answerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    // Recorded before the click, after which the box may be gone.
    m_boxes.append({box->windowTitle(), box->text(), box->icon()});
    if (QPushButton* button = box->defaultButton())
        button->click();
    else
        box->done(0);
}
