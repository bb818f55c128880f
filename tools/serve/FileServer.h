#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace tools {

/// Serves a folder over HTTP, to this machine only, for as long as it lives. A folder's address gives its
/// index.html, and queries are ignored.
class FileServer {
public:
    /// The server tree that the packer wrote.
    static std::filesystem::path DefaultRoot();

    /// Port 0 takes a free one. Throws when the folder is missing or the port is taken.
    explicit FileServer(const std::filesystem::path& root = DefaultRoot(), uint16_t port = 0);
    ~FileServer();

    /// Such as "http://127.0.0.1:8470".
    const std::string& Address() const { return m_Address; }
    /// The settings that point the application at this server.
    std::map<std::string, std::string> AddressSettings() const;

private:
    std::unique_ptr<httplib::Server> m_Server;
    std::string m_Address;
    std::jthread m_Thread;
};

}  // namespace tools
