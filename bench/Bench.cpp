// Times the shipped module against the same work done by hand, and prints the ratios. It runs in
// the root of an install directory.

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "BaseInterfaces.h"
#include "BaseLibrary.h"
#include "IPluginC.h"
#include "ITesselExport.h"
#include "Observer.h"
#include "PluginExports.h"
#include "StringHelpers.h"
#include "Utf8ToWide.h"

namespace {

// A figure for work that failed would mean nothing.
template <class Value>
Value Require(Value value) {
    if (!value) throw std::runtime_error("a step of the benchmark failed");
    return value;
}

HMODULE Load(const wchar_t* path) {
    return Require(LoadLibraryW(std::filesystem::absolute(path).c_str()));
}

template <class Interface>
Interface* Create(HMODULE library, const GUID& id) {
    void* object = nullptr;
    Require(Base::FindFactory(library))(&id, &object);
    return static_cast<Interface*>(Require(object));
}

double Seconds(int repeats, const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The two of a pair are timed back to back, in alternating order, so that drift cancels out.
void Compare(const char* what, double limit, int repeats, const auto& work, const auto& baseline) {
    std::array<double, 101> ratios{};
    bool work_first = false;
    for (double& ratio : ratios) {
        work_first = !work_first;
        const double before = work_first ? 0 : Seconds(repeats, baseline);
        const double measured = Seconds(repeats, work);
        ratio = measured / (work_first ? Seconds(repeats, baseline) : before);
    }
    std::ranges::sort(ratios);
    std::printf("%-62s %6.2fx %7.2fx\n", what, ratios[ratios.size() / 2], limit);
}

// A start reports no failure, and without logging the module would look faster than it is.
void RequireLogging(ITesselExport* runner, HMODULE base_module) {
    const auto observe =
        std::bit_cast<decltype(&SetObserver)>(GetProcAddress(base_module, "SetObserver"));
    static bool written = false;
    observe([](const wchar_t*) { return written = true; });
    runner->Init();
    observe(nullptr);
    Require(written);
}

void BenchRun(ITesselExport* runner) {
    const auto client = std::filesystem::absolute("Eng/x86/tessel/ovra_client_win/ovra_win_32.exe");
    const auto by_hand = [&] {
        std::wstring command_line = L'"' + client.native() + L"\" -o b -s a";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION child{};
        Require(CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, FALSE,
                               NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup, &child));
        WaitForSingleObject(child.hProcess, INFINITE);
        CloseHandle(child.hProcess);
        CloseHandle(child.hThread);
    };
    const auto run = [&] { Require(runner->Collect(1, L"a", L"b") == 0); };
    Compare("a run, logging on / bare start, wait and close", 1.05, 2, run, by_hand);
}

void BenchForwarder(HMODULE module, IApiResolver* resolver) {
    using Ticks = decltype(&Compatible_GetTickCount64);
    const auto forwarder =
        std::bit_cast<Ticks>(GetProcAddress(module, "Compatible_GetTickCount64"));
    const auto forward = [&] { Require(forwarder()); };
    const auto by_hand = [&] {
        Require(std::bit_cast<Ticks>(resolver->Resolve(L"Kernel32.dll", "GetTickCount64"))());
    };
    Compare("a forwarder / Resolve and the call", 1.1, 10'000, forward, by_hand);
}

void BenchLogLine(ITesselExport* runner, ILogSink* sink) {
    const auto log = [&] { runner->Init(); };  // writes "already init" and does nothing else
    const auto by_hand = [&] {
        const __time64_t now = _time64(nullptr) + 8 * 3600;
        const std::tm& time = *_gmtime64(&now);
        wchar_t line[256];
        _snwprintf(line, std::size(line),
                   L"%d-%02d-%02d %02d:%02d:%02d [TRACE][%s %d][%s] [%lu%s%s\r\n",
                   time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min,
                   time.tm_sec, Utf8ToWide("TesselImpl.cpp").c_str(), __LINE__,
                   Utf8ToWide("TesselImpl::Init").c_str(), GetCurrentThreadId(),
                   Utf8ToWide("] ").c_str(), L"already init");
        sink->Write(line, 30);
    };
    Compare("a log line / the conversions, one _snwprintf and Write", 2.0, 2'000, log, by_hand);
}

void BenchGrowth(const char* what, const auto& change) {
    std::string text;  // kept, so that making the input costs next to nothing
    const auto on = [&](size_t length) {
        return [&, length] { change(text.assign(length, 'a')); };
    };
    Compare(what, 15, 3, on(400'000), on(40'000));
}

}  // namespace

int main() {
    Load(L"ZelBase.x64.dll");
    Load(L"Pelmix.x64.dll");
    auto* const resolver = Create<IApiResolver>(Load(L"ZelBase.win32.x64.dll"), IID_IApiResolver);
    const HMODULE base_module = Load(L"BaseModule.x64.dll");
    auto* const sink = Create<ILogSink>(base_module, IID_ILogSink);
    const HMODULE module = Load(L"Eng/x64/PluginTessel.x64.dll");
    auto* const plugin = Create<IPluginC>(module, IID_IPluginC);
    plugin->PluginInit();
    void* object = nullptr;
    plugin->PluginQueryObject(IID_ITesselExport, &object);
    auto* const runner = static_cast<ITesselExport*>(Require(object));
    RequireLogging(runner, base_module);

    std::printf("%-62s %7s %8s\n", "what / against", "median", "at most");
    BenchRun(runner);
    BenchForwarder(module, resolver);
    BenchLogLine(runner, sink);
    BenchGrowth("ReplaceAll, 400,000 matching characters / 40,000",
                [](std::string& text) { ReplaceAll(text, "a", "bc"); });
    BenchGrowth("TrimToken, 400,000 matching characters / 40,000",
                [](std::string& text) { TrimToken(text, "a"); });
}
