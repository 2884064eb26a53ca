#include "platform/toolkit.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QTimer>
#include <QUrl>
#include <charconv>
#include <cmath>

#include "platform/keys.h"
#include "platform/placement.h"
#include "platform/winapi.h"

namespace platform {

namespace {
bool g_ending = false;
bool g_idleWait = true;

// Wide enough that a window manager has room for the caption beside its
// buttons; a box as narrow as "You Won" would show no title at all.
constexpr int kMinBoxWidth = 200;
}  // namespace

void ShowMessageBox(const QString& text) {
    // While the box is up the game's windows are blocked, and Qt drops the key
    // events sent to them: a release there would leave a key held for good.
    // The box has the focus instead, so held keys count as released, as they
    // do when the game loses the focus.
    ReleaseAllKeys();
    QDialog box;
    box.setWindowTitle(QString::fromLatin1(kAppTitle));
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box.setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(&box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* label = new QLabel(text, &box);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(kMinBoxWidth - layout->contentsMargins().left() - layout->contentsMargins().right());
    layout->addWidget(label);
    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    layout->activate();  // the box takes its size, by which it is centred
    CentreOnScreen(&box);
    box.exec();
    ReleaseAllKeys();
}

namespace {
void realOpenUrl(const QString& url, QWidget*) { QDesktopServices::openUrl(QUrl(url)); }

void realEndProgram() {
    // Leave any modal box at once; the loop sees the flag and returns.
    while (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        if (QApplication::activeModalWidget() == modal) break;
    }
    QCoreApplication::exit(0);
}
}  // namespace

Seams& seams() {
    static Seams s{ShowMessageBox, realOpenUrl, realEndProgram};
    return s;
}

void MsgBox(const QString& text) {
    if (g_ending) return;
    seams().msgBox(text);
}

void EndProgram() {
    if (g_ending) return;
    g_ending = true;
    seams().endProgram();
}

bool ProgramEnding() { return g_ending; }
void ResetProgramEnding() { g_ending = false; }
void SetIdleWait(bool on) { g_idleWait = on; }

void PumpEvents(std::uint32_t waitMs) {
    // processEvents leaves deferred deletions (tool tips, for one) to an event
    // loop the game never runs; deliver them here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (waitMs == 0 || ClockIsFake() || !g_idleWait) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    // A precise single shot wakes the wait when the next job falls due.
    static QTimer* wake = [] {
        auto* t = new QTimer(qApp);
        t->setSingleShot(true);
        t->setTimerType(Qt::PreciseTimer);
        return t;
    }();
    wake->start(static_cast<int>(waitMs));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    wake->stop();
}

QString NumberToText(double value) {
    if (value == 0) return QStringLiteral("0");
    // 15 significant digits, trailing zeros dropped, and always a decimal
    // point: to_chars ignores the locale, which printf would not.
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    return QString::fromLatin1(buf, static_cast<qsizetype>(result.ptr - buf)).replace(QLatin1Char('e'), QLatin1Char('E'));
}

std::intptr_t ShellExecuteA(QWidget* owner, const char* operation, const char* file, const char*,
                            const char*, int) {
    if (!file || !operation || QByteArray(operation) != "open") return 0;
    seams().openUrl(QString::fromUtf8(file), owner);
    return 33;
}

}  // namespace platform
