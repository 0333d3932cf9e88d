// Downloaded pictures from arbitrary bytes: reading the size from a PNG or JPEG header must never read past
// the bytes, and a picture it takes has both sides positive; one it refuses leaves the texture as it was.
// seeds: platform/engine/tests/ResourcesTest.cpp
#include "platform/engine/Texture2D.h"
#include "tests/support/FuzzTarget.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Texture2D texture(3, 5);
    if (texture.LoadImage(testsupport::FuzzText(data, size)))
        FUZZ_CHECK(texture.width() > 0 && texture.height() > 0);
    else
        FUZZ_CHECK(texture.width() == 3 && texture.height() == 5);
    return 0;
}
