// The settings file is the process's own, removed again when the benchmark is done with it.
#include "WaveOutput.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

// The file name carries the process id, so concurrent benchmark runs use separate files.
WaveOutput::WaveOutput(const std::string& generalSettings)
    : file_(std::filesystem::temp_directory_path() / ("tavlo-bench-" + std::to_string(getpid()) + ".conf"))
{
    // The caller's settings land inside [general]; they must end in a newline, as
    // generalSettingsOf's lines do.
    std::ofstream(file_) << "[general]\ndrivers = wave\n" << generalSettings << "[wave]\nfile = /dev/null\n";
    setenv("ALSOFT_CONF", file_.c_str(), 1);
}

WaveOutput::~WaveOutput()
{
    // Unset, not restored: a value set before construction is lost.
    unsetenv("ALSOFT_CONF");
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
}

// Keeps only lines under [general], skipping blank and #-comment lines; an unreadable file gives
// an empty string.
std::string WaveOutput::generalSettingsOf(const std::filesystem::path& conf)
{
    std::ifstream in(conf);
    std::string line, lines, section;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == '[')
            section = line;
        else if (section == "[general]")
            lines += line + '\n';
    }
    return lines;
}
