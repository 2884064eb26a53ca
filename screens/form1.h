// The main window: the playfield above the HUD panel.
#pragma once

#include <memory>

#include "core/gameloop.h"
#include "platform/picturebox.h"

class QLabel;
class QScrollBar;
class Form2;
namespace platform {
class ClickLabel;
}

class Form1 : public platform::PictureBox {
    Q_OBJECT
public:
    Form1();
    ~Form1() override;

    // The window's activation: the first runs the game until the program
    // ends; a later one (back from the help window) starts a new game.
    void Activate();
    GameLoop& Loop() { return loop_; }

    // Backspace: hide this window and show the help window.
    void ShowHelp();
    Form2* HelpWindow() const { return form2_.get(); }

    // Controls, in the order of the window's definition.
    QScrollBar* GravScrl;
    platform::PictureBox* Player1;
    platform::PictureBox* Picture1;
    platform::PictureBox* Fuelpic;
    platform::ClickLabel* Label5;
    QLabel* FuelNum;
    QLabel* Lstat;
    QLabel* Llevel;
    platform::ClickLabel* Exit;
    platform::ClickLabel* Hide;
    QLabel* LSpeed;

    static constexpr int kWidth = 671;
    static constexpr int kHeight = 650;
    static constexpr int kPanelTop = 538;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ExitClick();
    void HideClick();
    void Label5Click();
    void GravScrlScroll();

    GameLoop loop_;
    std::unique_ptr<Form2> form2_;
};
