/*
 * Defines the C library's file functions anew, so that calls land here first and go on to the real
 * ones, found through dlsym. ArmDiskFault sets a countdown that they share, and Strikes decides at
 * each counted operation whether it goes wrong. RunWithDiskFault arms it in a forked child, which
 * leaves the parent's own files alone, and learns the outcome from the exit code.
 */
#include "support/faults/DiskFaults.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <stdexcept>

namespace test {
namespace {

std::atomic<bool> g_Armed = false;
std::atomic<int> g_OperationsLeft = 0;
DiskFault g_Fault;

bool IsFile(int descriptor) {
    // Testing g_Armed first spares unarmed processes the fstat. The standard streams are left out,
    // so output redirected to a file does not shift the count.
    struct stat status {};
    return g_Armed && descriptor > STDERR_FILENO && fstat(descriptor, &status) == 0 &&
           S_ISREG(status.st_mode);
}

/// Counts one operation, and tells whether it is to fail.
template <class BeforeDying>
bool Strikes(BeforeDying beforeDying) {
    // With 2 left, operations 0 and 1 see 2 and 1 and pass; operation 2 sees 0 and strikes,
    // leaving -1. Later ones see a negative number, so a full disk stays full.
    if (!g_Armed || g_OperationsLeft-- > 0) return false;
    if (g_Fault == DiskFault::Kill) {
        beforeDying();
        // Unlike exit, this runs no destructors and flushes no buffers, which would tidy up what a
        // killed process leaves behind.
        _exit(kKilledByDiskFault);
    }
    errno = ENOSPC;
    return true;
}

bool Strikes() {
    return Strikes([] {});
}

}  // namespace

void ArmDiskFault(DiskFault fault, int operation) {
    g_Fault = fault;
    g_OperationsLeft = operation;
    // Armed last, so that no thread counts an operation before the fault and the number are set.
    g_Armed = true;
}

bool HasDiskFaultStruck() {
    return g_OperationsLeft < 0;
}

bool RunWithDiskFault(DiskFault fault, int operation, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        ArmDiskFault(fault, operation);
        try {
            work();
        } catch (...) {
            _exit(1);
        }
        // Under Full, `work` may cope with the error and return normally, so the exit code must
        // still tell that the fault struck.
        _exit(HasDiskFaultStruck() ? kKilledByDiskFault : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (status != 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == kKilledByDiskFault)) {
        throw std::runtime_error("the child process failed");
    }
    return status != 0;
}

}  // namespace test

// NOLINTNEXTLINE(bugprone-macro-parentheses): a type cannot stand in parentheses.
#define REAL(function) reinterpret_cast<decltype(&function)>(dlsym(RTLD_NEXT, #function))

using test::IsFile;
using test::Strikes;

extern "C" {

ssize_t write(int file, const void* bytes, size_t size) {
    static const auto real = REAL(write);
    return IsFile(file) && Strikes([&] { real(file, bytes, size / 2); }) ? -1 : real(file, bytes, size);
}

ssize_t writev(int file, const iovec* parts, int count) {
    static const auto real = REAL(writev);
    // Halves the number of parts, not of bytes: of three parts one is written, of a single part
    // nothing.
    return IsFile(file) && Strikes([&] { real(file, parts, count / 2); }) ? -1 : real(file, parts, count);
}

ssize_t pwrite64(int file, const void* bytes, size_t size, off64_t at) {
    static const auto real = REAL(pwrite64);
    return IsFile(file) && Strikes([&] { real(file, bytes, size / 2, at); }) ? -1
                                                                             : real(file, bytes, size, at);
}

// What a killed process wrote stays written, so a flush need only be counted, and the tests run faster.
int fsync(int file) {
    return IsFile(file) && Strikes() ? -1 : 0;
}

int fdatasync(int file) {
    return fsync(file);
}

// These need no space, so only a Kill stops them.

int ftruncate64(int file, off64_t size) noexcept {
    // The result is ignored on purpose: a Kill does not return from here, and under Full the real
    // call still goes ahead.
    Strikes();
    return REAL(ftruncate64)(file, size);
}

int rename(const char* from, const char* to) noexcept {
    Strikes();
    return REAL(rename)(from, to);
}

int unlink(const char* path) noexcept {
    Strikes();
    return REAL(unlink)(path);
}

int remove(const char* path) noexcept {
    Strikes();
    return REAL(remove)(path);
}
}
