#pragma once

#include <map>
#include <optional>

#include "engine/scene/Component.h"

namespace engine {

class WebSurface;
struct WebResource;

/// A browser window over all canvases, which takes the touches inside its margins. It starts invisible, and
/// loads whether it is visible or not. It shows http and https addresses and "about:blank", and ignores
/// others.
class WebView final : public Component {
public:
    /// Told of each page that starts to load, also by a redirect, before it replaces the one that is shown.
    using PageStarted = std::function<void(const std::string& address)>;

    /// Needed before all else.
    void Init(PageStarted started = {});

    /// The load begins in the next frame, and takes the place of any that is under way.
    void LoadURL(const std::string& address);
    /// Drops a page that is on its way, and loads the shown one again, if there is one.
    void Reload();
    bool CanGoBack() const { return m_History.size() > 1; }
    void GoBack();
    /// Style sheets and pictures are kept from page to page. Cookies are never stored in the first place.
    void ClearCookiesAndCache() { m_Cache.clear(); }

    /// Screen pixels. The view keeps its share of the screen when that changes size.
    void SetMargins(int left, int top, int right, int bottom);
    void SetVisibility(bool visible);
    bool IsVisible() const { return m_Frame && m_Frame->ActiveSelf(); }

    /// Of the page that is shown; empty before the first.
    std::string Address() const { return m_History.empty() ? std::string() : m_History.back().address; }
    bool IsLoading() const { return m_Loading.IsRunning(); }

private:
    enum class Move { Forward, Back, Again };

    struct Visit {
        std::string address;
        float scroll = 0.0f;
    };

    void OnDestroy() override;

    void Start(const std::string& address, Move move);
    Routine Load(std::string address, Move move);
    Routine ShowPage(std::string html, std::string address, Move move);
    /// Returns the scroll position for the page.
    float RecordVisit(const std::string& address, Move move);

    PageStarted m_Started;
    Ref<Component> m_Canvas;  ///< On a root of its own, which stays active for the loads.
    Ref<SceneNode> m_Frame;
    Ref<WebSurface> m_Surface;

    Routine m_Loading;
    std::optional<Move> m_Announcing;  ///< While m_Started runs.
    std::vector<Visit> m_History;      ///< The last is shown.
    std::map<std::string, std::shared_ptr<const WebResource>> m_Cache;
};

}  // namespace engine
