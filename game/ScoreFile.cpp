// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Reading, converting and atomically rewriting the score file under a lock the copies share.
#include "ScoreFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <utility>
#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void cannotOpen(const std::string& path)
{
    throw std::runtime_error("Cannot open file " + path);
}

[[noreturn]] void cannotCreate(const std::string& path)
{
    throw std::runtime_error("Cannot create file " + path);
}

[[noreturn]] void streamWriteError()
{
    throw std::runtime_error("Stream write error");
}

[[noreturn]] void notAnInteger(const std::string& line)
{
    // A line of any length would make a box of any width; the start tells what is wrong.
    const std::string quoted =
        line.size() <= ScoreFile::QuotedLineLimit ? line : line.substr(0, ScoreFile::QuotedLineLimit) + "...";
    throw std::runtime_error("'" + quoted + "' is not a valid integer value");
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    // Closes now, so that a failing close can be reported.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

// The file a chain of symbolic links ends at (the path itself when it is no link), so a save
// replaces that file and the links stay. A loop is left to fail where the file is opened.
std::string followLinks(std::string path)
{
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n <= 0)
            return path;
        target.resize(static_cast<std::size_t>(n));
        path = target.front() == '/' ? target : folderOf(path) + "/" + target;
    }
    return path;
}

void lockWaiting(int fd, int operation)
{
    while (::flock(fd, operation) != 0 && errno == EINTR) {
    }
}

