/*
 * Runs a particle emitter described by a plist file, from reading the file to handing points to
 * the renderer. Loading copies the settings into the system and takes its texture; parsed files
 * and refusals are shared by all systems until forgetFiles. Once on stage, update emits particles,
 * ages and moves them, and lets a finished burst remove itself from its parent. draw then turns
 * the live particles into points. A file that cannot be loaded leaves an empty system that emits
 * and draws nothing.
 */
#include "scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "base/Log.h"
#include "base/Plist.h"
#include "base/Random.h"
#include "render/Renderer.h"
#include "services/FileUtils.h"
#include "services/Texture.h"

namespace engine {
namespace {
constexpr size_t kMaxParticlesCap = 10000;
// A finish size of exactly -1 in the file means that the particle keeps its starting size.
constexpr float kStartSizeEqualsEnd = -1;

// Every number of a file is finite and within this, so no sum or product of them overflows and
// every cast to a whole number is defined.
constexpr float kLargestValue = 1e6f;

float rnd() { return Random::instance().nextSigned(); }
// Infinity and NaN become 0, and 1e9 becomes 1e6.
float finite(float v) { return std::isfinite(v) ? std::clamp(v, -kLargestValue, kLargestValue) : 0.0f; }
float num(const PlistDict& d, const std::string& key, float def = 0) { return finite(d.number(key, def)); }
// A negative number falls back to the default, since casting it to unsigned would be undefined.
// The default itself passes through a float and the clamp, which is exact for whole numbers up to
// 1e6.
uint32_t blendFactor(const PlistDict& d, const std::string& key, uint32_t def) {
    float v = num(d, key, static_cast<float>(def));
    return v >= 0 ? static_cast<uint32_t>(v) : def;
}
// Files already refused (and missing pictures already named), so each is read and logged once
// for all its bursts.
std::set<std::string>& refusedFiles() {
    static std::set<std::string> files;
    return files;
}
// Files read, each once: a burst starts with every tap, and the files do not change while the game
// runs.
std::map<std::string, PlistDict>& readFiles() {
    static std::map<std::string, PlistDict> files;
    return files;
}
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Each channel draws its own random number, so the hue varies and not just the brightness.
Color4F varied(const Color4F& c, const Color4F& var) {
    return {clamp01(c.r + var.r * rnd()), clamp01(c.g + var.g * rnd()), clamp01(c.b + var.b * rnd()),
            clamp01(c.a + var.a * rnd())};
}
Color4F readColor(const PlistDict& d, const std::string& prefix) {
    return {num(d, prefix + "Red"), num(d, prefix + "Green"), num(d, prefix + "Blue"), num(d, prefix + "Alpha")};
}
// Keeps the slash, so a name can be appended directly: "fx/star.plist" gives "fx/", and
// "star.plist" gives an empty string.
std::string folderOf(const std::string& file) {
    size_t slash = file.rfind('/');
    return slash == std::string::npos ? "" : file.substr(0, slash + 1);
}
}  // namespace

// The result is autoreleased: the caller must add it to a parent or retain it. The file name has
// to be set before init, which reads it.
ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* p = new ParticleSystem();
    p->_file = plistFile;
    p->init();
    p->autorelease();
    return p;
}

ParticleSystem::~ParticleSystem() {
    if (_texture) _texture->release();
}

bool ParticleSystem::init() {
    _loaded = !_file.empty() && loadFile(_file);
    if (!_loaded) {
        // loadFile may have filled these in before it refused the picture data, so they are
        // cleared again.
        _maxParticles = 0;
        _emissionRate = 0;
        _active = false;
        return true;  // an empty system: the game goes on
    }
    // Emission stops at this count, so the vector does not reallocate while running.
    _particles.reserve(_maxParticles);
    _active = true;
    return true;
}

// Lets changed files, and ones refused earlier, be read again. Systems already loaded keep their
// own copies of the settings.
void ParticleSystem::forgetFiles() {
    refusedFiles().clear();
    readFiles().clear();
}

