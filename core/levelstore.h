// The level store: the eight level pictures in play order, loaded once when
// first needed and handed out by reference for the rest of the run.
#pragma once

#include <QImage>
#include <array>

class FrmImages {
public:
    static FrmImages& Get();      // creates the store on first use
    static bool Exists();

    const QImage& Levelpic(int index) const { return pictures_.at(static_cast<std::size_t>(index)); }
    static constexpr int kCount = 8;

private:
    FrmImages();
    std::array<QImage, kCount> pictures_;
};
