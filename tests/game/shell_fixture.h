#pragma once
// The shell tests' common start: a booted engine, a fresh game state and a host that records.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "GameFixture.h"
#include "shared/GameState.h"
#include "host/Host.h"

class ShellTest : public testkit::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        host = &recordingHost();
        engine::Director::getInstance().setSceneObserver([this](engine::Scene* s) { scenes.push_back(layerName(s)); });
    }
    void TearDown() override {
        engine::Director::getInstance().setSceneObserver(nullptr);
        GameFixture::TearDown();
    }

    // "method arg ..." for each host call, in order.
    std::vector<std::string> hostCalls() const {
        std::vector<std::string> out;
        for (const RecordingHost::Call& c : host->calls) {
            std::string line = c.method;
            for (const std::string& a : c.args) line += " " + a;
            out.push_back(line);
        }
        return out;
    }

    // Touches the middle of a node's current box (window coordinates: the screens sit at the origin).
    void tapNode(const engine::Node* node) {
        engine::Rect box = node->boundingBox();
        tap(box.midX(), box.midY());
    }

    // The class of the screen a scene holds, as each scene starts.
    static std::string layerName(engine::Scene* s) {
        if (!s || s->getChildren().empty()) return "Scene";
        const engine::Node& layer = *s->getChildren().front();
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(layer).name(), nullptr, nullptr, &status);
        std::string out = status == 0 && name ? name : "?";
        std::free(name);
        return out;
    }

    RecordingHost* host = nullptr;
    std::vector<std::string> scenes;
};
