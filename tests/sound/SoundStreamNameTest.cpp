// The name the sound stream carries: what the sound server is given, and what the person running
// the game has set is kept.
#include <gtest/gtest.h>

#include <cstdlib>

#include "SoundStreamName.h"

TEST(SoundStreamName, TheServerIsGivenTheNamesUnlessTheEnvironmentHasThem)
{
    const char* const nameKey = "PULSE_PROP_application.name";
    const char* const iconKey = "PULSE_PROP_application.icon_name";
    const struct {
        const char* ownName;  // set before the game names the stream; nullptr: none
        const char* ownIcon;
        const char* name;     // what the server is then given
        const char* icon;
    } cases[] = {
        {nullptr, nullptr, "Tavlo", "org.tavlo.Tavlo"},
        {"Puzzle", nullptr, "Puzzle", "org.tavlo.Tavlo"},
        {nullptr, "my-icon", "Tavlo", "my-icon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.ownName ? c.ownName : "-") << " "
                                        << (c.ownIcon ? c.ownIcon : "-"));
        for (const auto& [key, value] : {std::pair{nameKey, c.ownName}, std::pair{iconKey, c.ownIcon}}) {
            if (value)
                setenv(key, value, 1);
            else
                unsetenv(key);
        }
        nameSoundStream("Tavlo", "org.tavlo.Tavlo");
        ASSERT_NE(getenv(nameKey), nullptr);
        EXPECT_STREQ(getenv(nameKey), c.name);
        ASSERT_NE(getenv(iconKey), nullptr);
        EXPECT_STREQ(getenv(iconKey), c.icon);
    }
    unsetenv(nameKey);
    unsetenv(iconKey);
}
