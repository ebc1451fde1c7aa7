/*
 * Checks how coroutines wait for web requests and what becomes of a request when the one waiting
 * for it goes away. Routines are started on a behaviour and report through a Seen that the test
 * owns, so their progress can be read after they are gone. Two kinds of ownership are exercised:
 * awaiting a request, and holding it in a guard that cancels on destruction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/net/RequestAwaiter.h"
#include "engine/net/RequestGuard.h"
#include "tests/engine/net/WebRequestsFixture.h"

using namespace engine;

namespace {

class Host : public Behaviour {};

// Routines write here through a reference, so it must outlive them. The shared pointers keep the
// requests readable after a routine's own frame has been destroyed.
struct Seen {
    std::vector<std::string> journal;
    std::shared_ptr<WebRequest> awaited;
    std::shared_ptr<WebRequest> guarded;
    int64_t resumedFrame = -1;
};

// The url is taken by value because it is copied into the coroutine frame; callers pass a
// temporary that is gone by the time the routine resumes.
Routine FetchText(Runtime& rt, std::string url, Seen& seen) {
    seen.journal.push_back("start");
    auto r = co_await Request(rt.Process<WebRequests>().GetText(url));
    seen.resumedFrame = rt.Clock().FrameCount();
    seen.journal.push_back("resumed " + std::string(WebRequestResultName(r->Result())) + " " + r->Text());
    // A request that is already over does not suspend.
    co_await Request(r);
    seen.journal.push_back("again");
}

// Leaves one request to the guard and one to the await, so that tearing the routine down must
// cancel both ways.
Routine FetchTwo(Runtime& rt, std::string url, Seen& seen) {
    RequestGuard side(rt.Process<WebRequests>().GetText(url));
    seen.guarded = side.Get();
    seen.awaited = rt.Process<WebRequests>().GetText(url);
    co_await Request(seen.awaited);
    seen.journal.push_back("resumed");
}

}  // namespace

class RequestAwaiterTest : public testing_support::WebRequestsFixture {
  protected:
    Host* MakeHost() { return ActiveScene().CreateObject("Host")->AddComponent<Host>(); }
};

TEST_F(RequestAwaiterTest, ARoutineResumesInTheFrameItsRequestFinished) {
    Seen seen;
    MakeHost()->StartRoutine(FetchText(Rt(), server_.Url("/text"), seen));
    // The routine runs up to its first wait inside StartRoutine, before a frame passes.
    EXPECT_EQ(seen.journal, std::vector<std::string>{"start"});
    ASSERT_TRUE(RunUntil([&] { return seen.journal.size() == 3; }));
    EXPECT_EQ(seen.journal, (std::vector<std::string>{"start", "resumed Success hello depot", "again"}));

    // The poll runs at the start of the frame, so the routine does not lose a frame to it.
    int64_t doneFrame = -1;
    auto r = Web().GetText(server_.Url("/text"));
    r->OnDone([&](WebRequest&) { doneFrame = Rt().Clock().FrameCount(); });
    Seen second;
    // Captures nothing and takes parameters instead: they live in the coroutine frame, while
    // captures would die with the temporary lambda at the end of this statement.
    MakeHost()->StartRoutine([](std::shared_ptr<WebRequest> req, Runtime& rt, Seen& s) -> Routine {
        co_await Request(req);
        s.resumedFrame = rt.Clock().FrameCount();
    }(r, Rt(), second));
    ASSERT_TRUE(RunUntil([&] { return second.resumedFrame >= 0; }));
    EXPECT_EQ(second.resumedFrame, doneFrame);
}

TEST_F(RequestAwaiterTest, DestroyingTheBehaviourCancelsItsRequests) {
    Seen seen;
    Host* host = MakeHost();
    host->StartRoutine(FetchTwo(Rt(), server_.Url("/slow"), seen));
    bool called = false;
    seen.awaited->OnDone([&](WebRequest&) { called = true; });
    RunFrames(3);
    // The guarded and the awaited request; /slow holds its answer back for 3 s, so neither can
    // have finished.
    ASSERT_EQ(Web().InProgressCount(), 2u);
    Rt().Destroy(&host->GetObject());
    RunFrames(3);
    EXPECT_EQ(seen.awaited->Result(), WebRequestResult::Cancelled);
    EXPECT_EQ(seen.guarded->Result(), WebRequestResult::Cancelled);
    EXPECT_EQ(Web().InProgressCount(), 0u);
    // The routine was torn down, not resumed with a cancelled request, so it never reached its
    // journal line.
    EXPECT_TRUE(seen.journal.empty());
    EXPECT_FALSE(called);

    // A routine still waiting when the runtime goes leaves nothing running either.
    Seen last;
    MakeHost()->StartRoutine(FetchTwo(Rt(), server_.Url("/slow"), last));
    RunFrames(2);
    runtime_.reset();
    EXPECT_EQ(last.awaited->Result(), WebRequestResult::Cancelled);
    EXPECT_EQ(last.guarded->Result(), WebRequestResult::Cancelled);
    EXPECT_TRUE(last.journal.empty());
}

TEST_F(RequestAwaiterTest, AGuardLetsAFinishedOrReleasedRequestBe) {
    auto slow = Web().GetText(server_.Url("/slow"));
    auto fast = Web().GetText(server_.Url("/text"));
    {
        RequestGuard keep(slow);
        keep.Release();
        RequestGuard done(fast);
        ASSERT_TRUE(RunUntilDone(fast));
    }
    // Its guard was destroyed after the request had finished, and the result stayed.
    EXPECT_EQ(fast->Result(), WebRequestResult::Success);
    EXPECT_EQ(slow->Result(), WebRequestResult::InProgress);
    RequestGuard later(slow);
    // Assigning an empty guard cancels the request held until then, without waiting for the end of
    // the scope.
    later = RequestGuard();
    EXPECT_EQ(slow->Result(), WebRequestResult::Cancelled);
}
