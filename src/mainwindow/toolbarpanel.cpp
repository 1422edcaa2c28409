#include "toolbarpanel.h"

#include "ui/colorref.h"

#include <QPainter>
#include <QToolButton>

namespace {

constexpr int kHeight = 37;
constexpr int kButtonSize = 33;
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
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setGeometry(x, kButtonTop, kButtonSize, kButtonSize);
    button->setAutoRaise(true);
    button->setToolTip(tooltip);
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(24, 24));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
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
