// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// Only the pages the resource fills alone: a neighbour's bytes on a shared page are left resident.
// Dropped pages of a program's file come back from the file on a later read, and stay in the page
// cache for the next start; dropped pages of memory not backed by a file would come back as zeros,
// so a resource registered from memory keeps its pages.
#include "pictures/ResourcePages.h"

#include <QDirIterator>
#include <QResource>
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

void ResourcePages::release(const QString& folder)
{
    QDirIterator files(folder, QDir::Files);
    while (files.hasNext()) {
        const QResource resource(files.next());
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
            release(resource.data(), std::size_t(resource.size()));
    }
}

void ResourcePages::release(const unsigned char* data, std::size_t size)
{
    Dl_info object;
    if (dladdr(data, &object) == 0)
        return;
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t last = (begin + size) / page * page;
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}
