#pragma once

#include "content/QelPackageLoader.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace test {

/// The framework, booted in an empty scene: its singletons are there, a flow that is spawned starts at once,
/// and content loads from the packed bundles. Override SetUp to prepare something before the boot.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest();

    void SetUp() override { Boot(); }
    /// Starts the singletons in an empty scene and steps until the boot has finished. Also for after Restart.
    void Boot();
    /// Makes the singletons and wakes that scene, without stepping.
    virtual bool Start(std::string_view firstScene);

    /// Steps until the handle's load has ended. These throw when what they wait for does not happen.
    void WaitFor(const QelEngineBase::QelAssetInstance& handle);
    /// By whole asset path, from a bundle or from the resource folder.
    std::shared_ptr<engine::Template> LoadTemplate(std::string_view path);
    /// Asks for a key of FLOW, and steps until that scene has woken.
    void ChangeFlow(const ASSET_PATH& flow);
    /// The same for a key of ADDITIVE_FLOW.
    void AddAdditiveFlow(const ASSET_PATH& flow);

private:
    void Require(const std::function<bool()>& condition, const std::string& what);
};

}  // namespace test
