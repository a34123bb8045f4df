// render_bench's scene through SFML's graphics module: a sprite object per sprite, the particles
// as one vertex array, as SFML programs draw them.
#include <SFML/Graphics.hpp>
#include <SFML/OpenGL.hpp>

#include "PeerScene.h"

// Builds its textures once, then times the same frame twice through peer::measure, first with the
// sprites grouped and then not. Each frame clears the hidden window, draws the sprites one call at
// a time, and refills one vertex array that draws the particles in a single call.
int main() {
    sf::RenderWindow window(sf::VideoMode(peer::kWidth, peer::kHeight), "sfml peer");
    window.setVisible(false);
    window.setVerticalSyncEnabled(false);
    // Sprites keep only a pointer to their texture, so this vector is sized up front and must
    // outlive them without reallocating.
    std::vector<sf::Texture> pictures(peer::kPictures);
    for (int i = 0; i < peer::kPictures; ++i) {
        peer::Picture p = peer::picture(i);
        sf::Image img;
        img.create(static_cast<unsigned>(p.w), static_cast<unsigned>(p.h), sf::Color(p.r, p.g, p.b, p.a));
        pictures[static_cast<size_t>(i)].loadFromImage(img);
    }
    sf::Image dotImage;
    dotImage.create(16, 16, sf::Color::White);
    sf::Texture dot;
    dot.loadFromImage(dotImage);
    std::vector<peer::ParticleAt> particles = peer::particles();
    sf::VertexArray fan(sf::Quads, particles.size() * 4);
    for (bool grouped : {true, false}) {
        std::vector<sf::Sprite> sprites;
        for (const peer::SpriteAt& s : peer::sprites(grouped)) {
            sf::Sprite sp(pictures[static_cast<size_t>(s.picture)]);
            sf::FloatRect r = sp.getLocalBounds();
            sp.setOrigin(r.width / 2, r.height / 2);
            // SFML's y runs down from the top, so the scene's y is flipped: y = 0 lands on the
            // bottom edge.
            sp.setPosition(s.x, static_cast<float>(peer::kHeight) - s.y);
            sp.setRotation(s.rotation);
            sp.setScale(s.scale, s.scale);
            sprites.push_back(sp);
        }
        auto frame = [&] {
            window.clear(sf::Color::Black);
            for (const sf::Sprite& sp : sprites) window.draw(sp);
            // The particles' corners are worked out every frame, as a particle system does.
            for (size_t i = 0; i < particles.size(); ++i) {
                const peer::ParticleAt& q = particles[i];
                float r = q.rotation * 3.14159265f / 180.0f, c = std::cos(r) * q.size / 2, s = std::sin(r) * q.size / 2;
                sf::Vector2f at(q.x, static_cast<float>(peer::kHeight) - q.y);
                sf::Color col(q.r, q.g, q.b, q.a);
                // The half-size square turned about its centre; size 16 at rotation 0 gives c = 8,
                // s = 0 and corners from (-8, -8) to (8, 8).
                const sf::Vector2f corner[4] = {{-c + s, -s - c}, {c + s, s - c}, {c - s, s + c}, {-c - s, -s + c}};
                // SFML takes texture coordinates in pixels by default, hence 16 rather than 1.
                const sf::Vector2f uv[4] = {{0, 0}, {16, 0}, {16, 16}, {0, 16}};
                for (int k = 0; k < 4; ++k) fan[i * 4 + static_cast<size_t>(k)] = sf::Vertex(at + corner[k], col, uv[k]);
            }
            sf::RenderStates states(sf::BlendAdd);
            // States built from a blend mode carry no texture; without this the quads would be
            // plain coloured squares.
            states.texture = &dot;
            window.draw(fan, states);
        };
        peer::measure("sfml", grouped, frame, [] { glFinish(); });
    }
    return 0;
}
