#include "platform/ui/raw_image.h"

namespace platform {

// Out of line: every unit that adds or copies one would build them.
RawImage::RawImage() = default;
RawImage::RawImage(const RawImage& other) = default;
RawImage::~RawImage() = default;

}  // namespace platform
