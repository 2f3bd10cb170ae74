// Which of the game's sounds are heard: the background tune and the effects.
#pragma once

struct SoundSettings {
    bool music = true;
    bool effects = true;
};
