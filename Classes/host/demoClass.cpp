/*
 * Turns the game's requests into static host calls, choosing class, method name and JNI signature
 * for each, and scales the running scene. The scaling takes its input from ScalePixels, which must
 * be set beforehand, and from a stored flag for the banner's edge; it stores the resulting ratio.
 */
#include "host/demoClass.h"

#include <string>

#include "shared/GameState.h"
#include "host/Host.h"
#include "host/HostNames.h"
#include "engine.h"

void demoClass::VelPromotion_ShowMoreButton() {
    Host::call(HostClass::MainActivity, "showMore", HostNames::ReturnsMainActivity);
}

void demoClass::VelPromotion_HideMoreButton() {
    Host::call(HostClass::MainActivity, "hideMore", HostNames::ReturnsMainActivity);
}

void demoClass::VelPromotion_ShowHomeScreenPopup(bool homeScreen) {
    Host::call(HostClass::MainActivity, homeScreen ? "mainScreenTrue" : "mainScreenFalse",
               HostNames::ReturnsMainActivity);
}

void demoClass::My_LanguageCodeIs(int code) {
    // Host arguments are strings, so code 3 travels as "3".
    Host::call(HostClass::MainActivity, "call_multilang", "(Ljava/lang/String;)V", {std::to_string(code)});
}

void demoClass::ShowFullScreenAd() { Host::call(HostClass::EngineActivity, "showInterstitialAd", "()V"); }

void demoClass::ScaleMyView_Global() {
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (!scene) {
        engine::log("Scale : no running scene to scale");
        return;
    }
    engine::Settings& store = engine::Settings::instance();
    float s;
    // The banner's edge of the screen moves; the opposite edge stays where it is.
    if (store.getBoolForKey(keys::Ad_Gravity_Bottom)) {
        scene->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        // A hundredth is added to the share: ScalePixels 90 gives 0.91.
        s = static_cast<float>(ScalePixels / 100 + 0.01);
    } else {
        engine::log("Scale :e %f", ScalePixels);
        scene->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        s = static_cast<float>(-(ScalePixels / 100) - 0.01);
        // The value above is negative, and turning its sign gives the same ratio as the other
        // branch: 90 makes -0.91, then 0.91.
        if (s < 0) s = -s;
    }
    engine::log("Scale : %f", s);
    // Compares with the scene's scale at this moment; if equal, nothing is animated or stored.
    if (scene->getScaleY() == s) return;
    // The ratio is stored right away, without waiting for the half-second animation to end.
    scene->runAction(engine::ScaleTo::create(0.5f, 1.0f, s));
    store.setFloatForKey(keys::Scale_Ratio, s);
    store.flush();
    engine::log("Scale : %f", store.getFloatForKey(keys::Scale_Ratio));
}
