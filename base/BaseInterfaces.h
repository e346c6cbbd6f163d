#pragma once

#include <windows.h>

#include "ISmartUnknown.h"

// The objects of the host's base libraries, as far as the module uses them. An `Unused` operation
// only keeps its slot, and a result that the module ignores is declared void.

// From ZelBase.x64.dll.

inline constexpr GUID IID_IModuleManager = {
    0x62C4D866, 0xAC50, 0x4A39, {0xB2, 0xEC, 0xCA, 0x50, 0xE5, 0xAC, 0x94, 0xCD}};

class IModuleManager : public ISmartUnknown {
public:
    // Slot 3. The loaded module that is known under `key`, or null.
    virtual HMODULE FindModule(const wchar_t* key) = 0;
};

inline constexpr GUID IID_ITextConverter = {
    0xAA40D0F0, 0x0DF8, 0x4E97, {0xB1, 0x42, 0x9D, 0xEF, 0x8D, 0xA7, 0xEE, 0xF6}};

struct TextConvertRequest {
    uint32_t code_page;
    uint32_t source_length;         // in bytes, without the terminator
    uint32_t destination_capacity;  // in wide characters
    uint32_t reserved;
    const char* source;
    wchar_t* destination;
};

class ITextConverter : public ISmartUnknown {
public:
    static constexpr uint32_t kNarrowToWide = 0x10101;

    // Slot 3. Writes the NUL-terminated wide text. Called from any thread, unlocked.
    virtual void Convert(uint32_t conversion, TextConvertRequest* request) = 0;
};

// From the module that the module manager knows as "module.base".

inline constexpr GUID IID_IEnvironment = {
    0xBE29AE26, 0xD1F3, 0x4E58, {0x84, 0x3D, 0x5D, 0x0A, 0x48, 0x5D, 0xFE, 0x24}};

class IEnvironment : public ISmartUnknown {
public:
    static constexpr uint32_t kLogConfigDirectory = 0x200002;

    virtual void Unused3() = 0;
    // Slot 4. The path of that kind, or null. The environment owns the text.
    virtual const wchar_t* GetPath(uint32_t kind, uintptr_t reserved) = 0;
};

inline constexpr GUID IID_ILogSink = {
    0x68F7E655, 0x0361, 0x40B6, {0x88, 0x46, 0xF1, 0x40, 0x04, 0x3A, 0xA4, 0x17}};

class ILogSink : public ISmartUnknown {
public:
    // Slot 3. Called once, after SetLevel.
    virtual void Open(const wchar_t* module_name, uintptr_t reserved) = 0;
    virtual void Unused4() = 0;
    // Slot 5. What the level means is the sink's business.
    virtual void SetLevel(uint32_t level) = 0;
    virtual void Unused6() = 0;
    // Slot 7. Takes one line, which ends in CR LF. Called from any thread, unlocked.
    virtual void Write(const wchar_t* line, int32_t level) = 0;
};

// From ZelBase.win32.x64.dll.

inline constexpr GUID IID_IApiResolver = {
    0xF73595D8, 0xC098, 0x4549, {0xAD, 0xF9, 0x80, 0x42, 0xF8, 0x7A, 0xF3, 0x39}};

class IApiLookup {
public:
    virtual void Unused0() = 0;
    virtual void Unused1() = 0;
    virtual void Unused2() = 0;
    virtual void Unused3() = 0;
    // Slot 4. The address of a Windows function, or null. Called from any thread, unlocked.
    virtual void* Resolve(const wchar_t* library, const char* function) = 0;
};

// The factory delivers the address of the first base; references go through the second.
class IApiResolver : public IApiLookup, public ISmartUnknown {};

// Objects that the module only holds: three from ZelBase.x64.dll and one from Pelmix.x64.dll.

inline constexpr GUID IID_ObjectA = {
    0x52203844, 0x735C, 0x447B, {0xAC, 0xBC, 0x73, 0x45, 0x63, 0x37, 0x67, 0x2C}};
inline constexpr GUID IID_ObjectB = {
    0xDCBDC082, 0x7349, 0x4FB8, {0x88, 0x50, 0x35, 0x04, 0xCB, 0x47, 0x7C, 0x72}};
inline constexpr GUID IID_ObjectC = {
    0xFC588690, 0x8589, 0x4EDA, {0xBB, 0xB4, 0x2E, 0x41, 0x96, 0x4C, 0xB5, 0x80}};
inline constexpr GUID IID_PelmixObject = {
    0x427FB576, 0xCFB6, 0x4786, {0x94, 0x0D, 0xE1, 0xD0, 0x0E, 0x55, 0x21, 0xBA}};
