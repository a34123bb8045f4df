#pragma once
// The game's side of the application: the platform calls it at launch and when the app goes to
// the background or comes back. Exactly one exists per process.
#include <string>

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // The device's two-letter language code, as the platform reports it.
    static void setDeviceLanguageCode(const std::string& code);
    static const std::string& getDeviceLanguageCode();
};

}  // namespace engine
