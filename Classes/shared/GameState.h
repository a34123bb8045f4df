#pragma once
// Everything that lives for the whole process and is shared between scenes, in one place.
// Only the game thread touches these. The progress is also a stored setting (keys below).
#include "engine.h"

class ScrollLayer;

// --- design space and device class (set once at launch) ---
extern float GlobalSizeX;           // 768
extern float GlobalSizeY;           // 1024
extern engine::Size My_ScreenSize;  // 768 x 1024, portrait
extern bool isIphone5;
extern bool isIphone6;
extern int I5_Width;
extern int I5;  // added to every y position: 0

// --- progress ---
extern int levelcompleted;  // levels finished in order, 0-4
extern bool levle1_work, levle2_work, levle3_work, levle4_work;

// --- other shared variables ---
extern int LanguageID;  // 13: English
extern int music;       // 1 sound on, 0 off; never stored
extern float ScalePixels;
extern int Which_Page;  // page the current tool pager rests on, 1-10
extern bool IsScrollEnable;
extern ScrollLayer* Item_Scroll;   // hair spa's pager
extern ScrollLayer* Item_Scroll2;  // face spa's pager
extern ScrollLayer* Item_Scroll3;  // back spa's pager

// --- the make-over look, carried between the make-up and dress-up levels ---
extern int Hair_var, Nackless_var, Dress_var, Shoes_var, Bracelet_var, Skirt_var, Blush_var, EarRing_var,
    EyeGloss_var, EyeLash_var, LipStick_var, EyeLiner_var, HeadOver_var, EyeLense_var, Maskara, Eye_Shadow_var;
extern int preValue[20];
// Sets all sixteen item-selection variables to 0 (title screen and spa levels at start).
void resetChosenItems();

// --- handles to the running make-over scene's character (owned by its node tree) ---
extern engine::Sprite *pCharacter_Hair, *pCharacter_Face, *pCharacter_Body, *pCharacter_Nackless,
    *pCharacter_EarRing, *pCharacter_Blush, *pCharacter_LipStick, *pCharacter_EyeGloss, *pCharacter_EyeLash,
    *pCharacter_EyeLiner, *pCharacter_Eye_Liner, *pCharacter_HeadOver, *pCharacter_Dress, *pCharacter_Skirt,
    *pCharacter_Shoes, *pCharacter_Bracelet, *pCharacter_Cloth, *pPanel, *pItem_Panel_Right, *pCover;

// --- stored settings keys ---
namespace keys {
inline constexpr const char* levelcompleted = "levelcompleted";
inline constexpr const char* IsLocalAppLanguage = "IsLocalAppLanguage";
inline constexpr const char* MyMultiLanguageID = "MyMultiLanguageID";
inline constexpr const char* Scale_Ratio = "Scale_Ratio";
inline constexpr const char* Ad_Gravity_Bottom = "Ad_Gravity_Bottom";
inline constexpr const char* isAdColonyAdAvailable = "isAdColonyAdAvailable";
}  // namespace keys

// Puts every variable back to its process-start value (tests start each case from here).
void resetGameState();
