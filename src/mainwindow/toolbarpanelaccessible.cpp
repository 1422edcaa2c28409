/*
 * Reports the toolbar to assistive technology with the tool bar role; the factory answers null for
 * any other class name.
 */
#include "toolbarpanelaccessible.h"

#include "toolbarpanel.h"

ToolbarPanelAccessible::ToolbarPanelAccessible(ToolbarPanel* toolbar)
    : QAccessibleWidget(toolbar, QAccessible::ToolBar) {}

QAccessibleInterface* ToolbarPanelAccessible::create(const QString& className, QObject* object) {
    if (className == QLatin1String("ToolbarPanel"))
        return new ToolbarPanelAccessible(static_cast<ToolbarPanel*>(object));
    return nullptr;
}
