#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "game/ads/config/SettingsServer.h"
#include "tests/runtime/RuntimeFixture.h"

using game::SettingsServer;

namespace {

// Sets the environment variable for one test and restores what was there.
class SettingsServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* old = std::getenv(SettingsServer::kEnvironmentVariable)) saved_ = old;
        ::unsetenv(SettingsServer::kEnvironmentVariable);
    }
    void TearDown() override {
        runtime_.reset();
        if (saved_)
            ::setenv(SettingsServer::kEnvironmentVariable, saved_->c_str(), 1);
        else
            ::unsetenv(SettingsServer::kEnvironmentVariable);
    }
    SettingsServer& Start() {
        runtime_ = std::make_unique<engine::Runtime>(testing_support::TestRuntimeOptions());
        return runtime_->Process<SettingsServer>();
    }

    std::optional<std::string> saved_;
    std::unique_ptr<engine::Runtime> runtime_;
};

TEST_F(SettingsServerTest, OnlyPlainHttpAndHttpsAddressesAreTaken) {
    struct Case {
        std::string url;
        std::string base;  // empty: refused
    };
    // address given, base address taken
    const std::vector<Case> cases = {
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"https://settings.example.com/", "https://settings.example.com"},
        {"HTTPS://settings.example.com/kiro//", "HTTPS://settings.example.com/kiro"},
        {"ftp://settings.example.com", ""},
        {"file:///etc/passwd", ""},
        {"settings.example.com", ""},
        {"", ""},
        {"http://", ""},
        {"http:///advertisement_settings", ""},
        {"https://tester:secret@settings.example.com", ""},
        {"https://settings.example.com/?v=1", ""},
        {"https://settings.example.com/#top", ""},
        {"https://settings example.com", ""},
        {"https://settings.example.com/\n", ""},
    };
    for (const Case& c : cases) {
        std::string why;
        std::optional<std::string> base = SettingsServer::Checked(c.url, why);
        EXPECT_EQ(base.value_or(""), c.base) << c.url;
        EXPECT_EQ(why.empty(), base.has_value()) << c.url;
    }
}

TEST_F(SettingsServerTest, TheFlagOverridesTheEnvironmentWhichOverridesTheDefault) {
    EXPECT_EQ(Start().BaseAddress(), SettingsServer::kDefaultBaseAddress);
    EXPECT_EQ(std::string(SettingsServer::kDefaultBaseAddress).rfind("https://", 0), 0u);

    ::setenv(SettingsServer::kEnvironmentVariable, "http://127.0.0.1:9001/", 1);
    SettingsServer& server = Start();
    EXPECT_EQ(server.BaseAddress(), "http://127.0.0.1:9001");
    EXPECT_TRUE(server.SetBaseAddress("http://127.0.0.1:9002"));
    EXPECT_EQ(server.BaseAddress(), "http://127.0.0.1:9002");
    EXPECT_FALSE(server.SetBaseAddress("ftp://127.0.0.1:9003"));
    EXPECT_EQ(server.BaseAddress(), "http://127.0.0.1:9002");
    EXPECT_TRUE(runtime_->CaptureLog().ContainsFragment(
        "\"ftp://127.0.0.1:9003\" from --settings-server refused", engine::LogLevel::Error));
    // A password in a refused address stays out of the log.
    EXPECT_FALSE(server.SetBaseAddress("https://tester:hunter22@127.0.0.1:9004/kiro"));
    EXPECT_TRUE(runtime_->CaptureLog().ContainsFragment("\"https://***@127.0.0.1:9004/kiro\"",
                                                        engine::LogLevel::Error));
    for (const auto& entry : runtime_->CaptureLog().Entries())
        EXPECT_EQ(entry.message.find("hunter22"), std::string::npos) << entry.message;
}

TEST_F(SettingsServerTest, ABadEnvironmentValueKeepsTheDefault) {
    ::setenv(SettingsServer::kEnvironmentVariable, "settings.local", 1);
    EXPECT_EQ(Start().BaseAddress(), SettingsServer::kDefaultBaseAddress);
    EXPECT_TRUE(runtime_->CaptureLog().ContainsFragment("from DEPOT_DRIVE_SETTINGS_SERVER refused",
                                                        engine::LogLevel::Error));
}

TEST_F(SettingsServerTest, FileNamesCannotLeaveTheSettingsFolder) {
    SettingsServer& server = Start();
    ASSERT_TRUE(server.SetBaseAddress("http://127.0.0.1:9001"));
    EXPECT_EQ(server.AdSettingsFileUrl("com.depotdrive.transport"),
              "http://127.0.0.1:9001/advertisement_settings/com.depotdrive.transport.xml");
    EXPECT_EQ(server.DefaultAdSettingsFileUrl("Velmora"),
              "http://127.0.0.1:9001/advertisement_settings/Default_Velmora.xml");
    EXPECT_EQ(server.DefaultAdSettingsFileUrl("Big Games/../x?"),
              "http://127.0.0.1:9001/advertisement_settings/Default_Big%20Games%2F..%2Fx%3F.xml");
    EXPECT_EQ(server.AdSettingsFileUrl("../../admin"),
              "http://127.0.0.1:9001/advertisement_settings/..%2F..%2Fadmin.xml");
    EXPECT_EQ(server.BrandFileUrl(), "http://127.0.0.1:9001/advertisement_settings/ApplicationBrands.xml");
}

}  // namespace
