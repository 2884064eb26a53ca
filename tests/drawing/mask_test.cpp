/*
 * Tests the mask that the first game start builds from the sprite sheet in the hidden Player1
 * picture box. MakeMask doubles the box's height. The top half becomes the sprite, with
 * key-coloured pixels turned black and all others kept. The bottom half becomes the mask, white
 * where the sheet had the key colour and black elsewhere. The key is the sheet's top-left pixel.
 * SpriteHolderTest checks the holder before any start, MaskTest checks it after Activate, and
 * MakeMaskTest runs MakeMask on a small sheet of its own.
 */
#include <vector>

#include "platform/picturebox.h"
#include "support/game_fixture.h"

using namespace platform;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kFrameW = 37;
constexpr int kFrameH = 19;

// Turns a Qt colour into the COLORREF form that GetPixel returns, so the two can be compared.
COLORREF Ref(QRgb p) { return RGB(qRed(p), qGreen(p), qBlue(p)); }
QRgb Rgb(QRgb p) { return p & 0xFFFFFFu; }

// The real sheet, masked by the first start of a game.
class MaskTest : public GameTest {
protected:
    // The sheet is copied before Activate, which replaces the holder's image with the masked one.
    void SetUp() override {
        GameTest::SetUp();
        sheet = form->Player1->picture() ? form->Player1->picture()->convertToFormat(QImage::Format_RGB32) : QImage();
        ASSERT_EQ(sheet.size(), QSize(6 * kFrameW, kFrameH)) << "the sprite sheet picture is missing";
        Activate();
    }
    // Rows 0 to 18 of the holder hold the sprite half, and rows 19 to 37 the mask half.
    COLORREF Masked(int x, int y) { return GetPixel(form->Player1->hDC(), x, y); }
    QImage sheet;  // as drawn, before the mask
};

// Before the first start: the hidden holder carries the whole sheet, which is what the mask is made from.
class SpriteHolderTest : public GameTest {};

TEST_F(SpriteHolderTest, StartsWithTheWholeSheet) {
    const QImage* pic = form->Player1->picture();
    ASSERT_TRUE(pic && pic->size() == QSize(6 * kFrameW, kFrameH)) << "the sprite sheet picture is missing";
    EXPECT_FALSE(form->Player1->isVisible());
    // 222 is the six 37-pixel frames side by side.
    EXPECT_EQ(form->Player1->size(), QSize(222, 19));
    const QImage held = form->Player1->hDC()->convertToFormat(QImage::Format_RGB32);
    const QImage sheet = pic->convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(held.size(), sheet.size());
    int firstWrongColumn = -1;
    // The outer condition stops the scan at the first column with a differing pixel.
    for (int x = 0; x < sheet.width() && firstWrongColumn < 0; ++x)
        for (int y = 0; y < sheet.height(); ++y)
            if (Rgb(held.pixel(x, y)) != Rgb(sheet.pixel(x, y))) firstWrongColumn = x;
    EXPECT_EQ(firstWrongColumn, -1) << "the holder's image differs from the sheet from this column on";
}

TEST_F(MaskTest, SheetBecomesSpriteAboveMaskOfTheFrameSize) {
    EXPECT_EQ(form->Player1->width(), 222);
    // The height is now two frames tall, while the ship's size stays one frame.
    EXPECT_EQ(form->Player1->height(), 38);
    EXPECT_EQ(form->Player1->hDC()->size(), QSize(222, 38));
    EXPECT_EQ(Game.ShipWidth, 37.0);
    EXPECT_EQ(Game.ShipHeight, 19.0);
}

TEST_F(MaskTest, EveryPixelIsSpriteOrClearByTheTopLeftColour) {
    const QRgb key = sheet.pixel(0, 0);
    int wrong = 0;
    for (int y = 0; y < kFrameH; ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            const bool clear = sheet.pixel(x, y) == key;
            const COLORREF sprite = clear ? kBlack : Ref(sheet.pixel(x, y));
            const COLORREF mask = clear ? kWhite : kBlack;
            if (Masked(x, y) != sprite || Masked(x, kFrameH + y) != mask) {
                if (++wrong <= 5)
                    ADD_FAILURE() << "at (" << x << ", " << y << "): sprite " << std::hex << Masked(x, y) << " mask "
                                  << Masked(x, kFrameH + y);
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(MaskTest, MaskHalfHoldsEachFramesSilhouette) {
    // Opaque pixels per frame: 516 for the spin frames, 520 for the thrust frames and 535 for the
    // gear frame, matching the outline counts in the sprite sheet tests.
    const int opaque[6] = {516, 516, 516, 520, 520, 535};
    for (int f = 0; f < 6; ++f) {
        int black = 0, white = 0;
        for (int y = kFrameH; y < 2 * kFrameH; ++y) {
            for (int x = f * kFrameW; x < (f + 1) * kFrameW; ++x) {
                black += Masked(x, y) == kBlack;
                white += Masked(x, y) == kWhite;
            }
        }
        EXPECT_EQ(black, opaque[f]) << "frame " << f;
        EXPECT_EQ(white, kFrameW * kFrameH - opaque[f]) << "frame " << f;
    }
}

TEST_F(MaskTest, TopRowIsClearAndTheKnownDetailsKeepTheirPlace) {
    std::vector<int> notClear;
    // Row 0 of the sheet is all key colour, so every column must be black in the sprite and white
    // in the mask.
    for (int x = 0; x < 222; ++x)
        if (Masked(x, 0) != kBlack || Masked(x, kFrameH) != kWhite) notClear.push_back(x);
    EXPECT_EQ(notClear, std::vector<int>{}) << "columns of row 0 not black above and white in the mask";
    for (int f = 0; f < 6; ++f) {
        const int left = f * kFrameW;
        EXPECT_EQ(Masked(left + 8, kFrameH + 5), kWhite) << "gap in the collar, frame " << f;
        EXPECT_EQ(Masked(left + 27, kFrameH + 5), kBlack) << "near-black outline, frame " << f;
    }
    // Near-black 000001 is no key colour: opaque, and its sprite keeps it.
    for (auto [x, y] : {std::pair{0, 9}, {36, 9}}) {
        EXPECT_EQ(Masked(x, kFrameH + y), kBlack) << x << ", " << y;
        EXPECT_EQ(Masked(x, y), RGB(0, 0, 1)) << x << ", " << y;
    }
}

TEST_F(MaskTest, ALaterStartLeavesTheMaskedSheetAlone) {
    const QImage masked = form->Player1->hDC()->copy();
    // A second Activate must leave the height at 38 and the image identical, so the masking runs
    // only on the first start.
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
    // The box is sized to its 5 by 3 picture before MakeMask, which doubles it to 5 by 6.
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
