/*
 * Serves a folder over HTTP on the local machine, from a thread of its own. The constructor
 * returns only when the server is running, so AddressSettings gives addresses that can be used at
 * once. Each GET request goes through Answer, which resolves the path below the root and sends a
 * file, a redirect or a 404.
 */
#include "serve/FileServer.h"

#include <httplib.h>

#include "engine/base/Files.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHost = "127.0.0.1";
constexpr int kMovedPermanently = 301;
constexpr int kNotFound = 404;

const char* ContentTypeOf(const fs::path& file) {
    static const std::map<fs::path, const char*> types = {
        {".html", "text/html; charset=utf-8"}, {".css", "text/css"},          {".png", "image/png"},
        {".php", "text/plain; charset=utf-8"}, {".json", "application/json"}, {".jpg", "image/jpeg"},
        {".txt", "text/plain; charset=utf-8"}, {".pdf", "application/pdf"}};
    const auto found = types.find(file.extension());
    return found == types.end() ? "application/octet-stream" : found->second;
}

/// With links and ".." resolved. Empty for anything missing or outside the root.
fs::path Resolve(const fs::path& root, const std::string& path) {
    std::error_code error;
    const fs::path file = fs::canonical(root.string() + "/" + path, error);
    // Compares whole path components, so /srv/webs does not count as inside /srv/web.
    const bool isInside = std::ranges::mismatch(root, file).in1 == root.end();
    // The system ends a path at the first zero byte, so canonical would have looked up a shorter
    // path than the one requested.
    return error || !isInside || path.find('\0') != path.npos ? fs::path() : file;
}

void Answer(const fs::path& root, const httplib::Request& request, httplib::Response& response) {
    const std::string& path = request.path;
    const fs::path file = Resolve(root, path.ends_with('/') ? path + "index.html" : path);
    if (fs::is_directory(file)) {
        // A folder asked for without a final slash is sent on to the address with one, "/store" to
        // "/store/", so that relative links in its index.html resolve below it.
        response.set_redirect("/" + (file.lexically_relative(root) / "").string(), kMovedPermanently);
    } else if (const std::optional<engine::Bytes> bytes = engine::ReadFile(file)) {
        response.set_content(*bytes, ContentTypeOf(file));
    } else {
        response.status = kNotFound;
        response.set_content("There is no such page.\n", "text/plain");
    }
}

// The library's own choice would let two servers share one port.
void ReuseAddress(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

fs::path FileServer::DefaultRoot() {
    return engine::Folders::Default().application + "/server";
}

FileServer::FileServer(const fs::path& root, uint16_t port) : m_Server(std::make_unique<httplib::Server>()) {
    if (!fs::is_directory(root)) throw std::runtime_error(root.string() + " is not a folder");
    // With a count of 1, each connection ends after one request.
    m_Server->set_socket_options(ReuseAddress).set_tcp_nodelay(true).set_keep_alive_max_count(1);
    m_Server->set_payload_max_length(0);
    // The root is made canonical as well, because Resolve compares it with canonical paths; a root
    // reached through a link would otherwise match none of them.
    m_Server->Get(".*", std::bind_front(Answer, fs::canonical(root)));

    // Port 0 takes any free port, and the address below then has the one that was found. Binding
    // happens before the thread starts, so a failure can still be thrown from here.
    const int bound = port == 0                             ? m_Server->bind_to_any_port(kHost)
                      : m_Server->bind_to_port(kHost, port) ? port
                                                            : -1;
    if (bound < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    m_Address = std::string("http://") + kHost + ":" + std::to_string(bound);

    m_Thread = std::jthread([this] { m_Server->listen_after_bind(); });
    while (!m_Server->is_running()) std::this_thread::yield();  // A stop before this would be lost.
}

FileServer::~FileServer() {
    // Makes listen_after_bind return, so that the jthread can be joined when it is destroyed.
    m_Server->stop();
}

std::map<std::string, std::string> FileServer::AddressSettings() const {
    return {{"WEB_SERVER_ROOT", m_Address},
            {"CONTENT_SERVER_ROOT", m_Address + "/content/"},
            {"OFFICIAL_SITE_ROOT", m_Address + "/official"},
            {"APP_STORE_PAGE", m_Address + "/store/"}};
}

}  // namespace tools
