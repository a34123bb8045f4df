#pragma once
// The host's analytics client: the tracker once at launch, then a screen name as each scene starts.
#include <string>

// The screen names each scene sends when it starts.
namespace ScreenName {
inline constexpr const char* HelloWorld = "Sorvane_HelloWorld";
inline constexpr const char* LevelSelection = "Sorvane_LevelSelection";
inline constexpr const char* FaceSpa = "Sorvane_FaceSpa";
inline constexpr const char* HairSpa = "Sorvane_HairSpa";
inline constexpr const char* BackSpa = "Sorvane_BackSpa";
inline constexpr const char* MakeUp = "Sorvane_MakeUp";
inline constexpr const char* DressUp = "Sorvane_DressUp";
}  // namespace ScreenName

class GoogleAnalytics {
public:
    // The tracking id the game was built with (the SORVANE_ANALYTICS_TRACKING_ID build setting).
    static const char* trackingId();
    static void setTrackerWithTrackingId(const std::string& id);
    static void sendScreen(const std::string& screenName);
};
