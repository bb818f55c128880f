#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Starts with "http://" or "https://", in any case.
bool IsWebAddress(std::string_view address);
/// A web address on this machine.
bool IsLoopbackAddress(const std::string& address);
/// Where a link on the page at `base` leads. Empty when that cannot be told, or is no web address.
std::string ResolveAddress(const std::string& base, const std::string& reference);
/// Percent-encodes a relative file name for an address. Slashes stay.
std::string EncodePath(std::string_view path);

/// What the operating system does for the application. Replacements last as long as the engine.
class Platform {
public:
    /// Cheap. True when a network interface is up, or a server named by UseServer is on this machine.
    static bool IsNetworkReachable();
    static void UseServer(const std::string& address);
    /// Fixes the answer, or frees it again. While it is fixed at false, web requests fail too.
    static void ReplaceReachability(std::optional<bool> reachable);
    static bool IsForcedOffline();

    /// A desktop asks nobody: a permission is granted unless the setting of its name is false.
    static bool HasPermission(std::string_view name);
    /// The answer, which comes at once, is HasPermission's.
    static void RequestPermission(std::string_view name);
    static constexpr std::string_view kCameraPermission = "android.permission.CAMERA";

    /// Hands an http or https address to the system's browser. Refuses any other.
    static bool OpenInBrowser(const std::string& address);
    static void ReplaceBrowser(std::function<void(const std::string& address)> open);
};

}  // namespace engine
