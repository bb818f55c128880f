/*
 * Loads web pages into a canvas made from a template, and keeps the history of visits. A load is a
 * routine spread over frames: it announces the address to the listener, sends the request, repeats
 * both for a redirect, then builds the page and fetches what it lacks in rounds. The old page
 * stays on show until the new one is ready, and the history changes at that same moment. Starting
 * a load stops the one before it.
 */
#include "engine/ui/web/WebView.h"

#include <fmt/core.h>

#include <future>

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/base/Workers.h"
#include "engine/device/Platform.h"
#include "engine/device/WebRequest.h"
#include "engine/render/Screen.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/web/WebPage.h"
#include "engine/ui/web/WebSurface.h"

namespace engine {
namespace {

constexpr std::string_view kTemplate = "Web/WebView.template";
constexpr std::string_view kBlank = "about:blank";
constexpr int kMostRedirects = 10;
constexpr int kMostRounds = 3;         ///< A page names sheets, which name pictures and further sheets.
constexpr size_t kMostResources = 64;  ///< In one round, and in the cache.
constexpr float kResourceSeconds = 10.0f;

bool IsLoadable(const std::string& address) {
    return IsWebAddress(address) || address == kBlank;
}

std::string Escaped(std::string_view text) {
    // The ampersand goes first; otherwise the one in "&lt;" would itself be escaped, giving
    // "&amp;lt;".
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

std::string HtmlOf(WebRequest& request, const std::string& address) {
    if (!request.Succeeded()) {
        return fmt::format(
            R"(<body style="margin: 0; padding: 40px; background: #F6EFDC; color: #141A3C; text-align: center">)"
            R"(<h2>This page could not be loaded</h2><p>{}</p><h3><a href="{}">Try again</a></h3>)",
            Escaped(request.Error()), Escaped(address));
    }
    // Escaped, so that plain text containing tags is shown and not parsed.
    if (request.ContentType().starts_with("text/plain")) return "<pre>" + Escaped(request.Body());
    return request.TakeBody();
}

/// Fetches a style sheet or a picture, and has the picture decoded in the background.
class ResourceFetch {
public:
    ResourceFetch(const std::string& address, WebPage::ResourceKind kind)
        : m_Kind(kind),
          m_Request(WebRequest::Get(address, {.timeout = kResourceSeconds, .allowLocal = false})) {}

    // Called once a frame until it returns true. The first call after the request ends starts the
    // decoding; `Take` may then be called, once, as it empties the future.
    bool Poll() {
        if (!m_Request->IsDone()) return false;
        if (!m_Result.valid()) Decode();
        return m_Result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    bool Succeeded() const { return m_Request->Succeeded(); }
    std::shared_ptr<const WebResource> Take() { return std::make_shared<WebResource>(m_Result.get()); }

private:
    void Decode() {
        // Shared with the worker, which can then finish its job even if the load was stopped and
        // this fetch is gone.
        const auto promise = std::make_shared<std::promise<WebResource>>();
        m_Result = promise->get_future();
        if (!Succeeded()) return promise->set_value({});
        if (m_Kind == WebPage::ResourceKind::Styles)
            return promise->set_value({.styles = m_Request->TakeBody()});
        Workers::Submit([promise, body = m_Request->TakeBody()] {
            try {
                promise->set_value({.picture = Bitmap::Decode(body)});
            } catch (const std::exception&) {
                promise->set_value({});
            }
        });
    }

    WebPage::ResourceKind m_Kind;
    std::unique_ptr<WebRequest> m_Request;
    std::future<WebResource> m_Result;
};

}  // namespace

void WebView::Init(PageStarted started) {
    m_Started = std::move(started);
    // A later call just replaces the listener.
    if (m_Canvas) return;
    const auto source = AssetLibrary::Get().Load<Template>(kTemplate);
    if (!source) throw std::runtime_error(fmt::format("{} could not be loaded", kTemplate));

    const Ref<SceneNode> root = source->Instantiate();
    m_Canvas = root->GetComponent<Canvas>().Get();
    m_Frame = root->Find("WebFrame");
    m_Surface = root->GetComponentInChildren<WebSurface>(Inactive::Include);
    m_Surface->onLink.Add([this](const std::string& address) { LoadURL(address); });
}

void WebView::OnDestroy() {
    m_Loading.Stop();
    if (m_Canvas) m_Canvas->Node()->Destroy();
}

void WebView::LoadURL(const std::string& address) {
    if (IsLoadable(address)) Start(address, address == Address() ? Move::Again : Move::Forward);
}

void WebView::Reload() {
    m_Loading.Stop();
    // A listener that turns a reload down would turn down the next one too, for ever.
    if (!m_History.empty() && m_Announcing != Move::Again) Start(Address(), Move::Again);
}

void WebView::GoBack() {
    // The current entry stays in the history until the earlier page is shown, so a stopped load
    // loses nothing.
    if (CanGoBack()) Start(m_History[m_History.size() - 2].address, Move::Back);
}

void WebView::SetMargins(int left, int top, int right, int bottom) {
    const Vector2 screen = Screen::Size();
    m_Frame->RequireRect().SetAnchorMin(Vector2(left, bottom) / screen);
    // Anchors are shares of the screen, counted from the bottom left: a top margin of 100 on a
    // screen 1000 high puts the upper anchor at 0.9.
    m_Frame->RequireRect().SetAnchorMax(1.0f - Vector2(right, top) / screen);
}

void WebView::SetVisibility(bool visible) {
    if (m_Frame) m_Frame->SetActive(visible);
}

void WebView::Start(const std::string& address, Move move) {
    m_Loading.Stop();
    m_Loading = Load(address, move);
    m_Canvas->StartRoutine(m_Loading);
}

// Takes its arguments by value because the routine outlives the call, and the caller's string may
// be a history entry that changes.
Routine WebView::Load(std::string address, Move move) {
    std::string html;
    for (int redirects = 0;; ++redirects) {
        // Waiting first lets `Start` store and launch the routine, so a listener that stops
        // loading stops this one.
        co_yield NextFrame();
        m_Announcing = move;
        if (m_Started) Guarded("a web view's listener", [&] { m_Started(address); });
        m_Announcing.reset();
        // If the listener has stopped this load, it ends here, before anything is sent.
        co_yield NextFrame();
        if (address == kBlank) break;

        // Redirects are followed by hand so that the listener hears of each new address before it
        // is requested.
        const auto request = WebRequest::Get(address, {.followRedirects = false, .allowLocal = false});
        while (!request->IsDone()) co_yield NextFrame();
        // After ten redirects the next answer is shown as it is, even if it points onwards.
        if (!IsWebAddress(request->RedirectAddress()) || redirects == kMostRedirects) {
            html = HtmlOf(*request, address);
            break;
        }
        address = request->RedirectAddress();
    }
    co_yield ShowPage(std::move(html), std::move(address), move);
}

Routine WebView::ShowPage(std::string html, std::string address, Move move) {
    // Loading an address again should fetch fresh resources, so the cache is dropped.
    if (move == Move::Again || m_Cache.size() > kMostResources) m_Cache.clear();
    WebResources resources = m_Cache;
    auto page = std::make_unique<WebPage>(html, address, resources);
    for (int round = 0; round < kMostRounds && !page->Missing().empty(); ++round) {
        std::map<std::string, ResourceFetch> fetches;
        for (const auto& [source, kind] : page->Missing()) {
            // Those over the limit are still missing from the rebuilt page, and get their turn in
            // the next round.
            if (fetches.size() < kMostResources) fetches.try_emplace(source, source, kind);
        }
        for (bool done = false; !done;) {
            co_yield NextFrame();
            done = true;
            // `Poll` stands before `&&` so that every fetch moves on, even when an earlier one is
            // still busy.
            for (auto& entry : fetches) done = entry.second.Poll() && done;
        }
        for (auto& [source, fetch] : fetches) {
            // A failure is stored as an empty resource, which keeps this page from asking again.
            // It stays out of the cache, so another page may retry.
            resources[source] = fetch.Take();
            if (fetch.Succeeded()) m_Cache[source] = resources[source];
        }
        page = std::make_unique<WebPage>(html, address, resources);
    }
    // `RecordVisit` runs before `Show` is entered, and so still reads the old page's scroll.
    m_Surface->Show(std::move(page), RecordVisit(address, move));
    m_Frame->GetComponent<ScrollView>()->StopMovement();
}

float WebView::RecordVisit(const std::string& address, Move move) {
    if (move == Move::Back) {
        m_History.pop_back();
    } else if (!m_History.empty()) {
        // On a reload this is also the value returned below, which keeps the reader's place. Going
        // back returns what was saved when that page was left.
        m_History.back().scroll = m_Surface->Scroll();
    }
    if (move == Move::Forward) m_History.emplace_back();
    // Written for a repeated visit too, as redirects may have led to another address.
    m_History.back().address = address;
    return m_History.back().scroll;
}

}  // namespace engine
