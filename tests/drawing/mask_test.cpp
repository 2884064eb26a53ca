#include <vector>

#include "platform/picturebox.h"
#include "support/game_fixture.h"

using namespace platform;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kFrameW = 37;
constexpr int kFrameH = 19;

COLORREF Ref(QRgb p) { return RGB(qRed(p), qGreen(p), qBlue(p)); }

// The real sheet, masked by the first start of a game.
class MaskTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        sheet = form->Player1->picture() ? form->Player1->picture()->convertToFormat(QImage::Format_RGB32) : QImage();
        ASSERT_EQ(sheet.size(), QSize(6 * kFrameW, kFrameH)) << "the sprite sheet picture is missing";
        Activate();
    }
    COLORREF Masked(int x, int y) { return GetPixel(form->Player1->hDC(), x, y); }
    QImage sheet;  // as drawn, before the mask
};

TEST_F(MaskTest, SheetBecomesSpriteAboveMaskOfTheFrameSize) {
    EXPECT_EQ(form->Player1->width(), 222);
    EXPECT_EQ(form->Player1->height(), 38);
    EXPECT_EQ(form->Player1->hDC()->size(), QSize(222, 38));
    EXPECT_EQ(Game.ShipWidth, 37.0);
    EXPECT_EQ(Game.ShipHeight, 19.0);
}

TEST_F(MaskTest, ALaterStartLeavesTheMaskedSheetAlone) {
    const QImage masked = form->Player1->hDC()->copy();
    form->Loop().Activate();  // a return from the help window
    EXPECT_EQ(form->Player1->height(), 38);
    EXPECT_EQ(*form->Player1->hDC(), masked);
    EXPECT_EQ(Game.ShipHeight, 19.0);
    EXPECT_EQ(Game.ShipWidth, 37.0);
}

// A sheet of our own whose top-left colour is magenta, on a box of its own.
TEST(MakeMaskTest, AnyTopLeftColourIsTheKeyAndBlackIsOpaque) {
    const QRgb magenta = qRgb(255, 0, 255);
    const QRgb rows[3][5] = {
        {magenta, qRgb(0, 0, 0), qRgb(255, 0, 254), magenta, qRgb(255, 255, 255)},
        {qRgb(0, 0, 1), magenta, qRgb(0, 0, 0), qRgb(0x12, 0x34, 0x56), magenta},
        {magenta, magenta, qRgb(254, 0, 255), qRgb(0, 0, 0), qRgb(0, 0, 255)},
    };
    QImage sheet(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) sheet.setPixel(x, y, rows[y][x]);

    PictureBox box;
    box.setOwnPicture(sheet);
    box.setAutoRedraw(true);
    box.autoSizeToPicture();
    MakeMask(&box);

    ASSERT_EQ(box.width(), 5);
    ASSERT_EQ(box.height(), 6);
    HDC dc = box.hDC();
    ASSERT_EQ(dc->size(), QSize(5, 6));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            const bool clear = rows[y][x] == magenta;
            EXPECT_EQ(GetPixel(dc, x, y), clear ? kBlack : Ref(rows[y][x])) << "sprite (" << x << ", " << y << ")";
            EXPECT_EQ(GetPixel(dc, x, 3 + y), clear ? kWhite : kBlack) << "mask (" << x << ", " << y << ")";
        }
    }
}

}  // namespace
