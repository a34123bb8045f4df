// render_bench's scene through SDL2's own 2D renderer (SDL_Renderer over the same GL driver).
#include <SDL.h>

#include "PeerScene.h"

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "sdl_peer: %s\n", SDL_GetError());
        return 1;
    }
    // SDL batches its draws unless a driver is named; asked for here all the same, so it never
    // depends on the caller's environment.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Window* window = SDL_CreateWindow("sdl peer", 0, 0, peer::kWidth, peer::kHeight,
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    // A failed window skips the renderer, so the one check below covers both failures.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "sdl_peer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    std::fprintf(stderr, "sdl_peer: SDL_Renderer \"%s\", batching %s\n", info.name,
                 SDL_GetHintBoolean(SDL_HINT_RENDER_BATCHING, SDL_FALSE) ? "on" : "off");
    // Makes a texture filled with one colour. ABGR8888 names a packed 32-bit value, which on a
    // little-endian machine lies in memory as r, g, b, a, the order written here; a row is w * 4
    // bytes.
    auto solid = [&](int w, int h, unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
        std::vector<unsigned char> px(static_cast<size_t>(w * h * 4));
        for (size_t i = 0; i < px.size(); i += 4) {
            px[i] = r;
            px[i + 1] = g;
            px[i + 2] = b;
            px[i + 3] = a;
        }
        SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
        return t;
    };
    std::vector<SDL_Texture*> pictures;
    for (int i = 0; i < peer::kPictures; ++i) {
        peer::Picture p = peer::picture(i);
        pictures.push_back(solid(p.w, p.h, p.r, p.g, p.b, p.a));
        SDL_SetTextureBlendMode(pictures.back(), SDL_BLENDMODE_BLEND);
    }
    // White, so the colour and alpha set before each copy tint it to the particle's own.
    SDL_Texture* dot = solid(16, 16, 255, 255, 255, 255);
    SDL_SetTextureBlendMode(dot, SDL_BLENDMODE_ADD);
    // Fetched after the renderer exists, since creating it is what brings up a GL context.
    auto finishGl = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    std::vector<peer::ParticleAt> particles = peer::particles();
    for (bool grouped : {true, false}) {
        // Built before the frame lambda, so making the list is not timed.
        std::vector<peer::SpriteAt> sprites = peer::sprites(grouped);
        auto frame = [&] {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            for (const peer::SpriteAt& s : sprites) {
                peer::Picture p = peer::picture(s.picture);
                float w = static_cast<float>(p.w) * s.scale, h = static_cast<float>(p.h) * s.scale;
                // SDL wants the top left corner with y down, while the scene gives the centre with
                // y up. A sprite at y = 20 and 24 high starts at 1024 - 20 - 12 = 992.
                SDL_FRect dst{s.x - w / 2, static_cast<float>(peer::kHeight) - s.y - h / 2, w, h};
                // The angle is in degrees, clockwise, and a null centre turns the picture about
                // the middle of dst.
                SDL_RenderCopyExF(renderer, pictures[static_cast<size_t>(s.picture)], nullptr, &dst, s.rotation,
                                  nullptr, SDL_FLIP_NONE);
            }
            for (const peer::ParticleAt& q : particles) {
                SDL_SetTextureColorMod(dot, q.r, q.g, q.b);
                SDL_SetTextureAlphaMod(dot, q.a);
                SDL_FRect dst{q.x - q.size / 2, static_cast<float>(peer::kHeight) - q.y - q.size / 2, q.size, q.size};
                SDL_RenderCopyExF(renderer, dot, nullptr, &dst, q.rotation, nullptr, SDL_FLIP_NONE);
            }
            // Batched copies only reach GL when flushed. Without this their cost would fall
            // outside the frame being timed; nothing is presented, so no wait for the display
            // enters either.
            SDL_RenderFlush(renderer);
        };
        peer::measure("sdl", grouped, frame, [&] { finishGl(); });
    }
    // Also frees the textures made from this renderer, so they are not destroyed one by one.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
