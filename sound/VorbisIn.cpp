// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Decodes the tune with libvorbisfile over our own file operations. The first pass remembers the
// samples while they fit in MemoryBytes; each later loop plays them from memory, or rewinds the
// decoder, so a loop costs the same however short the tune. The file is opened again only when it
// was replaced. The operations give up once halted, so a file that takes long to probe (a valid
// tune followed by megabytes of anything: the decoder scans it for the stream's end) never holds up
// a stop.
#include "VorbisIn.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "VorbisLibrary.h"

namespace {

std::size_t readFile(void* ptr, std::size_t size, std::size_t count, void* source)
{
    auto* s = static_cast<VorbisIn::Source*>(source);
    if (s->halted())
        return 0;
    return std::fread(ptr, size, count, s->file);
}

int seekFile(void* source, ogg_int64_t offset, int whence)
{
    auto* s = static_cast<VorbisIn::Source*>(source);
    if (s->halted())
        return -1;
    return fseeko(s->file, off_t(offset), whence);
}

int closeFile(void* source)
{
    auto* s = static_cast<VorbisIn::Source*>(source);
    const int result = std::fclose(s->file);
    s->file = nullptr;
    return result;
}

long tellFile(void* source)
{
    return long(ftello(static_cast<VorbisIn::Source*>(source)->file));
}

// The file, when it is a regular one: opening without blocking, so a FIFO is seen for what it is
// instead of waiting for a writer.
std::FILE* openRegularFile(const std::string& name, struct stat& st)
{
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* f = fdopen(fd, "rb");
    if (f == nullptr)
        ::close(fd);
    return f;
}

}  // namespace

VorbisIn::VorbisIn(VorbisLibrary& library) : fn_(library.functions()) {}

VorbisIn::~VorbisIn()
{
    close();
}

