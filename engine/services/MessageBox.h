#pragma once
// The platform's native message box. The default one writes it to the log.
#include <functional>
#include <string>

namespace engine {

using MessageBoxHandler = std::function<void(const std::string& text, const std::string& title)>;
void setMessageBoxHandler(MessageBoxHandler handler);
void showMessageBox(const std::string& text, const std::string& title);

}  // namespace engine
