#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "platform/keys.h"
#include "screens/form1.h"

namespace {
// Qt ends on a fatal error (a display that cannot be opened, or one that goes
// away) with an abort and a core dump; say it in one line and leave instead.
void OnQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "ulvaran: %s\n", qPrintable(message.section(QLatin1Char('\n'), 0, 0)));
        std::fflush(stderr);
        _exit(1);
    }
    if (type == QtCriticalMsg || type == QtWarningMsg)
        std::fprintf(stderr, "ulvaran: %s\n", qPrintable(message));
}
}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "ulvaran: no display to open (DISPLAY and WAYLAND_DISPLAY are not set)\n");
        return 1;
    }
    qInstallMessageHandler(OnQtMessage);
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/icon.png")));
    platform::InstallKeyFilter();

    Form1 form;
    form.show();
    form.Activate();  // runs the game until it ends
    return 0;
}
