// The yardstick for the game's drawing cost: a plain Qt Widgets program with
// a frameless window of the game's size that repaints its whole frame, one
// opaque image, every 15 ms, as a simple Qt game would.
//   bench_reference [seconds]
// At the end it prints how many frames it painted.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWidth = 671;
constexpr int kHeight = 650;
constexpr int kFieldHeight = 538;

// Something shaped like a frame of the game: a black field with flat-coloured
// walls and a grey panel below, all opaque.
QImage MakeFrame() {
    QImage frame(kWidth, kHeight, QImage::Format_RGB32);
    frame.fill(Qt::black);
    QPainter p(&frame);
    p.setPen(QPen(QColor(0, 0, 255), 8));
    p.setBrush(QColor(153, 102, 0));
    p.drawRect(4, 4, kWidth - 9, kFieldHeight - 9);
    p.setBrush(Qt::black);
    p.drawRect(12, 12, kWidth - 25, kFieldHeight - 25);
    p.setBrush(QColor(153, 102, 0));
    for (int i = 0; i < 6; ++i) {
        const QPolygon wall({QPoint(120 + 90 * i, 20), QPoint(170 + 90 * i, 20), QPoint(90 + 95 * i, 500),
                             QPoint(60 + 95 * i, 500)});
        p.drawPolygon(wall);
    }
    p.fillRect(0, kFieldHeight, kWidth, kHeight - kFieldHeight, QColor(0xC0, 0xC0, 0xC0));
    p.fillRect(233, kFieldHeight + 31, 174, 72, QColor(0x40, 0x40, 0x40));
    return frame;
}

class Window : public QWidget {
public:
    Window() : frame_(MakeFrame()) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setFixedSize(kWidth, kHeight);
        setAttribute(Qt::WA_OpaquePaintEvent);
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(15);
        connect(&timer_, &QTimer::timeout, this, [this] { update(); });
        timer_.start();
    }
    long frames() const { return frames_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, frame_);
        ++frames_;
    }

private:
    QImage frame_;
    QTimer timer_;
    long frames_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
    QApplication app(argc, argv);
    Window window;
    window.show();
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(static_cast<int>(seconds * 1000), &app, &QCoreApplication::quit);
    app.exec();
    std::printf("reference: %ld frames in %.1f s\n", window.frames(), static_cast<double>(clock.elapsed()) / 1000);
    return 0;
}
