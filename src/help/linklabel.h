#pragma once

#include <QLabel>

class QEnterEvent;

// An address shown as a link: blue and underlined; red without underline under the mouse;
// yellow and underlined while the mouse button is held on it. The address is its tooltip and the
// pointer over it is the hand. A click (press and release on the label) activates it. Tab reaches
// it, and Enter or Space activates it then; a click never gives it the focus.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    enum class Look { Normal, Hovered, Pressed };

    LinkLabel(const QString& address, QWidget* parent);

    Look look() const;

Q_SIGNALS:
    void activated();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateLook();

    bool m_hovered = false;
    bool m_pressed = false;
};
