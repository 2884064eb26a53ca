/*
 * Each test starts with the doubles reset, a fresh GameState and a shown Form1; ShowLevel keeps
 * its converted picture in fixture_, whose address the form receives.
 */
#include "support/game_fixture.h"

void GameTest::SetUp() {
    platform::testing::ResetDoubles();
    Game = GameState{};
    form = std::make_unique<Form1>();
    form->show();
}

void GameTest::TearDown() {
    form.reset();
    platform::testing::ResetDoubles();
}

QImage GameTest::BlankLevel() {
    QImage img(671, 539, QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}

void GameTest::ShowLevel(const QImage& picture) {
    fixture_ = picture.convertToFormat(QImage::Format_RGB32);
    form->setPicture(&fixture_);
    DrawFrame();
}