// The score file itself, opened only to be locked: for reading, or for writing where it may only
// be written. Anything but a plain file counts as no file.
FileDescriptor openToLock(const std::string& file)
{
    for (int access : {O_RDONLY, O_WRONLY}) {
        FileDescriptor fd(::open(file.c_str(), access | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
        struct stat info {};
        if (fd.get() >= 0)
            return ::fstat(fd.get(), &info) == 0 && S_ISREG(info.st_mode) ? std::move(fd) : FileDescriptor();
        if (errno != EACCES)
            break;
    }
    return FileDescriptor();
}

// The lock that serialises the copies of the game, held for as long as it lives: on the score
// file itself, which every copy that may save can open whatever the folder lets it do (a folder
// of mode 0333 cannot be opened at all), and on the folder only while there is no file. A save
// replaces the file, so a lock won on a file that meanwhile gave its name to another is given up
// and taken again on the file that now has the name.
class SaveLock {
public:
    SaveLock(const std::string& file, int operation)
    {
        for (;;) {
            lock_ = openToLock(file);
            if (lock_.get() < 0)
                break;
            lockWaiting(lock_.get(), operation);
            struct stat held {};
            struct stat named {};
            if (::fstat(lock_.get(), &held) == 0 && ::stat(file.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
                held.st_ino == named.st_ino)
                return;
        }
        // No file yet: copies creating it serialise on the folder, where it can be opened.
        lock_ = FileDescriptor(::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (lock_.get() >= 0)
            lockWaiting(lock_.get(), operation);
    }

private:
    FileDescriptor lock_;  // closing it releases the lock
};

bool writeWhole(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool setSize(int fd, off_t size)
{
    while (::ftruncate(fd, size) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

}  // namespace

// Rewrites the file where it stands, so that a kill at any moment leaves the former text or the
// new one, never an emptied file. The file is never truncated first:
// - A text longer than the file gets its room first (posix_fallocate), so a full disk fails before
//   a byte is changed; the room is zeros, and a NUL ends the text, so the file still reads as before.
// - A text shorter than the file is written with a NUL after it: between the write and the
//   truncation to the new length the file reads as the new text already.
// - The text goes in one write from the start. A kill stops a write to a plain file only between
//   the page-sized pieces it copies, so a text within one page (every score file the game writes,
//   a number and a few lines) lands whole or not at all. A longer, hand-made file killed in the
//   middle of the write keeps the new line 1 with the former bytes after the new ones.
void ScoreFile::rewriteInPlace(const std::string& file, std::string text) const
{
    FileDescriptor target(::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat info {};
    if (target.get() < 0 || ::fstat(target.get(), &info) != 0 || !S_ISREG(info.st_mode))
        cannotCreate(path_);
    const auto length = static_cast<off_t>(text.size());
    if (length > info.st_size && ::posix_fallocate(target.get(), 0, length) != 0)
        streamWriteError();
    if (length < info.st_size)
        text.push_back('\0');
    if (!writeWhole(target.get(), text) || !setSize(target.get(), length) || ::fsync(target.get()) != 0 ||
        !target.close())
        streamWriteError();
}

ScoreFile::ScoreFile(std::string path) : path_(std::move(path)) {}

ScoreFile::Contents ScoreFile::read() const
{
    const std::string file = followLinks(path_);
    const SaveLock lock(file, LOCK_SH);
    return readUnlocked(file);
}

ScoreFile::Contents ScoreFile::readUnlocked(const std::string& file) const
{
    // O_NONBLOCK keeps a FIFO put in the file's place from hanging the game.
    FileDescriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat info {};
    if (in.get() < 0 || ::fstat(in.get(), &info) != 0 || S_ISDIR(info.st_mode))
        cannotOpen(path_);

    // The size the file has now, read in one piece; a file that shrinks meanwhile gives less.
    const std::size_t size = S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) : 0;
    Contents contents;
    contents.whole = size <= SizeLimit;
    std::string bytes(std::min(size, SizeLimit), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(in.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            cannotOpen(path_);
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    contents.lines = splitLines(bytes);
    // A line the limit cuts short was never read whole.
    const bool cutInLine =
        !bytes.empty() && bytes.find('\0') == std::string::npos && bytes.back() != '\r' && bytes.back() != '\n';
    if (!contents.whole && cutInLine && !contents.lines.empty())
        contents.lines.pop_back();
    return contents;
}

ScoreFile::Saved ScoreFile::saveBest(const std::vector<std::string>& lines) const
{
    const std::string file = followLinks(path_);
    // Held from the read to the write, so no other copy's better score comes in between.
    const SaveLock lock(file, LOCK_EX);
    std::optional<Contents> now;
    std::optional<std::int32_t> record;
    try {
        now = readUnlocked(file);
        if (now->whole && !now->lines.empty())
            record = toInteger(now->lines[0]);
    } catch (const std::runtime_error&) {
        // Missing, unreadable, or no valid line 1: the save goes as if nothing were there.
    }
    if (!record) {
        writeUnlocked(file, lines);
        return {lines, true};
    }
    if (toInteger(lines.at(0)) >= *record)
        return {now->lines, false};
    now->lines[0] = lines[0];
    writeUnlocked(file, now->lines);
    return {now->lines, true};
}

void ScoreFile::writeUnlocked(const std::string& file, const std::vector<std::string>& lines) const
{
    const std::string text = joinLines(lines);

    // The file must be writable as it stands, as if it were to be overwritten in place: a
    // read-only file, a folder or anything else that is not a plain file is not replaced.
    mode_t mode = 0;
    bool exists = false;
    {
        FileDescriptor target(::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
        if (target.get() >= 0) {
            struct stat info {};
            if (::fstat(target.get(), &info) != 0 || !S_ISREG(info.st_mode))
                cannotCreate(path_);
            mode = info.st_mode & 07777;
            exists = true;
        } else if (errno != ENOENT) {
            cannotCreate(path_);
        }
    }

    // Under the lock one name serves every save: a save killed before its rename leaves it for
    // the next one to reuse, never a growing heap of files.
    const std::string temporary = file + ".tmp";
    ::unlink(temporary.c_str());
    FileDescriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (out.get() < 0) {
        // A folder that takes no new file (a shared score file in a folder of someone else's):
        // the file is rewritten in place.
        if (!exists || (errno != EACCES && errno != EPERM))
            cannotCreate(path_);
        rewriteInPlace(file, text);
        return;
    }
    bool complete = false;
    struct RemoveUnlessComplete {
        const std::string& name;
        const bool& complete;
        ~RemoveUnlessComplete()
        {
            if (!complete)
                ::unlink(name.c_str());
        }
    } removeUnlessComplete{temporary, complete};

    if (exists && ::fchmod(out.get(), mode) != 0)
        cannotCreate(path_);
    if (!writeWhole(out.get(), text) || ::fsync(out.get()) != 0 || !out.close())
        streamWriteError();
    if (::rename(temporary.c_str(), file.c_str()) != 0)
        cannotCreate(path_);
    complete = true;

    // Makes the rename itself durable; the new content is already in place if this fails.
    FileDescriptor folder(::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
}

std::vector<std::string> ScoreFile::splitLines(std::string_view bytes)
{
    bytes = bytes.substr(0, bytes.find('\0'));
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n", at), bytes.size());
        lines.emplace_back(bytes.substr(at, end - at));
        at = end;
        if (at < bytes.size() && bytes[at] == '\r')
            ++at;
        if (at < bytes.size() && bytes[at] == '\n')
            ++at;
    }
    return lines;
}

std::string ScoreFile::joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::int32_t ScoreFile::toInteger(const std::string& line)
{
    std::size_t at = line.find_first_not_of(' ');
    if (at == std::string::npos)
        notAnInteger(line);

    const std::string_view rest = std::string_view(line).substr(at);
    std::size_t prefix = 0;
    if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')
        prefix = 1;
    else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
        prefix = 2;

    if (prefix > 0) {
        const std::string_view digits = rest.substr(prefix);
        if (digits.empty())
            notAnInteger(line);
        std::uint64_t value = 0;
        for (char c : digits) {
            const int d = hexDigit(c);
            if (d < 0)
                notAnInteger(line);
            value = value * 16 + static_cast<std::uint64_t>(d);
            if (value > 0xFFFFFFFFu)
                notAnInteger(line);
        }
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    const bool negative = rest[0] == '-';
    const std::string_view digits = (rest[0] == '-' || rest[0] == '+') ? rest.substr(1) : rest;
    if (digits.empty())
        notAnInteger(line);
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    std::uint64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            notAnInteger(line);
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > limit)
            notAnInteger(line);
    }
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(value)) : static_cast<std::int32_t>(value);
}
