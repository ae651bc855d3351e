#pragma once
// Where a window with a position of its own stands: at that position when its whole frame fits the
// available area of the screen (the screen less the desktop's panels), otherwise at the nearest place
// inside that area.
#include <QPoint>
#include <QRect>

class QWidget;

namespace talviro {

// The top-left corner for a frame that wants to stand at frame.topLeft(): that point when the frame lies
// inside available, otherwise the frame moved by the least distance, along each axis on its own, that
// brings it inside. A frame wider or higher than available is aligned with the left or top edge, so its
// title bar and its left part stay reachable.
QPoint framePositionInside(const QRect &frame, const QRect &available);

// Puts window's frame (title bar and border included) at framePosition, or inside the available area of
// the screen under that point when the frame does not fit there. Done when the window is first shown,
// and again whenever the desktop's frame around it changes size (the frame's size is known only once the
// window manager has framed the window). Later moves by the user are kept. Call instead of move().
void placeOnScreen(QWidget *window, QPoint framePosition);

} // namespace talviro