bool ParticleSystem::loadFile(const std::string& file) {
    if (refusedFiles().count(file)) return false;
    auto refuse = [&](const std::string& line) {
        refusedFiles().insert(file);
        logLine(line);
        return false;
    };
    auto known = readFiles().find(file);
    if (known == readFiles().end()) {
        // Far larger than any particle file, embedded picture and all.
        constexpr size_t kMaxFileSize = 16u << 20;
        // One byte over the limit is asked for, so that a file of exactly 16 MiB passes and a
        // longer one shows itself.
        auto bytes = FileUtils::readFile(file, kMaxFileSize + 1);
        if (!bytes) return refuse("engine: cannot load particle file \"" + file + "\"");
        if (bytes->size() > kMaxFileSize) return refuse("engine: particle file \"" + file + "\" is too large");
        std::string why;
        auto parsed = parsePlist(std::string(bytes->begin(), bytes->end()), &why);
        if (!parsed) return refuse("engine: particle file \"" + file + "\" is unreadable: " + why);
        known = readFiles().emplace(file, std::move(*parsed)).first;
    }
    // Refers into the shared map; entries of a std::map stay put when others are added, but
    // forgetFiles would end this one.
    const PlistDict& d = known->second;
    float maxP = num(d, "maxParticles");
    // The count is cut to a whole number within the cap: 25.7 gives 25, and 50000 gives 10000.
    _maxParticles = static_cast<size_t>(std::clamp(maxP, 0.0f, static_cast<float>(kMaxParticlesCap)));
    _duration = num(d, "duration", kDurationInfinity);
    // Every negative duration becomes the one constant that update compares against.
    if (_duration < 0) _duration = kDurationInfinity;
    _mode = d.number("emitterType") == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    int pt = static_cast<int>(num(d, "positionType"));
    _positionType = pt == 1 ? PositionType::Relative : pt == 2 ? PositionType::Grouped : PositionType::Free;
    _angle = num(d, "angle");
    _angleVar = num(d, "angleVariance");
    _speed = num(d, "speed");
    _speedVar = num(d, "speedVariance");
    _gravity = Vec2(num(d, "gravityx"), num(d, "gravityy"));
    _radialAccel = num(d, "radialAcceleration");
    _radialAccelVar = num(d, "radialAccelVariance");
    _tangentialAccel = num(d, "tangentialAcceleration");
    _tangentialAccelVar = num(d, "tangentialAccelVariance");
    _life = std::max(0.0f, num(d, "particleLifespan"));
    _lifeVar = num(d, "particleLifespanVariance");
    _startSize = num(d, "startParticleSize");
    _startSizeVar = num(d, "startParticleSizeVariance");
    _endSize = num(d, "finishParticleSize");
    _endSizeVar = num(d, "finishParticleSizeVariance");
    _startSpin = num(d, "rotationStart");
    _startSpinVar = num(d, "rotationStartVariance");
    _endSpin = num(d, "rotationEnd");
    _endSpinVar = num(d, "rotationEndVariance");
    _posVar = Vec2(num(d, "sourcePositionVariancex"), num(d, "sourcePositionVariancey"));
    _startColor = readColor(d, "startColor");
    _startColorVar = readColor(d, "startColorVariance");
    _endColor = readColor(d, "finishColor");
    _endColorVar = readColor(d, "finishColorVariance");
    _startRadius = num(d, "maxRadius");
    _startRadiusVar = num(d, "maxRadiusVariance");
    _endRadius = num(d, "minRadius");
    _endRadiusVar = num(d, "minRadiusVariance");
    _rotatePerSecond = num(d, "rotatePerSecond");
    _rotatePerSecondVar = num(d, "rotatePerSecondVariance");
    _blend = {blendFactor(d, "blendFuncSource", blend::SrcAlpha),
              blendFactor(d, "blendFuncDestination", blend::OneMinusSrcAlpha)};
    // Spreads a full set over one lifetime: 100 particles living 2 seconds give 50 a second. With
    // a lifespan of 0 the division is avoided, and a full set is due every 60th of a second.
    _emissionRate = _life > 0 ? static_cast<float>(_maxParticles) / _life : static_cast<float>(_maxParticles) * 60;

    // The texture: a picture file beside the plist, else the picture embedded in it (inflated once:
    // later bursts find it in the cache).
    std::string texName = d.string("textureFileName");
    std::string texPath = texName.empty() ? "" : folderOf(file) + texName;
    std::string embeddedKey = file + "#texture";
    if (!texPath.empty() && FileUtils::exists(texPath)) {
        _texture = TextureCache::instance().addImage(texPath);
    } else if (Texture* cached = TextureCache::instance().find(embeddedKey)) {
        _texture = cached;
    } else if (!d.string("textureImageData").empty()) {
        // The embedded picture is base64 text around compressed data; failure at either step
        // leaves the texture null and refuses the file.
        auto raw = decodeBase64(d.string("textureImageData"));
        auto png = raw ? inflateData(*raw) : std::nullopt;
        if (png)
            _texture = TextureCache::instance().addImageFromMemory(embeddedKey,
                                                                   std::vector<uint8_t>(png->begin(), png->end()));
        if (!_texture) return refuse("engine: particle file \"" + file + "\" has unreadable picture data");
    } else if (!texName.empty() && refusedFiles().insert(file + "#" + texName).second) {
        // The key with "#" is not the file's own name, so only the message is suppressed next
        // time; the system still loads, without a texture.
        log("engine: particle file \"%s\" names a missing picture \"%s\"", file.c_str(), texName.c_str());
    }
    // Balanced by the release in the destructor, whichever branch found the texture.
    if (_texture) _texture->retain();
    return true;
}

