/*
 * Presents the splitter's handles and panes to assistive technology as one flat list of children.
 * shownChildren() rebuilds that list on each call, and childCount(), child() and indexOfChild()
 * all work from it, so their indexes agree as long as no child is shown, hidden or moved in
 * between. create() supplies the interfaces of the splitter and its handles.
 */
#include "panesplitteraccessible.h"

#include "panesplitter.h"

PaneSplitterAccessible::PaneSplitterAccessible(PaneSplitter* splitter)
    : QAccessibleWidget(splitter, QAccessible::Splitter) {}

QAccessibleInterface* PaneSplitterAccessible::create(const QString& className, QObject* object) {
    if (className == QLatin1String("PaneSplitter"))
        return new PaneSplitterAccessible(static_cast<PaneSplitter*>(object));
    // Qt's own role for a handle, the grip, means nothing to AT-SPI.
    if (className == QLatin1String("QSplitterHandle") &&
        qobject_cast<PaneSplitter*>(object->parent()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
    // Null leaves other classes to the remaining factories.
    return nullptr;
}

// In the order they stand: each pane after its handle.
QWidgetList PaneSplitterAccessible::shownChildren() const {
    const auto* splitter = static_cast<const PaneSplitter*>(widget());
    QWidgetList shown;
    for (int i = 0; i < splitter->count(); ++i) {
        for (QWidget* child : {static_cast<QWidget*>(splitter->handle(i)), splitter->widget(i)}) {
            // isHidden(), unlike isVisible(), stays false for a child whose window is merely not
            // shown yet. Two panes give pane 0, handle 1, pane 1.
            if (!child->isHidden())
                shown.append(child);
        }
    }
    return shown;
}

int PaneSplitterAccessible::childCount() const {
    return int(shownChildren().size());
}

QAccessibleInterface* PaneSplitterAccessible::child(int index) const {
    const QWidgetList shown = shownChildren();
    if (index < 0 || index >= shown.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(shown[index]);
}

int PaneSplitterAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child)
        return -1;
    // An object outside the list, or one that is no widget, gives -1.
    return int(shownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
}
