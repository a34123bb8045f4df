#pragma once
// The game's calls into the Java host: the "more games" button and popup, the language code and
// the full-screen advertisement, plus the view scaling the host asks for. None of them waits for
// the host or uses an answer.
class demoClass {
public:
    static void VelPromotion_ShowMoreButton();
    static void VelPromotion_HideMoreButton();
    // true while the title screen shows, false on every other screen.
    static void VelPromotion_ShowHomeScreenPopup(bool homeScreen);
    static void My_LanguageCodeIs(int code);
    static void ShowFullScreenAd();
    // Squeezes the running scene vertically to ScalePixels percent, so the banner covers nothing.
    static void ScaleMyView_Global();
};
