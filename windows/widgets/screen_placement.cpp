#include "windows/widgets/screen_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <optional>

namespace talviro {

namespace {

// One axis: the start that keeps [start, start + length) inside [low, high), or low when it cannot.
int startInside(int start, int length, int low, int high)
{
    if (length >= high - low)
        return low;
    return std::clamp(start, low, high - length);
}

// Watches a window from its first showing until its frame is placed for good.
class ScreenPlacement : public QObject {
public:
    ScreenPlacement(QWidget *window, QPoint framePosition)
        : QObject(window), m_window(window), m_framePosition(framePosition)
    {
        window->move(framePosition); // before the window exists, a move places its frame
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show && !m_shownWith) {
            m_shownWith = place();
            if (QWindow *handle = m_window->windowHandle())
                handle->installEventFilter(this);
        } else if (watched == m_window->windowHandle() && event->type() == QEvent::Expose && m_shownWith &&
                   !m_framed) {
            // A window manager frames a window only after it was asked to show it; the frame's size is
            // known once the window is on screen.
            if (frameMargins() != *m_shownWith) {
                m_framed = true;
                place();
            }
        }
        return false;
    }

private:
    // The desktop's frame around the window as the window system now reports it.
    QMargins frameMargins() const
    {
        const QWindow *handle = m_window->windowHandle();
        return handle ? handle->frameMargins() : QMargins();
    }

    // Returns the frame margins it placed the frame with.
    QMargins place()
    {
        const QMargins margins = frameMargins();
        QScreen *screen = QGuiApplication::screenAt(m_framePosition);
        if (!screen)
            screen = m_window->screen();
        if (!screen)
            return margins;
        const QRect frame(m_framePosition, m_window->size().grownBy(margins));
        const QPoint position = framePositionInside(frame, screen->availableGeometry());
        if (m_window->geometry().topLeft() - QPoint(margins.left(), margins.top()) == position)
            return margins;
        // While the window is being shown, its widget geometry is what reaches the screen; once it is on
        // screen, its frame is moved directly, as the window manager has framed it.
        QWindow *handle = m_window->windowHandle();
        if (handle && handle->isExposed())
            handle->setFramePosition(position);
        else
            m_window->move(position);
        return margins;
    }

    QWidget *m_window;
    QPoint m_framePosition;
    std::optional<QMargins> m_shownWith; // the frame margins when it was first shown
    bool m_framed = false;               // placed again for the window manager's frame
};

} // namespace

QPoint framePositionInside(const QRect &frame, const QRect &available)
{
    return {startInside(frame.x(), frame.width(), available.left(), available.left() + available.width()),
            startInside(frame.y(), frame.height(), available.top(), available.top() + available.height())};
}

void placeOnScreen(QWidget *window, QPoint framePosition)
{
    new ScreenPlacement(window, framePosition);
}

} // namespace talviro
