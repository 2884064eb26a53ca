/*
 * Builds the help window: a fixed-size black picture bearing help.png, an invisible logo region
 * that opens the maker's web address, an invisible Play region, and six white plain-text caption
 * labels. One font serves every caption. It is chosen by shrinking the pixel size until each
 * caption line fits right of x = 73. The window is centred only at its first showing. Play hands
 * the focus and view back to the main window, and closing this window ends the whole program.
 */
#include "screens/form2.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>

#include "platform/clicklabel.h"
#include "platform/keys.h"
#include "platform/placement.h"
#include "platform/toolkit.h"
#include "platform/winapi.h"
#include "screens/form1.h"
#include "screens/weblink.h"

using platform::ClickLabel;

namespace {
const QString kGearLine = QStringLiteral(
    "Holding the space bar will Place the landing/fueling gear in position for landing or refueling");

// 12 pt (16 pixels) as designed, or the largest size below it at which every
// line of the captions stays inside the window: whatever serif font the
// system puts in Times New Roman's place may run wider.
QFont HelpFont(const QStringList& captions, int roomToTheRight) {
    // If no size down to this one fits, the loop runs out with the font left at 6 pixels, and that
    // font is returned anyway.
    constexpr int kSmallestPixels = 6;
    QFont f;
    f.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    f.setWeight(QFont::Normal);
    // The first size at which every line fits wins. For example, room 558 and a widest line of 600
    // pixels at 16 go on to 15, 14 and so on.
    for (int pixels = 16; pixels >= kSmallestPixels; --pixels) {
        f.setPixelSize(pixels);
        const QFontMetrics metrics(f);
        bool fits = true;
        // Each CR LF line is measured on its own, since the labels never wrap. Once one line is
        // too wide, the rest are not measured.
        for (const QString& caption : captions)
            for (const QString& line : caption.split(QStringLiteral("\r\n")))
                fits = fits && metrics.horizontalAdvance(line) <= roomToTheRight;
        if (fits) break;
    }
    return f;
}

QLabel* TextLabel(QWidget* parent, QRect place, const QString& caption, bool autoSize, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(false);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
    // Lines break only at the caption's CR LF pairs.
    label->setText(QString(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The unconverted caption, with its CR LF pairs, is kept apart from the shown text.
    label->setProperty("caption", caption);
    label->setGeometry(place);
    // Auto-sized labels take the size of their text in place of the given width and height; the
    // others keep the given box.
    if (autoSize) label->adjustSize();
    return label;
}
}  // namespace

const QString Form2::kCaption1 = QStringLiteral("This is a wall if you will touch it you will die.");
// kGearLine is defined earlier in this file, so it is already built when these captions are put
// together.
const QString Form2::kCaption2 =
    kGearLine + QStringLiteral("\r\n") +
    QStringLiteral("if you will touch this color with the bottom of your ship and use the landing gear \r\n") +
    QStringLiteral("you will win.if you would not use your landing gear and touch this color you will die.");
const QString Form2::kCaption3 =
    kGearLine + QStringLiteral("\r\n") +
    QStringLiteral("If you touch this color with the bottom of your ship and use the Fueling gear you \r\n") +
    QStringLiteral("will be refueled.if you would not use your Fueling gear and touch this color you will die.");
const QString Form2::kCaption4 =
    QStringLiteral("You can change the speed of your ulvaran using the speed scroll bar. ");
const QString Form2::kCaption7 = QStringLiteral("Press P to pause the game and Space to unpause it.\r\n");
const QString Form2::kCaption9 = QStringLiteral("Press Esc to quit.");

Form2::Form2(Form1* main) : main_(main) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Help"));
    setWindowIcon(QIcon(QStringLiteral(":/assets/icon.png")));
    setFixedSize(kWidth, kHeight);
    setBackColor(Qt::black);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setOwnPicture(QImage(QStringLiteral(":/assets/help.png")));

    Label5 = new ClickLabel(this);
    Label5->setGeometry(2, 5, 271, 116);
    Label5->setToolTip(QString::fromLatin1(kMakerToolTip));
    Command1 = new ClickLabel(this);
    Command1->setGeometry(438, 42, 87, 39);
    // The labels start at x = 73, so 631 - 73 = 558 pixels remain before the window's right edge.
    const QFont font = HelpFont({kCaption1, kCaption2, kCaption3, kCaption4, kCaption7, kCaption9}, kWidth - 73);
    Label1 = TextLabel(this, {73, 166, 262, 19}, kCaption1, true, font);
    Label2 = TextLabel(this, {73, 212, 611, 61}, kCaption2, false, font);
    Label3 = TextLabel(this, {73, 278, 573, 58}, kCaption3, false, font);
    Label4 = TextLabel(this, {73, 345, 433, 19}, kCaption4, true, font);
    Label7 = TextLabel(this, {73, 380, 345, 25}, kCaption7, false, font);
    Label9 = TextLabel(this, {73, 416, 132, 25}, kCaption9, false, font);

    connect(Command1, &ClickLabel::clicked, this, &Form2::Command1Click);
    connect(Label5, &ClickLabel::clicked, this, &Form2::Label5Click);
}

void Form2::showEvent(QShowEvent* event) {
    // Centred at its first showing, and it stays there.
    if (!placed_) {
        platform::CentreOnScreen(this);
        placed_ = true;
    }
    PictureBox::showEvent(event);
}

// The help window is hidden only after main_->Activate() returns.
void Form2::Command1Click() {
    platform::ReleaseAllKeys();  // the focus moves back to the main window
    // Back to the game in plain view, even if it was minimised before.
    main_->setWindowState(main_->windowState() & ~Qt::WindowMinimized);
    main_->show();
    main_->activateWindow();
    main_->Activate();
    hide();
}

void Form2::Label5Click() {
    platform::ShellExecuteA(this, "open", kMakerWebAddress, nullptr, nullptr, platform::SW_SHOWNORMAL);
}

// Accepting lets this window close, but EndProgram ends the program as well, so the main window
// does not come back.
void Form2::closeEvent(QCloseEvent* event) {
    event->accept();
    platform::EndProgram();
}
