// The help window: what the colours and keys do, the Play and logo regions.
#pragma once

#include "platform/picturebox.h"

class Form1;
class QLabel;
namespace platform {
class ClickLabel;
}

class Form2 : public platform::PictureBox {
    Q_OBJECT
public:
    explicit Form2(Form1* main);

    platform::ClickLabel* Label5;    // logo region
    platform::ClickLabel* Command1;  // Play region
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label7;
    QLabel* Label9;

    static constexpr int kWidth = 631;
    static constexpr int kHeight = 439;

    // Captions exactly as the game shows them; CR LF breaks the lines.
    static const QString kCaption1, kCaption2, kCaption3, kCaption4, kCaption7, kCaption9;

    void Command1Click();
    void Label5Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Form1* main_;
    bool placed_ = false;
};
