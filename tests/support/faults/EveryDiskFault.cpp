/*
 * Finds out by trial how many file operations `work` makes: the number of the failing one rises
 * until a run ends without reaching it. With 8 operations, runs 0 to 7 strike and run 8 does not.
 */
#include "support/EngineTest.h"
#include "support/faults/DiskFaults.h"

namespace test {

void ForEveryDiskFault(const std::function<void()>& work, const std::function<void()>& check) {
    namespace fs = std::filesystem;
    const fs::path folder = engine::Folders::Current().persistent;
    const TemporaryFolder start;
    fs::copy(folder, start.Path());
    for (const DiskFault fault : {DiskFault::Kill, DiskFault::Full}) {
        int operation = 0;
        for (bool struck = true; struck && !testing::Test::HasFailure(); ++operation) {
            SCOPED_TRACE(fmt::format("{} at operation {}", engine::EnumName(fault), operation));
            // The child changes the real folder, so its leftovers must go before the next run.
            fs::remove_all(folder);
            fs::copy(start.Path(), folder);
            struck = RunWithDiskFault(fault, operation, work);
            // Runs in this process, on the files the child left, and also after the last run,
            // which met no fault.
            check();
        }
        // After a failure the loop stops early, and the count would say nothing.
        if (!testing::Test::HasFailure()) {
            EXPECT_GT(operation, 5) << "the file operations were not seen";
        }
    }
}

}  // namespace test
