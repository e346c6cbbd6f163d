#include <ctime>
#include <regex>

#include "DebuggerOutput.h"
#include "FailingAllocation.h"
#include "HostTest.h"
#include "ITesselExport.h"
#include "RecordDebugger.h"

using namespace testing;

class Start : public HostTest {
protected:
    static constexpr const wchar_t* kReady = L"TRACE CPluginC::InitLogMoudle: logger is ready";

    Start() {
        Configure("WriteLog=1");
        LoadModule();
    }

    int32_t StartPlugin() { return CreatePlugin()->PluginInit(); }

    // Gives the next start a module that has never been started, and an empty journal.
    void Reload() {
        UnloadModule();
        LoadModule();
        journal.Clear();
    }
};

TEST_F(Start, WritesTheExactReadyLineToTheSinkAndTheRealDebuggerOutput) {
    Configure("WriteLog=1\nDebugView=1");
    LoadBaseLibraries();
    const auto clock = REDIRECT(module, _time64, [](auto) { return 1709593449; });  // 23:04:09 UTC
    const DebuggerOutput debugger;

    EXPECT_EQ(StartPlugin(), 0);

    const std::string line = debugger.Read();
    EXPECT_EQ(std::regex_replace(line, std::regex(R"(cpp [1-9]\d*)"), "cpp N"),
              "2024-03-05 07:04:09 [TRACE][Plugin.cpp N][CPluginC::InitLogMoudle] [" +
                  std::to_string(GetCurrentThreadId()) + "] logger is ready\r\n");
    EXPECT_THAT(journal.Calls(L"LogSink.Write"),
                ElementsAre(L"LogSink.Write(30, " + std::wstring(line.begin(), line.end()) + L")"));
}

TEST_F(Start, CallsTheBaseLibrariesInOrderOnceAndReleasesOnlyTheSinkOnUnload) {
    Configure("WriteLog=1\nLogLevel=3");
    LoadBaseLibraries();
    IPluginC* const plugin = CreatePlugin();
    EXPECT_THAT(journal.Calls(), IsEmpty());

    EXPECT_EQ(plugin->PluginInit(), 0);
    Texts calls = journal.Calls();
    std::erase_if(calls, [](const auto& call) { return call.starts_with(L"TextConverter"); });
    EXPECT_THAT(calls, ElementsAre(L"PelmixObject.Create", L"ModuleManager.Create",
                                   L"ObjectB.Create", L"ObjectA.Create", L"ObjectC.Create",
                                   L"ModuleManager.FindModule(module.base)", L"Environment.Create",
                                   L"Environment.GetPath(0x200002, 0)", L"LogSink.Create",
                                   L"LogSink.SetLevel(3)", L"LogSink.Open(PluginTessel, 0)",
                                   L"Environment.Release", StartsWith(L"LogSink.Write")));

    journal.Clear();
    EXPECT_EQ(plugin->PluginInit(), 0);
    UnloadModule();
    EXPECT_THAT(journal.Calls(), ElementsAre(L"LogSink.Release"));
}

TEST_F(Start, ConfigurationChoosesTheOutputsAndIsReadOnce) {
    const struct {
        const char* keys;  // null: no file
        size_t to_sink, to_debugger;
    } cases[] = {
        {nullptr, 0, 0},
        {"LogLevel=3", 0, 0},
        {"WriteLog=7", 1, 0},
        {"WriteLog=0\nDebugView=2", 0, 1},
        {"WriteLog=256\nDebugView=256", 1, 1},
    };
    LoadBaseLibraries();
    for (const auto& [keys, to_sink, to_debugger] : cases) {
        SCOPED_TRACE(keys ? keys : "no file");
        Reload();
        const auto debugger = RecordDebugger(module);
        std::filesystem::remove(install_dir / "Zellog.ini");
        if (keys) Configure(keys);
        EXPECT_EQ(StartPlugin(), 0);
        Configure("WriteLog=1\nDebugView=1");
        EXPECT_EQ(StartPlugin(), 0);

        EXPECT_THAT(journal.Calls(L"LogSink.Create"), SizeIs(to_sink));
        EXPECT_THAT(journal.Lines(), SizeIs(to_sink));
        EXPECT_THAT(journal.Calls(L"Debugger"), SizeIs(to_debugger));
    }
}

TEST_F(Start, WithoutADirectoryReadsTheBareFileName) {
    LoadBaseLibraries();
    journal.Withhold(L"Environment.GetPath");
    Texts paths;
    const auto reads = REDIRECT(module, GetPrivateProfileIntW, [&](auto, auto, auto, auto path) {
        paths.push_back(path);
        return 1U;
    });
    const auto debugger = RecordDebugger(module);
    EXPECT_EQ(StartPlugin(), 0);
    EXPECT_THAT(paths, AllOf(SizeIs(3), Each(L"Zellog.ini")));
}

