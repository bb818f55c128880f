#pragma once

#include "app/Application.h"
#include "support/framework/FrameworkTest.h"

namespace test {

/// As FrameworkTest, with the application's types and singletons too.
class ApplicationTest : public FrameworkTest {
protected:
    ApplicationTest() { RegisterApplicationTypes(); }

    bool Start(std::string_view firstScene) override { return StartApplication(firstScene); }
};

}  // namespace test
