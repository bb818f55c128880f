#include "app/Application.h"

#include "core/Framework.h"

namespace {

/// One line for each persistent singleton: `GameInput::OnBeforeSceneLoadRuntimeMethod();`. None of them may
/// rely on another before its own first frame.
void CreateApplicationSingletons() {}

}  // namespace

// One line for each source folder.
void RegisterApplicationTypes() {
    RegisterFrameworkTypes();
}

bool StartApplication(std::string_view firstScene) {
    return StartFramework(firstScene, CreateApplicationSingletons);
}
