// A fresh game on a real main window (offscreen), with the platform's test
// doubles: a fake clock, keys pressed by the test, recorded message boxes,
// shell opens and program exits.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <memory>

#include "core/controls.h"
#include "core/gamestate.h"
#include "core/module.h"
#include "drawing/draw.h"
#include "platform/testing.h"
#include "platform/winapi.h"
#include "screens/form1.h"

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The first activation of the main window without entering the endless
    // loop: Gravity 0.1, a new game, the loop's intervals.
    void Activate() { form->Loop().FirstActivation(); }
    // One pass of the main loop.
    void Pass() { form->Loop().Pass(); }

    static void Hold(int vk) { platform::testing::PressKey(vk); }
    static void Release(int vk) { platform::testing::ReleaseKey(vk); }
    static std::vector<QString>& Messages() { return platform::testing::Messages(); }

    // A level picture of the game's size, all open space, for painting fixtures.
    static QImage BlankLevel();
    // Shows this picture as the level and presents a frame of it with the ship
    // where it stands.
    void ShowLevel(const QImage& picture);

    std::unique_ptr<Form1> form;
    QImage fixture_;
};
