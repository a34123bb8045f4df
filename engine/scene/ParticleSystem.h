#pragma once
// Particle systems in the common particle-designer plist format: gravity and radius emitters,
// colour, size, spin and lifespan with variances, emission rate, duration, position type, blend
// functions, texture by file name or embedded (gzip + base64) picture data. Simulated in every
// build; the renderer draws them. A bad or missing file gives an empty system and a log line.
// A system whose emission ran out by itself removes itself once its last particle is gone.
#include <string>
#include <vector>

#include "base/Types.h"
#include "render/Renderer.h"
#include "scene/Node.h"

namespace engine {

class Texture;

class ParticleSystem : public Node {
public:
    enum class EmitterMode { Gravity = 0, Radius = 1 };
    enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };
    static constexpr float kDurationInfinity = -1;

    // Never null: a bad or missing file gives a system that emits nothing.
    static ParticleSystem* create(const std::string& plistFile);
    ParticleSystem() { _anchorPoint = Vec2(0.5f, 0.5f); }
    ~ParticleSystem() override;
    bool init() override;

    bool isLoaded() const { return _loaded; }
    // A file is read once for all its bursts (a refused one logged once); tests that rewrite one
    // start afresh with this.
    static void forgetFiles();
    void stopSystem();
    void resetSystem();
    bool isActive() const { return _active; }
    // Emission duration in seconds (kDurationInfinity: for ever).
    void setDuration(float d) { _duration = d; }
    float getDuration() const { return _duration; }
    size_t getParticleCount() const { return _particles.size(); }
    size_t getTotalParticles() const { return _maxParticles; }
    void setAutoRemoveOnFinish(bool on) { _autoRemove = on; }
    bool isAutoRemoveOnFinish() const { return _autoRemove; }
    void setPositionType(PositionType t) { _positionType = t; }
    PositionType getPositionType() const { return _positionType; }
    EmitterMode getEmitterMode() const { return _mode; }
    BlendFunc getBlendFunc() const { return _blend; }
    void setBlendFunc(BlendFunc b) { _blend = b; }
    Texture* getTexture() const { return _texture; }
    Texture* getShownPicture() const override { return _texture; }
    float getEmissionRate() const { return _emissionRate; }
    float getLife() const { return _life; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    struct Particle {
        Vec2 pos, startPos;
        Color4F color, deltaColor;
        float size, deltaSize;
        float rotation, deltaRotation;
        float timeToLive;
        // gravity mode
        Vec2 dir;
        float radialAccel, tangentialAccel;
        // radius mode
        float angle, degreesPerSecond, radius, deltaRadius;
    };
    const std::vector<Particle>& particles() const { return _particles; }

private:
    bool loadFile(const std::string& file);
    void addParticle();
    Vec2 emitterWorldPosition() const;

    std::string _file;
    bool _loaded = false;
    bool _active = false;
    bool _stoppedByCall = false;
    bool _autoRemove = true;
    float _duration = kDurationInfinity;
    float _elapsed = 0;
    float _emitCounter = 0;
    float _emissionRate = 0;
    size_t _maxParticles = 0;
    EmitterMode _mode = EmitterMode::Gravity;
    PositionType _positionType = PositionType::Free;
    BlendFunc _blend = BlendFunc::alpha();
    Texture* _texture = nullptr;  // retained

    // The file's settings.
    float _angle = 0, _angleVar = 0;
    float _speed = 0, _speedVar = 0;
    Vec2 _gravity;
    float _radialAccel = 0, _radialAccelVar = 0, _tangentialAccel = 0, _tangentialAccelVar = 0;
    float _life = 0, _lifeVar = 0;
    float _startSize = 0, _startSizeVar = 0, _endSize = 0, _endSizeVar = 0;
    float _startSpin = 0, _startSpinVar = 0, _endSpin = 0, _endSpinVar = 0;
    Vec2 _posVar;
    Color4F _startColor, _startColorVar, _endColor, _endColorVar;
    float _startRadius = 0, _startRadiusVar = 0, _endRadius = 0, _endRadiusVar = 0;
    float _rotatePerSecond = 0, _rotatePerSecondVar = 0;

    std::vector<Particle> _particles;
    std::vector<PointSprite> _points;
};

}  // namespace engine
