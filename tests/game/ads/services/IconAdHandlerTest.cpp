#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/codec/ImageCodec.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/config/SettingsServer.h"
#include "game/ads/mediation/AdInitializer.h"
#include "game/ads/services/IconAdHandler.h"
#include "game/ads/services/IconAdPosition.h"
#include "tests/game/ads/services/ServicesFixture.h"

namespace services_tests {
namespace {

// Icons on 127.0.0.1: /icons/<name> serves the PNG set for it, anything else is a 404. Counts
// every request by path.
class IconServer {
  public:
    IconServer() {
        server_.Get(R"(/icons/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            ++hits_[req.path];
            auto it = files_.find(req.matches[1]);
            if (it == files_.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "image/png");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~IconServer() {
        server_.stop();
        thread_.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // A plain square picture of `width` x `height` in one colour.
    void Serve(const std::string& name, int width, int height, uint8_t red) {
        std::vector<uint8_t> pixels(static_cast<size_t>(width * height * 4), 255);
        for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = red;
        const std::vector<uint8_t> png =
            engine::ImageCodec::Encode(engine::Texture2D(name, width, height, std::move(pixels)));
        std::lock_guard lock(mutex_);
        files_[name] = std::string(png.begin(), png.end());
    }
    int Hits() const {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& [path, count] : hits_) n += count;
        return n;
    }

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::map<std::string, int> hits_;
};

class IconAdHandlerTest : public ServicesFixture {
  protected:
    IconAdHandlerTest() { Rt().Process<game::SettingsServer>().SetBaseAddress(server_.Base()); }

    // The icon-ad object: a 130 x 130 frame holding the icon.
    game::IconAdHandler& AddIconAd() {
        engine::SceneObject* root = ActiveScene().CreateObject("IconAd");
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        engine::SceneObject* frame = ActiveScene().CreateObject("Frame", &root->GetTransform());
        frame->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(130.0f, 130.0f));
        engine::SceneObject* picture = ActiveScene().CreateObject("Icon", &frame->GetTransform());
        picture->AddComponent<engine::RectTransform>();
        auto* handler = root->AddComponent<game::IconAdHandler>();
        handler->icon = picture->AddComponent<engine::Image>();
        root->SetActive(true);
        return *handler;
    }
    // Frames of `step` seconds until `done`, waiting a little wall time for the server; false after
    // 10 s of wall time.
    bool RunUntil(const std::function<bool()>& done, float step = 0.05f) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            RunFrames(1, step);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (const auto& e : Logged().Entries())
            if (e.message.rfind("Done Icon From URL ", 0) == 0) out.push_back(e.message.substr(e.message.rfind('/') + 1));
        return out;
    }

    IconServer server_;
};

// Three icons turn in file order, each after its display time; a tap opens the store page of the
// icon on screen, even while the next one is being fetched. Addresses starting with "/" are on the
// settings server; each icon shows at its own size, scaled into its frame.
TEST_F(IconAdHandlerTest, IconsTurnInOrderAndATapOpensTheShownOne) {
    server_.Serve("one.png", 64, 64, 10);
    server_.Serve("two.png", 400, 200, 20);
    server_.Serve("three.png", 90, 120, 30);
    Facade().Icons = {{"/icons/one.png", "market://details?id=one"},
                      {server_.Base() + "/icons/two.png", "market://details?id=two"},
                      {"/icons/three.png", "market://details?id=three"}};
    Facade().DelayPerIconAd = 1.0f;
    game::IconAdHandler& handler = AddIconAd();
    handler.IconAdDidPressed();  // nothing on screen yet
    EXPECT_TRUE(Rt().Platform().OpenedUrls().empty());

    ASSERT_TRUE(RunUntil([&] { return handler.currentshowingiconindex == 0; }));
    EXPECT_FLOAT_EQ(handler.DelayPerAd, 1.0f);
    EXPECT_EQ(handler.icon->GetColor().a, 1.0f);
    EXPECT_EQ(handler.icon->GetRectTransform()->SizeDelta(), engine::Vector2(64.0f, 64.0f));
    handler.IconAdDidPressed();
    // The next one is fetched after the display time, not before: still "one" half a second on.
    RunFrames(10, 0.05f);
    EXPECT_EQ(handler.currentshowingiconindex, 0);

    ASSERT_TRUE(RunUntil([&] { return handler.currentshowingiconindex == 1; }));
    EXPECT_EQ(handler.icon->GetRectTransform()->SizeDelta(), engine::Vector2(130.0f, 65.0f));
    handler.IconAdDidPressed();
    ASSERT_TRUE(RunUntil([&] { return Shown().size() >= 4; }));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"one.png", "two.png", "three.png", "one.png"}));
    EXPECT_EQ(Rt().Platform().OpenedUrls(),
              (std::vector<std::string>{"market://details?id=one", "market://details?id=two"}));
    EXPECT_TRUE(Logged().Contains(" Opening URL  market://details?id=two"));
}

