/*
 * Tracks the most recently constructed Application and a language code shared by the whole
 * process, "en" until set.
 */
#include "runtime/Application.h"

namespace engine {
namespace {
Application* current = nullptr;
std::string& languageCode() {
    static std::string code = "en";
    return code;
}
}  // namespace

Application::Application() { current = this; }
Application::~Application() {
    // An older instance destroyed late must not clear a newer one's registration.
    if (current == this) current = nullptr;
}
Application* Application::getInstance() { return current; }
void Application::setDeviceLanguageCode(const std::string& code) { languageCode() = code; }
const std::string& Application::getDeviceLanguageCode() { return languageCode(); }

}  // namespace engine
