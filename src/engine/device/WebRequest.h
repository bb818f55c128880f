#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include "engine/base/Files.h"

namespace engine {

struct RequestOptions {
    /// Where the body goes instead of into memory. It is fetched under a temporary name in the same folder,
    /// and replaces this file only on success.
    std::filesystem::path file;
    /// A body of any other size fails, and a longer one is cut off at once.
    std::optional<int64_t> exactSize;
    /// Real seconds for the whole request, or 0 for no limit. Connecting and stalling have limits anyway.
    float timeout = 0.0f;
    /// Redirects lead to http and https only. When off, a redirect fails and gives RedirectAddress.
    bool followRedirects = true;
    /// Turn it off for an address that came from outside, such as a page's link.
    bool allowLocal = true;
    /// Real seconds without a byte after which it fails. 0 takes the setting STALL_SECONDS, or else 20.
    int stallLimit = 0;
};

struct Transfer;

/// One GET, of an http or https address or of a local file: a plain path, or "file://" and a path, taken as
/// it stands. It runs in the background and needs no frames. Dropping it aborts it.
class WebRequest {
public:
    static std::unique_ptr<WebRequest> Get(std::string address, RequestOptions options = {});
    /// Waits up to `limit` for all http and https requests to end, and tells whether there were any.
    static bool WaitForRemote(std::chrono::duration<double> limit);

    ~WebRequest();

    bool IsDone() const;
    void Wait() const;
    /// Unless it is done already, it is now, and has failed.
    void Abort();

    // These are false, empty or 0 until it is done.

    /// The whole body arrived and was stored, with a 2xx status.
    bool Succeeded() const;
    const std::string& Error() const;
    /// Also that of an error page.
    const Bytes& Body() const;
    /// Moves the body out, so that a large one is not copied.
    Bytes TakeBody();
    /// 0 for a local file, and without an answer.
    int Status() const;
    const std::string& ContentType() const;
    /// Absolute. See RequestOptions::followRedirects.
    const std::string& RedirectAddress() const;

private:
    WebRequest() = default;

    std::shared_ptr<Transfer> m_Transfer;
    std::jthread m_Thread;
};

}  // namespace engine
