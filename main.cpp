#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "platform/application.h"
#include "platform/keys.h"
#include "platform/outsideclose.h"
#include "platform/toolkit.h"
#include "screens/form1.h"
#include "screens/pictures.h"

namespace {
// The game logs nothing. Qt's last warning is kept so that a failure of the
// display (none to open, or one that goes away) ends with one clear line
// instead of Qt's abort and core dump.
QString g_lastWarning;
bool g_endedNormally = false;

void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const QString line = message.section(QLatin1Char('\n'), 0, 0);
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "ulvaran: %s\n", qPrintable(g_lastWarning.isEmpty() ? line : g_lastWarning));
        std::fflush(stderr);
        _exit(1);
    }
    if (type == QtCriticalMsg || type == QtWarningMsg) g_lastWarning = line;
}

// Qt leaves with exit() when the display connection breaks.
void OnExit() {
    if (!g_endedNormally && !g_lastWarning.isEmpty())
        std::fprintf(stderr, "ulvaran: %s\n", qPrintable(g_lastWarning));
}
}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "ulvaran: no display to open (DISPLAY and WAYLAND_DISPLAY are not set)\n");
        return 1;
    }
    qInstallMessageHandler(OnQtMessage);
    std::atexit(OnExit);
    platform::Application app(argc, argv);
    if (const QString damaged = FirstDamagedPicture(); !damaged.isEmpty()) {
        std::fprintf(stderr, "ulvaran: %s\n", qPrintable(damaged));
        g_endedNormally = true;
        return 1;
    }
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon.png")));
    platform::InstallKeyFilter();
    platform::InstallOutsideCloseWatch();

    Form1 form;
    form.show();
    form.Activate();  // runs the game until it ends
    g_endedNormally = true;
    return 0;
}
