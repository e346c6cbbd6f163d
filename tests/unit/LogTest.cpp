#include "Log.h"

#include <ctime>
#include <iostream>

#include "HostTest.h"
#include "LogConfig.h"
#include "RecordDebugger.h"

using namespace testing;

class Log : public HostTest {
protected:
    Log() {
        Configure("WriteLog=1\nDebugView=1");
        LoadBaseLibraries();
    }
    ~Log() override { g_log_sink = nullptr; }

    const HMODULE self = GetModuleHandleW(nullptr);
    const ImportPatch debugger = RecordDebugger(self);
};

TEST_F(Log, TimeIsThatOfUtcPlusEightInAnyZone) {
    _putenv("TZ=PST8PDT");
    _tzset();
    const auto clock = REDIRECT(self, _time64, [](auto) { return 1704040200; });  // 16:30:00 UTC
    EXPECT_EQ(GetTimeString(), L"2024-01-01 00:30:00");
}

TEST_F(Log, SetUpWithoutAModuleNameMakesNoSink) {
    EXPECT_TRUE(InitLogSink(nullptr));
    EXPECT_THAT(journal.Calls(L"LogSink"), IsEmpty());
    EXPECT_FALSE(g_write_log);
}

TEST_F(Log, NoLineReachesTheSinkBeforeItIsOpen) {
    journal.allow = [](const std::wstring& call) {
        if (call.starts_with(L"LogSink.Open")) LOG_TRACE("f", L"early");
        return true;
    };
    ASSERT_TRUE(InitLogSink(L"name"));
    EXPECT_THAT(journal.Calls(L"Debugger"), SizeIs(1));
    EXPECT_THAT(journal.Lines(), IsEmpty());
}

TEST_F(Log, FlushServesTheDebuggerThenTheSinkAndStartsAFreshLine) {
    ASSERT_TRUE(InitLogSink(L"name"));
    journal.Clear();
    {
        Base::CSmartLog line(35);
        (line << L"one " << INT32_MIN << L" " << MAXDWORD).Flush();
        (line << std::wstring(L"two")).Flush();
    }
    EXPECT_THAT(journal.Calls(), ElementsAre(L"Debugger(one -2147483648 4294967295\r\n)",
                                             L"LogSink.Write(35, one -2147483648 4294967295\r\n)",
                                             L"Debugger(two\r\n)", L"LogSink.Write(35, two\r\n)"));
}

TEST_F(Log, ALineCutShortGoesToTheStandardOutputAndTheDebuggerAndNoExceptionComesOut) {
    ASSERT_TRUE(InitLogSink(L"name"));
    g_debug_view = false;
    const auto no_block_for_the_text = REDIRECT(self, malloc, [](size_t size) {
        return size == 701 * sizeof(wchar_t) ? nullptr : std::calloc(size, 1);
    });
    std::wstringbuf printed;
    std::wstreambuf* const standard_output = std::wcout.rdbuf(&printed);

    LOG_ERROR("f", L"so far", std::string(700, 'x').c_str());

    std::wcout.rdbuf(standard_output);
    EXPECT_THAT(printed.str(), AllOf(HasSubstr(L" [ERROR]["), EndsWith(L"] so far")));
    EXPECT_THAT(journal.Calls(L"Debugger"), ElementsAre(L"Debugger(" + printed.str() + L")"));
    EXPECT_THAT(journal.Lines(), IsEmpty());
}

TEST_F(Log, WithBothSwitchesOffASiteEvaluatesAllocatesAndCallsNothing) {
    int work = 0;
    {
        const auto clock = REDIRECT(self, _time64, [&](auto) { return ++work; });
        const auto heap = REDIRECT(self, malloc, [&](size_t size) {
            ++work;
            return std::calloc(size, 1);
        });
        LOG_ERROR("f", "narrow", ++work);
    }
    EXPECT_EQ(work, 0);
    EXPECT_THAT(journal.Calls(), IsEmpty());
}

TEST_F(Log, TheFileIsNamedFromItsLastBackslashOn) {
    ASSERT_TRUE(InitLogSink(L"name"));
    Base::WriteLogLine({Base::kErrorLevel, R"(C:\a\b\File.cpp)", 7, "C::f"}, "närrow ", L"wide");
    EXPECT_THAT(journal.Calls(L"LogSink.Write"), ElementsAre(HasSubstr(L"][File.cpp 7][")));
    EXPECT_THAT(journal.Lines(), ElementsAre(L"ERROR C::f: närrow wide"));
}
