// A library with one small thread-local block. Opened with dlopen, it gets a block of its own on the heap in
// each thread that first reaches it.

#include "ThreadLocalBlock.h"

extern "C" void* ThreadLocalBlock() {
    thread_local char block[kThreadLocalBlockSize];
    return block;
}
