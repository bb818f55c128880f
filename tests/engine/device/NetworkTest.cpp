/*
 * Sends requests to local files, to the file server and to a scripted server that can give broken
 * answers or none, and checks which of them succeed and what they leave on disk. Most requests go
 * through a helper that blocks until the result is there, so no frames are stepped. The fixture
 * lays out a folder to be served and a second one beside it that must stay out of reach. Links and
 * addresses for the browser are checked without a connection.
 */
#include "common/BuildTools.h"
#include "engine/device/Platform.h"
#include "engine/device/WebRequest.h"
#include "serve/FileServer.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"

namespace {

using namespace engine;
using testing::ElementsAre;

std::unique_ptr<WebRequest> Fetch(const std::string& address, const RequestOptions& options = {}) {
    auto request = WebRequest::Get(address, options);
    request->Wait();
    return request;
}

struct NetworkTest : test::EngineTest {
    NetworkTest() {
        WriteFile(m_DataFolder / "site/info/index.html", "list");
        // The folder's name begins with that of the served one, so comparing paths as plain text
        // would take it for a part of the site. The percent sign is really in the file name:
        // decoding a local path would look for "a b" and miss it.
        WriteFile(m_DataFolder / "site-secret/a%20b", "secret");
    }

    std::string m_Secret = m_DataFolder / "site-secret/a%20b";
};

TEST_F(NetworkTest, LocalFilesAreReadWithoutFramesAndWithoutDecoding) {
    EXPECT_EQ(Fetch(m_Secret)->Body(), "secret");
    // The path already begins with a slash, so the address has four in a row and must still open.
    EXPECT_EQ(Fetch("file:///" + m_Secret)->Body(), "secret");
    EXPECT_FALSE(Fetch(m_Secret + "x")->Succeeded());
    EXPECT_FALSE(Fetch(m_DataFolder.Path())->Succeeded());
    EXPECT_FALSE(Fetch("file://" + m_Secret, {.allowLocal = false})->Succeeded());
    // The content "secret" is six bytes long; one fewer or one more than demanded is a failure.
    for (const auto& [size, succeeds] : {std::pair(5, false), {6, true}, {7, false}}) {
        EXPECT_EQ(Fetch(m_Secret, {.exactSize = size})->Succeeded(), succeeds) << size;
    }
}

TEST_F(NetworkTest, TheServerGivesItsRootAndNothingElse) {
    std::filesystem::create_symlink(m_Secret, m_DataFolder / "site/link");
    const tools::FileServer server(m_DataFolder / "site");
    const std::string& root = server.Address();

    EXPECT_EQ(Fetch(root + "/info/?cat=ALL")->Body(), "list");
    EXPECT_THAT(Fetch(root + "/info")->ContentType(), testing::StartsWith("text/html"));
    // A folder without the closing slash is answered with a redirect, which the request before
    // this one followed to reach the page.
    EXPECT_EQ(Fetch(root + "/info", {.followRedirects = false})->RedirectAddress(), root + "/info/");
    // After one decoding, the third path climbs out of the root and names the existing file a%20b,
    // so a 404 shows that it was held back. The last ends in a zero byte, where a C string would
    // stop and find index.html.
    for (const char* path : {"/missing", "/link", "/..%2fsite-secret/a%2520b", "/info/index.html%00"}) {
        const auto request = Fetch(root + path);
        EXPECT_EQ(request->Status(), 404) << path;
        EXPECT_FALSE(request->Succeeded());
    }
    // The port is taken from the running server's address; a second server on it must throw.
    EXPECT_ANY_THROW(tools::FileServer(m_DataFolder.Path(), std::stoi(root.substr(root.rfind(':') + 1))));
}

TEST_F(NetworkTest, OnlyAWholeGoodBodyReplacesAFile) {
    const std::filesystem::path file = m_DataFolder / "downloads/bundle";
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    // In order: a whole body, a body shorter than announced, one too long, one too short, an error
    // status whose body has the right size, and a redirect to a local file. That file holds
    // "list", also four bytes, so the size check alone would let it through.
    const std::pair<std::string, const char*> cases[] = {
        {ok + "Content-Length: 4\r\n\r\ngood", "good"},
        {ok + "Content-Length: 9\r\n\r\ncut!", "old"},
        {ok + "\r\ntoo long", "old"},
        {ok + "\r\nfew", "old"},
        {"HTTP/1.1 500 Oops\r\nContent-Length: 4\r\n\r\noops", "old"},
        {"HTTP/1.1 302 Found\r\nLocation: file://" + (m_DataFolder / "site/info/index.html").string() +
             "\r\n\r\n",
         "old"},
    };
    test::ScriptedServer server;
    for (const auto& [answer, kept] : cases) {
        WriteFile(file, "old");
        server.Answer("/", answer);
        EXPECT_EQ(Fetch(server.Address(), {.file = file, .exactSize = 4})->Succeeded(),
                  kept == std::string("good"));
        EXPECT_EQ(ReadFile(file), kept) << answer;
        // A failed download must not leave a partial file beside the old one.
        EXPECT_THAT(tools::ListFiles(file.parent_path()), ElementsAre("bundle"));
    }
    server.Serve("/", "good");
    EXPECT_FALSE(Fetch(server.Address(), {.file = m_DataFolder / "no/folder"})->Succeeded());
}

TEST_F(NetworkTest, ASilentServerEndsInATimeOutOrAnAbort) {
    test::ScriptedServer silent;
    // An empty answer leaves the client waiting for a response that doesn't come.
    silent.Answer("/", "");
    EXPECT_FALSE(Fetch(silent.Address(), {.timeout = 0.05f})->Succeeded());

    auto request = WebRequest::Get(silent.Address(), {.file = m_DataFolder / "site/download"});
    // Returns true while a request to a server is still open, here after waiting in vain; once it
    // is aborted, the same call gives false.
    EXPECT_TRUE(WebRequest::WaitForRemote(std::chrono::milliseconds(20)));
    EXPECT_FALSE(request->IsDone());
    request->Abort();
    EXPECT_TRUE(request->IsDone() && !request->Succeeded());
    EXPECT_FALSE(WebRequest::WaitForRemote({}));
    // The request is released before the folder is listed, so the check also covers anything it
    // would clean up at its end.
    request = nullptr;
    EXPECT_THAT(tools::ListFiles(m_DataFolder / "site"), ElementsAre("info/index.html"));
}

TEST_F(NetworkTest, BeingOfflineStopsRequestsButNotLocalReads) {
    const tools::FileServer server(m_DataFolder / "site");
    EXPECT_TRUE(IsLoopbackAddress(server.Address()));
    // The host merely begins like the loopback address; it is an ordinary name that could lead
    // anywhere.
    EXPECT_FALSE(IsLoopbackAddress("http://127.0.0.1.example/"));
    Platform::UseServer(server.Address());
    Platform::ReplaceReachability(false);
    EXPECT_FALSE(Platform::IsNetworkReachable());
    EXPECT_FALSE(Fetch(server.Address() + "/info/")->Succeeded());
    EXPECT_TRUE(Fetch(m_Secret)->Succeeded());
}

TEST(AddressTest, LinksResolveAgainstTheirPageAndOnlyToWebAddresses) {
    // The page's address has a query, which makes the cases differ: a relative path replaces it, a
    // new query takes its place, and a fragment keeps it. Links that don't lead to a web address
    // give an empty text, even with a space in front.
    const std::pair<const char*, const char*> cases[] = {
        {"b.html", "http://a.example/info/b.html"},
        {"../a b.png", "http://a.example/a%20b.png"},
        {"?cat=NEW", "http://a.example/info/?cat=NEW"},
        {"#end", "http://a.example/info/?cat=ALL#end"},
        {"//b.example/c", "http://b.example/c"},
        {"file:///etc/passwd", ""},
        {" javascript:go()", ""},
    };
    for (const auto& [link, address] : cases)
        EXPECT_EQ(ResolveAddress("http://a.example/info/?cat=ALL", link), address);
}

TEST_F(NetworkTest, TheBrowserGetsWebAddressesOnly) {
    std::vector<std::string> opened;
    Platform::ReplaceBrowser([&](const std::string& address) { opened.push_back(address); });
    // An opener run from a command line could take "--help" for an option. The last address shows
    // that the scheme may be in capitals and that the text is passed on unchanged, semicolon
    // included.
    for (const char* address : {"file:///etc/passwd", "javascript:go()", "--help", "HTTPS://a.example/;b"}) {
        Platform::OpenInBrowser(address);
    }
    EXPECT_THAT(opened, ElementsAre("HTTPS://a.example/;b"));
}

}  // namespace
