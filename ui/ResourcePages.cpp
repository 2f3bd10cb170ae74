// Only the pages the resource fills alone: a neighbour's bytes on a shared page are left resident.
// Paging out keeps the contents whatever memory holds them, where dropping them would zero memory
// that is not backed by a file.
#include "ResourcePages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

void ResourcePages::release(const unsigned char* data, std::size_t size)
{
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t last = (begin + size) / page * page;
    // A kernel without paging out on request keeps the pages: only memory is at stake.
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_PAGEOUT);
}
