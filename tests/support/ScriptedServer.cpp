/*
 * Plays an HTTP server on a loopback port for one test. A thread of its own accepts one client
 * after another, takes the path from the request and sends what AnswerTo finds for it. The test
 * sets answers and collects the recorded paths from its own thread, so m_Mutex guards those, along
 * with the folder.
 */
#include "support/ScriptedServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <unistd.h>

#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Text.h"

namespace test {

ScriptedServer::ScriptedServer() : m_Socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays 0, so the system picks a free one; getsockname reads it back for the address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (bind(m_Socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(m_Socket, SOMAXCONN) != 0) {
        throw std::runtime_error("the test's server cannot listen");
    }
    getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &size);
    m_Address = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    m_Thread = std::thread([this] { Run(); });
}

ScriptedServer::~ScriptedServer() {
    // Shutdown makes the blocked accept4 fail, which ends Run. Closing waits for the join, since
    // Run still uses the descriptor until then.
    shutdown(m_Socket, SHUT_RDWR);
    m_Thread.join();
    close(m_Socket);
}

void ScriptedServer::Answer(const std::string& path, std::string bytes) {
    const std::lock_guard lock(m_Mutex);
    m_Answers[path] = std::move(bytes);
}

std::string ScriptedServer::Whole(std::string_view body) {
    return fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
}

void ScriptedServer::ServeFolder(std::filesystem::path root) {
    const std::lock_guard lock(m_Mutex);
    m_Root = std::move(root);
}

std::vector<std::string> ScriptedServer::TakeRequests() {
    const std::lock_guard lock(m_Mutex);
    return std::exchange(m_Requests, {});
}

std::string ScriptedServer::AnswerTo(const std::string& path) {
    const std::lock_guard lock(m_Mutex);
    m_Requests.push_back(path);
    // A scripted answer goes before the folder. An empty one is returned as well, and makes Run
    // hold the client.
    if (const auto found = m_Answers.find(path); found != m_Answers.end()) return found->second;
    // The query is dropped here: "/a.js?v=2" reads a.js below the root, and a path ending in a
    // slash reads its index.html.
    const std::string file = m_Root.string() + path.substr(0, path.find('?'));
    const auto body = engine::ReadFile(file.ends_with('/') ? file + "index.html" : file);
    return body && !m_Root.empty() ? Whole(*body) : "HTTP/1.1 404 Not Found\r\n\r\nnot found";
}

void ScriptedServer::Run() {
    std::vector<int> waiting;
    for (int client; (client = accept4(m_Socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        char request[4096] = {};
        recv(client, request, sizeof request - 1, 0);
        const std::vector<std::string_view> words = engine::Split(request, ' ');
        const std::string answer = words.size() > 1 ? AnswerTo(std::string(words[1])) : "";
        if (answer.empty()) {
            // Hanging up would end the client's wait, so the connection stays open until the
            // server stops.
            waiting.push_back(client);
            continue;
        }
        // Without MSG_NOSIGNAL, a client that has already hung up would kill the test process with
        // SIGPIPE.
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(client);
    }
    for (const int client : waiting) close(client);
}

}  // namespace test
