// Names the sound stream through the environment that libpulse reads as it connects.
#include "SoundStreamName.h"

#include <cstdlib>

// OpenAL's PulseAudio output names its client after the program file ("tavlo") and gives it no
// icon. libpulse takes both from these variables when OpenAL connects, over PipeWire's PulseAudio
// server too; they override the file name, and a value already set is kept.
void nameSoundStream(const std::string& application, const std::string& icon)
{
    setenv("PULSE_PROP_application.name", application.c_str(), 0);
    setenv("PULSE_PROP_application.icon_name", icon.c_str(), 0);
}
