// The publisher's screens as a player meets them, with the settings server on loopback: the
// program is started on a scenario from served/ with --settings-server pointing at the server.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/codec/ImageCodec.h"
#include "tests/e2e/ChildProcess.h"
#include "tests/support/TempDir.h"

namespace {

// Serves the ad settings files under /advertisement_settings/ and the icons under /icons/; 404
// for anything else.
class PublisherServer {
  public:
    // The routes are set before the port is bound, and the port before the thread starts, so no
    // request can arrive without a handler and Base() has its port as soon as the constructor
    // returns.
    PublisherServer() {
        // In seconds: an idle connection is given up quickly, so one that a client left open does
        // not hold up the shutdown.
        server_.set_keep_alive_timeout(1);
        server_.Get(R"(/(advertisement_settings|icons)/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            // The handler runs on the server's threads while Serve() is called from the test's, so
            // both take the lock. The key is the whole request path with its leading slash, e.g.
            // /icons/bus-depot.png.
            std::lock_guard lock(mutex_);
            auto it = files_.find(req.path);
            if (it == files_.end()) {
                res.status = 404;
                res.set_content("no such file", "text/plain");
                return;
            }
            res.set_content(it->second.second, it->second.first);
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        // listen_after_bind() blocks until stop(), hence its own thread. The wait below matters to
        // the destructor: stop() has no effect on a server that is not running yet, and join()
        // would then wait for ever.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~PublisherServer() {
        // Stopping first makes listen_after_bind() return so that join() can finish; destroying a
        // std::thread that is still joinable would end the process.
        server_.stop();
        thread_.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Serve(const std::string& path, std::string type, std::string body) {
        std::lock_guard lock(mutex_);
        files_[path] = {std::move(type), std::move(body)};
    }

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    // Request path to content type and body, in that order; guarded by mutex_.
    std::map<std::string, std::pair<std::string, std::string>> files_;
};

// An app icon of our own: a rounded tile in `base` with a diagonal band and a white badge.
std::string IconPng(int side, uint8_t r, uint8_t g, uint8_t b, uint8_t br, uint8_t bg, uint8_t bb) {
    std::vector<uint8_t> pixels(static_cast<size_t>(side * side * 4));
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The pixel's centre as a fraction of the side, measured from the middle of the tile:
            // about -0.5 to 0.5, whatever the icon's size.
            const float fx = (x + 0.5f) / side - 0.5f, fy = (y + 0.5f) / side - 0.5f;
            // How far the pixel lies beyond the inner square of half-width 0.36. With the corner
            // radius of 0.14 this reaches 0.5, the tile's edge. At side 96 the corner pixel has cx
            // = cy = 0.135, and 0.036 is over 0.0196, so it is transparent; halfway along an edge
            // cy is 0, and 0.018 is inside.
            const float cx = std::max(std::abs(fx) - 0.36f, 0.0f), cy = std::max(std::abs(fy) - 0.36f, 0.0f);
            const bool inside = cx * cx + cy * cy < 0.14f * 0.14f;
            const bool band = std::abs(fx + fy) < 0.15f;
            // A circle of radius 0.158 around (0.2, -0.2). Its centre lies on the band, as fx + fy
            // is 0 there, so the badge has to be tested before the band below.
            const bool badge = (fx - 0.2f) * (fx - 0.2f) + (fy + 0.2f) * (fy + 0.2f) < 0.025f;
            uint8_t* p = &pixels[static_cast<size_t>((y * side + x) * 4)];
            p[0] = badge ? 255 : band ? br : r;
            p[1] = badge ? 255 : band ? bg : g;
            p[2] = badge ? 255 : band ? bb : b;
            p[3] = inside ? 255 : 0;
        }
    }
    const std::vector<uint8_t> png = engine::ImageCodec::Encode(engine::Texture2D("icon", side, side, std::move(pixels)));
    return std::string(png.begin(), png.end());
}

const std::filesystem::path kServed = std::filesystem::path(DD_E2E_SCENARIOS).parent_path() / "served";

std::string ShippedSettings() {
    // Three levels above the scenarios folder, then down into the content folder. An unreadable
    // file gives "" here, not an error.
    return e2e::ReadFile(std::filesystem::path(DD_E2E_SCENARIOS).parent_path().parent_path().parent_path() /
                         "content/assets/resources/KIROAds/ManualXML/com.depotdrive.transport.xml");
}

// The shipped file with `extra` elements added before its root's end.
std::string SettingsWith(const std::string& extra) {
    std::string text = ShippedSettings();
    // The last match is taken, as the root's end tag closes the file. Without one, `end` is npos
    // and insert() throws std::out_of_range, which fails the test.
    const size_t end = text.rfind("</Velmora_SERVER>");
    return text.insert(end, extra);
}

TEST(PublisherServerTest, DialoguesAndIconsFromTheSettingsServer) {
    struct Case {
        const char* what;
        // Served as this build's ad settings file; empty: none (the shipped copy stays).
        std::string settings;
        // Played in turn over one data folder.
        std::vector<std::string> scenarios;
    };
    const std::vector<Case> cases = {
        {"update dialogue", SettingsWith("<UpdateVersionDialogue><SkipCount>0</SkipCount><Text>Version 2.0 brings the "
                                         "harbour depot</Text><LiveVersion Value=\"2.0\" /></UpdateVersionDialogue>"),
         {"update-dialogue.txt"}},
        {"privacy dialogue, once", SettingsWith("<PrivacyDialogue><Text>We keep your progress on your phone.</Text>"
                                                "<PrivacyURL>https://privacy.example/depot-drive</PrivacyURL></PrivacyDialogue>"),
         {"privacy-dialogue.txt", "privacy-dialogue-again.txt"}},
        {"information dialogue, once per version",
         SettingsWith("<InformationDialogue><Heading>Holiday deliveries</Heading><Text>Double coins on every level "
                      "this week.</Text><InformationVersion>3</InformationVersion></InformationDialogue>"),
         {"information-dialogue.txt", "information-dialogue-again.txt"}},
        {"icons of the shipped copy", "", {"icon-ads.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new server and, below, a new data folder for each case, so no dialogue already shown
        // in one case can affect the next.
        PublisherServer server;
        // With nothing served the program's request for its settings gets a 404.
        if (!c.settings.empty())
            server.Serve("/advertisement_settings/com.depotdrive.transport.xml", "application/xml", c.settings);
        server.Serve("/icons/cargo-run.png", "image/png", IconPng(96, 240, 140, 30, 60, 45, 115));
        server.Serve("/icons/harbor-crane.png", "image/png", IconPng(128, 40, 165, 215, 245, 215, 50));
        server.Serve("/icons/bus-depot.png", "image/png", IconPng(96, 75, 190, 90, 230, 60, 60));
        testing_support::TempDir dir{"dd-e2e-publisher"};
        for (const std::string& name : c.scenarios) {
            SCOPED_TRACE(name);
            std::string script = e2e::ReadFile(kServed / name);
            // The port is known only at run time, so the scripts carry the 8-character placeholder
            // {server}. The search can resume at the same position because the address put there
            // does not contain the placeholder.
            for (size_t at = script.find("{server}"); at != std::string::npos; at = script.find("{server}", at))
                script.replace(at, 8, server.Base());
            const std::filesystem::path file = dir / name;
            // The temporary stream is closed at the end of this statement, so the script is
            // complete on disk before the program starts.
            std::ofstream(file) << script;
            // The data folder is shared by the case's scenarios, which lets an "again" script meet
            // what the first run stored; the log is named after the script so that each run keeps
            // its own. The child is destroyed before the next one starts, so two never use the
            // folder at once.
            e2e::ChildProcess child(DD_PROGRAM,
                                    {"--headless", "--scenario", file.string(), "--data-dir", (dir / "data").string(),
                                     "--log-file", (dir / (name + ".log")).string(), "--settings-server",
                                     server.Base()},
                                    dir.Path());
            ASSERT_TRUE(child.Started());
            EXPECT_EQ(child.Wait(std::chrono::seconds(60)).value_or(-1), 0) << e2e::ReadFile(dir / (name + ".log"));
        }
    }
}

}  // namespace
