// How a desktop's sound server and its volume mixer name the game's sound stream.
#pragma once
#include <string>

// Gives the sound server the application's name and icon name, unless the person running the game
// has named them (PULSE_PROP_application.name and PULSE_PROP_application.icon_name). It changes the
// process's environment: call it once, before the first use of OpenAL and before other threads of
// the program read the environment.
void nameSoundStream(const std::string& application, const std::string& icon);
