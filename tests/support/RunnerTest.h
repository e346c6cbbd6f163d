#pragma once

#include <optional>

#include "HostTest.h"
#include "ITesselExport.h"

// A host that has the base libraries loaded, logging to the sink configured, the client installed
// and a token set.
class RunnerTest : public HostTest {
protected:
    static constexpr const wchar_t* kToken = L"0123456789abcdef0123456789abcdef";

    RunnerTest();

    // Loads the module unless it is loaded, starts the plugin and gets the task runner.
    ITesselExport* GetRunner();

    // Makes one run. Windows keeps some handles from its first child on, so count them after this.
    void WarmUp() { GetRunner()->Collect(0, L"", L""); }

    // From now on, clients report their command lines.
    void WatchClients();

    // What the last client reported, if one has run since the last call.
    std::optional<std::wstring> TakeCommandLine();

    // Waits until a run has recorded that task, and returns its client's process id.
    static DWORD AwaitTask(int32_t task_id);

    const std::filesystem::path client;
};

// The open handles of this process. Wine's GetProcessHandleCount always answers 0.
int CountHandles();
