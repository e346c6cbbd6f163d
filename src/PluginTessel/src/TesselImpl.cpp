#include "TesselImpl.h"

#include <cwchar>
#include <mutex>

#include "Handle.h"
#include "Log.h"
#include "Plugin.h"
#include "ScopeExit.h"

namespace {

constexpr const wchar_t* kClientPath = L"Eng/x86/tessel/ovra_client_win/ovra_win_32.exe";
constexpr DWORD kPathCapacity = 1024;
constexpr DWORD kTokenLength = 32;
constexpr DWORD kStoppedExitCode = 1;
constexpr DWORD kUnreadExitCode = 0xFFFFFFFF;

// The token is a secret: neither it, nor a rejected value, nor a command line may reach the log.
bool ReadAccessToken(wchar_t (&token)[kTokenLength + 1]) {
    return GetEnvironmentVariableW(L"TESSEL_CLIENT_TOKEN", token, kTokenLength + 1) ==
               kTokenLength &&
           std::wcsspn(token, L"0123456789abcdef") == kTokenLength;
}

}  // namespace

int32_t TesselImpl::Init() {
    constexpr const char* function = "TesselImpl::Init";
    const std::scoped_lock lock(init_mutex_);
    if (inited_) {
        LOG_TRACE(function, L"already init");
        return kZelSuccess;
    }
    install_dir_ = GetInstallDir();  // an empty one is final too; the runs report it
    inited_ = true;
    LOG_TRACE(function, L"Tessel Init Success");
    return kZelSuccess;
}

std::wstring TesselImpl::GetInstallDir() {
    constexpr const char* function = "TesselImpl::GetInstallDir";
    wchar_t buffer[kPathCapacity]{};
    if (GetModuleFileNameW(g_hModule, buffer, kPathCapacity) == 0) {
        LOG_ERROR(function, L"GetModuleFileName failed. errcode=", GetLastError());
        return {};
    }
    const DWORD length = GetLongPathNameW(buffer, buffer, kPathCapacity);
    if (length == 0 || length > kPathCapacity) {
        LOG_ERROR(function, L"buffer too samall. errcode=", GetLastError());
        return {};
    }
    std::wstring path(buffer, length);
    LOG_TRACE(function, L"PlugTessel dllpath=", path);

    const size_t engine_dir = path.find(L"\\Eng\\");
    if (engine_dir == std::wstring::npos) return path;  // file name and all; callers may rely on it
    path.resize(engine_dir + 1);
    LOG_TRACE(function, L"ruk install dir=", path);
    return path;
}

int32_t TesselImpl::Collect(int32_t task_id, const wchar_t* source, const wchar_t* output) {
    return Run("TesselImpl::Collect", task_id, {{L" -o ", output}, {L" -s ", source}});
}

int32_t TesselImpl::Analyse(int32_t task_id, const wchar_t* upload, const wchar_t* excel) {
    constexpr const char* function = "TesselImpl::Analyse";
    wchar_t token[kTokenLength + 1]{};
    if (!ReadAccessToken(token)) {
        LOG_ERROR(function, L"access token is missing or malformed");
        return kZelFailure;
    }
    return Run(function, task_id,
               {{L" -upload=", upload}, {L" -excel=", excel}, {L" -token=", token}});
}

int32_t TesselImpl::Run(const char* function, int32_t task_id,
                        std::initializer_list<Option> options) try {
    // The relative path alone would run whatever lies under the current directory.
    if (install_dir_.empty()) {
        LOG_ERROR(function, L"install dir is unknown");
        return kZelFailure;
    }
    std::wstring command_line = L'"' + install_dir_ + kClientPath + L'"';
    for (const auto& [prefix, value] : options) {
        if (!value) {
            LOG_ERROR(function, L"string argument is null");
            return kZelFailure;
        }
        command_line.append(prefix).append(value);  // verbatim: callers quote for themselves
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION client{};
    if (!CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, FALSE,
                        NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup, &client)) {
        LOG_ERROR(function, L"CreateProcess failed. errcode=", GetLastError());
        return kZelFailure;
    }
    // Closed only after the task's entry has gone: until then the process id has to stay ours.
    const Base::CHandle thread(client.hThread);
    const Base::CHandle process(client.hProcess);
    return Supervise(function, task_id, client);
} catch (...) {
    return kZelFailure;
}

// Keeps a started client in the task table until it has ended, and gives the run's result.
int32_t TesselImpl::Supervise(const char* function, int32_t task_id,
                              const PROCESS_INFORMATION& client) {
    const auto pid = static_cast<int32_t>(client.dwProcessId);
    LOG_TRACE(function, L"this is parent process. child pid=", pid);
    try {
        AddTask(task_id, pid);
    } catch (...) {
        // Nobody could stop this client, so it must not run.
        if (TerminateProcess(client.hProcess, kStoppedExitCode)) {
            WaitForSingleObject(client.hProcess, INFINITE);
        }
        return kZelFailure;
    }
    const Base::CScopeExit remove_task([&] { RemoveTask(task_id); });
    LOG_TRACE(function, L"add taskid=", task_id, L" pid=", pid);

    WaitForSingleObject(client.hProcess, INFINITE);
    DWORD exit_code = kUnreadExitCode;
    GetExitCodeProcess(client.hProcess, &exit_code);
    LOG_TRACE(function, L"process exitcode ", exit_code);
    return exit_code == 0 ? kZelSuccess : kZelFailure;
}

int32_t TesselImpl::StopCollect(int32_t task_id) {
    return Stop("TesselImpl::StopCollect", task_id);
}

int32_t TesselImpl::StopAnalyse(int32_t task_id) {
    return Stop("TesselImpl::StopAnalyse", task_id);
}

int32_t TesselImpl::Stop(const char* function, int32_t task_id) {
    // Held until the process is open, so that its id cannot have passed to another process.
    std::unique_lock lock(task_mutex_);
    const int32_t pid = GetTaskPidLocked(task_id);
    if (pid == kNoPid) {
        lock.unlock();
        LOG_ERROR(function, L"get pid failed. task_id=", task_id);
        return kZelFailure;
    }
    const auto process_id = static_cast<DWORD>(pid);
    const Base::CHandle process(OpenProcess(PROCESS_TERMINATE, FALSE, process_id));
    const DWORD open_error = GetLastError();
    lock.unlock();

    if (!process) {
        LOG_ERROR(function, L"open process faile. pid=", process_id, L" errcode=", open_error);
    } else if (!TerminateProcess(process.get(), kStoppedExitCode)) {
        LOG_ERROR(function, L"TerminateProcess failed. errcode=", GetLastError());
    }
    return kZelFailure;  // on success too; callers may rely on it
}

void TesselImpl::AddTask(int32_t task_id, int32_t pid) {
    const std::scoped_lock lock(task_mutex_);
    task_pids_.try_emplace(task_id, pid);
}

int32_t TesselImpl::GetTaskPid(int32_t task_id) {
    const std::scoped_lock lock(task_mutex_);
    return GetTaskPidLocked(task_id);
}

int32_t TesselImpl::GetTaskPidLocked(int32_t task_id) const {
    const auto entry = task_pids_.find(task_id);
    return entry == task_pids_.end() ? kNoPid : entry->second;
}

void TesselImpl::RemoveTask(int32_t task_id) {
    const std::scoped_lock lock(task_mutex_);
    task_pids_.erase(task_id);
}
