// Failure texts.
#include "failures/FailureText.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "translations/Translate.h"

namespace {

// The words of the box are UTF-8, the message single-byte text as the game keeps it.
std::string utf8FromSingleByte(const std::string& bytes)
{
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

}  // namespace

std::string failureText(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

std::string startupFailureText(const std::string& className, const std::string& module, std::uint32_t address,
                               const std::string& message)
{
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(address));
    const bool stop = !message.empty() && message.back() != '.';
    // TRANSLATORS: the start-up failure box: %1 is the failure's kind (a C++ class name), %2 the
    // program's file name, %3 an address in it.
    return filled(translate("Exception %1 in module %2 at %3."), {className, module, hex}) + "\n" +
           utf8FromSingleByte(message) + (stop ? "." : "");
}

std::string exceptionClassName(const std::exception& failure)
{
    const char* mangled = typeid(failure).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Drop the namespaces: everything up to the last "::" outside template arguments.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<')
            ++depth;
        else if (name[i] == '>')
            --depth;
        else if (depth == 0 && name[i] == ':' && name[i + 1] == ':')
            start = i + 2;
    }
    return name.substr(start);
}
