/*
 * Two flags, hovered and pressed, hold the label's state. The mouse handlers change them and then
 * call updateLook, which turns the resulting look into a text colour and an underline. A completed
 * click and the activation keys both end in the activated signal, and what happens then is up to
 * whoever is connected to it.
 */
#include "linklabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

LinkLabel::LinkLabel(const QString& address, QWidget* parent)
    : QLabel(address, parent) {
    setTextFormat(Qt::PlainText);
    setToolTip(address);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    updateLook();
}

LinkLabel::Look LinkLabel::look() const {
    // A held button outranks hovering, so the label stays yellow while both flags are set.
    if (m_pressed)
        return Look::Pressed;
    return m_hovered ? Look::Hovered : Look::Normal;
}

void LinkLabel::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    updateLook();
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
    m_hovered = false;
    updateLook();
    QLabel::leaveEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(event);
    // The event is not passed to QLabel, which could ignore it and let it travel on to the parent.
    // Having taken the press, the label also gets the release, even one outside its bounds.
    m_pressed = true;
    updateLook();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressed)
        return QLabel::mouseReleaseEvent(event);
    m_pressed = false;
    // Letting go elsewhere takes the click back, as with a button.
    m_hovered = rect().contains(event->position().toPoint());
    // Both flags are settled and the look is updated before the signal, so a receiver that opens
    // another window leaves no link looking pressed.
    updateLook();
    if (m_hovered)
        Q_EMIT activated();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Enter on the number pad carries the keypad modifier, so that one is allowed; with Ctrl, Alt
    // or Shift the key is left to QLabel. Returning without passing the key on keeps Enter from
    // also pressing the dialog's default button.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        Q_EMIT activated();
        return;
    }
    QLabel::keyPressEvent(event);
}

// Only the keyboard brings the focus here, so only a keyboard user sees the frame.
void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

void LinkLabel::updateLook() {
    const Look current = look();
    QPalette colors = palette();
    const Qt::GlobalColor color = current == Look::Pressed   ? Qt::yellow
                                  : current == Look::Hovered ? Qt::red
                                                             : Qt::blue;
    // WindowText is the palette role in which QLabel draws its text.
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
    QFont linkFont = font();
    linkFont.setUnderline(current != Look::Hovered);
    setFont(linkFont);
}
