#pragma once
// The display's physical metrics and the system's text size, read from the device the game runs on. They are read
// once, at first use, and again on CalculateAndroidMetrics. Where the device cannot tell, the values stay 0 and the
// text scale is 1.

namespace Engine {
class Device;
}

namespace HobrenfelLab {

class AndroidMetrics {
public:
    /// The device to read; the game sets it when it starts and clears it when it stops.
    static void UseDevice(const Engine::Device* device);

    static float Density();    // display pixels per density-independent pixel (dots per inch / 160)
    static int DensityDPI();   // dots per inch, rounded
    static int HeightPixels(); // of the whole display
    static int WidthPixels();
    static float ScaledDensity(); // Density times the text scale
    static float XDPI();
    static float YDPI();
    static float ScreenDpi() { return (XDPI() + YDPI()) / 2; }

    /// Reads the metrics again.
    static void CalculateAndroidMetrics();
    /// The system's text scale; 1 when the device cannot say.
    static float GetDeviceTextScale();

private:
    static void EnsureRead();
};

} // namespace HobrenfelLab
