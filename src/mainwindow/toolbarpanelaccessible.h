#pragma once

#include <QAccessibleWidget>

class ToolbarPanel;

// The toolbar as assistive technology sees it: a tool bar, where Qt would see the frame it is
// drawn on.
class ToolbarPanelAccessible : public QAccessibleWidget {
public:
    explicit ToolbarPanelAccessible(ToolbarPanel* toolbar);

    // The accessibility factory of the toolbar.
    static QAccessibleInterface* create(const QString& className, QObject* object);
};
