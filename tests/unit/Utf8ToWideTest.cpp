#include "Utf8ToWide.h"

#include "HostTest.h"

using namespace testing;

using Conversion = HostTest;

TEST_F(Conversion, FetchesTheConverterForTheFirstRealTextAndHoldsItDuringEachCall) {
    LoadBaseLibraries();
    EXPECT_EQ(Utf8ToWide(nullptr), L"");
    EXPECT_EQ(Utf8ToWide(""), L"");
    EXPECT_THAT(journal.Calls(), IsEmpty());

    EXPECT_EQ(Utf8ToWide("ä€😀"), L"ä€😀");
    EXPECT_EQ(Utf8ToWide("x"), L"x");
    EXPECT_THAT(journal.Calls(), ElementsAre(L"TextConverter.Create", L"TextConverter.AddRef",
                                             L"TextConverter.Convert(0x10101, 65001, 9, 22, 0)",
                                             L"TextConverter.Release", L"TextConverter.AddRef",
                                             L"TextConverter.Convert(0x10101, 65001, 1, 6, 0)",
                                             L"TextConverter.Release"));

    journal.Withhold(L"TextConverter.Convert");
    EXPECT_EQ(Utf8ToWide("nothing is written"), L"");
}

TEST_F(Conversion, StaysEmptyIfTheLibraryCameAfterTheFirstText) {
    EXPECT_EQ(Utf8ToWide("early"), L"");
    LoadBaseLibraries();
    EXPECT_EQ(Utf8ToWide("late"), L"");
}

TEST_F(Conversion, OnlyALongTextNeedsAHeapBlock) {
    LoadBaseLibraries();
    EXPECT_EQ(Utf8ToWide(std::string(1023, 'a').c_str()), std::wstring(1023, L'a'));

    const auto no_large_blocks = REDIRECT(GetModuleHandleW(nullptr), malloc, [](size_t size) {
        return size >= 2048 * sizeof(wchar_t) ? nullptr : std::calloc(size, 1);
    });
    EXPECT_EQ(Utf8ToWide(std::string(1022, 'a').c_str()), std::wstring(1022, L'a'));
    journal.Clear();
    EXPECT_EQ(Utf8ToWide(std::string(1023, 'a').c_str()), L"");
    EXPECT_THAT(journal.Calls(), IsEmpty());
}
