#include "Async.h"
#include "FailingAllocation.h"
#include "PluginExports.h"
#include "RecordDebugger.h"
#include "RunnerTest.h"

using namespace testing;

namespace {

// Stands for any Windows function that fails by answering 0.
template <class Result = BOOL>
auto Failure(DWORD error) {
    return [error](auto...) {
        SetLastError(error);
        return Result{};
    };
}

}  // namespace

// Each test ends with the handles that it began with.
class WindowsFaults : public RunnerTest {
protected:
    WindowsFaults() {
        WarmUp();
        UnloadModule();
        LoadModule();
        journal.Clear();
        handles_ = CountHandles();
    }
    ~WindowsFaults() override { EXPECT_EQ(CountHandles(), handles_); }

    static Texts Errors() {
        Texts lines = journal.Lines();
        std::erase_if(lines, [](const auto& line) { return line.starts_with(L"TRACE"); });
        return lines;
    }

private:
    int handles_;
};

TEST_F(WindowsFaults, AnUnreadableModulePathIsLoggedAndRunsFail) {
    const auto failing = REDIRECT(module, GetModuleFileNameW, Failure<DWORD>(0x80000001));
    EXPECT_EQ(GetRunner()->Collect(1, L"", L""), -1);
    EXPECT_THAT(
        Errors(),
        ElementsAre(
            L"ERROR TesselImpl::GetInstallDir: GetModuleFileName failed. errcode=2147483649",
            L"ERROR TesselImpl::Collect: install dir is unknown"));
}

TEST_F(WindowsFaults, ALongPathThatDoesNotFitIsLoggedAndRunsFail) {
    const auto failing = REDIRECT(module, GetLongPathNameW, [](auto...) {
        SetLastError(122);
        return 1025U;
    });
    EXPECT_EQ(GetRunner()->Collect(1, L"", L""), -1);
    EXPECT_THAT(Errors(),
                ElementsAre(L"ERROR TesselImpl::GetInstallDir: buffer too samall. errcode=122",
                            L"ERROR TesselImpl::Collect: install dir is unknown"));
}

TEST_F(WindowsFaults, AFailedStartIsLoggedAndRecordsNoTask) {
    const auto failing = REDIRECT(module, CreateProcessW, Failure(740));
    EXPECT_EQ(GetRunner()->Collect(1, L"", L""), -1);
    EXPECT_EQ(GetRunner()->StopCollect(1), -1);
    EXPECT_THAT(Errors(),
                ElementsAre(L"ERROR TesselImpl::Collect: CreateProcess failed. errcode=740",
                            L"ERROR TesselImpl::StopCollect: get pid failed. task_id=1"));
}

TEST_F(WindowsFaults, AnUnreadableExitCodeFailsTheRun) {
    const auto failing = REDIRECT(module, GetExitCodeProcess, Failure(6));
    EXPECT_EQ(GetRunner()->Collect(1, L"", L""), -1);
    EXPECT_THAT(journal.Lines(),
                Contains(L"TRACE TesselImpl::Collect: process exitcode 4294967295"));
}

TEST_F(WindowsFaults, AFailedOpenOrTerminationIsLoggedAndALaterStopWorks) {
    ITesselExport* const runner = GetRunner();
    const Async run([&] { return runner->Collect(1, L"<wait>", L""); });
    const std::wstring pid = std::to_wstring(AwaitTask(1));
    {
        const auto failing = REDIRECT(module, OpenProcess, Failure<HANDLE>(87));
        EXPECT_EQ(runner->StopCollect(1), -1);
    }
    {
        const auto failing = REDIRECT(module, TerminateProcess, Failure(5));
        EXPECT_EQ(runner->StopAnalyse(1), -1);
    }
    EXPECT_EQ(runner->StopCollect(1), -1);
    EXPECT_EQ(run.Result(), -1);
    EXPECT_THAT(Errors(),
                ElementsAre(L"ERROR TesselImpl::StopCollect: open process faile. pid=" + pid +
                                L" errcode=87",
                            L"ERROR TesselImpl::StopAnalyse: TerminateProcess failed. errcode=5"));
}

