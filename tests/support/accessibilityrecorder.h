#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>

// Records the accessibility events of the objects under test while it lives. Qt sends events
// only while accessibility is active, so the recorder makes it active, as a screen reader would;
// and as a screen reader does, it asks for the interface of every object it hears of.
class AccessibilityRecorder {
public:
    struct Event {
        QAccessible::Event type = QAccessible::InvalidEvent;
        QPointer<QObject> object;
        int cursor = -1;
        int selectionStart = -1;
        int selectionEnd = -1;
    };

    AccessibilityRecorder() {
        recorded().clear();
        QAccessible::installUpdateHandler(&record);
        QAccessible::setActive(true);
    }
    ~AccessibilityRecorder() { QAccessible::installUpdateHandler(nullptr); }
    AccessibilityRecorder(const AccessibilityRecorder&) = delete;
    AccessibilityRecorder& operator=(const AccessibilityRecorder&) = delete;

    // The events of one type sent for one object, in order.
    QList<Event> events(const QObject* object, QAccessible::Event type) const {
        QList<Event> found;
        for (const Event& event : recorded()) {
            if (event.object.data() == object && event.type == type)
                found.append(event);
        }
        return found;
    }
    QList<QAccessible::Event> typesFor(const QObject* object) const {
        QList<QAccessible::Event> types;
        for (const Event& event : recorded()) {
            if (event.object.data() == object)
                types.append(event.type);
        }
        return types;
    }
    void clear() { recorded().clear(); }

private:
    static QList<Event>& recorded() {
        static QList<Event> events;
        return events;
    }

    static void record(QAccessibleEvent* event) {
        event->accessibleInterface();
        Event seen{event->type(), event->object()};
        if (event->type() == QAccessible::TextCaretMoved ||
            event->type() == QAccessible::TextSelectionChanged)
            seen.cursor = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
        if (event->type() == QAccessible::TextSelectionChanged) {
            const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
            seen.selectionStart = selection->selectionStart();
            seen.selectionEnd = selection->selectionEnd();
        }
        recorded().append(seen);
    }
};
