#pragma once

#include "DestructorSlot.h"
#include "ISmartUnknown.h"

// {A9F4148C-D5A0-4E7E-B632-184640323089}, also the class id that CreateZelObject accepts.
inline constexpr GUID IID_IPluginC = {
    0xA9F4148C, 0xD5A0, 0x4E7E, {0xB6, 0x32, 0x18, 0x46, 0x40, 0x32, 0x30, 0x89}};

// The plugin object. Any thread may call its operations, in any order, several at once.
// The reserved slots read no argument and do nothing; those that have a result return 0.
class IPluginC : public ISmartUnknown {
public:
    // Slot 3. A host has no need to delete the plugin; if it does, it may afterwards only unload
    // the module.
    ZEL_DECLARE_DESTRUCTOR(IPluginC)

    // Slot 4. Starts the plugin: sets logging up from Zellog.ini, through the base libraries that
    // the host has loaded. Always returns 0. Each start tries again until one set-up has succeeded;
    // after that the file is never read again.
    virtual int32_t PluginInit() = 0;

    // Slots 5 to 7.
    virtual int32_t PluginReserved5() = 0;
    virtual int32_t PluginReserved6() = 0;
    virtual int32_t PluginReserved7() = 0;

    // Slot 8. For IID_ITesselExport, stores the initialised task runner in *out and returns 0; it
    // is always the same object, and the module owns it. Returns -1 and leaves *out as it was for
    // any other id, if `out` is null, or if an allocation fails (the next call then tries again).
    virtual int32_t PluginQueryObject(const GUID& iid, void** out) = 0;

    // Slot 9.
    virtual int32_t PluginReserved9() = 0;

    // Slot 10. Keeps the value of option 1, which has no effect, and ignores other options.
    // Always returns 0.
    virtual int32_t PluginSetOption(int32_t option_id, uint64_t value) = 0;

    // Slots 11 to 13.
    virtual int32_t PluginReserved11() = 0;
    virtual void PluginReserved12() = 0;
    virtual int32_t PluginReserved13() = 0;
};
