// Facts about the device the game runs on, for reports and analytics: model, operating
// system, memory, processor, graphics device, and a stable unique id. On the desktop they
// come from the kernel (/proc, /sys, uname); the graphics device from whichever module owns
// the GL context, through SetGraphicsSource. Each fact is read once and kept for the run.
// Screen facts are engine::Screen's; the system language is Application::systemLanguage().
#pragma once

#include <functional>
#include <string>

namespace engine {

struct GraphicsFacts {
    std::string deviceName;    // GL_RENDERER, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)"
    std::string deviceVendor;  // GL_VENDOR, e.g. "Mesa"
};

class SystemInfo {
public:
    // "Vendor Product" from the firmware's tables, e.g. "LENOVO 20XW"; "PC" when unknown.
    static const std::string& deviceModel();
    // Kernel and distribution, e.g. "Linux 6.1.0-18-amd64 Debian GNU/Linux 12 (bookworm) 64bit".
    static const std::string& operatingSystem();
    static int systemMemorySize();  // megabytes
    static const std::string& processorType();
    static int processorCount();
    static const std::string& graphicsDeviceName();    // "Unknown" without a graphics source
    static const std::string& graphicsDeviceVendor();  // "Unknown" without a graphics source
    // A random id made once and kept in the persistent data folder; it never reveals the
    // machine's own identifiers. 32 lower-case hex digits.
    static const std::string& deviceUniqueIdentifier();
    // A desktop has no accelerometer, gyroscope or vibration motor.
    static bool supportsAccelerometer() { return false; }
    static bool supportsGyroscope() { return false; }
    static bool supportsVibration() { return false; }
    // A desktop has no location service either.
    static bool supportsLocationService() { return false; }
    // Stands in for another device's model text (tests, demos); Reset goes back to the machine's.
    static void SetDeviceModel(std::string model);

    // Set by the module owning the GL context; asked at the first graphics question.
    static void SetGraphicsSource(std::function<GraphicsFacts()> source);
    // Forgets every kept fact (a new data folder means a new device id).
    static void Reset();
};

}  // namespace engine
