/*
 * Finds webcams, agrees on a format with one, and reads it on a capture thread. Start settles the
 * size and frame bytes before the thread begins, so Capture reads them without a lock. Frames and
 * errors cross to the main thread under the mutex, and the atomic running flag ends the loop from
 * either side. Stop must follow even a capture that ended itself, to join the thread and close the
 * device.
 */
#include "engine/camera/V4l2Camera.h"

#include <fcntl.h>
#include <libv4l2.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {
namespace {

constexpr int kMaxDevices = 64;           // /dev/video0 .. /dev/video63
constexpr long kWaitMicroseconds = 100000;  // a frame wait, so Stop is noticed within 0.1 s

bool CanCapture(const v4l2_capability& caps) {
    // The general capabilities cover the whole device, while device_caps covers this node alone.
    // One webcam may have several nodes, and some of them give no video.
    const std::uint32_t what = (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
    return what & V4L2_CAP_VIDEO_CAPTURE;
}

}  // namespace

V4l2Camera::V4l2Camera(std::string devicePath, int requestedWidth, int requestedHeight, int requestedFps)
    : path_(std::move(devicePath)),
      requestedWidth_(requestedWidth),
      requestedHeight_(requestedHeight),
      requestedFps_(requestedFps) {}

V4l2Camera::~V4l2Camera() { Stop(); }

std::vector<std::pair<std::string, std::string>> V4l2Camera::FindDevices() {
    std::vector<std::pair<std::string, std::string>> found;
    for (int i = 0; i < kMaxDevices; ++i) {
        const std::string path = "/dev/video" + std::to_string(i);
        const int fd = open(path.c_str(), O_RDWR | O_NONBLOCK);
        if (fd < 0) continue;
        v4l2_capability caps{};
        if (ioctl(fd, VIDIOC_QUERYCAP, &caps) == 0 && CanCapture(caps)) {
            found.emplace_back(path, reinterpret_cast<const char*>(caps.card));
        }
        close(fd);
    }
    return found;
}

bool V4l2Camera::Start(std::string& error) {
    if (running_) return true;
    fd_ = v4l2_open(path_.c_str(), O_RDWR | O_NONBLOCK);
    if (fd_ < 0) {
        error = "cannot open " + path_ + ": " + std::strerror(errno);
        return false;
    }
    v4l2_format format{};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    format.fmt.pix.width = static_cast<std::uint32_t>(requestedWidth_);
    format.fmt.pix.height = static_cast<std::uint32_t>(requestedHeight_);
    format.fmt.pix.pixelformat = V4L2_PIX_FMT_RGB24;
    format.fmt.pix.field = V4L2_FIELD_ANY;
    // A driver may succeed and yet change what was asked, so the pixel format is checked again
    // here and the size is read back below.
    if (v4l2_ioctl(fd_, VIDIOC_S_FMT, &format) != 0 || format.fmt.pix.pixelformat != V4L2_PIX_FMT_RGB24) {
        error = path_ + " cannot give RGB pictures";
        Stop();
        return false;
    }
    v4l2_streamparm rate{};
    rate.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // The interval is a fraction of a second: 30 fps is 1/30. Zero or a negative rate falls back
    // to 30.
    rate.parm.capture.timeperframe = {1, static_cast<std::uint32_t>(requestedFps_ > 0 ? requestedFps_ : 30)};
    v4l2_ioctl(fd_, VIDIOC_S_PARM, &rate);  // a camera that keeps its own rate is fine
    width_ = static_cast<int>(format.fmt.pix.width);
    height_ = static_cast<int>(format.fmt.pix.height);
    frameBytes_ = static_cast<std::size_t>(width_) * height_ * 3;
    // Set before the thread starts, because Capture leaves its loop as soon as it reads false.
    running_ = true;
    thread_ = std::thread([this] { Capture(); });
    return true;
}

void V4l2Camera::Stop() {
    running_ = false;
    // Join before closing, so that the thread cannot use a closed or reused descriptor.
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) v4l2_close(fd_);
    fd_ = -1;
}

void V4l2Camera::Capture() {
    std::vector<std::uint8_t> buffer(frameBytes_);
    while (running_) {
        fd_set ready;
        FD_ZERO(&ready);
        FD_SET(fd_, &ready);
        // select may change both the set and the timeout, so both are filled anew on each pass.
        timeval wait{0, kWaitMicroseconds};
        const int result = select(fd_ + 1, &ready, nullptr, nullptr, &wait);
        if (result == 0 || (result < 0 && errno == EINTR)) continue;
        // A failed select becomes -1 here and so shares the read's error handling.
        const ssize_t got = result > 0 ? v4l2_read(fd_, buffer.data(), buffer.size()) : -1;
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        std::lock_guard lock(mutex_);
        if (got < static_cast<ssize_t>(frameBytes_)) {
            error_ = "the webcam " + path_ + " stopped sending pictures: " + std::strerror(errno);
            running_ = false;
            break;
        }
        newest_ = FromTopFirstRgb(buffer, width_, height_);
    }
}

std::optional<Image> V4l2Camera::TakeFrame() {
    std::lock_guard lock(mutex_);
    std::optional<Image> frame = std::move(newest_);
    // Empties the slot, since moving from an optional leaves it filled.
    newest_.reset();
    return frame;
}

std::string V4l2Camera::TakeError() {
    std::lock_guard lock(mutex_);
    return std::exchange(error_, {});
}

}  // namespace engine
