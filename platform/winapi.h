// The few operating-system calls the game is written against, with the
// meaning it relies on, implemented on Qt. Nothing here comes from Windows.
#pragma once

#include <cmath>
#include <cstdint>

class QImage;
class QWidget;

namespace platform {

// Colour numbers are 0x00BBGGRR, as the game compares them.
using COLORREF = std::uint32_t;

// What a pixel read yields where there is nothing to read; equals no 24-bit colour.
inline constexpr COLORREF kNoColor = 0xFFFFFFFFu;

constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>(r & 0xFF) | (static_cast<COLORREF>(g & 0xFF) << 8) |
           (static_cast<COLORREF>(b & 0xFF) << 16);
}

// The pixel a fractional coordinate falls on: the nearest, halves to even, as
// drawing positions are rounded.
inline int NearestPixel(float v) { return static_cast<int>(std::nearbyint(v)); }

// A device context is the image that drawing goes to.
using HDC = QImage*;

inline constexpr std::uint32_t SRCAND = 0x8800C6;
inline constexpr std::uint32_t SRCPAINT = 0xEE0086;

// Block transfer of the 24 colour bits, clipped to both images.
int BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, std::uint32_t rop);
COLORREF GetPixel(HDC dc, int x, int y);  // kNoColor outside the image
int SetPixelV(HDC dc, int x, int y, COLORREF color);

// Virtual-key codes the game uses.
inline constexpr int VK_BACK = 0x08;
inline constexpr int VK_RETURN = 0x0D;
inline constexpr int VK_ESCAPE = 0x1B;
inline constexpr int VK_SPACE = 0x20;
inline constexpr int VK_LEFT = 0x25;
inline constexpr int VK_UP = 0x26;
inline constexpr int VK_RIGHT = 0x27;
inline constexpr int VK_DOWN = 0x28;
inline constexpr int VK_P = 0x50;

// Non-zero when the key is down now (bit 15) or was pressed since the last
// query of that key (bit 0). Every query clears that mark.
std::int16_t GetAsyncKeyState(int vk);

// 32-bit millisecond counter; it wraps, so callers take unsigned differences.
std::uint32_t timeGetTime();

inline constexpr int SW_SHOWNORMAL = 1;
// Opens a document (here: a web address) in the desktop's default handler.
// Returns a value above 32 when the request was handed over.
std::intptr_t ShellExecuteA(QWidget* owner, const char* operation, const char* file,
                            const char* parameters, const char* directory, int showCommand);

}  // namespace platform
