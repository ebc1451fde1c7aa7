#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/StoreTestSupport.h"

namespace engine {
namespace {

using test::StoreTest;

// Opens the store and writes forever; after each round of writes returns, reports its index on `ack`.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int ack) {
    Log log;
    auto store = KeyValueStore::Open(file, log);
    for (int32_t i = store->GetInt("counter", -1) + 1;; ++i) {
        store->SetInt("k" + std::to_string(i), i);
        store->SetInt("counter", i);
        store->SetString("last", std::to_string(i));
        if (write(ack, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(2);
    }
}

// Reads one acknowledgement; false on end of stream or when nothing arrives within `timeoutMs`.
bool ReadAck(int fd, int timeoutMs, int32_t& index) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, timeoutMs) <= 0) return false;
    return read(fd, &index, sizeof index) == static_cast<ssize_t>(sizeof index);
}

TEST_F(StoreTest, EveryAcknowledgedWriteSurvivesSigkill) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> runMs(5, 120);

    std::set<int32_t> acknowledged;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            WriteUntilKilled(file, fds[1]);
        }
        close(fds[1]);

        // Time the kill from the first acknowledgement, so every round kills mid-stream.
        int32_t index = 0;
        const bool started = ReadAck(fds[0], 5000, index);
        if (started) acknowledged.insert(index);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(runMs(random));
        while (started && std::chrono::steady_clock::now() < deadline)
            if (ReadAck(fds[0], 1, index)) acknowledged.insert(index);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        // Acknowledgements already in the pipe were sent after their writes returned: they count too.
        while (ReadAck(fds[0], 0, index)) acknowledged.insert(index);
        close(fds[0]);
        ASSERT_TRUE(started) << "the writer never acknowledged a write";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended on its own";

        EXPECT_EQ(test::QueryColumn(file, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
        auto store = OpenFile();
        const int32_t last = *acknowledged.rbegin();
        EXPECT_GE(store->GetInt("counter", -1), last);
        EXPECT_GE(std::stoi(store->GetString("last", "-1")), last);
        // Each key is written before the counter moves on, so the counter never runs ahead of its key.
        const int32_t counter = store->GetInt("counter", -1);
        EXPECT_EQ(store->GetInt("k" + std::to_string(counter), -1), counter);
        int missing = 0;
        for (int32_t i : acknowledged)
            if (store->GetInt("k" + std::to_string(i), -1) != i) ++missing;
        EXPECT_EQ(missing, 0) << "of " << acknowledged.size() << " acknowledged writes";
        if (HasFailure()) break;
    }
    EXPECT_FALSE(sink->ContainsFragment("", LogLevel::Error));
    for (const std::string& name : test::FileNames(folder.Path()))
        EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << name;
}

}  // namespace
}  // namespace engine
