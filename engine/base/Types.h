#pragma once
#include <cstdint>

namespace engine {

// A repeat count that never runs out (timers, repeated actions).
constexpr unsigned kRepeatForever = 0xfffffffeu;

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;
};

// GL blend factor values, straight-alpha meaning (what particle files and nodes ask for).
namespace blend {
constexpr uint32_t Zero = 0;
constexpr uint32_t One = 1;
constexpr uint32_t SrcColor = 0x0300;
constexpr uint32_t OneMinusSrcColor = 0x0301;
constexpr uint32_t SrcAlpha = 0x0302;
constexpr uint32_t OneMinusSrcAlpha = 0x0303;
constexpr uint32_t DstAlpha = 0x0304;
constexpr uint32_t OneMinusDstAlpha = 0x0305;
constexpr uint32_t DstColor = 0x0306;
constexpr uint32_t OneMinusDstColor = 0x0307;
}  // namespace blend

struct BlendFunc {
    uint32_t src = blend::SrcAlpha;
    uint32_t dst = blend::OneMinusSrcAlpha;
    constexpr bool operator==(const BlendFunc&) const = default;
    static constexpr BlendFunc alpha() { return {blend::SrcAlpha, blend::OneMinusSrcAlpha}; }
    static constexpr BlendFunc additive() { return {blend::SrcAlpha, blend::One}; }
};

}  // namespace engine
