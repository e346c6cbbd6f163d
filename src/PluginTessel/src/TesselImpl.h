#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "ITesselExport.h"
#include "Mutex.h"
#include "ZelObject.h"

// The task runner: runs the client as a child process, and stops it by its task id.
class TesselImpl final : public Base::CZelObjectImpl<TesselImpl, Base::empty_locker,
                                                     Base::default_object_creator<TesselImpl>>,
                         public ITesselExport {
public:
    ZEL_IMPLEMENT_OBJECT(TesselImpl, ITesselExport)

    // May throw, but only until one call has returned, and a host gets the runner only after that.
    int32_t Init() override;

    int32_t Collect(int32_t task_id, const wchar_t* source, const wchar_t* output) override;
    int32_t Analyse(int32_t task_id, const wchar_t* upload, const wchar_t* excel) override;
    int32_t StopCollect(int32_t task_id) override;
    int32_t StopAnalyse(int32_t task_id) override;

    int32_t Reserved3() override { return 0; }
    int32_t Reserved4() override { return 0; }
    void Reserved5() override {}
    int32_t Reserved8() override { return 0; }
    int32_t Reserved9() override { return 0; }
    int32_t Reserved10() override { return 0; }
    void Reserved11() override {}

    // The task table. An id that has an entry keeps it; one that has none gives kNoPid.
    static constexpr int32_t kNoPid = -1;
    void AddTask(int32_t task_id, int32_t pid);
    int32_t GetTaskPid(int32_t task_id);
    void RemoveTask(int32_t task_id);

private:
    // A part of the client's command line: the prefix directly followed by the value.
    struct Option {
        const wchar_t* prefix;
        const wchar_t* value;
    };

    // Empty if the module's path cannot be read.
    static std::wstring GetInstallDir();

    // `function` is the operation's name for the log.
    int32_t Run(const char* function, int32_t task_id, std::initializer_list<Option> options);
    int32_t Supervise(const char* function, int32_t task_id, const PROCESS_INFORMATION& client);
    int32_t Stop(const char* function, int32_t task_id);

    // GetTaskPid for a caller that holds task_mutex_.
    int32_t GetTaskPidLocked(int32_t task_id) const;

    bool inited_ = false;
    std::wstring install_dir_;  // runs read it without a lock: Init has completed by then
    Base::CMutex task_mutex_;   // guards task_pids_
    std::map<int32_t, int32_t> task_pids_;

    Base::CMutex init_mutex_;  // guards inited_ and the one-time work
};
