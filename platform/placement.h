// Where the game's windows first stand: centred on the screen by their frames.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// Where a window whose frame has this size stands centred in the screen's
// free area, never with its top or left edge off it.
QPoint CentredPlace(const QRect& available, const QSize& outer);

// Centres a top-level window by its frame. Until a window manager has framed
// the window its frame can only be guessed, so the window is centred again
// whenever its real frame turns out to be of another size; a window the
// player has moved keeps its place as long as its frame keeps its size.
void CentreOnScreen(QWidget* window);

}  // namespace platform
