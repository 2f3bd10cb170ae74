// OpenAL Soft's wave writer in place of a sound card: a settings file that sends the mix to
// /dev/null in real time, named in ALSOFT_CONF for as long as this object lives.
#pragma once
#include <filesystem>
#include <string>

class WaveOutput {
public:
    // generalSettings: further "key = value" lines of the [general] section.
    explicit WaveOutput(const std::string& generalSettings);
    WaveOutput(const WaveOutput&) = delete;
    WaveOutput& operator=(const WaveOutput&) = delete;
    ~WaveOutput();

    // The [general] lines of an alsoft.conf file (comments and other sections left out).
    static std::string generalSettingsOf(const std::filesystem::path& conf);

private:
    std::filesystem::path file_;
};
