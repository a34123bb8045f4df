#pragma once
// The photo gallery, opened from the title's gallery button: the saved photos of the princess one
// at a time, big, a swipe to the next or the one before, a delete button, the back button and the
// back key to the title. With no photos it shows the camera, waiting. Off with the photos.
// Deleting takes two steps a child does not make by chance: the X turns the photo aside and a tick
// comes up well away from it; only the tick deletes, anything else (a touch elsewhere, the X again,
// the back key) keeps the photo.
#include <string>
#include <vector>

#include "engine.h"

class Gallery : public engine::Layer {
public:
    static constexpr const char* kButton = "guide_gallery.png";
    static constexpr const char* kDelete = "guide_delete.png";
    static constexpr const char* kConfirm = "guide_confirm.png";
    static constexpr const char* kFrame = "guide_frame.png";
    static constexpr int kButtonTag = 0x10e0;
    static constexpr float kSwipe = 60;  // a sideways move this long turns the photo

    static engine::Scene* scene();
    static Gallery* create() { return engine::makeAutoreleased<Gallery>(); }
    // The gallery button on the title screen (none with photos off).
    static void Add_Button(engine::Layer* title);

    bool init() override;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void keyBackClicked() override;

    // Shows photo `index` (clamped), sliding in from the side the finger came from (`from`: -1, 0, 1).
    void Show(int index, int from = 0);
    // The X: asks (the photo turns aside, the tick comes), or keeps the photo when already asking.
    void Ask_To_Delete();
    // The tick: deletes the photo asked about.
    void Delete_Shown();
    // Anything else while asking: the photo turns back and stays.
    void Keep_Shown();
    void Back_To_Title();

    std::vector<std::string> Photos;
    int Shown = -1;  // index into Photos, -1 with none
    engine::Sprite* Photo = nullptr;
    engine::Sprite* Empty = nullptr;
    engine::Sprite* Frame = nullptr;
    engine::MenuItemImage* Delete_Button = nullptr;
    engine::MenuItemImage* Confirm_Button = nullptr;
    bool Asking = false;
    engine::MenuItemImage* Back_Button = nullptr;

private:
    const std::string& shownPath() const;
    engine::Vec2 _touchStart;
};
