#include "screens/form1.h"

#include <QCloseEvent>
#include <QFontInfo>
#include <QIcon>
#include <QLabel>
#include <QScrollBar>

#include "core/controls.h"
#include "core/gamestate.h"
#include "drawing/draw.h"
#include "platform/clicklabel.h"
#include "platform/keys.h"
#include "platform/placement.h"
#include "platform/toolkit.h"
#include "platform/winapi.h"
#include "screens/form2.h"
#include "screens/speedbar.h"
#include "screens/weblink.h"

using platform::ClickLabel;
using platform::PictureBox;

namespace {

// The designed fonts first, then metric-compatible stand-ins.
QFont HudFont() {
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    f.setPixelSize(11);  // 8.25 pt at 96 dots per inch
    f.setBold(true);
    return f;
}

QFont LevelFont() {
    QFont f;
    f.setFamilies({QStringLiteral("Arial Black"), QStringLiteral("Liberation Sans")});
    f.setPixelSize(64);  // 48 pt
    f.setWeight(QFont::Bold);
    return f;
}

QLabel* MakeLabel(QWidget* parent, QRect place, Qt::Alignment align, const QFont& font, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(place);
    label->setAlignment(align | Qt::AlignTop);
    label->setFont(font);
    label->setWordWrap(false);
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

ClickLabel* MakeRegion(QWidget* parent, QRect place) {
    auto* region = new ClickLabel(parent);
    region->setGeometry(place);
    region->setFocusPolicy(Qt::NoFocus);
    return region;
}

}  // namespace

Form1::Form1() {
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QString::fromLatin1(platform::kAppTitle));
    setWindowIcon(QIcon(QStringLiteral(":/assets/icon.png")));
    setFixedSize(kWidth, kHeight);
    setBackColor(QColor(0x80, 0x80, 0x80));
    setAttribute(Qt::WA_AlwaysShowToolTips);

    GravScrl = new SpeedBar(this);
    GravScrl->setGeometry(444, 617, 121, 14);
    GravScrl->setRange(1, 100);
    GravScrl->setValue(10);
    GravScrl->setSingleStep(1);
    GravScrl->setPageStep(1);
    // The arrow keys fly the ship; the bar never takes them.
    GravScrl->setFocusPolicy(Qt::NoFocus);

    Player1 = new PictureBox(this);
    Player1->move(9, 23);
    Player1->setOwnPicture(QImage(QStringLiteral(":/assets/sprites.png")));
    Player1->autoSizeToPicture();  // before the persistent image starts, so it holds the whole sheet
    Player1->setAutoRedraw(true);
    Player1->hide();

    Picture1 = new PictureBox(this);
    Picture1->setGeometry(0, kPanelTop, 682, 122);
    Picture1->setOwnPicture(QImage(QStringLiteral(":/assets/hud.png")));
    Picture1->setBackColor(palette().color(QPalette::Button));

    Fuelpic = new PictureBox(Picture1);
    Fuelpic->setGeometry(233, 31, 174, 72);
    Fuelpic->setOwnPicture(QImage(QStringLiteral(":/assets/fuelgauge.png")));

    const QFont hud = HudFont();
    Label5 = MakeRegion(Picture1, {577, 8, 87, 89});
    Label5->setToolTip(QString::fromLatin1(kMakerToolTip));
    FuelNum = MakeLabel(Picture1, {300, 11, 101, 15}, Qt::AlignHCenter, hud, QStringLiteral("What"));
    Lstat = MakeLabel(Picture1, {443, 34, 119, 15}, Qt::AlignLeft, hud, QStringLiteral("What"));
    Llevel = MakeLabel(Picture1, {141, 14, 57, 83}, Qt::AlignLeft, LevelFont(), QStringLiteral("1"));
    // The stand-in for Arial Black rises less above its baseline; seated on the
    // box's bottom it stands where Arial Black's digit would, mid-box.
    if (QFontInfo(Llevel->font()).family() != QStringLiteral("Arial Black"))
        Llevel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    Exit = MakeRegion(Picture1, {15, 26, 19, 20});
    Hide = MakeRegion(Picture1, {16, 62, 19, 20});
    LSpeed = MakeLabel(Picture1, {444, 79, 122, 14}, Qt::AlignHCenter, hud, QStringLiteral("Not Valid"));

    GravScrl->raise();  // above the panel, over the speed figure

    connect(Exit, &ClickLabel::clicked, this, &Form1::ExitClick);
    connect(Hide, &ClickLabel::clicked, this, &Form1::HideClick);
    connect(Label5, &ClickLabel::clicked, this, &Form1::Label5Click);
    // Only a drag of the thumb counts as scrolling; arrows and trough are read at the next step.
    connect(GravScrl, &QScrollBar::valueChanged, this, [this] {
        if (GravScrl->isSliderDown()) GravScrlScroll();
    });

    Ui.Form1 = this;
    Ui.Player1 = Player1;
    Ui.Fuelpic = Fuelpic;
    Ui.GravScrl = GravScrl;
    Ui.FuelNum = FuelNum;
    Ui.Lstat = Lstat;
    Ui.Llevel = Llevel;
    Ui.LSpeed = LSpeed;
    Ui.ShowHelp = [this] { ShowHelp(); };

    platform::CentreOnScreen(this);
}

Form1::~Form1() {
    if (Ui.Form1 == this) Ui = Form1Controls{};
}

void Form1::Activate() { loop_.Activate(); }

void Form1::ShowHelp() {
    // The focus moves to the help window; a key let go on the way would be lost.
    platform::ReleaseAllKeys();
    hide();
    if (!form2_) form2_ = std::make_unique<Form2>(this);
    form2_->show();
    form2_->activateWindow();  // the keys follow the focus to it
}

void Form1::closeEvent(QCloseEvent* event) {
    // Unload: closed from outside the game.
    event->accept();
    platform::EndProgram();
}

void Form1::ExitClick() { platform::EndProgram(); }

void Form1::HideClick() {
    Game.Running = False;
    GravScrl->setVisible(true);
    showMinimized();
}

void Form1::Label5Click() {
    platform::ShellExecuteA(this, "open", kMakerWebAddress, nullptr, nullptr, platform::SW_SHOWNORMAL);
}

void Form1::GravScrlScroll() {
    Game.Gravity = static_cast<double>(GravScrl->value()) * 0.01;
    DrawFrame();
}
