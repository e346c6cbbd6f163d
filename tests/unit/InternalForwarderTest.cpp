#include "BaseInterfaces.h"
#include "BaseLibrary.h"
#include "Forwarders.h"
#include "HostTest.h"

using namespace testing;

class InternalForwarders : public HostTest {
protected:
    InternalForwarders() { LoadBaseLibraries(); }

    const HANDLE process = GetCurrentProcess();
    const HMODULE library = GetModuleHandleW(L"kernel32.dll");
    wchar_t name[MAX_PATH]{};
    DWORD pids[4096]{};
    DWORD size = 0;
    MODULEINFO info{};
};

TEST_F(InternalForwarders, DescribeThisProcessAsWindowsDoes) {
    EXPECT_TRUE(Compatible_EnumProcesses(pids, sizeof pids, &size));
    EXPECT_THAT(std::vector(pids, pids + size / sizeof(DWORD)), Contains(GetCurrentProcessId()));

    EXPECT_TRUE(Compatible_GetModuleInformation(process, library, &info, sizeof info));
    EXPECT_EQ(info.lpBaseOfDll, library);

    wchar_t expected[MAX_PATH];
    EXPECT_EQ(Compatible_GetModuleBaseNameW(process, library, name, MAX_PATH),
              K32GetModuleBaseNameW(process, library, expected, MAX_PATH));
    EXPECT_STREQ(name, expected);
    EXPECT_EQ(Compatible_GetModuleFileNameExW(process, library, name, MAX_PATH),
              K32GetModuleFileNameExW(process, library, expected, MAX_PATH));
    EXPECT_STREQ(name, expected);
    EXPECT_EQ(Compatible_GetProcessImageFileNameW(process, name, MAX_PATH),
              K32GetProcessImageFileNameW(process, expected, MAX_PATH));
    EXPECT_STREQ(name, expected);

    EXPECT_THAT(journal.Calls(L"ApiResolver.Resolve(Kernel32.dll, K32"), SizeIs(5));
}

TEST_F(InternalForwarders, FailWithoutAnAddress) {
    journal.Withhold(L"ApiResolver.Resolve");
    EXPECT_FALSE(Compatible_EnumProcesses(pids, sizeof pids, &size));
    EXPECT_FALSE(Compatible_GetModuleInformation(process, library, &info, sizeof info));
    EXPECT_EQ(Compatible_GetModuleBaseNameW(process, library, name, MAX_PATH), 0U);
    EXPECT_EQ(Compatible_GetModuleFileNameExW(process, library, name, MAX_PATH), 0U);
    EXPECT_EQ(Compatible_GetProcessImageFileNameW(process, name, MAX_PATH), 0U);
    EXPECT_EQ(GetLastError(), DWORD{ERROR_PROC_NOT_FOUND});
}

TEST_F(InternalForwarders, TheResolversHolderReleasesThroughItsSecondBase) {
    delete Base::NewHolder<IApiResolver>(Base::kZelBaseWin32Library, IID_IApiResolver);
    EXPECT_THAT(journal.Calls(), ElementsAre(L"ApiResolver.Create", L"ApiResolver.Release"));
}
