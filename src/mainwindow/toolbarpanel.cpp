/*
 * Draws a strip of fixed height and runs its buttons from the keyboard. Each button added gets the
 * panel as its event filter, so key presses reach the panel before the button. takeKeyboardFocus
 * records the widget that had the focus, the filter moves along the row or clicks, and
 * giveFocusBack returns to the recorded widget.
 */
#include "toolbarpanel.h"

#include "ui/colorref.h"
#include "ui/mouseclickaware.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>

namespace {

constexpr int kHeight = 37;
constexpr int kButtonSize = 33;
// Centres a button, 2 + 33 + 2 = 37, and keeps it clear of the groove, which paintEvent draws on
// rows 0 and 1.
constexpr int kButtonTop = 2;
constexpr std::uint32_t kAzure = 16744964;

} // namespace

ToolbarPanel::ToolbarPanel(QWidget* parent)
    : QFrame(parent) {
    setFixedHeight(kHeight);
    setAutoFillBackground(true);
    QPalette azure = palette();
    azure.setColor(QPalette::Window, colorFromRef(kAzure));
    azure.setColor(QPalette::Button, colorFromRef(kAzure));
    setPalette(azure);
}

QToolButton* ToolbarPanel::addButton(const QString& name, int x, const QString& tooltip,
                                     const QString& picture) {
    auto* button = new MouseClickAware<QToolButton>(this);
    button->setObjectName(name);
    button->setGeometry(x, kButtonTop, kButtonSize, kButtonSize);
    button->setAutoRaise(true);
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(24, 24));
    // Stops clicks and Tab from focusing the button; an explicit setFocus, as in
    // takeKeyboardFocus, still works.
    button->setFocusPolicy(Qt::NoFocus);
    button->installEventFilter(this);
    return button;
}

// The focus comes as from the Tab key, so that the style frames the button for the keyboard user.
void ToolbarPanel::takeKeyboardFocus() {
    const QList<QToolButton*> buttons = pressableButtons();
    if (buttons.isEmpty())
        return;
    QWidget* focused = QApplication::focusWidget();
    // Calling this again from a toolbar button must not record that button, or Esc would lead back
    // into the toolbar.
    if (!buttons.contains(focused))
        m_focusBefore = focused;
    buttons.first()->setFocus(Qt::TabFocusReason);
}

QList<QToolButton*> ToolbarPanel::pressableButtons() const {
    QList<QToolButton*> buttons;
    if (!isVisible())
        return buttons;
    for (QToolButton* button : findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        if (button->isVisible() && button->isEnabled())
            buttons.append(button);
    }
    return buttons;
}

// Round the row: past the last button comes the first.
void ToolbarPanel::moveFocus(QToolButton* from, int step) {
    const QList<QToolButton*> buttons = pressableButtons();
    if (buttons.isEmpty())
        return;
    // A button no longer in the list counts as the first. Adding count keeps the remainder from
    // going negative: with ten buttons, a step of -1 from 0 gives 9 % 10 = 9, and a step of 1 from
    // 9 gives 20 % 10 = 0.
    const qsizetype at = std::max<qsizetype>(buttons.indexOf(from), 0);
    const qsizetype count = buttons.size();
    buttons[(at + step + count) % count]->setFocus(Qt::TabFocusReason);
}

void ToolbarPanel::giveFocusBack() {
    // The QPointer turns null when the recorded widget is destroyed, and then the window itself
    // takes the focus.
    if (m_focusBefore)
        m_focusBefore->setFocus(Qt::OtherFocusReason);
    else
        window()->setFocus(Qt::OtherFocusReason);
}

bool ToolbarPanel::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QToolButton*>(watched);
    if (!button || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Left:
        moveFocus(button, -1);
        return true;
    case Qt::Key_Right:
        moveFocus(button, 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        button->click();
        return true;
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        giveFocusBack();
        return true;
    // Space comes through here to the button, which presses itself. The keys handled above return
    // true, so that Qt does not also act on them, as it would by moving the focus on Tab.
    default:
        return QFrame::eventFilter(watched, event);
    }
}

// A groove on the top edge only: a dark line over a light one.
void ToolbarPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, 0, width(), 0);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 1, width(), 1);
}