VorbisIn::Identity VorbisIn::identityOf(const std::string& name)
{
    struct stat st {};
    if (stat(name.c_str(), &st) != 0)
        return {};
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

bool VorbisIn::open()
{
    close();
    carry_.clear();
    memory_.clear();
    links_.clear();
    remembering_ = true;
    fromMemory_ = false;
    memoryAt_ = sinceLoop_ = 0;
    sinceCheck_ = 0;
    section_ = 0;
    source_.halt = Halt;
    if (source_.halted())
        return false;
    struct stat st {};
    source_.file = openRegularFile(FileName, st);
    tried_ = source_.file != nullptr ? Identity{st.st_dev, st.st_ino, st.st_size, st.st_mtim} : identityOf(FileName);
    if (source_.file == nullptr)
        return false;
    const ov_callbacks callbacks{readFile, seekFile, closeFile, tellFile};
    if (fn_.ov_open_callbacks(&source_, &file_, nullptr, 0, callbacks) < 0) {
        // On failure the decoder leaves the file to its opener.
        std::fclose(source_.file);
        source_.file = nullptr;
        return false;
    }
    open_ = true;
    const vorbis_info* info = fn_.ov_info(&file_, -1);
    if (info == nullptr || info->channels < 1 || info->rate < 1) {
        close();
        return false;
    }
    channels_ = info->channels;
    rate_ = info->rate;
    // The stream's comments are read with its other facts; the tune has no use for them.
    fn_.ov_comment(&file_, -1);
    pcmTotal_ = fn_.ov_pcm_total(&file_, -1);
    timeTotal_ = fn_.ov_time_total(&file_, -1);
    // Having found a chained stream's links, libvorbisfile leaves its decoder at the second one:
    // the tune starts from its first sample. (A stream that cannot seek is where it began.)
    fn_.ov_pcm_seek(&file_, 0);
    return true;
}

void VorbisIn::close()
{
    if (!open_)
        return;
    fn_.ov_clear(&file_);  // closes the file through closeFile
    open_ = false;
    memory_ = {};
}

bool VorbisIn::openReplaced()
{
    return identityOf(FileName) != tried_ && open();
}

std::size_t VorbisIn::read(std::uint8_t* out, std::size_t size)
{
    std::size_t filled = 0;
    while (open_ && !source_.halted()) {
        const std::size_t frame = 2 * std::size_t(channels_);
        const std::size_t room = (size - filled) / frame * frame;
        if (room == 0)
            break;
        const int channels = channels_;
        const long rate = rate_;
        std::size_t got = 0;
        if (!carry_.empty()) {
            got = std::min(room, carry_.size());
            std::copy_n(carry_.begin(), got, out + filled);
            carry_.erase(carry_.begin(), carry_.begin() + std::ptrdiff_t(got));
        } else {
            got = fromMemory_ ? recall(out + filled, room) : decode(out + filled, room);
        }
        if (got > 0) {
            filled += got;
            sinceLoop_ += got;
            sinceCheck_ += double(got / frame) / double(rate);
            continue;
        }
        // The end of the stream, unless the format changed: the tail already handed out stays in
        // the block, so the loop's seam is played without a gap.
        if (channels_ == channels && rate_ == rate && !nextLoop())
            close();
        if (channels_ != channels || rate_ != rate)
            break;  // what follows is in another format
    }
    return filled;
}

// Takes the format of what follows; true when it is another one.
bool VorbisIn::takeFormat(int channels, long rate)
{
    const bool other = channels != channels_ || rate != rate_;
    channels_ = channels;
    rate_ = rate;
    return other;
}

std::size_t VorbisIn::decode(std::uint8_t* out, std::size_t room)
{
    int section = section_;
    const long got = fn_.ov_read(&file_, reinterpret_cast<char*>(out), int(room), 0, 2, 1, &section);
    if (got <= 0)
        return 0;
    bool other = false;
    if (section != section_) {
        section_ = section;
        const vorbis_info* info = fn_.ov_info(&file_, section);
        other = info != nullptr && takeFormat(info->channels, info->rate);
    }
    if (remembering_) {
        if (links_.empty() || links_.back().channels != channels_ || links_.back().rate != rate_)
            links_.push_back({memory_.size(), channels_, rate_});
        if (memory_.size() + std::size_t(got) <= MemoryBytes) {
            memory_.insert(memory_.end(), out, out + got);
        } else {
            remembering_ = false;
            memory_ = {};
            links_.clear();
        }
    }
    if (!other)
        return std::size_t(got);
    // A link in another format: its samples wait for the next read.
    carry_.assign(out, out + got);
    return 0;
}

std::size_t VorbisIn::recall(std::uint8_t* out, std::size_t room)
{
    auto link = links_.begin();
    while (link + 1 != links_.end() && (link + 1)->at <= memoryAt_)
        ++link;
    if (takeFormat(link->channels, link->rate))
        return 0;
    const std::size_t end = link + 1 != links_.end() ? (link + 1)->at : memory_.size();
    const std::size_t got = std::min(room, end - memoryAt_);
    std::copy_n(memory_.begin() + std::ptrdiff_t(memoryAt_), got, out);
    memoryAt_ += got;
    return got;
}

// The end of the stream or a decoding failure: the next loop's start, if there is one.
bool VorbisIn::nextLoop()
{
    // A stream that fails again before yielding anything would loop for ever: it ends instead.
    if (!Loop || sinceLoop_ == 0)
        return false;
    sinceLoop_ = 0;
    // A replaced file is opened in its place; its samples are handed out in its own format.
    if (replaced())
        return open();
    if (remembering_ && !memory_.empty())
        fromMemory_ = true;
    remembering_ = false;
    if (fromMemory_) {
        memoryAt_ = 0;
        return true;
    }
    // Rewound to the first sample, as a fresh decoder would start. A chained stream's first link
    // may have another format: the decoder's next read tells.
    if (fn_.ov_pcm_seek(&file_, 0) == 0)
        return true;
    return open();
}

bool VorbisIn::replaced()
{
    if (sinceCheck_ * 1000 < ReplacedCheckMs)
        return false;
    sinceCheck_ = 0;
    return identityOf(FileName) != tried_;
}
