#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace test {

/// An HTTP server on this machine that answers exactly as a test tells it to, however wrongly. A path is
/// matched as it was sent, with its query.
class ScriptedServer {
public:
    ScriptedServer();
    ~ScriptedServer();

    /// Such as "http://127.0.0.1:8470".
    const std::string& Address() const { return m_Address; }

    /// Sends these bytes, head and all, and hangs up. Without any it keeps the client waiting for ever.
    void Answer(const std::string& path, std::string bytes);
    /// A correct answer with that body.
    void Serve(const std::string& path, std::string_view body) { Answer(path, Whole(body)); }
    static std::string Whole(std::string_view body);
    /// Where paths without an answer are looked for. What is not there either gets a 404.
    void ServeFolder(std::filesystem::path root);

    /// The paths asked for since the last call, in order.
    std::vector<std::string> TakeRequests();

private:
    void Run();
    std::string AnswerTo(const std::string& path);

    int m_Socket;
    std::string m_Address;
    std::mutex m_Mutex;
    std::map<std::string, std::string> m_Answers;
    std::filesystem::path m_Root;
    std::vector<std::string> m_Requests;
    std::thread m_Thread;
};

}  // namespace test
