// A window destroyed by another program (a task manager, `xdotool
// windowclose`) gets no close request: it is simply gone. Such a window is
// treated as closed, so the game's closing handlers run.
#pragma once

namespace platform {

// Watches the window system for the destruction of the game's top-level
// windows; does nothing where the window system is not X11.
void InstallOutsideCloseWatch();

}  // namespace platform
