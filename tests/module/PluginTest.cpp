#include <fstream>
#include <set>

#include "FailingAllocation.h"
#include "HostTest.h"
#include "Image.h"
#include "PluginExports.h"

using namespace testing;

class Plugin : public HostTest {
protected:
    Plugin() { LoadModule(); }
};

TEST_F(Plugin, FileHasOnlyItsExportsTwoImportsAslrDepAndNoBuildPath) {
    const Image image(module);
    EXPECT_THAT(
        image.Exports(),
        UnorderedElementsAre("CreateZelObject", "Compatible_GetNamedPipeClientProcessId",
                             "Compatible_GetTickCount64", "Compatible_InitializeCriticalSectionEx",
                             "Compatible_RegDeleteKeyExW", "Compatible_RegDeleteKeyValueW"));

    std::set<std::string> libraries;
    for (const Image::Import& import : image.Imports()) libraries.insert(import.library);
    EXPECT_THAT(libraries, ElementsAre("KERNEL32.dll", "msvcrt.dll"));

    EXPECT_TRUE(image.Header().DllCharacteristics & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE);
    EXPECT_TRUE(image.Header().DllCharacteristics & IMAGE_DLLCHARACTERISTICS_NX_COMPAT);

    std::ostringstream bytes;
    bytes << std::ifstream(install_dir / "Eng/x64/PluginTessel.x64.dll", std::ios::binary).rdbuf();
    EXPECT_TRUE(bytes.view().find("Plugin.cpp") != std::string::npos);
    for (const std::string folder : {"base", "common", "include", "src"}) {
        EXPECT_TRUE(bytes.view().find(SOURCE_DIR "/" + folder) == std::string::npos) << folder;
    }
}

TEST_F(Plugin, FactoryRefusesOtherIdsAndNullArguments) {
    const auto create = EXPORTED(module, CreateZelObject);
    GUID last_byte_differs = IID_IPluginC;
    ++last_byte_differs.Data4[7];

    void* out = kUntouched;
    EXPECT_EQ(create(&IID_ISmartUnknown, &out), E_NOINTERFACE);
    EXPECT_EQ(create(&last_byte_differs, &out), E_NOINTERFACE);
    EXPECT_EQ(create(nullptr, &out), E_POINTER);
    EXPECT_EQ(create(&IID_IPluginC, nullptr), E_POINTER);
    EXPECT_EQ(out, kUntouched);
}

TEST_F(Plugin, FactoryReportsLackOfMemoryAndThenTriesAgain) {
    {
        const FailingAllocation failing(module, 1);
        void* out = kUntouched;
        EXPECT_EQ(EXPORTED(module, CreateZelObject)(&IID_IPluginC, &out), E_OUTOFMEMORY);
        EXPECT_EQ(out, kUntouched);
    }
    EXPECT_NE(CreatePlugin(), nullptr);
}

TEST_F(Plugin, IsOneObjectThatOutlivesEveryRelease) {
    IPluginC* const plugin = CreatePlugin();
    EXPECT_EQ(plugin->AddRef(), 2);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(plugin->Release(), 1);
    EXPECT_EQ(CreatePlugin(), plugin);

    void* unknown = nullptr;
    EXPECT_EQ(plugin->QueryInterface(IID_ISmartUnknown, &unknown), 0);
    EXPECT_EQ(unknown, plugin);
}
