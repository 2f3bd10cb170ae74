// The sound output's library, loaded at run time: it loads by default, and a missing or wrong
// library stops the device's opening with the library's file name.
#include <gtest/gtest.h>

#include "EffectsDevice.h"
#include "OpenAlLibrary.h"

TEST(OpenAlLibrary, LoadsAndResolvesEveryEntryPoint)
{
    const OpenAlLibrary library;
    const OpenAlFunctions& f = library.functions();
    EXPECT_NE(f.alcOpenDevice, nullptr);
    EXPECT_NE(f.alcLoopbackOpenDeviceSOFT, nullptr);
    EXPECT_NE(f.alSourcePlay, nullptr);
    EXPECT_NE(f.alBufferData, nullptr);
}

TEST(OpenAlLibrary, AMissingOrWrongLibraryIsNotLoadedAndTheDeviceDoesNotOpen)
{
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"libtavlo-missing.so.9", "libtavlo-missing.so.9 is not loaded"},
        // Loads, but has no function that opens an output.
        {"libm.so.6", "libm.so.6 is not loaded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            OpenAlLibrary library(c.file);
            ADD_FAILURE() << "loaded";
        } catch (const OpenAlLibraryError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }

        EffectsDevice::Settings settings;
        settings.Library = c.file;
        EffectsDevice device(settings);
        try {
            device.open(3);
            ADD_FAILURE() << "opened";
        } catch (const OpenAlLibraryError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_FALSE(device.isOpen());
    }
}
