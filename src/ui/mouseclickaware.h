#pragma once

#include "ui/popupopening.h"

#include <QMouseEvent>
#include <QScopedValueRollback>

class QWidget;

// What popupRequestFrom reads of a MouseClickAware widget.
class MouseClickState {
public:
    virtual ~MouseClickState() = default;
    bool answersMouseClick() const { return m_answersMouseClick; }

protected:
    bool m_answersMouseClick = false;
};

// A widget that knows when it answers a mouse click: a button clicks, and a menu triggers its
// entry, while it handles the release of a mouse button. A key, a timer or an accessibility action
// clicks it at any other time.
template <typename Widget> class MouseClickAware : public Widget, public MouseClickState {
public:
    using Widget::Widget;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        const QScopedValueRollback answering(m_answersMouseClick, true);
        Widget::mouseReleaseEvent(event);
    }
};

// ByMouse while `source` is answering a mouse click: a button clicked, or an entry of a menu
// chosen, with the mouse. Only the widgets made as MouseClickAware know it; every other source
// answers WithoutMouse.
PopupRequest popupRequestFrom(const QWidget* source);
