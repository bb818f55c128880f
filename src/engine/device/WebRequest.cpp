/*
 * Runs each request in the background: local files on the worker pool, http and https through
 * libcurl on a thread of the request's own. Both routes pass the body through a BodySink, which
 * enforces the size limits and writes files under a temporary name, and both end in
 * Transfer::Finish. The first response given there stands, so an abort beats a result that arrives
 * later. Request and thread share the Transfer by shared_ptr; one global mutex guards its
 * completion and the count of open remote requests.
 */
#include "engine/device/WebRequest.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <atomic>
#include <condition_variable>
#include <fstream>

#include "engine/base/Settings.h"
#include "engine/base/Text.h"
#include "engine/base/Workers.h"
#include "engine/device/Platform.h"

namespace engine {
namespace {

constexpr long kConnectSeconds = 10;
constexpr int kStallSeconds = 20;
constexpr long kMaxRedirects = 10;
// 256 MiB, for a body kept in memory when no exact size is given.
constexpr int64_t kMaxBytesInMemory = 256 << 20;
constexpr size_t kWriteSize = 256 << 10;  ///< The network delivers far smaller pieces.
constexpr int kPollMilliseconds = 1000;

struct Response {
    std::string error;
    Bytes body;
    int status = 0;
    std::string contentType;
    std::string redirectAddress;
};

/// Takes a body as it arrives, within the options' limits.
class BodySink {
public:
    BodySink(const RequestOptions& options, Bytes& memory) : m_Options(options), m_Memory(memory) {
        if (options.file.empty()) return;
        // An empty m_Temporary marks the in-memory case from here on. A file that cannot be opened
        // is noticed at the first write or in Commit.
        m_Temporary = options.file.string() + ".part";
        m_File.open(m_Temporary, std::ios::binary);
    }
    ~BodySink() {
        std::error_code ignored;
        // Clears away the partial file after a failure. Once it has been moved into place there is
        // nothing left to remove, which is no error.
        if (!m_Temporary.empty()) std::filesystem::remove(m_Temporary, ignored);
    }

    /// False once the transfer has to stop.
    bool Add(std::string_view bytes) {
        if (!Fits(bytes.size())) {
            m_Error = "the body is too long";
        } else if (m_Temporary.empty()) {
            m_Memory += bytes;
        } else {
            // Gathers the small pieces and writes them out in blocks of at least 256 KiB.
            m_Unwritten += bytes;
            if (m_Unwritten.size() >= kWriteSize) Write();
        }
        return m_Error.empty();
    }
    /// A body that comes whole, as a file's does, goes into memory as it is: a copy of a large file would
    /// double what the process holds while it reads.
    bool AddWhole(Bytes whole) {
        // With a target file, or after earlier bytes, the body has to take the normal path, or it
        // would bypass the file or replace what is already there.
        if (!m_Temporary.empty() || m_Size > 0) return Add(std::string_view(whole));
        if (Fits(whole.size())) {
            m_Memory = std::move(whole);
        } else {
            m_Error = "the body is too long";
        }
        return m_Error.empty();
    }

    const std::string& Error() const { return m_Error; }

    /// Throws when the body cannot be accepted.
    void Commit() {
        if (!m_Error.empty()) throw std::runtime_error(m_Error);
        // Only a shortfall is left to test, as Fits has already refused anything longer. Without
        // an exact size the comparison is with 0 and never fails.
        if (m_Size < m_Options.exactSize.value_or(0)) throw std::runtime_error("the body is too short");
        if (m_Temporary.empty()) return;
        Write();
        // Closing flushes the stream, so the one test after it covers failures of opening, writing
        // and flushing alike, before the target is replaced.
        m_File.close();
        if (!m_File) throw std::runtime_error("cannot write " + m_Temporary.string());
        CommitFile(m_Temporary, m_Options.file);
    }

private:
    // Counts the bytes even when it refuses them. With an exact size of 100, pieces of 60 and 50
    // make 110 and the second fails. Without one, a file is compared with its own size and so has
    // no limit.
    bool Fits(size_t size) {
        m_Size += static_cast<int64_t>(size);
        return m_Size <= m_Options.exactSize.value_or(m_Temporary.empty() ? kMaxBytesInMemory : m_Size);
    }
    void Write() {
        if (!m_File.write(m_Unwritten.data(), std::ssize(m_Unwritten)))
            m_Error = "cannot write " + m_Temporary.string();
        m_Unwritten.clear();
    }

