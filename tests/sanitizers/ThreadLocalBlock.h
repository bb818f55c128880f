#pragma once

#include <cstddef>

/// The size of the library's thread-local block.
constexpr std::size_t kThreadLocalBlockSize = 24;
