#include "platform/application.h"

namespace platform {

namespace {
constexpr const char* kNoSharedMemory = "QT_XCB_NO_MITSHM";
}

namespace detail {

ConnectionSettings::ConnectionSettings() : userSet_(qEnvironmentVariableIsSet(kNoSharedMemory)) {
    // A frame presents a few small rectangles. Through X11 shared memory each
    // one costs a round trip to the server before the next frame may paint,
    // which costs both sides more than sending the few pixels outright.
    // Qt turns it off when the variable is set at all, so a user's own value
    // is left as it is.
    if (!userSet_) qputenv(kNoSharedMemory, "1");
}

void ConnectionSettings::Restore() {
    if (!userSet_) qunsetenv(kNoSharedMemory);
}

}  // namespace detail

// The bases are built in order: the settings first, then the connection.
Application::Application(int& argc, char** argv) : ConnectionSettings(), QApplication(argc, argv) { Restore(); }

}  // namespace platform
