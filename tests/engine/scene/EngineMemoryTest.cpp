#include <malloc.h>

#include <memory>
#include <vector>

#include "support/EngineTest.h"

// The address sanitizer's allocator takes the place of the heap, and has none of this to show.
#ifndef __SANITIZE_ADDRESS__
namespace {

using EngineMemory = test::EngineTest;

std::unique_ptr<char[]> Buffer(size_t bytes) {
    auto buffer = std::make_unique<char[]>(bytes);
    std::fill_n(buffer.get(), bytes, 'x');
    return buffer;
}

// A mapped buffer goes back to the system when it is freed; one in the heap may stay resident for good.
TEST_F(EngineMemory, BuffersOfMegabytesAreMappedOnTheirOwnAlsoAfterABiggerOneWasFreed) {
    constexpr size_t kPicture = 4 * 1024 * 1024;
    Buffer(2 * kPicture).reset();  // By default, this raises the size from which buffers are mapped.

    const size_t before = mallinfo2().hblkhd;
    std::vector<std::unique_ptr<char[]>> pictures;
    for (int i = 0; i < 8; ++i) pictures.push_back(Buffer(kPicture));
    EXPECT_GE(mallinfo2().hblkhd, before + 8 * kPicture);
}

}  // namespace
#endif
