// What a screen reader needs of a desktop, private to one test: a D-Bus session bus, the
// accessibility bus and its registry (started by at-spi-bus-launcher), with the session's
// screen-reader switch turned on as a reader turns it on. Everything it started ends with it.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ChildProcess.h"

class AccessibilityBus {
public:
    // `folder` holds the buses' sockets and output; `environment` is the X test's, with DISPLAY
    // and XDG_RUNTIME_DIR. Throws std::runtime_error when a bus does not come up.
    AccessibilityBus(const std::filesystem::path& folder, const std::vector<std::string>& environment);
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;
    ~AccessibilityBus();

    // The given environment with the session bus in it, for the programs of the test.
    const std::vector<std::string>& environment() const { return environment_; }

private:
    void set(const std::string& name, const std::string& value);
    bool call(const std::vector<std::string>& gdbusArguments) const;

    std::filesystem::path folder_;
    std::vector<std::string> environment_;
    std::unique_ptr<ChildProcess> sessionBus_;
    std::unique_ptr<ChildProcess> launcher_;
};
