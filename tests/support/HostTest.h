#pragma once

#include <gmock/gmock.h>
#include <windows.h>

#include <bit>
#include <filesystem>
#include <functional>
#include <string>

#include "IPluginC.h"
#include "Journal.h"
#include "Redirect.h"

// The module's function of that name, with the type that our headers declare.
#define EXPORTED(module, function) \
    std::bit_cast<decltype(&function)>(GetProcAddress(module, #function))

// What a test puts in an out variable to see that it is left alone.
inline void* const kUntouched = reinterpret_cast<void*>(0x5EED);

// A host with an install directory of its own, whose path has blanks and a non-ASCII letter.
class HostTest : public testing::Test {
protected:
    HostTest();
    ~HostTest() override;

    // Copies a file that was built to `directory` under the install directory.
    std::filesystem::path Install(const wchar_t* file, const wchar_t* directory = L"");

    // Writes Zellog.ini with these keys.
    void Configure(const char* keys);

    // Loads stand-ins, which then report to the journal.
    void LoadBaseLibrary(const wchar_t* file);
    void LoadBaseLibraries();

    // Loads the shipped DLL as `module`.
    void LoadModule(const wchar_t* directory = L"Eng\\x64");
    void UnloadModule();

    IPluginC* CreatePlugin();

    // Holds `first` up in the base-library call that contains `held_call`, and checks that
    // `second`, on another thread, waits for it. Both are to return 0.
    static void ExpectSecondWaits(const std::wstring& held_call,
                                  const std::function<int32_t()>& first,
                                  const std::function<int32_t()>& second);

    const std::filesystem::path install_dir;
    HMODULE module = nullptr;

private:
    std::vector<HMODULE> base_libraries_;
};
