#pragma once
// Where the game finds its Java host: the package and the classes whose static methods it calls,
// and the class that carries the native methods the host calls back. The Android host project and
// the JNI test host use these same names.
#define SORVANE_HOST_PACKAGE "com/plumora/sorvane/"

namespace HostNames {
inline constexpr const char* JavaPackage = "com.plumora.sorvane";
// Promotion button and popup, the language code, getInstance.
inline constexpr const char* MainActivity = SORVANE_HOST_PACKAGE "SorvaneActivity";
// Full-screen advertisements.
inline constexpr const char* EngineActivity = SORVANE_HOST_PACKAGE "EngineActivity";
// The analytics client.
inline constexpr const char* Analytics = SORVANE_HOST_PACKAGE "Analytics";
// Declares ScaleMyView, isAdColonyAdAvailable and AdColonyVideoShown as static native methods.
inline constexpr const char* Bridge = SORVANE_HOST_PACKAGE "NativeBridge";
// The main activity's promotion calls and getInstance hand back the activity; we never use it.
inline constexpr const char* ReturnsMainActivity = "()L" SORVANE_HOST_PACKAGE "SorvaneActivity;";
}  // namespace HostNames
