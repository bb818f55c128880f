// The leak check of a sanitized build must get through a thread-local block of an opened library wherever the
// heap placed it. The GL driver's code generator has such a block on the main thread; where it began 16 bytes
// past the start of a page, the leak check at the end of a program crashed.
//
// This places a block there on purpose, in a thread, keeps in it the only pointer to a heap block, and runs
// the leak check while that thread lives. It passes when the check returns and finds no leak, the block being
// read for pointers, and finds the heap block once the pointer is hidden.

#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "ThreadLocalBlock.h"

namespace {

constexpr std::size_t kBlockSize = kThreadLocalBlockSize;  // so that both come from one size of the heap
constexpr std::uintptr_t kPage = 4096;
constexpr std::uintptr_t kPastPage = 16;

using BlockOf = void* (*)();

// Takes blocks of the library's size until the next one would be 16 bytes past a page, then reaches the
// library's thread-local block, which the heap gives that place. True if it did.
bool PlaceBlockPastAPage(BlockOf blockOf, std::vector<void*>& taken) {
    auto at = [](void* p) { return reinterpret_cast<std::uintptr_t>(p); };
    taken.push_back(std::malloc(kBlockSize));
    for (int i = 0; i < 100000; ++i) {
        taken.push_back(std::malloc(kBlockSize));
        auto step = at(taken.back()) - at(taken[taken.size() - 2]);
        if ((at(taken.back()) + step) % kPage == kPastPage) {
            break;
        }
    }
    return at(blockOf()) % kPage == kPastPage;
}

// Keeps a new heap block's only pointer in the given thread-local block. Another thread makes it, so that no
// stack or register of the thread that checks holds a copy of the pointer.
void HoldIn(void* block) {
    std::thread([block] {
        void* held = std::malloc(100);
        std::memcpy(block, &held, sizeof held);
    }).join();
}

// Turns the pointer in the block into one to nowhere, or back, a byte at a time, so that the pointer itself
// passes through no register of this thread.
void Scramble(void* block) {
    auto* bytes = static_cast<volatile unsigned char*>(block);
    for (size_t i = 0; i < sizeof(void*); ++i) {
        bytes[i] = bytes[i] ^ 0xffU;
    }
}

void FreeHeldIn(void* block) {
    void* held = nullptr;
    std::memcpy(&held, block, sizeof held);
    std::free(held);
}

}  // namespace

int main() {
    void* library = dlopen(THREAD_LOCAL_BLOCK, RTLD_NOW);
    if (library == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    auto blockOf = reinterpret_cast<BlockOf>(dlsym(library, "ThreadLocalBlock"));

    // Each thread gets a block of its own: where the heap put one elsewhere, the next thread tries again.
    std::vector<void*> taken;
    bool placed = false;
    int leaksWhenHeld = -1;
    int leaksWhenHidden = 0;
    for (int attempt = 0; attempt < 50 && !placed; ++attempt) {
        std::thread([&] {
            placed = PlaceBlockPastAPage(blockOf, taken);
            if (placed) {
                HoldIn(blockOf());
                leaksWhenHeld = __lsan_do_recoverable_leak_check();
                // With the pointer hidden, the check must find the block: it did look.
                Scramble(blockOf());
                std::fprintf(stderr, "a report of one leak of 100 bytes follows on purpose\n");
                leaksWhenHidden = __lsan_do_recoverable_leak_check();
                Scramble(blockOf());
                FreeHeldIn(blockOf());
            }
        }).join();
    }
    for (void* p : taken) {
        std::free(p);
    }
    if (!placed) {
        std::fprintf(stderr, "no thread-local block was placed 16 bytes past a page\n");
        return 1;
    }
    if (leaksWhenHidden == 0) {
        std::fprintf(stderr, "the leak check found nothing where it had to: it did not run\n");
        return 1;
    }
    return leaksWhenHeld == 0 ? 0 : 1;
}
