// The application object, its connection to the window system opened with the
// game's own settings.
#pragma once

#include <QApplication>

namespace platform {

namespace detail {
// Puts the connection's settings into the environment, where Qt reads them
// while it opens the connection, and takes them out again.
class ConnectionSettings {
protected:
    ConnectionSettings();
    void Restore();

private:
    bool userSet_;
};
}  // namespace detail

// The settings hold for the game's own connection alone: once it is open the
// environment is as the game found it, so programs the game starts (the web
// handler behind the logo) inherit nothing of them.
class Application : private detail::ConnectionSettings, public QApplication {
public:
    Application(int& argc, char** argv);
};

}  // namespace platform
