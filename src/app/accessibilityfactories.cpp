/*
 * Registers the accessibility factories of the reader's widgets with Qt, which tries the last one
 * installed first, so later entries take precedence.
 */
#include "accessibilityfactories.h"

#include "help/linklabelaccessible.h"
#include "mainwindow/toolbarpanelaccessible.h"
#include "textview/textviewaccessible.h"
#include "ui/panesplitteraccessible.h"

void installAccessibilityFactories() {
    for (const QAccessible::InterfaceFactory factory :
         {&TextViewAccessible::create, &LinkLabelAccessible::create,
          &ToolbarPanelAccessible::create, &PaneSplitterAccessible::create})
        QAccessible::installFactory(factory);
}