void ParticleSystem::onEnter() {
    // The base class goes first: it sets the running flag, without which the update would be
    // scheduled paused.
    Node::onEnter();
    scheduleUpdate();
}

// Only emission ends: particles already out live on in update. The second flag keeps the system in
// the scene so that it can be reset.
void ParticleSystem::stopSystem() {
    _active = false;
    _stoppedByCall = true;
    _emitCounter = 0;
}

void ParticleSystem::resetSystem() {
    if (!_loaded) return;
    _active = true;
    _stoppedByCall = false;
    _elapsed = 0;
    _emitCounter = 0;
    _particles.clear();
}

Vec2 ParticleSystem::emitterWorldPosition() const { return convertToWorldSpace(getAnchorPointInPoints()); }

void ParticleSystem::addParticle() {
    Particle p{};
    p.timeToLive = std::max(0.0f, _life + _lifeVar * rnd());
    // No life means no particle, and the divisions by ttl below need it above zero. The caller
    // still counts this as an emission.
    if (p.timeToLive <= 0) return;
    p.pos = Vec2(_posVar.x * rnd(), _posVar.y * rnd());
    // A free particle remembers where in the world it was born, so it stays behind when the
    // emitter moves. The other types go through the node's current transform in draw.
    p.startPos = _positionType == PositionType::Free ? emitterWorldPosition() : Vec2();
    Color4F s = varied(_startColor, _startColorVar), e = varied(_endColor, _endColorVar);
    float ttl = p.timeToLive;
    p.color = s;
    // Changes are stored per second: red going from 1 to 0 over 2 seconds gives -0.5.
    p.deltaColor = {(e.r - s.r) / ttl, (e.g - s.g) / ttl, (e.b - s.b) / ttl, (e.a - s.a) / ttl};
    float startSize = std::max(0.0f, _startSize + _startSizeVar * rnd());
    p.size = startSize;
    if (_endSize == kStartSizeEqualsEnd) {
        p.deltaSize = 0;
    } else {
        float endSize = std::max(0.0f, _endSize + _endSizeVar * rnd());
        p.deltaSize = (endSize - startSize) / ttl;
    }
    float startSpin = _startSpin + _startSpinVar * rnd();
    float endSpin = _endSpin + _endSpinVar * rnd();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / ttl;
    float a = degreesToRadians(_angle + _angleVar * rnd());
    if (_mode == EmitterMode::Gravity) {
        float speed = _speed + _speedVar * rnd();
        // Angles run counterclockwise from the x axis: 90 degrees with speed 100 gives about (0,
        // 100).
        p.dir = Vec2(std::cos(a), std::sin(a)) * speed;
        p.radialAccel = _radialAccel + _radialAccelVar * rnd();
        p.tangentialAccel = _tangentialAccel + _tangentialAccelVar * rnd();
    } else {
        float startRadius = _startRadius + _startRadiusVar * rnd();
        float endRadius = _endRadius + _endRadiusVar * rnd();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) / ttl;
        p.angle = a;
        // Holds radians per second, whatever its name says, because update adds it to an angle in
        // radians.
        p.degreesPerSecond = degreesToRadians(_rotatePerSecond + _rotatePerSecondVar * rnd());
    }
    _particles.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (_active && _emissionRate > 0) {
        // Seconds per particle, not particles per second: an emission rate of 50 gives 0.02.
        float rate = 1.0f / _emissionRate;
        // Time is saved up only while there is room, so a full system does not owe a flood of
        // particles later.
        if (_particles.size() < _maxParticles) _emitCounter += dt;
        // With 0.02 seconds per particle, a frame of 0.05 emits two and carries 0.01 over. The
        // counter drops even when addParticle adds nothing, so the loop ends.
        while (_particles.size() < _maxParticles && _emitCounter > rate) {
            addParticle();
            _emitCounter -= rate;
        }
        _elapsed += dt;
        if (_duration != kDurationInfinity && _duration < _elapsed) {
            _active = false;
            _emitCounter = 0;
        }
    }
    for (size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap, and i stays put so that it is handled next. This is
            // cheap but does not keep the particles in order of age.
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        if (_mode == EmitterMode::Gravity) {
            Vec2 radial;
            float len = p.pos.length();
            // A particle exactly at the centre has no direction, and dividing by its length would
            // give NaN.
            if (len > 0) radial = p.pos * (1.0f / len);
            // The radial direction turned a quarter counterclockwise: (1, 0) gives (0, 1).
            Vec2 tangential(-radial.y, radial.x);
            Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + _gravity;
            // Velocity changes before position, so this frame's acceleration already counts in
            // this frame's move.
            p.dir = p.dir + accel * dt;
            p.pos = p.pos + p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // The position is made anew from angle and radius, so the offset given at birth has no
            // effect in this mode. Angle 0 with radius 10 lies at (-10, 0).
            p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    // A burst that has run its course leaves the scene; one the game stopped waits for a reset.
    if (!_active && _particles.empty() && !_stoppedByCall && _autoRemove && _duration != kDurationInfinity &&
        _loaded && _parent) {
        removeFromParent(true);  // may destroy this: touch nothing after it
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (_particles.empty()) return;
    _points.resize(_particles.size());
    // The length of the transformed x axis: a horizontal scale of 2 gives 2 at any rotation, while
    // the vertical scale does not count.
    float worldScale = std::sqrt(nodeToWorld.a * nodeToWorld.a + nodeToWorld.b * nodeToWorld.b);
    Vec2 origin = getAnchorPointInPoints();
    // Rounded inline: four colour channels of every particle, every frame.
    auto to8 = [](float v) { return static_cast<uint8_t>(roundNonNegative(clamp01(v) * 255)); };
    size_t n = 0;
    for (const Particle& p : _particles) {
        // Free particles take the node's scale but not its rotation: born at (100, 50) with offset
        // (3, 4) and scale 2, one is drawn at (106, 58).
        Vec2 c = _positionType == PositionType::Free ? p.startPos + p.pos * worldScale
                                                     : nodeToWorld.apply(origin + p.pos);
        // The node's opacity scales the alpha (0.5 at opacity 200 gives 100); the node's own
        // colour is not applied.
        Color4B col{to8(p.color.r), to8(p.color.g), to8(p.color.b),
                    static_cast<uint8_t>(roundNonNegative(clamp01(p.color.a) * _tint.a))};
        _points[n++] = {c.x, c.y, p.size * worldScale, degreesToRadians(p.rotation), col};
    }
    renderer.drawPoints(_texture, _points.data(), n, _blend);
}

}  // namespace engine
