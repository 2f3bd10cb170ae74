// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The tests' and the benchmarks' temporary folders.
#include "ScratchFolder.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(Bare)
{
    // mkdtemp replaces the XXXXXX in the string in place and makes the folder, so the string
    // becomes its path.
    std::string pattern = (fs::temp_directory_path() / "tavlo-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch folder");
    root_ = pattern;
    // Open to all, so tests that drop to an ordinary user can work in it.
    fs::permissions(root_, fs::perms::all);
}

ScratchFolder::ScratchFolder() : ScratchFolder(Bare{})
{
    // The data folder is opened to all, like the root.
    fs::create_directory(root_ / "data");
    fs::permissions(root_ / "data", fs::perms::all);
}

ScratchFolder::ScratchFolder(const Working& working) : ScratchFolder()
{
    // The score is written first; the old working folder is kept so the destructor can go back to
    // it.
    writeScore(working.score);
    previous_ = fs::current_path();
    fs::current_path(root_);
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    // The working folder is restored before anything is removed, so the process is not left inside
    // a deleted folder.
    if (previous_)
        fs::current_path(*previous_, ignored);
    // Adding owner permissions to each entry lets remove_all enter and delete folders that a test
    // made read-only. All errors are ignored, so the destructor does not throw.
    for (const auto& entry : fs::recursive_directory_iterator(root_, ignored))
        fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(root_, ignored);
}

std::string ScratchFolder::withPath(std::string message) const
{
    // Only the first %s is replaced.
    if (const auto at = message.find("%s"); at != std::string::npos)
        message.replace(at, 2, scorePath());
    return message;
}

void ScratchFolder::writeScore(const std::string& bytes) const
{
    std::ofstream out(scorePath(), std::ios::binary | std::ios::trunc);
    out << bytes;
    // A failed write throws, for example in a Bare folder that has no data/.
    if (!out)
        throw std::runtime_error("cannot write the test's score file");
}

std::string ScratchFolder::readScore() const
{
    std::ifstream in(scorePath(), std::ios::binary);
    if (!in)
        throw std::runtime_error("the score file is missing");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int ScratchFolder::dataEntries() const
{
    int n = 0;
    // Only the top level is counted, each subfolder as one entry; a missing data folder makes
    // directory_iterator throw.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dataFolder()))
        ++n;
    return n;
}
