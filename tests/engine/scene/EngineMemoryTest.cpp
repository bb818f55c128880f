#include <malloc.h>

#include <future>
#include <memory>
#include <thread>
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

// Pictures and models are decoded on the workers and freed on the main thread when their scene goes; the next
// scene's are decoded by whichever worker comes first. Were there a heap for each thread, each would keep
// free as much as its thread ever held, and memory would creep up over the battles.
TEST_F(EngineMemory, WhatOneThreadFreesAnotherTakes) {
    constexpr size_t kBlocks = 4096;
    constexpr size_t kBlock = 2048;  // Far below the size from which buffers are mapped.
    const auto allocate = [] {
        std::vector<std::unique_ptr<char[]>> blocks;
        for (size_t i = 0; i < kBlocks; ++i) blocks.push_back(Buffer(kBlock));
        return blocks;
    };

    // The first thread lives on while the second allocates, as a worker does.
    std::promise<void> done;
    std::promise<std::vector<std::unique_ptr<char[]>>> decoded;
    std::jthread first([&] {
        decoded.set_value(allocate());
        done.get_future().wait();
    });
    std::vector<std::unique_ptr<char[]>> freed = decoded.get_future().get();
    const auto [lowest, highest] = std::ranges::minmax_element(freed, {}, &std::unique_ptr<char[]>::get);
    const char* const from = lowest->get();
    const char* const to = highest->get() + kBlock;
    freed.clear();

    std::vector<std::unique_ptr<char[]>> taken;
    std::jthread([&] { taken = allocate(); }).join();
    done.set_value();
    const auto isReused = [&](const auto& block) { return block.get() >= from && block.get() < to; };
    EXPECT_GT(std::ranges::count_if(taken, isReused), kBlocks * 9 / 10);
}

}  // namespace
#endif
