#pragma once

#include "engine/display/SheetInfo.h"

#include <memory>

namespace engine {

// A backend's pixels; the portable layer only holds and measures it.
class Texture {
public:
    virtual ~Texture() = default;
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;
};

// A sheet image cut by its descriptor. `pixelScale` is 2 when the "@2x" twin
// was loaded, so frame rectangles are multiplied by it; drawn sizes in
// content units never change.
struct ImageSheet {
    const SheetInfo* info = nullptr;
    std::shared_ptr<Texture> texture;
    int pixelScale = 1;
};

using ImageSheetHandle = std::shared_ptr<const ImageSheet>;

}  // namespace engine
