#include <malloc.h>
#include <unistd.h>

#include <fstream>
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

std::vector<std::unique_ptr<char[]>> Buffers(size_t count, size_t bytes) {
    std::vector<std::unique_ptr<char[]>> buffers;
    for (size_t i = 0; i < count; ++i) buffers.push_back(Buffer(bytes));
    return buffers;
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
    const auto allocate = [] { return Buffers(kBlocks, kBlock); };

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

// A scene goes before the one that follows it has loaded its pictures, and what their decoding leaves free
// would stay resident until the next scene change. It goes back to the system once the last load waiting has
// been delivered.
TEST_F(EngineMemory, WhatTheLoadsLeaveFreeGoesBackWhenTheLastIsDelivered) {
    constexpr size_t kBlocks = 16384;
    constexpr size_t kBlock = 2048;  // 32 MiB in all, in the heap
    const auto residentMiB = [] {
        std::ifstream statm("/proc/self/statm");
        double size = 0.0;
        double pages = 0.0;
        statm >> size >> pages;
        return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
    };
    std::vector<std::unique_ptr<char[]>> decoded = Buffers(kBlocks, kBlock);
    // The heap gives back a free end by itself; this keeps the blocks inside.
    const auto fence = Buffer(kBlock);

    int deliveries = 0;
    engine::AssetLibrary::Get().Poll([&] { return ++deliveries == 2; });
    engine::AssetLibrary::Get().Poll([&] {
        decoded.clear();
        return true;
    });
    Step();
    const double held = residentMiB();
    Step();
    ASSERT_EQ(deliveries, 2);
    EXPECT_LT(residentMiB(), held - 24);
}

}  // namespace
#endif
