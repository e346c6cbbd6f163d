# Debian's prebuilt GoogleTest is for Linux, so we cross-compile its sources.
set(GOOGLETEST_DIR /usr/src/googletest CACHE PATH "The sources of GoogleTest and GoogleMock")
set(gtest ${GOOGLETEST_DIR}/googletest)
set(gmock ${GOOGLETEST_DIR}/googlemock)

add_library(googletest STATIC
    ${gtest}/src/gtest-all.cc ${gmock}/src/gmock-all.cc ${gtest}/src/gtest_main.cc)
target_include_directories(googletest SYSTEM
    PUBLIC ${gtest}/include ${gmock}/include
    PRIVATE ${gtest} ${gmock})
target_compile_options(googletest PRIVATE -w -O0)
