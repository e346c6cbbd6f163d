#include "FailingAllocation.h"
#include "HostTest.h"
#include "PluginExports.h"

using namespace testing;

class Forwarders : public HostTest {
protected:
    Forwarders() { LoadModule(); }

    ULONGLONG Ticks() { return EXPORTED(module, Compatible_GetTickCount64)(); }

    void ExpectAllFailWithProcNotFound() {
        const auto expect = [](auto forwarder, uint64_t failure, auto... arguments) {
            SetLastError(0);
            const uint64_t result = forwarder(arguments...);
            EXPECT_EQ(GetLastError(), DWORD{ERROR_PROC_NOT_FOUND});
            EXPECT_EQ(result, failure);
        };
        expect(EXPORTED(module, Compatible_GetNamedPipeClientProcessId), FALSE, nullptr, nullptr);
        expect(EXPORTED(module, Compatible_GetTickCount64), 0);
        expect(EXPORTED(module, Compatible_RegDeleteKeyExW), ERROR_PROC_NOT_FOUND, nullptr, L"", 0,
               0);
        expect(EXPORTED(module, Compatible_RegDeleteKeyValueW), ERROR_PROC_NOT_FOUND, nullptr, L"",
               L"");
    }
};

TEST_F(Forwarders, FindTheClientOfARealPipeAndLeaveTheLastError) {
    LoadBaseLibraries();
    const auto client_of = EXPORTED(module, Compatible_GetNamedPipeClientProcessId);
    const std::wstring name = LR"(\\.\pipe\)" + install_dir.filename().native();
    const HANDLE server =
        CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX, 0, 1, 0, 0, 0, nullptr);
    const HANDLE client =
        CreateFileW(name.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);

    ULONG pid = 0;
    EXPECT_TRUE(client_of(server, &pid));
    EXPECT_EQ(pid, GetCurrentProcessId());

    CloseHandle(client);
    CloseHandle(server);
    EXPECT_FALSE(client_of(server, &pid));
    EXPECT_EQ(GetLastError(), DWORD{ERROR_INVALID_HANDLE});
}

TEST_F(Forwarders, DeleteARealRegistryValueAndKey) {
    LoadBaseLibraries();
    const auto delete_value = EXPORTED(module, Compatible_RegDeleteKeyValueW);
    const auto delete_key = EXPORTED(module, Compatible_RegDeleteKeyExW);
    const std::wstring key = L"Software\\" + install_dir.filename().native();
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"value", REG_BINARY, "x", 1), 0);

    EXPECT_EQ(delete_value(HKEY_CURRENT_USER, key.c_str(), L"value"), ERROR_SUCCESS);
    EXPECT_EQ(delete_value(HKEY_CURRENT_USER, key.c_str(), L"value"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(delete_key(HKEY_CURRENT_USER, key.c_str(), KEY_WOW64_64KEY, 0), ERROR_SUCCESS);
    EXPECT_EQ(delete_key(HKEY_CURRENT_USER, key.c_str(), KEY_WOW64_64KEY, 0), ERROR_FILE_NOT_FOUND);
    EXPECT_THAT(journal.Calls(L"ApiResolver.Resolve"),
                Each(HasSubstr(L"(Advapi32.dll, RegDelete")));
}

// No real key shows these two apart: a 64-bit process sees the same view whatever it passes.
TEST_F(Forwarders, PassTheAccessMaskAndTheReservedValueOnInOrder) {
    LoadBaseLibraries();
    const auto lookups =
        REDIRECT(GetModuleHandleW(L"ZelBase.win32.x64.dll"), GetProcAddress, [](auto...) {
            return std::bit_cast<FARPROC>(+[](HKEY, const wchar_t*, REGSAM access, DWORD reserved) {
                return 10 * access + reserved;
            });
        });
    EXPECT_EQ(EXPORTED(module, Compatible_RegDeleteKeyExW)(nullptr, L"", 4, 2), 42);
}

TEST_F(Forwarders, FetchTheResolverOnceThenResolveAtEveryCallWithoutAllocating) {
    LoadBaseLibraries();
    const ULONGLONG before = GetTickCount64();
    const auto tick = [&] { return Ticks() >= before ? 0 : -1; };
    ExpectSecondWaits(L"ApiResolver.Create", tick, tick);
    {
        const FailingAllocation failing(module, 1);
        const ULONGLONG ticks = Ticks();
        EXPECT_THAT(ticks, AllOf(Ge(before), Le(GetTickCount64())));
        EXPECT_FALSE(failing.HasFailed());
    }
    UnloadModule();
    const wchar_t* const resolve = L"ApiResolver.Resolve(Kernel32.dll, GetTickCount64)";
    EXPECT_THAT(journal.Calls(), ElementsAre(L"ApiResolver.Create", resolve, resolve, resolve));
}

TEST_F(Forwarders, FailForGoodIfTheLibraryCameAfterTheFirstCall) {
    ExpectAllFailWithProcNotFound();
    LoadBaseLibraries();
    ExpectAllFailWithProcNotFound();
}

TEST_F(Forwarders, FailOnlyForTheMomentWithoutMemoryOrAnAddress) {
    LoadBaseLibraries();
    {
        const FailingAllocation failing(module, 1);
        EXPECT_EQ(Ticks(), 0U);
    }
    journal.Withhold(L"ApiResolver.Resolve");
    ExpectAllFailWithProcNotFound();
    journal.AllowAll();
    EXPECT_NE(Ticks(), 0U);
}

TEST_F(Forwarders, InitialiseACriticalSectionWithoutAResolverWhateverTheFlags) {
    CRITICAL_SECTION expected;
    InitializeCriticalSectionAndSpinCount(&expected, 4000);
    CRITICAL_SECTION section{};
    EXPECT_TRUE(EXPORTED(module, Compatible_InitializeCriticalSectionEx)(&section, 4000, MAXDWORD));
    EXPECT_EQ(section.SpinCount, expected.SpinCount);
    EXPECT_TRUE(TryEnterCriticalSection(&section));
}
