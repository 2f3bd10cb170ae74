// SPDX-FileCopyrightText: 2026 The Tavlo developers
// SPDX-License-Identifier: MIT
// The window tests' fixture.
#include "X11Test.h"

#include <dlfcn.h>
#include <link.h>
#include <stdexcept>
#include <unistd.h>

#include "Poll.h"

// The members are built in the order they are declared, and `xdo_` takes `server_.name()`.
// `server_` must therefore stay declared before `xdo_`, or `xdo_` would read a server that is not
// yet constructed.
X11Test::X11Test(const std::filesystem::path& dataSource, int screenWidth, int screenHeight)
    : server_(true, screenWidth, screenHeight), xdo_(server_.name()), folder_(dataSource)
{
}

X11Test::~X11Test() = default;

std::unique_ptr<ChildProcess> X11Test::start(const std::vector<std::string>& argv)
{
    // The child runs from the run folder's root, with an environment built for this server's
    // display name, and writes its output to the folder's output file.
    return std::make_unique<ChildProcess>(
        ChildProcess::Options{argv, folder_.root(), folder_.environment(server_.name()), folder_.output(), {}});
}

std::unique_ptr<ChildProcess> X11Test::startHiding(const std::vector<std::filesystem::path>& libraries,
                                                   const std::vector<std::string>& argv)
{
    // unshare and sh both exec, so the program keeps the process id of the started child.
    std::vector<std::string> wrapped{"unshare"};
    // A user who is not root needs a user namespace mapped to root before the new mount namespace
    // will allow `mount --bind`.
    if (geteuid() != 0)
        wrapped.push_back("--map-root-user");
    // The script's `$1` is the empty file and `$2` is the count n. The next n words are library
    // paths, and what follows is the program's argv. With libraries {a, b} and argv {prog}, sh
    // gets `empty 2 a b prog`: it binds the empty file over a and b, then runs `exec prog`. Any
    // failed mount ends the child with status 1 before the program starts.
    wrapped.insert(wrapped.end(),
                   {"--mount", "--propagation", "private", "sh", "-c",
                    "empty=$1 n=$2; shift 2; while [ \"$n\" -gt 0 ]; do mount --bind \"$empty\" \"$1\" || exit 1; "
                    "shift; n=$((n - 1)); done; exec \"$@\"",
                    "sh", folder_.emptyFile().string(), std::to_string(libraries.size())});
    for (const auto& library : libraries)
        wrapped.push_back(library.string());
    wrapped.insert(wrapped.end(), argv.begin(), argv.end());
    return start(wrapped);
}

bool X11Test::hasWindow(pid_t pid, const std::function<bool(const ClientWindow&)>& filter)
{
    return server_.findWindow(pid, filter).has_value();
}

std::optional<ClientWindow> X11Test::waitForWindow(pid_t pid, const std::function<bool(const ClientWindow&)>& filter,
                                                   std::chrono::milliseconds timeout)
{
    // The lambda captures `pid` and `filter` by reference. That is sound only because
    // `Poll::until` runs the lambda within this call.
    return Poll::until([&] { return server_.findWindow(pid, filter); }, timeout);
}

std::optional<ClientWindow> X11Test::waitForState(Window id, const std::function<bool(const ClientWindow&)>& condition,
                                                  std::chrono::milliseconds timeout)
{
    return Poll::until(
        [&]() -> std::optional<ClientWindow> {
            // The window is fetched again on every try, so the returned value is the state in
            // which the condition held, not an older copy.
            auto w = server_.window(id);
            if (w && condition(*w))
                return w;
            return std::nullopt;
        },
        timeout);
}

std::string X11Test::programOutput()
{
    // A missing or unreadable output file yields an empty string, so `report()` still works for a
    // program that has written nothing yet.
    try {
        return folder_.read(folder_.output());
    } catch (const std::exception&) {
        return {};
    }
}

std::string X11Test::report()
{
    std::string text = "program output:\n" + programOutput() + "windows:\n";
    // Each window adds a line such as `  12 pid 345 "name" viewable 82x28+24+184`: id, pid, name,
    // whether it is viewable, size and position.
    for (const auto& w : server_.clientWindows())
        text += "  " + std::to_string(w.id) + " pid " + std::to_string(w.pid) + " \"" + w.name + "\" " +
                (w.viewable ? "viewable " : "not viewable ") + std::to_string(w.width) + "x" +
                std::to_string(w.height) + "+" + std::to_string(w.x) + "+" + std::to_string(w.y) + "\n";
    return text;
}

std::filesystem::path X11Test::libraryFile(const std::string& soname)
{
    void* handle = dlopen(soname.c_str(), RTLD_LAZY);
    if (!handle)
        throw std::runtime_error(soname + " does not load: " + dlerror());
    link_map* map = nullptr;
    std::filesystem::path file;
    // `l_name` is the path the loader actually opened. It is copied into `file` before `dlclose`,
    // because that string belongs to the loader.
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map)
        file = map->l_name;
    dlclose(handle);
    // `file` stays empty if `dlinfo` fails or reports no name.
    if (file.empty())
        throw std::runtime_error("no file for " + soname);
    return file;
}
