/*
 * Describes link labels to Qt's accessibility layer; for other classes the factory returns null,
 * so Qt can go on to its other factories.
 */
#include "linklabelaccessible.h"

#include "linklabel.h"

LinkLabelAccessible::LinkLabelAccessible(LinkLabel* label)
    : QAccessibleWidget(label, QAccessible::Link) {}

QAccessibleInterface* LinkLabelAccessible::create(const QString& className, QObject* object) {
    if (className == QLatin1String("LinkLabel"))
        return new LinkLabelAccessible(static_cast<LinkLabel*>(object));
    return nullptr;
}

QString LinkLabelAccessible::text(QAccessible::Text t) const {
    // A name set explicitly on the widget wins over the address.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return static_cast<const LinkLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
}

QStringList LinkLabelAccessible::actionNames() const {
    return {pressAction()};
}

void LinkLabelAccessible::doAction(const QString& actionName) {
    // Emits the same signal as a click, so the same handlers run.
    if (actionName == pressAction())
        Q_EMIT static_cast<LinkLabel*>(widget())->activated();
}
