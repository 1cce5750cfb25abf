#pragma once
// Environment variables set for one test and put back as they were when it ends: a test never
// leaves the environment changed for the tests after it.
#include <cstdlib>
#include <optional>
#include <string>

namespace larkspur::test {

class ScopedEnvironment {
public:
    // Keeps the variable's value; it is changed only by set() and unset().
    explicit ScopedEnvironment(const char* name) : name_(name)
    {
        if (const char* value = std::getenv(name))
            saved_ = value;
    }
    ScopedEnvironment(const char* name, const std::string& value) : ScopedEnvironment(name) { set(value); }
    ~ScopedEnvironment()
    {
        if (saved_)
            setenv(name_, saved_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    void set(const std::string& value) { setenv(name_, value.c_str(), 1); }
    void unset() { unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

// Points port names at devices for the lifetime of the object, through LARKSPUR_DEVICES:
// ScopedDeviceMap("COM3=/dev/pts/7,COM1=/missing"), or ScopedDeviceMap("COM3", "/dev/pts/7").
class ScopedDeviceMap {
public:
    explicit ScopedDeviceMap(const std::string& map) : variable_("LARKSPUR_DEVICES", map) {}
    ScopedDeviceMap(const std::string& portName, const std::string& path)
        : ScopedDeviceMap(portName + "=" + path)
    {}

private:
    ScopedEnvironment variable_;
};

}  // namespace larkspur::test
