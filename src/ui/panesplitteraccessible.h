#pragma once

#include <QAccessibleWidget>

class PaneSplitter;

// The pane splitter as assistive technology sees it: a splitter whose children are the two panes
// and the bar between them, a separator. Qt also keeps a hidden handle before the first pane,
// which is left out.
class PaneSplitterAccessible : public QAccessibleWidget {
public:
    explicit PaneSplitterAccessible(PaneSplitter* splitter);

    // The accessibility factory of the pane splitter and of its handles.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QWidgetList shownChildren() const;
};