// Failures: a missing icon keeps the one on screen and still takes its turn; with a delay of 0 and
// a server that fails every time the handler waits a few seconds between requests; with no icons
// it asks for nothing and a tap opens nothing.
TEST_F(IconAdHandlerTest, FailuresAndEmptyListsStayQuiet) {
    server_.Serve("one.png", 32, 32, 10);
    Facade().Icons = {{"/icons/one.png", "market://details?id=one"}, {"/icons/missing.png", "market://details?id=x"}};
    Facade().DelayPerIconAd = 0.5f;
    game::IconAdHandler& handler = AddIconAd();
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& e : Logged().Entries())
            if (e.message.rfind("HTTP/1.1 404", 0) == 0) return true;
        return false;
    }));
    EXPECT_EQ(handler.currentshowingiconindex, 0);
    handler.IconAdDidPressed();
    EXPECT_EQ(Rt().Platform().OpenedUrls(), (std::vector<std::string>{"market://details?id=one"}));
    Rt().Destroy(&handler.GetObject());
    RunFrames(1);

    Restart();
    Rt().Process<game::SettingsServer>().SetBaseAddress(server_.Base());
    const int before = server_.Hits();
    Facade().Icons = {{"/icons/missing.png", "market://details?id=x"}};
    Facade().DelayPerIconAd = 0.0f;
    game::IconAdHandler& failing = AddIconAd();
    // Ten seconds of the game's unscaled time: at most one request per floor period.
    for (int i = 0; i < 100; ++i) {
        RunFrames(1, 0.1f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const int requests = server_.Hits() - before;
    EXPECT_GE(requests, 2);
    EXPECT_LE(requests, static_cast<int>(10.0f / game::IconAdHandler::kRetryFloorSeconds) + 1);
    failing.IconAdDidPressed();
    EXPECT_TRUE(Rt().Platform().OpenedUrls().empty());

    Restart();
    const int idleBefore = server_.Hits();
    Facade().Icons.clear();
    game::IconAdHandler& idle = AddIconAd();
    RunFrames(30, 0.1f);
    idle.IconAdDidPressed();
    EXPECT_EQ(server_.Hits(), idleBefore);
    EXPECT_TRUE(Rt().Platform().OpenedUrls().empty());
    EXPECT_EQ(idle.currentshowingiconindex, -1);
}

// The facade places one icon-ad object at a time: a second ad event replaces the first. The object
// stands where the scene's "IconAdPosition" marker is, if it has one.
TEST_F(IconAdHandlerTest, ASecondAdEventReplacesTheIconObjectAtTheMarker) {
    engine::SceneObject* marker = ActiveScene().CreateObject(game::IconAdPosition::kMarkerName);
    auto* spot = marker->AddComponent<engine::RectTransform>();
    spot->SetAnchorMin(engine::Vector2(0.0f, 1.0f));
    spot->SetAnchorMax(engine::Vector2(0.0f, 1.0f));
    spot->SetAnchoredPosition(engine::Vector2(40.0f, -200.0f));
    engine::SceneObject* facadeObject = ActiveScene().CreateObject("AdInitializer");
    facadeObject->SetActive(false);
    auto* facade = facadeObject->AddComponent<game::AdInitializer>();
    facade->IconAdGO = engine::Template("IconAd", [](engine::SceneObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.GetScene().CreateObject("Frame", &root.GetTransform())->AddComponent<engine::RectTransform>();
        root.AddComponent<game::IconAdPosition>();
    });
    facadeObject->SetActive(true);
    RunFrames(1);

    game::AdInitializer::ShowIconAd();
    game::AdInitializer::ShowIconAd();
    RunFrames(2);
    std::vector<engine::SceneObject*> placed;
    for (engine::SceneObject* root : ActiveScene().Roots())
        if (root->Name() == "IconAd(Clone)" && !root->IsDestroyed()) placed.push_back(root);
    ASSERT_EQ(placed.size(), 1u);
    engine::Transform* frame = placed[0]->GetTransform().Find("Frame");
    ASSERT_NE(frame, nullptr);
    auto* rect = frame->GetObject().GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->AnchorMin(), engine::Vector2(0.0f, 1.0f));
    EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(40.0f, -200.0f));
}

}  // namespace
}  // namespace services_tests
