#include "Async.h"
#include "RunnerTest.h"

using namespace testing;

class Stops : public RunnerTest {
protected:
    ITesselExport* const runner = GetRunner();
};

TEST_F(Stops, EitherStopEndsItsOwnTaskOfEitherModeAndWritesNoLine) {
    const Async analyse([&] { return runner->Analyse(7, L"<wait>", L""); });
    const Async collect([&] { return runner->Collect(-7, L"<wait>", L""); });
    AwaitTask(7);
    AwaitTask(-7);
    journal.Clear();

    EXPECT_EQ(runner->StopCollect(7), -1);
    EXPECT_EQ(analyse.Result(), -1);
    EXPECT_FALSE(collect.EndsWithin(0));
    EXPECT_EQ(runner->StopAnalyse(-7), -1);
    EXPECT_EQ(collect.Result(), -1);
    EXPECT_THAT(journal.Lines(), ElementsAre(L"TRACE TesselImpl::Analyse: process exitcode 1",
                                             L"TRACE TesselImpl::Collect: process exitcode 1"));
}

TEST_F(Stops, ATaskThatNeverRanOrHasEndedHasNoEntry) {
    EXPECT_EQ(runner->Collect(1, L"", L""), 0);
    journal.Clear();
    EXPECT_EQ(runner->StopCollect(1), -1);
    EXPECT_EQ(runner->StopAnalyse(-2), -1);
    EXPECT_THAT(journal.Lines(),
                ElementsAre(L"ERROR TesselImpl::StopCollect: get pid failed. task_id=1",
                            L"ERROR TesselImpl::StopAnalyse: get pid failed. task_id=-2"));
}

TEST_F(Stops, OfTwoRunsWithOneIdOnlyTheFirstCanBeStopped) {
    const Async first([&] { return runner->Collect(5, L"<wait>", L""); });
    AwaitTask(5);
    journal.Clear();
    const Async second([&] { return runner->Analyse(5, L"<wait>", L""); });
    const HANDLE second_client = OpenProcess(PROCESS_TERMINATE, FALSE, AwaitTask(5));

    runner->StopCollect(5);
    EXPECT_EQ(first.Result(), -1);
    runner->StopAnalyse(5);
    EXPECT_THAT(journal.Lines(), Contains(EndsWith(L"get pid failed. task_id=5")));

    TerminateProcess(second_client, 0);
    CloseHandle(second_client);
    EXPECT_EQ(second.Result(), 0);
}

TEST_F(Stops, TheTableIsFreeWhileAStopLogsOrTerminates) {
    const Async run([&] { return runner->Collect(1, L"<wait>", L""); });
    AwaitTask(1);
    const auto terminates = REDIRECT(module, TerminateProcess, [&](HANDLE process, UINT code) {
        runner->StopCollect(2);
        return TerminateProcess(process, code);
    });
    runner->StopCollect(1);
    run.Result();

    journal.allow = [&](const std::wstring& call) {
        if (call.ends_with(L"task_id=3\r\n)")) runner->StopCollect(4);
        return true;
    };
    runner->StopCollect(3);
    EXPECT_THAT(journal.Lines(), IsSupersetOf({EndsWith(L"task_id=2"), EndsWith(L"task_id=4")}));
}

TEST_F(Stops, ARunCannotGiveItsProcessIdUpWhileAStopOpensIt) {
    const Async run([&] { return runner->Collect(1, L"<wait>", L""); });
    AwaitTask(1);
    const auto opens = REDIRECT(module, OpenProcess, [&](DWORD access, BOOL inherit, DWORD pid) {
        EXPECT_EQ(access, DWORD{PROCESS_TERMINATE});
        EXPECT_FALSE(inherit);
        const HANDLE process = OpenProcess(access, inherit, pid);
        TerminateProcess(process, 0);
        journal.Await(L"process exitcode 0");
        EXPECT_FALSE(run.EndsWithin(Async::kChanceToOvertake));
        return process;
    });
    EXPECT_EQ(runner->StopCollect(1), -1);
    EXPECT_EQ(run.Result(), 0);
}
