// The game's command line.
#include "settings/CommandLine.h"

#include "access/KeyTable.h"

namespace {

std::string usage()
{
    return "Usage: tavlo [OPTION]...\n"
           "A sliding-tile puzzle: slide the tiles until the board matches the preview above it,\n"
           "in as few moves as possible.\n"
           "\n"
           "  --no-music               no background tune in this run\n"
           "  --no-sound               no sound effects in this run\n"
           "  --check-score-file FILE  exit 0 if a game can start from the score file FILE,\n"
           "                           1 if not, printing nothing\n"
           "  --help                   show this help and exit\n"
           "  --version                show the version and exit\n"
           "\n"
           "Keys:\n" +
           keyUsage();
}

}  // namespace

CommandLine CommandLine::parse(const std::vector<std::string>& arguments)
{
    CommandLine line;
    for (auto word = arguments.begin(); word != arguments.end(); ++word) {
        const std::string& argument = *word;
        if (argument == "--no-music") {
            line.noMusic_ = true;
        } else if (argument == "--no-sound") {
            line.noSound_ = true;
        } else if (argument == "--help") {
            // The first request to print or to check wins; a later bad word is still refused.
            if (line.action_ == Action::Play) {
                line.action_ = Action::Help;
                line.text_ = usage();
            }
        } else if (argument == "--check-score-file") {
            if (++word == arguments.end()) {
                line.action_ = Action::Reject;
                line.text_ = "tavlo: option '--check-score-file' needs a file (try 'tavlo --help')\n";
                return line;
            }
            if (line.action_ == Action::Play) {
                line.action_ = Action::CheckScoreFile;
                line.scoreFile_ = *word;
            }
        } else if (argument == "--version") {
            if (line.action_ == Action::Play) {
                line.action_ = Action::Version;
                line.text_ = std::string("tavlo ") + TAVLO_VERSION + "\n";
            }
        } else {
            line.action_ = Action::Reject;
            line.text_ = "tavlo: unknown argument '" + argument + "' (try 'tavlo --help')\n";
            return line;
        }
    }
    return line;
}

CommandLine CommandLine::parse(int argc, const char* const* argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return parse(arguments);
}
