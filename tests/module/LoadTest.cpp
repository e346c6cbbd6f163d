#include <atomic>
#include <deque>

#include "Async.h"
#include "RunnerTest.h"

using namespace testing;

class Load : public RunnerTest {
protected:
    Load() { WarmUp(); }

    ITesselExport* const runner = GetRunner();
};

TEST_F(Load, SixtyFourRunsAtOnceAreAllStoppedFromOtherThreads) {
    constexpr int32_t kRuns = 64;
    const int handles = CountHandles();
    {
        std::deque<Async> runs, stops;
        for (int32_t id = 1; id <= kRuns; ++id) {
            runs.emplace_back([this, id] { return runner->Collect(id, L"<wait>", L""); });
        }
        for (int32_t id = 1; id <= kRuns; ++id) AwaitTask(id);
        EXPECT_GE(CountHandles(), handles + 3 * kRuns);  // the count does see them
        for (int32_t id = 1; id <= kRuns; ++id) {
            stops.emplace_back([this, id] { return runner->StopCollect(id); });
        }
        for (const Async& run : runs) EXPECT_EQ(run.Result(), -1);
    }
    EXPECT_EQ(CountHandles(), handles);
    EXPECT_THAT(journal.Lines(), Contains(EndsWith(L"process exitcode 1")).Times(kRuns));
}

TEST_F(Load, AThousandShortRunsRacedByTheirStopsNeitherHangNorLeak) {
    constexpr int32_t kRuns = 1000;
    const int handles = CountHandles();
    journal.Clear();
    {
        std::atomic<int32_t> last_id = 0;
        const auto race = [&] {
            for (int32_t id = ++last_id; id <= kRuns; id = ++last_id) {
                const Async run([&] { return runner->Collect(id, L"", L""); });
                // The pauses differ, so that stops come before, during and after a client's life.
                do runner->StopCollect(id);
                while (!run.EndsWithin(1 + id % 128));
            }
            return 0;
        };
        std::deque<Async> racers;
        for (int i = 0; i < 4; ++i) racers.emplace_back(race);
    }
    EXPECT_EQ(CountHandles(), handles);
    EXPECT_THAT(journal.Calls(L"LogSink.Write(30"), Contains(HasSubstr(L"exitcode")).Times(kRuns));
    EXPECT_THAT(journal.Calls(L"LogSink.Write(30"), Contains(HasSubstr(L"exitcode 1")));

    journal.Clear();
    for (int32_t id = 1; id <= kRuns; ++id) runner->StopCollect(id);
    EXPECT_THAT(journal.Calls(L"LogSink.Write"),
                Contains(HasSubstr(L"get pid failed")).Times(kRuns));
}

TEST_F(Load, TwoHundredUnloadsEachReleaseTheSinkAndRemoveTheModule) {
    UnloadModule();
    for (int cycle = 0; cycle < 200; ++cycle) {
        journal.Clear();
        LoadModule();
        ASSERT_EQ(CreatePlugin()->PluginInit(), 0);
        UnloadModule();
        ASSERT_EQ(GetModuleHandleW(L"PluginTessel.x64.dll"), nullptr);
        ASSERT_THAT(journal.Lines(), SizeIs(1));
        ASSERT_THAT(journal.Calls(L"LogSink.Release"), SizeIs(1));
    }
}