class MemoryFaults : public RunnerTest {
protected:
    // Makes a call that may fail by `failure` only if the failing allocation falls into it, and
    // then makes it again.
    void ExpectSuccessAtLast(int32_t failure, const std::function<int32_t()>& call) {
        const bool failed_before = failing->HasFailed();
        const int32_t result = call();
        if (result == 0) return;
        EXPECT_EQ(result, failure);
        EXPECT_TRUE(!failed_before && failing->HasFailed());
        EXPECT_EQ(call(), 0);
    }

    // Create, start, hand-out, collect, analyse and stop.
    int32_t Live() {
        void* out = nullptr;
        ExpectSuccessAtLast(E_OUTOFMEMORY,
                            [&] { return EXPORTED(module, CreateZelObject)(&IID_IPluginC, &out); });
        auto* const plugin = static_cast<IPluginC*>(out);
        EXPECT_EQ(plugin->PluginInit(), 0);
        EXPECT_EQ(plugin->PluginInit(), 0);
        ExpectSuccessAtLast(-1, [&] { return plugin->PluginQueryObject(IID_ITesselExport, &out); });
        runner = static_cast<ITesselExport*>(out);
        ExpectSuccessAtLast(-1, [&] { return runner->Collect(1, L"", L""); });
        ExpectSuccessAtLast(-1, [&] { return runner->Analyse(2, L"", L""); });

        // Log lines may be lost here, so the stop comes when the run begins to wait.
        const auto waits = REDIRECT(module, WaitForSingleObject, [&](HANDLE object, DWORD time) {
            if (GetProcessId(object) != 0) {
                EXPECT_EQ(Async([&] { return runner->StopCollect(3); }).Result(), -1);
            }
            return WaitForSingleObject(object, time);
        });
        EXPECT_EQ(runner->Collect(3, L"<wait>", L""), -1);
        EXPECT_EQ(runner->StopAnalyse(4), -1);
        return 0;
    }

    // Checks that no client and no table entry is left. False if the life had no nth allocation.
    bool LiveWithFailure(int nth) {
        const auto debugger = RecordDebugger(module);
        std::vector<HANDLE> clients;
        const auto starts = REDIRECT(module, CreateProcessW, [&](auto... arguments) {
            const BOOL result = CreateProcessW(arguments...);
            const PROCESS_INFORMATION* const started = std::get<9>(std::tuple(arguments...));
            clients.push_back(OpenProcess(SYNCHRONIZE, FALSE, started->dwProcessId));
            return result;
        });

        // On its own thread: the module's runtime keeps handles for a thread that has thrown.
        failing.emplace(module, nth);
        Async([&] { return Live(); }).Result();
        const bool failed = failing->HasFailed();
        failing.reset();

        for (const HANDLE started : clients) {
            EXPECT_EQ(WaitForSingleObject(started, 0), WAIT_OBJECT_0);
            CloseHandle(started);
        }
        journal.Clear();
        for (const int32_t task_id : {1, 2, 3}) runner->StopCollect(task_id);
        EXPECT_THAT(journal.Lines(), AllOf(SizeIs(3), Each(HasSubstr(L"get pid failed"))));
        return failed;
    }

    std::optional<FailingAllocation> failing;
    ITesselExport* runner = nullptr;
};

TEST_F(MemoryFaults, AnyOneAllocationOfAWholeLifeMayFail) {
    WarmUp();
    UnloadModule();
    const int before_idle_load = CountHandles();
    LoadModule();
    UnloadModule();
    const int left_by_the_runtime = CountHandles() - before_idle_load;

    int nth = 0;
    for (bool failed = true; failed && !HasFailure();) {
        SCOPED_TRACE(++nth);
        const int handles = CountHandles();
        LoadModule();
        failed = LiveWithFailure(nth);
        UnloadModule();
        EXPECT_EQ(CountHandles(), handles + left_by_the_runtime);
    }
    std::printf("%d allocations failed in turn\n", nth - 1);
    EXPECT_GT(nth, 20);
}
