#include "centredonscreen.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <optional>
#include <xcb/xproto.h>

namespace {

QMargins frameOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

QSize sizeOf(const QMargins& frame) {
    return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

const QString kCentringName = QStringLiteral("frameCentring");

// Keeps its window centred while the window manager frames it, then lets go. An X11 window
// manager tells of a new frame by a property of the window (_NET_FRAME_EXTENTS), which Qt reads
// but announces to nobody; so each property change of the window is a cue to look again.
class FrameCentring : public QObject, public QAbstractNativeEventFilter {
public:
    FrameCentring(QWidget& window, std::optional<QSize> frameSize)
        : QObject(&window)
        , m_window(window)
        , m_frameSize(frameSize) {
        setObjectName(kCentringName);
        window.installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
        place();
    }
    ~FrameCentring() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType == "xcb_generic_event_t" && isPropertyChangeOfWindow(message))
            QMetaObject::invokeMethod(this, &FrameCentring::placeIfFramedAnew,
                                      Qt::QueuedConnection);
        return false;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
            // The window on the screen tells when it has been framed and exposed.
            if (QWindow* handle = m_window.windowHandle())
                handle->installEventFilter(this);
            placeIfFramedAnew();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Expose:
            placeIfFramedAnew();
            break;
        case QEvent::Hide:
            letGo();
            break;
        case QEvent::WindowStateChange:
            if (m_window.windowState() &
                (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
                letGo();
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool isPropertyChangeOfWindow(const void* message) const {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const QWindow* handle = m_window.windowHandle();
        return handle &&
               static_cast<const xcb_property_notify_event_t*>(message)->window == handle->winId();
    }

    void placeIfFramedAnew() {
        if (frameOf(m_window) != m_frame)
            place();
    }

    // The window's own rectangle is set, not its frame's position: Qt turns a frame position into
    // a window position with the frame it knew when the request leaves, which may be the old one.
    void place() {
        m_frame = frameOf(m_window);
        const QSize size = m_frameSize ? *m_frameSize - sizeOf(m_frame) : m_window.size();
        const QWidget* parent = m_window.parentWidget();
        const QScreen* screen = parent ? parent->screen() : m_window.screen();
        const QRect outer(QPoint(), size + sizeOf(m_frame));
        const QPoint frameTopLeft = screen->availableGeometry().center() - outer.center();
        m_window.setGeometry(QRect(frameTopLeft + QPoint(m_frame.left(), m_frame.top()), size));
    }

    void letGo() {
        m_window.removeEventFilter(this);
        if (QWindow* handle = m_window.windowHandle())
            handle->removeEventFilter(this);
        deleteLater();
    }

    QWidget& m_window;
    std::optional<QSize> m_frameSize;
    QMargins m_frame;
};

void startCentring(QWidget& window, std::optional<QSize> frameSize) {
    delete window.findChild<QObject*>(kCentringName, Qt::FindDirectChildrenOnly);
    new FrameCentring(window, frameSize);
}

} // namespace

void centreOnScreen(QWidget& window) {
    window.adjustSize();
    startCentring(window, std::nullopt);
}

void centreOnScreen(QWidget& window, QSize frameSize) {
    startCentring(window, frameSize);
}