    // Both references have to outlive the sink.
    const RequestOptions& m_Options;
    Bytes& m_Memory;
    std::filesystem::path m_Temporary;
    std::ofstream m_File;
    Bytes m_Unwritten;
    int64_t m_Size = 0;
    std::string m_Error;
};

void ReadLocal(std::string_view address, const RequestOptions& options, Response& response) {
    if (!options.allowLocal) throw std::runtime_error("not an http or https address");
    constexpr std::string_view scheme = "file://";
    // Only the prefix is cut off. Percent signs in the rest are not decoded but belong to the
    // file's name.
    if (address.starts_with(scheme)) address.remove_prefix(scheme.size());

    std::optional<Bytes> bytes = ReadFile(address);
    if (!bytes) throw std::runtime_error(fmt::format("cannot read {}", address));
    BodySink sink(options, response.body);
    sink.AddWhole(std::move(*bytes));
    sink.Commit();
}

// The write callback for libcurl, whose element size is always 1. Returning less than it was given
// makes libcurl end the transfer with a write error.
size_t Receive(char* data, size_t, size_t size, void* sink) {
    return static_cast<BodySink*>(sink)->Add({data, size}) ? size : 0;
}

void Configure(CURL* curl, const std::string& address, const RequestOptions& options, BodySink& sink) {
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, static_cast<long>(options.followRedirects));
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Together with the next option: less than one byte per second, for stallLimit seconds on end,
    // fails the request.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.stallLimit));
    // libcurl takes milliseconds, so 1.5 becomes 1500, and 0 means no limit.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout * 1000));
    // Keeps libcurl from using signals for its timeouts, which does not work with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // An abort does not wait for a name look-up.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // A server on this machine is reached directly, even where a proxy is configured.
    if (IsLoopbackAddress(address)) curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
}

/// As curl_easy_perform, but a stop request ends it at once.
CURLcode Perform(CURL* curl, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    // Another thread may wake a multi handle, which is why one is used for a single transfer. The
    // callback is declared after the handle, so it is unregistered before the handle is freed.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), curl);
    int count = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0) {
        // Returns early on network activity or a wake-up; the second is only an upper bound.
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    const CURLMsg* message = curl_multi_info_read(multi.get(), &count);
    // Without a message the transfer did not finish, as after a stop request. The result is read
    // before the handle is removed, because removal invalidates the message.
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), curl);
    return result;
}

std::string TextInfo(CURL* curl, CURLINFO what) {
    const char* text = nullptr;
    curl_easy_getinfo(curl, what, &text);
    return text ? text : "";
}

void Fetch(const std::string& address, const RequestOptions& options, const std::stop_token& stop,
           Response& response) {
    // A static local is initialized once, even when several request threads get here together.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (started != CURLE_OK || !curl) throw std::runtime_error("the HTTP client cannot start");

    BodySink sink(options, response.body);
    Configure(curl.get(), address, options, sink);
    const CURLcode result = Perform(curl.get(), stop);

    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    // Filled in before the checks below can throw, so a failed request still reports its status,
    // type and redirect.
    response.status = static_cast<int>(status);
    response.contentType = TextInfo(curl.get(), CURLINFO_CONTENT_TYPE);
    response.redirectAddress = TextInfo(curl.get(), CURLINFO_REDIRECT_URL);

    // When the sink stopped the transfer, libcurl knows only of a write error. That is passed over
    // here, so that Commit can report the sink's own reason.
    if (result != CURLE_OK && sink.Error().empty()) throw std::runtime_error(curl_easy_strerror(result));
    // Integer division keeps the class: 204 gives 2 and passes, 302 gives 3 and fails. Throwing
    // before Commit keeps an error page from replacing the target file.
    if (status / 100 != 2) throw std::runtime_error(fmt::format("HTTP status {}", status));
    sink.Commit();
}

std::mutex g_Mutex;
std::condition_variable g_Finished;
int g_OpenRemoteCount = 0;

}  // namespace

