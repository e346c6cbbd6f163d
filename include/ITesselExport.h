#pragma once

#include "DestructorSlot.h"
#include "INorakBase.h"

// {0454FBF8-88B2-40C2-AF7C-0A532B3EDDC8}
inline constexpr GUID IID_ITesselExport = {
    0x0454FBF8, 0x88B2, 0x40C2, {0xAF, 0x7C, 0x0A, 0x53, 0x2B, 0x3E, 0xDD, 0xC8}};

// The task runner, from IPluginC::PluginQueryObject. It runs and stops the client, which is
// Eng/x86/tessel/ovra_client_win/ovra_win_32.exe under the install directory. Any thread may call
// its operations, several at once.
//
// A run blocks its thread, without a time limit, until the client has ended. It returns 0 if the
// client exited with code 0, else -1; also -1, with nothing left running, if a string is null, the
// install directory is unknown, the client cannot be started or an allocation fails.
//
// WARNING: the strings go into the client's command line verbatim. The host has to quote anything
// that holds a blank or comes from outside; otherwise such a string can add options to the client.
// The caller owns the strings, and the run keeps no pointer to them.
//
// Tasks that run at the same time need distinct ids. Of two with one id only the first can be
// stopped, and only until either of them ends.
class ITesselExport : public INorakBase {
public:
    // Slot 6. A host has no need to delete the runner; if it does, it may afterwards only delete
    // the plugin and unload the module.
    ZEL_DECLARE_DESTRUCTOR(ITesselExport)

    // Slot 7. Works the install directory out, once: the module's path up to its first "\Eng\".
    // Without one it is the whole path, file name included, under which no client will be found.
    // PluginQueryObject has done this already. Always returns 0.
    virtual int32_t Init() = 0;

    // Slots 8 to 11 are reserved, like those of INorakBase.
    virtual int32_t Reserved8() = 0;
    virtual int32_t Reserved9() = 0;
    virtual int32_t Reserved10() = 0;
    virtual void Reserved11() = 0;

    // Slot 12. A run with the arguments: -o <output> -s <source>
    virtual int32_t Collect(int32_t task_id, const wchar_t* source, const wchar_t* output) = 0;

    // Slot 13. A run with the arguments: -upload=<upload> -excel=<excel> -token=<token>
    // The token is the host's environment variable TESSEL_CLIENT_TOKEN at that moment. Unless it is
    // exactly 32 lowercase hexadecimal digits, the run starts nothing and returns -1.
    virtual int32_t Analyse(int32_t task_id, const wchar_t* upload, const wchar_t* excel) = 0;

    // Slots 14 and 15. Either terminates the task's client, whatever its mode, and does not wait
    // for the end. Both return -1 EVEN ON SUCCESS: the outcome shows in the log, and in the run's
    // returning -1. A stop that comes before the run has recorded its client has no effect.
    virtual int32_t StopCollect(int32_t task_id) = 0;
    virtual int32_t StopAnalyse(int32_t task_id) = 0;
};
