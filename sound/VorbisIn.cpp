// Decodes the tune with libvorbisfile over our own file operations, looping by reopening the file.
// The operations give up once halted, so a file that takes long to probe (a valid tune followed by
// megabytes of anything: the decoder scans it for the stream's end) never holds up a stop.
#include "VorbisIn.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
std::FILE* openRegularFile(const std::string& name)
{
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat st {};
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

bool VorbisIn::open()
{
    close();
    source_.halt = Halt;
    if (source_.halted())
        return false;
    source_.file = openRegularFile(FileName);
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
    if (info == nullptr) {
        close();
        return false;
    }
    channels_ = info->channels;
    rate_ = info->rate;
    // The stream's comments are read with its other facts; the tune has no use for them.
    fn_.ov_comment(&file_, -1);
    pcmTotal_ = fn_.ov_pcm_total(&file_, -1);
    timeTotal_ = fn_.ov_time_total(&file_, -1);
    return true;
}

void VorbisIn::close()
{
    if (!open_)
        return;
    fn_.ov_clear(&file_);  // closes the file through closeFile
    open_ = false;
}

bool VorbisIn::reopen()
{
    const int channels = channels_;
    const long rate = rate_;
    // A file replaced by one of another format cannot go on in the same output.
    return open() && channels_ == channels && rate_ == rate;
}

std::size_t VorbisIn::read(std::uint8_t* out, std::size_t size)
{
    std::size_t filled = 0;
    bool justOpened = false;
    while (filled < size && open_ && !source_.halted()) {
        int section = 0;
        const long got =
            fn_.ov_read(&file_, reinterpret_cast<char*>(out + filled), int(size - filled), 0, 2, 1, &section);
        if (got > 0) {
            filled += std::size_t(got);
            justOpened = false;
            continue;
        }
        // End of stream or a decoding failure. The tail already decoded stays in the block, so
        // the loop's seam is played without a gap. A stream that fails again before yielding
        // anything would loop for ever: it ends instead.
        close();
        if (Loop && !justOpened && !reopen())
            close();
        justOpened = true;
    }
    return filled;
}
