/*
 * Caches one snapshot of the display's metrics in file-level variables and serves the getters from
 * it. Each getter goes through EnsureRead, so the first one after UseDevice triggers the read. The
 * text scale is the exception: GetDeviceTextScale asks the device on each call.
 */
#include "toolkit/AndroidMetrics.h"

#include "engine/device/Device.h"

#include <cmath>

namespace HobrenfelLab {

namespace {

constexpr float BaselineDpi = 160; // one density-independent pixel is one pixel at this density

struct Values {
    float density = 0;
    int densityDpi = 0;
    int heightPixels = 0;
    int widthPixels = 0;
    float scaledDensity = 0;
    float xdpi = 0;
    float ydpi = 0;
};

const Engine::Device* CurrentDevice = nullptr;
Values Read;
bool HaveRead = false;

} // namespace

// The pointer is not owned, so the device must outlive its use here or be cleared with null.
// Dropping the snapshot keeps the old device's values from being served.
void AndroidMetrics::UseDevice(const Engine::Device* device) {
    CurrentDevice = device;
    HaveRead = false;
}

void AndroidMetrics::CalculateAndroidMetrics() {
    Values values;
    if (CurrentDevice)
        if (auto metrics = CurrentDevice->Metrics()) {
            values.xdpi = metrics->xdpi;
            values.ydpi = metrics->ydpi;
            values.widthPixels = metrics->pixels.x;
            values.heightPixels = metrics->pixels.y;
            values.densityDpi = int(std::lround(metrics->Dpi()));
            // Uses the unrounded figure: at 420 dots per inch the density is 420 / 160 = 2.625,
            // and a text scale of 1.2 makes the scaled density 3.15.
            values.density = metrics->Dpi() / BaselineDpi;
            values.scaledDensity = values.density * GetDeviceTextScale();
        }
    // Replaces the whole snapshot, so a failed read gives zeros and not a mix with older values.
    // It counts as read, and the getters do not retry.
    Read = values;
    HaveRead = true;
}

float AndroidMetrics::GetDeviceTextScale() {
    if (!CurrentDevice)
        return 1.0f;
    const float scale = CurrentDevice->FontScale();
    // Zero, negative, infinite and NaN scales all become 1, so the scaled density is not spoiled
    // by them.
    return std::isfinite(scale) && scale > 0 ? scale : 1.0f;
}

void AndroidMetrics::EnsureRead() {
    if (!HaveRead)
        CalculateAndroidMetrics();
}

float AndroidMetrics::Density() {
    EnsureRead();
    return Read.density;
}
int AndroidMetrics::DensityDPI() {
    EnsureRead();
    return Read.densityDpi;
}
int AndroidMetrics::HeightPixels() {
    EnsureRead();
    return Read.heightPixels;
}
int AndroidMetrics::WidthPixels() {
    EnsureRead();
    return Read.widthPixels;
}
float AndroidMetrics::ScaledDensity() {
    EnsureRead();
    return Read.scaledDensity;
}
float AndroidMetrics::XDPI() {
    EnsureRead();
    return Read.xdpi;
}
float AndroidMetrics::YDPI() {
    EnsureRead();
    return Read.ydpi;
}

} // namespace HobrenfelLab
