#include "levels/GuideStep.h"

GuideStep On_Strip(GuideStep step, int page, int showing, engine::Vec2 right, engine::Vec2 left) {
    if (page == showing) return step;
    bool forward = page > showing;
    GuideStep swipe;
    swipe.target = step.target;
    swipe.name = std::move(step.name);
    swipe.press = forward ? right : left;
    swipe.path = {forward ? left : right};
    swipe.fromPage = showing;
    swipe.toPage = page;
    return swipe;
}
