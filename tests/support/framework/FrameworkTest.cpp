/*
 * Boots the framework for a test and turns its asynchronous loads and scene changes into calls
 * that block. Each starts something and hands Require a condition, which steps the engine until
 * that holds. Types are registered in the constructor, before SetUp boots anything.
 */
#include "support/framework/FrameworkTest.h"

#include "core/Framework.h"
#include "core/flow/FlowController.h"
#include "core/system/WorldSystem.h"

namespace test {

using namespace engine;
using namespace QelEngineBase;

FrameworkTest::FrameworkTest() {
    RegisterFrameworkTypes();
}

void FrameworkTest::Boot() {
    AddDocument("SceneOfTheTest.engine", "[]");
    // Start is virtual, so a derived fixture can bring up more singletons within the same boot.
    if (!Start("SceneOfTheTest")) throw std::runtime_error("the first scene does not load");
    Require([] { return !WorldSystem::I()->OnLoading(); }, "the boot");
}

bool FrameworkTest::Start(std::string_view firstScene) {
    return StartFramework(firstScene);
}

void FrameworkTest::WaitFor(const QelAssetInstance& handle) {
    Require([&] { return handle.IsLoadEnd(); }, "the load of " + handle.GetFilePath().Text());
}

std::shared_ptr<Template> FrameworkTest::LoadTemplate(std::string_view path) {
    const bool isBundled = QelPackageLoader::I()->IsExists(ASSET_PATH(path, false));
    // The flag is the opposite of isBundled: a path that the bundles lack is looked for in the
    // resource folder.
    const auto handle = QelPackageLoader::I()->LoadTemplateAsync(ASSET_PATH(path, !isBundled));
    WaitFor(*handle);
    // Shares ownership of the template before the handle is disposed, so the caller can keep it.
    // Disposing comes before the check, so a failed load gives up its handle too.
    std::shared_ptr<Template> loaded = handle->GetSubstance();
    handle->Dispose();
    if (!loaded) throw std::runtime_error(std::string(path) + " does not load");
    return loaded;
}

void FrameworkTest::ChangeFlow(const ASSET_PATH& flow) {
    const Ref<FlowController> controller = FlowController::I();
    controller->ChangeFlow(flow);
    Require([&] { return controller->IsLoadEndScene(); }, "the change to " + flow.Text());
}

void FrameworkTest::AddAdditiveFlow(const ASSET_PATH& flow) {
    const Ref<FlowController> controller = FlowController::I();
    controller->AddAdditiveFlow(flow);
    Require([&] { return controller->IsLoadEndAdditiveFlow(flow); }, "the load of " + flow.Text());
}

void FrameworkTest::Require(const std::function<bool()>& condition, const std::string& what) {
    // StepUntil gives up with false, which becomes an exception that ends the test at the wait
    // itself.
    if (!StepUntil(condition)) throw std::runtime_error(what + " does not end");
}

}  // namespace test
