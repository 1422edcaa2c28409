#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

// Answers the input boxes that open while it lives, as a user would: types the text into the
// box's edit or pastes it there from the clipboard, then presses OK, Enter or Esc. Records what
// each box showed.
class InputBoxDriver : public QObject {
    Q_OBJECT
public:
    enum class Answer { OkButton, Enter, Escape };
    enum class Entry { Typed, Pasted };

    explicit InputBoxDriver(QString text, Answer answer = Answer::OkButton,
                            Entry entry = Entry::Typed);

    int shownCount() const { return m_shownCount; }
    QString title() const { return m_title; }
    QString prompt() const { return m_prompt; }
    // The edit's text once typed: what its length limit let through.
    QString editText() const { return m_editText; }
    // Whether the box was centred on the screen.
    bool wasCentred() const { return m_centred; }

private:
    void answerOpenBox();
    void enter(QWidget* edit) const;

    QString m_text;
    Answer m_answer;
    Entry m_entry;
    QTimer m_poll;
    int m_shownCount = 0;
    QString m_title;
    QString m_prompt;
    QString m_editText;
    bool m_centred = false;
};
