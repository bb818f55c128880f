#pragma once

#include <functional>

namespace test {

enum class DiskFault {
    Kill,  ///< The process dies before the operation; a write is half done.
    Full   ///< That write or flush, and every later one, fails for lack of space.
};

/// Linking this replaces the C library's write, flush, truncate, rename and delete functions, for SQLite and
/// all else, with ones that count what is done to regular files. This makes the one of that number, counted
/// from 0, go wrong. Only for a child process: there is no way back.
void ArmDiskFault(DiskFault fault, int operation);
bool HasDiskFaultStruck();
/// The exit code of a process that a Kill ended.
inline constexpr int kKilledByDiskFault = 77;

/// Runs `work` with that fault in a forked child, which has none of this process's other threads. Returns
/// whether it got as far as the fault. Throws if the child crashed or `work` threw.
bool RunWithDiskFault(DiskFault fault, int operation, const std::function<void()>& work);

/// Starts from the persistent folder's present files each time, lets each of `work`'s file operations go
/// wrong in turn, in each way, and checks.
void ForEveryDiskFault(const std::function<void()>& work, const std::function<void()>& check);

}  // namespace test
