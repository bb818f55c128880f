/*
 * Answers what the application asks of a desktop system: whether the network is reachable, what is
 * permitted, and how to show a page. It also resolves, encodes and classifies web addresses,
 * leaving the parsing of whole URLs to libcurl. Overrides for reachability and the browser live in
 * one PlatformState and take precedence over the real system, while permissions are read from the
 * settings.
 */
#include "engine/device/Platform.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/base/Text.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

struct PlatformState {
    bool hasLocalServer = false;
    std::optional<bool> reachable;
    std::function<void(const std::string&)> browser;
};

PlatformState& State() {
    return Engine::Service<PlatformState>();
}

bool IsAnyInterfaceUp() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry && !found; entry = entry->ifa_next) {
        // An interface without an address has a null ifa_addr; it is given a family that cannot
        // match.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Masking both flags and comparing with one demands a running interface that is not the
        // loopback.
        found = (family == AF_INET || family == AF_INET6) &&
                (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return found;
}

// Gives the host in lower case, or an empty string when the address cannot be parsed. An IPv6 host
// keeps its square brackets.
std::string HostOf(const std::string& address) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(url.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return {};
    std::string name = ToLower(host);
    curl_free(host);
    return name;
}

// Takes a copy of the address because the argument list needs writable characters. True means that
// the opener was started, not that a page was shown.
bool StartBrowser(std::string address) {
    std::string opener = "xdg-open";
    char* arguments[] = {opener.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        Log::Notice(LogLevel::Warning, "xdg-open cannot be started to show " + address);
        return false;
    }
    // Somebody has to collect the exit status, or the child would remain as a zombie. A detached
    // thread does it without blocking the caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

bool IsWebAddress(std::string_view address) {
    // Eight characters are enough for the longer of the two prefixes; a shorter address is simply
    // taken whole.
    const std::string start = ToLower(address.substr(0, 8));
    return start.starts_with("http://") || start.starts_with("https://");
}

std::string ResolveAddress(const std::string& base, const std::string& reference) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0);
    // Setting a relative URL on a handle that already holds the base makes libcurl resolve it:
    // "b.html" on a page at /docs/a.html leads to /docs/b.html. Raw spaces would be rejected.
    const std::string target = ReplaceAll(Trim(reference), " ", "%20");
    // libcurl would take "mailto:a" for a relative name.
    const size_t mark = target.find_first_of(":/?#");
    // A colon ahead of any slash, question mark or hash ends a scheme. In "a/b:c" the slash comes
    // first, so that is a relative path.
    if (mark != target.npos && target[mark] == ':' && !IsWebAddress(target)) return {};
    // The new fragment replaces the base's own: "#b" on "page#a" gives "page#b".
    if (target.starts_with('#')) return base.substr(0, base.find('#')) + target;

    char* whole = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, target.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(url.get(), CURLUPART_URL, &whole, 0) != CURLUE_OK) return {};
    std::string address = whole;
    curl_free(whole);
    return address;
}

std::string EncodePath(std::string_view path) {
    constexpr std::string_view kPlainMarks = "/-._~";
    std::string encoded;
    for (const unsigned char c : path) {
        // Works byte by byte, so the UTF-8 pair C3 A9 becomes "%C3%A9". A percent sign is encoded
        // as well, which means that an already encoded path would be encoded twice.
        const bool plain = (c < 0x80 && std::isalnum(c)) || kPlainMarks.find(c) != kPlainMarks.npos;
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

bool IsLoopbackAddress(const std::string& address) {
    const std::string host = HostOf(address);
    in_addr number{};
    if (inet_pton(AF_INET, host.c_str(), &number) == 1) return ntohl(number.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

bool Platform::IsNetworkReachable() {
    const PlatformState& state = State();
    // A fixed answer wins; the interfaces are listed only when no local server is known.
    return state.reachable ? *state.reachable : state.hasLocalServer || IsAnyInterfaceUp();
}

void Platform::UseServer(const std::string& address) {
    // Once set, the flag stays, even if a remote server is named later.
    State().hasLocalServer |= IsLoopbackAddress(address);
}

void Platform::ReplaceReachability(std::optional<bool> reachable) {
    State().reachable = reachable;
}

bool Platform::IsForcedOffline() {
    const PlatformState* state = Engine::FindService<PlatformState>();
    // An empty optional does not equal false, so only an answer fixed at false counts as forced.
    return state && state->reachable == false;
}

bool Platform::HasPermission(std::string_view name) {
    return Settings::Get(name) != "false";
}

void Platform::RequestPermission(std::string_view name) {
    if (!HasPermission(name)) Log::Warning("The settings refuse the permission {}", name);
}

bool Platform::OpenInBrowser(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Warning("Only http and https addresses are opened in the browser, not {}", address);
        return false;
    }
    if (!State().browser) return StartBrowser(address);
    State().browser(address);
    return true;
}

void Platform::ReplaceBrowser(std::function<void(const std::string&)> open) {
    // An empty function brings the system's browser back.
    State().browser = std::move(open);
}

}  // namespace engine
