#pragma once

#include "app/GameArchive.h"
#include "core/flow/FlowController.h"
#include "engine/base/Settings.h"
#include "engine/device/Platform.h"
#include "engine/device/WebRequest.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "serve/FileServer.h"
#include "support/Pictures.h"
#include "support/ScriptedServer.h"
#include "support/Touches.h"
#include "support/framework/ApplicationTest.h"
#include "ui2d/widget/Base2D.h"

namespace test {

/// The application with its common resources loaded, and the packed site on a server that can misbehave.
class FlowTest : public ApplicationTest {
protected:
    FlowTest() {
        m_Server.ServeFolder(tools::FileServer::DefaultRoot());
        UseServer(m_Server.Address());
    }

    void SetUp() override { Launch(); }

    static void UseServer(const std::string& address) {
        engine::Settings::Set("WEB_SERVER_ROOT", address);
        engine::Settings::Set("CONTENT_SERVER_ROOT", address + "/content/");
    }

    /// Starts the application anew on the same folders, up to where the power-on scene would leave.
    void Launch() {
        Restart();
        engine::Platform::UseServer(m_Server.Address());
        engine::Platform::ReplaceBrowser(
            [this](const std::string& address) { m_Browsed.push_back(address); });
        Boot();
        GameArchive::I()->LoadSystemAll();
        Await([] { return GameArchive::I()->IsLoadEnd(); });
    }

    /// Steps until the condition holds, and lets open requests end between two frames.
    void Await(const std::function<bool()>& condition) {
        const auto patiently = [&] {
            engine::WebRequest::WaitForRemote(std::chrono::seconds(30));
            return condition();
        };
        if (!StepUntil(patiently, 1200)) throw std::runtime_error("waited in vain");
    }

    /// A path whose first name is that of any active node.
    static engine::Ref<engine::SceneNode> Find(std::string_view path) {
        const size_t slash = path.find('/');
        const auto first = engine::SceneManager::Get().FindNode(path.substr(0, slash));
        return first && slash != path.npos ? first->Search(path.substr(slash + 1)) : first;
    }
    static bool IsShowing(std::string_view widget) { return Find(widget)->GetComponent<Base2D>()->IsProd(); }
    static std::string TextOf(std::string_view label) {
        return Find(label)->GetComponent<engine::Label>()->PlainText();
    }

    /// Waits until the button can be reached and has come to rest. Returns it.
    engine::SceneNode& AwaitButton(std::string_view path) {
        Await([&] {
            const auto node = Find(path);
            return node && node->GetComponent<engine::Button>()->Interactable() &&
                   engine::EventSystem::FindTouchPoint(*node);
        });
        return *Find(path);
    }
    void Click(std::string_view path) { Tap(AwaitButton(path)); }

    ScriptedServer m_Server;
    std::vector<std::string> m_Browsed;
};

}  // namespace test
