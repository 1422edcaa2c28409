/*
 * The actions are listed after popup, when an aboutToShow handler has already added its entries.
 */
#include "shownmenu.h"

#include <QMenu>

QStringList shownCaptions(QMenu* menu, int from) {
    menu->popup(QPoint(10, 10));
    QStringList captions;
    for (const QAction* entry : menu->actions().mid(from))
        captions.append(entry->text());
    menu->hide();
    return captions;
}
