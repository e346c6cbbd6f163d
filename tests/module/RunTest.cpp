#include "RunnerTest.h"

using namespace testing;

class Runs : public RunnerTest {
protected:
    Runs() {
        WatchClients();
        journal.Clear();
    }

    ITesselExport* const runner = GetRunner();
    const std::wstring program =
        L'"' + install_dir.native() + L"\\Eng/x86/tessel/ovra_client_win/ovra_win_32.exe\"";
};

TEST_F(Runs, TheClientGetsTheStringsVerbatim) {
    const struct {
        const wchar_t *first, *second, *collect, *analyse;
    } cases[] = {
        {L"one", L"two", L" -o two -s one", L" -upload=one -excel=two"},
        {L"", L"", L" -o  -s ", L" -upload= -excel="},
        {LR"("C:\a b\")", L"c d %s & ^", LR"( -o c d %s & ^ -s "C:\a b\")",
         LR"( -upload="C:\a b\" -excel=c d %s & ^)"},
        {L"größe", L"报告😀", L" -o 报告😀 -s größe", L" -upload=größe -excel=报告😀"},
    };
    for (const auto& [first, second, collect, analyse] : cases) {
        EXPECT_EQ(runner->Collect(1, first, second), 0);
        EXPECT_EQ(TakeCommandLine(), program + collect);
        EXPECT_EQ(runner->Analyse(1, first, second), 0);
        EXPECT_EQ(TakeCommandLine(), program + analyse + L" -token=" + kToken);
    }
}

TEST_F(Runs, TheExitCodeDecidesTheResultAndEachStepIsLogged) {
    const struct {
        decltype(&ITesselExport::Collect) run;
        std::wstring head;
        int32_t task_id;
        std::wstring exit_code;
        int32_t result;
    } cases[] = {
        {&ITesselExport::Collect, L"TRACE TesselImpl::Collect: ", 1, L"0", 0},
        {&ITesselExport::Analyse, L"TRACE TesselImpl::Analyse: ", -3, L"0", 0},
        {&ITesselExport::Collect, L"TRACE TesselImpl::Collect: ", INT32_MIN, L"256", -1},
        {&ITesselExport::Analyse, L"TRACE TesselImpl::Analyse: ", 1, L"3221225477", -1},
    };
    for (const auto& [run, head, task_id, exit_code, result] : cases) {
        journal.Clear();
        EXPECT_EQ((runner->*run)(task_id, (L"<exit " + exit_code + L">").c_str(), L""), result);
        const std::wstring pid = std::to_wstring(AwaitTask(task_id));
        EXPECT_THAT(journal.Lines(),
                    ElementsAre(head + L"this is parent process. child pid=" + pid,
                                head + L"add taskid=" + std::to_wstring(task_id) + L" pid=" + pid,
                                head + L"process exitcode " + exit_code));
    }
}

TEST_F(Runs, TheClientInheritsNoHandleAndItsEntryGoesBeforeItsHandles) {
    PROCESS_INFORMATION started{};
    const auto starts =
        REDIRECT(module, CreateProcessW,
                 [&](auto name, auto line, auto process, auto thread, auto inherit, auto flags,
                     auto environment, auto directory, auto startup, auto out) {
                     EXPECT_FALSE(name || process || thread || inherit || environment || directory);
                     EXPECT_EQ(flags, DWORD{NORMAL_PRIORITY_CLASS});
                     const BOOL result = CreateProcessW(name, line, process, thread, inherit, flags,
                                                        environment, directory, startup, out);
                     started = *out;
                     return result;
                 });
    std::vector<HANDLE> closed;
    const auto closes = REDIRECT(module, CloseHandle, [&](HANDLE handle) {
        closed.push_back(handle);
        if (closed.size() == 1) runner->StopCollect(1);
        return CloseHandle(handle);
    });
    EXPECT_EQ(runner->Collect(1, L"a", L"b"), 0);
    EXPECT_THAT(closed, ElementsAre(started.hProcess, started.hThread));
    EXPECT_THAT(journal.Lines(), Contains(EndsWith(L"get pid failed. task_id=1")));
}

TEST_F(Runs, AMissingClientIsReportedWithItsTrueErrorCode) {
    std::filesystem::remove(client);
    EXPECT_EQ(runner->Collect(1, L"a", L"b"), -1);
    EXPECT_EQ(runner->Analyse(1, L"a", L"b"), -1);
    EXPECT_THAT(journal.Lines(),
                ElementsAre(L"ERROR TesselImpl::Collect: CreateProcess failed. errcode=2",
                            L"ERROR TesselImpl::Analyse: CreateProcess failed. errcode=2"));
}

TEST_F(Runs, ANullStringStartsNothing) {
    for (const auto run : {&ITesselExport::Collect, &ITesselExport::Analyse}) {
        EXPECT_EQ((runner->*run)(1, nullptr, L"b"), -1);
        EXPECT_EQ((runner->*run)(1, L"a", nullptr), -1);
    }
    EXPECT_EQ(TakeCommandLine(), std::nullopt);
    EXPECT_THAT(journal.Lines(), AllOf(SizeIs(4), Each(StartsWith(L"ERROR TesselImpl::"))));
}

TEST_F(Runs, AnalyseNeedsAWellFormedTokenAtEachRunAndCollectNone) {
    for (const wchar_t* token : std::initializer_list<const wchar_t*>{
             L"", L"0123456789abcdef0123456789abcde", L"0123456789abcdef0123456789abcdef0",
             L"0123456789ABCDEF0123456789abcdef", L"0123456789abcdef0123456789abcdeg",
             L"0123456789abcdef -x 456789abcdef", nullptr}) {
        SetEnvironmentVariableW(L"TESSEL_CLIENT_TOKEN", token);
        journal.Clear();
        EXPECT_EQ(runner->Analyse(1, L"a", L"b"), -1);
        EXPECT_EQ(TakeCommandLine(), std::nullopt);
        EXPECT_THAT(
            journal.Lines(),
            ElementsAre(L"ERROR TesselImpl::Analyse: access token is missing or malformed"));
    }
    EXPECT_EQ(runner->Collect(1, L"a", L"b"), 0);

    SetEnvironmentVariableW(L"TESSEL_CLIENT_TOKEN", L"ffffffffffffffff0000000000000000");
    EXPECT_EQ(runner->Analyse(1, L"a", L"b"), 0);
    EXPECT_THAT(TakeCommandLine(), Optional(EndsWith(L"=ffffffffffffffff0000000000000000")));
}