TEST_F(Start, SetsLoggingUpOnceTheBaseLibrariesHaveArrived) {
    EXPECT_EQ(StartPlugin(), 0);
    LoadBaseLibrary(L"ZelBase.x64.dll");
    EXPECT_EQ(StartPlugin(), 0);
    EXPECT_THAT(journal.Lines(), IsEmpty());

    LoadBaseLibraries();
    EXPECT_EQ(StartPlugin(), 0);
    EXPECT_THAT(journal.Lines(), ElementsAre(kReady));
    EXPECT_THAT(journal.Calls(L"PelmixObject"), ElementsAre(L"PelmixObject.Create"));
    EXPECT_THAT(journal.Calls(L"ObjectA"), ElementsAre(L"ObjectA.Create"));
}

TEST_F(Start, FailsSilentlyWhileAPieceIsMissingAndThenTriesAgain) {
    const std::pair<const wchar_t*, size_t> cases[] = {
        // What is withheld, and how many environments the failed start has to release.
        {L"ModuleManager.Create", 0},
        {L"ModuleManager.FindModule", 0},
        {L"Environment.Create", 0},
        {L"LogSink.Create", 1},
    };
    Configure("WriteLog=1\nDebugView=1");
    LoadBaseLibraries();
    for (const auto& [withheld, environments] : cases) {
        SCOPED_TRACE(PrintToString(withheld));
        Reload();
        const auto debugger = RecordDebugger(module);
        journal.Withhold(withheld);
        EXPECT_EQ(StartPlugin(), 0);
        EXPECT_THAT(journal.Calls(L"Debugger"), IsEmpty());
        EXPECT_THAT(journal.Calls(L"Environment.Release"), SizeIs(environments));

        journal.AllowAll();
        EXPECT_EQ(StartPlugin(), 0);
        EXPECT_THAT(journal.Lines(), ElementsAre(kReady));
    }
}

TEST_F(Start, LinesReachTheDebuggerAlthoughTheSinkIsMissing) {
    Configure("WriteLog=1\nDebugView=1");
    LoadBaseLibraries();
    journal.Withhold(L"LogSink.Create");
    const auto debugger = RecordDebugger(module);
    StartPlugin();
    void* runner = nullptr;
    CreatePlugin()->PluginQueryObject(IID_ITesselExport, &runner);
    EXPECT_THAT(journal.Calls(L"Debugger"), Contains(HasSubstr(L"Tessel Init Success")));
}

TEST_F(Start, OneMissingObjectHasAllFourOfItsLibraryFetchedAgain) {
    LoadBaseLibraries();
    journal.Withhold(L"ObjectA.Create");
    EXPECT_EQ(StartPlugin(), 0);

    Texts calls = journal.Calls();
    calls.resize(13);
    EXPECT_THAT(calls,
                ElementsAre(L"PelmixObject.Create", L"ModuleManager.Create", L"ObjectB.Create",
                            L"ObjectA.Create", L"ObjectC.Create", L"ModuleManager.Release",
                            L"ModuleManager.Create", L"ObjectB.Release", L"ObjectB.Create",
                            L"ObjectA.Create", L"ObjectC.Release", L"ObjectC.Create",
                            L"ModuleManager.FindModule(module.base)"));
    EXPECT_THAT(journal.Lines(), ElementsAre(kReady));
}

TEST_F(Start, WithoutAConverterTheNarrowPiecesDropOutOfTheLine) {
    LoadBaseLibraries();
    journal.Withhold(L"TextConverter.Create");
    EXPECT_EQ(StartPlugin(), 0);
    EXPECT_THAT(journal.Lines(),
                ElementsAre(AllOf(HasSubstr(L" [TRACE][ "),
                                  EndsWith(L"][] [" + std::to_wstring(GetCurrentThreadId()) +
                                           L"logger is ready\r\n)"))));
}

TEST_F(Start, ARacingStartWaitsAndDoesNotSetUpAgain) {
    LoadBaseLibraries();
    const auto start = [&] { return StartPlugin(); };
    ExpectSecondWaits(L"LogSink.Open", start, start);
    EXPECT_THAT(journal.Calls(L"Environment.Create"), SizeIs(1));
    EXPECT_THAT(journal.Lines(), ElementsAre(kReady));
}

TEST_F(Start, LackOfMemoryAtAnyPointLeavesOneSinkAfterTheNextStart) {
    LoadBaseLibraries();
    bool failed = true;
    for (int nth = 1; failed; ++nth) {
        SCOPED_TRACE(nth);
        Reload();
        const auto debugger = RecordDebugger(module);
        IPluginC* const plugin = CreatePlugin();
        {
            const FailingAllocation failing(module, nth);
            EXPECT_EQ(plugin->PluginInit(), 0);
            failed = failing.HasFailed();
        }
        EXPECT_EQ(plugin->PluginInit(), 0);
        EXPECT_THAT(journal.Calls(L"LogSink.Open"), SizeIs(1));
        EXPECT_THAT(journal.Calls(L"LogSink.Release"), IsEmpty());
        EXPECT_THAT(journal.Calls(L"LogSink.Write"), Each(EndsWith(L"\r\n)")));
    }
}
