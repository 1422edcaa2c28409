#include "panesplitter.h"

PaneSplitter::PaneSplitter(QWidget* parent)
    : QSplitter(Qt::Horizontal, parent) {
    setHandleWidth(6);
    setChildrenCollapsible(false);
    setAutoFillBackground(true);
    connect(this, &QSplitter::splitterMoved, this, [this](int position) { m_position = position; });
}

void PaneSplitter::setPosition(int position) {
    m_position = position;
    applyPosition();
}

void PaneSplitter::setColor(const QColor& color) {
    QPalette colored = palette();
    colored.setColor(QPalette::Window, color);
    colored.setColor(QPalette::Button, color);
    setPalette(colored);
}

// Qt gives every pane a handle before it and hides the first pane's, so the one that shows is the
// bar that sets the contents pane's width.
QSplitterHandle* PaneSplitter::createHandle() {
    QSplitterHandle* handle = QSplitter::createHandle();
    handle->setAccessibleName(QStringLiteral("Contents width"));
    return handle;
}

void PaneSplitter::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    applyPosition();
}

// The right pane takes whatever the left one leaves, so the left keeps its width.
void PaneSplitter::applyPosition() {
    if (count() == 2)
        setSizes({m_position, std::max(0, width() - m_position - handleWidth())});
}