/// What a request shares with the thread that serves it. The first response given stands.
struct Transfer {
    // Turns an exception into the error text and keeps whatever the response held by then, such as
    // an error page's body.
    void Run(const std::function<void(Response&)>& fetch) {
        Response fetched;
        try {
            fetch(fetched);
        } catch (const std::exception& error) {
            fetched.error = error.what();
        }
        Finish(std::move(fetched));
    }

    void Finish(Response given) {
        const std::lock_guard lock(g_Mutex);
        // Whoever comes second changes nothing, which also keeps a remote request from being
        // counted down twice.
        if (isDone) return;
        response = std::move(given);
        // Set only after the response is stored, since Result reads without the mutex and relies
        // on this order.
        isDone = true;
        if (isRemote) --g_OpenRemoteCount;
        g_Finished.notify_all();
    }

    const Response& Result() const {
        static const Response none;
        return isDone ? response : none;
    }

    bool isRemote = false;
    std::atomic<bool> isDone = false;
    Response response;
};

std::unique_ptr<WebRequest> WebRequest::Get(std::string address, RequestOptions options) {
    std::unique_ptr<WebRequest> request(new WebRequest);
    const auto transfer = request->m_Transfer = std::make_shared<Transfer>();
    if (!IsWebAddress(address)) {
        // The task copies the shared pointer, address and options, so it does not depend on the
        // WebRequest still being there. Such a request has no thread to stop; an abort merely
        // marks it as done.
        Workers::Submit([=] { transfer->Run([&](Response& out) { ReadLocal(address, options, out); }); });
    } else if (Platform::IsForcedOffline()) {
        transfer->Finish({.error = "the network is switched off"});
    } else {
        if (options.stallLimit == 0)
            options.stallLimit = ParseNumber<int>(Settings::Get("STALL_SECONDS")).value_or(kStallSeconds);
        const std::lock_guard lock(g_Mutex);
        transfer->isRemote = true;
        // Counted before the thread starts, so that its Finish cannot count down first.
        ++g_OpenRemoteCount;
        request->m_Thread = std::jthread([=](const std::stop_token& stop) {
            transfer->Run([&](Response& out) { Fetch(address, options, stop, out); });
        });
    }
    return request;
}

bool WebRequest::WaitForRemote(std::chrono::duration<double> limit) {
    std::unique_lock lock(g_Mutex);
    if (g_OpenRemoteCount == 0) return false;
    // The return value does not tell whether the limit ran out, only that requests were open at
    // the start.
    g_Finished.wait_for(lock, limit, [] { return g_OpenRemoteCount == 0; });
    return true;
}

WebRequest::~WebRequest() {
    // After this the jthread member joins, so destruction lasts until the fetching thread has
    // returned.
    Abort();
}

bool WebRequest::IsDone() const {
    return m_Transfer->isDone;
}

void WebRequest::Wait() const {
    std::unique_lock lock(g_Mutex);
    // Finish changes isDone and notifies under the same mutex, so a wake-up cannot slip in between
    // the test and the wait.
    g_Finished.wait(lock, [this] { return IsDone(); });
}

void WebRequest::Abort() {
    // Finishing comes first, or the stopped transfer might deliver its own error text before this
    // one.
    m_Transfer->Finish({.error = "the request was aborted"});
    m_Thread.request_stop();
}

bool WebRequest::Succeeded() const {
    // An unfinished request has an empty error too, hence the test for IsDone.
    return IsDone() && Error().empty();
}

const std::string& WebRequest::Error() const {
    return m_Transfer->Result().error;
}

const Bytes& WebRequest::Body() const {
    return m_Transfer->Result().body;
}

Bytes WebRequest::TakeBody() {
    // Works once: the stored body is moved from, so Body no longer has it afterwards.
    return IsDone() ? std::move(m_Transfer->response.body) : Bytes();
}

int WebRequest::Status() const {
    return m_Transfer->Result().status;
}

const std::string& WebRequest::ContentType() const {
    return m_Transfer->Result().contentType;
}

const std::string& WebRequest::RedirectAddress() const {
    return m_Transfer->Result().redirectAddress;
}

}  // namespace engine
