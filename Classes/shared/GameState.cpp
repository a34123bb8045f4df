/*
 * Holds the single definition of each process-wide variable that the scenes share, with its start
 * value, and the two routines that put values back. The start values are written twice, once in
 * the definitions and once in resetGameState, so a change to one needs the same change in the
 * other.
 */
#include "shared/GameState.h"

#include <algorithm>

float GlobalSizeX = 768;
float GlobalSizeY = 1024;
engine::Size My_ScreenSize(768, 1024);
bool isIphone5 = false;
bool isIphone6 = false;
int I5_Width = 0;
int I5 = 0;

int levelcompleted = 0;
bool levle1_work = false, levle2_work = false, levle3_work = false, levle4_work = false;

int LanguageID = 13;
int music = 1;
float ScalePixels = 100.0f;
// Pages count from 1, and a press on a spa tool returns early unless this equals the page in the
// tool's row.
int Which_Page = 1;
bool IsScrollEnable = true;
ScrollLayer* Item_Scroll = nullptr;
ScrollLayer* Item_Scroll2 = nullptr;
ScrollLayer* Item_Scroll3 = nullptr;

// With no initialisers, these start at 0 because they have static storage, as do preValue and the
// sprite handles below.
int Hair_var, Nackless_var, Dress_var, Shoes_var, Bracelet_var, Skirt_var, Blush_var, EarRing_var, EyeGloss_var,
    EyeLash_var, LipStick_var, EyeLiner_var, HeadOver_var, EyeLense_var, Maskara, Eye_Shadow_var;
int preValue[20];

engine::Sprite *pCharacter_Hair, *pCharacter_Face, *pCharacter_Body, *pCharacter_Nackless, *pCharacter_EarRing,
    *pCharacter_Blush, *pCharacter_LipStick, *pCharacter_EyeGloss, *pCharacter_EyeLash, *pCharacter_EyeLiner,
    *pCharacter_Eye_Liner, *pCharacter_HeadOver, *pCharacter_Dress, *pCharacter_Skirt, *pCharacter_Shoes,
    *pCharacter_Bracelet, *pCharacter_Cloth, *pPanel, *pItem_Panel_Right, *pCover;

// Leaves preValue alone; resetGameState clears that separately.
void resetChosenItems() {
    for (int* v : {&Hair_var, &Nackless_var, &Dress_var, &Shoes_var, &Bracelet_var, &Skirt_var, &Blush_var,
                   &EarRing_var, &EyeGloss_var, &EyeLash_var, &LipStick_var, &EyeLiner_var, &HeadOver_var,
                   &EyeLense_var, &Maskara, &Eye_Shadow_var})
        *v = 0;
}

void resetGameState() {
    GlobalSizeX = 768;
    GlobalSizeY = 1024;
    My_ScreenSize = engine::Size(768, 1024);
    isIphone5 = isIphone6 = false;
    I5_Width = I5 = 0;
    levelcompleted = 0;
    levle1_work = levle2_work = levle3_work = levle4_work = false;
    LanguageID = 13;
    music = 1;
    ScalePixels = 100.0f;
    Which_Page = 1;
    IsScrollEnable = true;
    // Only forgets the pagers; nothing is deleted here.
    Item_Scroll = Item_Scroll2 = Item_Scroll3 = nullptr;
    resetChosenItems();
    std::fill(std::begin(preValue), std::end(preValue), 0);
    // Walks the addresses of the handles so that the globals themselves become null. The sprites
    // belong to their node tree and are not released, and a new handle must be added to this list
    // by hand.
    for (engine::Sprite** h : {&pCharacter_Hair, &pCharacter_Face, &pCharacter_Body, &pCharacter_Nackless,
                               &pCharacter_EarRing, &pCharacter_Blush, &pCharacter_LipStick, &pCharacter_EyeGloss,
                               &pCharacter_EyeLash, &pCharacter_EyeLiner, &pCharacter_Eye_Liner, &pCharacter_HeadOver,
                               &pCharacter_Dress, &pCharacter_Skirt, &pCharacter_Shoes, &pCharacter_Bracelet,
                               &pCharacter_Cloth, &pPanel, &pItem_Panel_Right, &pCover})
        *h = nullptr;
}
