#include "popupopening.h"

#include <QMenu>

namespace {

QAction* firstChoosableEntry(const QMenu& menu) {
    for (QAction* entry : menu.actions()) {
        if (entry->isVisible() && entry->isEnabled() && !entry->isSeparator())
            return entry;
    }
    return nullptr;
}

} // namespace

// The entries are looked at once the menu shows, since some menus bring theirs in step only as
// they are about to show.
void openPopup(QMenu& menu, const QPoint& at, PopupRequest request) {
    menu.popup(at);
    if (request == PopupRequest::ByMouse)
        return;
    if (QAction* first = firstChoosableEntry(menu))
        menu.setActiveAction(first);
}
