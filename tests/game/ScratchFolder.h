// A fresh temporary folder for one test, with a data/ folder in it unless asked otherwise; the
// folder goes at the end. The round is given the score file's path in it, so no test changes the
// process's working folder.
#pragma once
#include <filesystem>
#include <string>

class ScratchFolder {
public:
    explicit ScratchFolder(bool withDataFolder = true);
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    // The score file's bytes, written or read as they are.
    void writeScore(const std::string& bytes) const;
    std::string readScore() const;
    // Names in the data folder, the score file included: shows stray temporary files.
    int dataEntries() const;
    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path dataFolder() const { return root_ / "data"; }
    // data/data.iso inside the folder, as the round and the messages name it.
    std::string scorePath() const { return (dataFolder() / "data.iso").string(); }
    // A message with its %s filled with scorePath(), as the score file's failures name it.
    std::string withPath(std::string message) const;

private:
    std::filesystem::path root_;
};
