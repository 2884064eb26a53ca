#include "core/levelstore.h"

#include <memory>

namespace {
std::unique_ptr<FrmImages>& instance() {
    static std::unique_ptr<FrmImages> store;
    return store;
}
}  // namespace

FrmImages::FrmImages() {
    for (int i = 0; i < kCount; ++i) {
        // Converted once here, so showing a level never converts or copies pixels.
        pictures_[static_cast<std::size_t>(i)] =
            QImage(QStringLiteral(":/assets/level%1.png").arg(i + 1)).convertToFormat(QImage::Format_RGB32);
    }
}

FrmImages& FrmImages::Get() {
    auto& store = instance();
    if (!store) store.reset(new FrmImages());
    return *store;
}

bool FrmImages::Exists() { return instance() != nullptr; }
