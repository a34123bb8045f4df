#pragma once
// What the two make-over levels (make-up and dress-up) share: the categories with their thumbnail
// columns, a thumbnail tap that puts an item on or takes it off again, and the princess's eyes,
// which glance about by themselves and follow the finger.
//
// A level derives from MakeoverLevel, gives its eye values to the constructor, and keeps its
// categories in one table in its own file, one row each in category order (an ItemCategory with
// the level's own button and thumbnail handler, and who wears it). In Build_Level it makes its
// character, then declares the categories and builds their columns:
//
//   for (const CategoryRow& c : kCatalogue) Add_Category(c.item, c.wornBy(*this));
//   Require_Categories();                                     // the completion's flags
//   Create_Columns({...});                                    // the order they are built in
//   Write_Slots();                                            // preValue from the chosen items
//   Start_Expressions();                                      // LiveExpression every 3.0 s
//
// Its category buttons open a column with Open_Column / Hide_All_Panel; its thumbnail handlers
// are thin entries into Apply_Item(k, thumbnail). The idle guide's steps follow from the rows
// (MakeoverGuide.h).
//
// The chosen items live in the process-wide item-selection variables, and `preValue` remembers
// per slot which item is worn, so that a second tap on it takes it off. The two levels use the
// same slots for different categories, and a visit to a spa level clears the variables but not
// the slots: Write_Slots() makes every slot of this level agree with what the character wears
// now (zeros too), so the first tap on an item she does not wear always puts it on.
#include <array>
#include <limits>
#include <vector>

#include "levels/LevelChrome.h"
#include "levels/makeover/ItemColumn.h"

// A particle burst a put-on item gets, at z-order 20 on the level layer.
struct ItemBurst {
    const char* plist;  // nullptr: none
    engine::Vec2 at;
};

// One category of a make-over level, as data.
struct ItemCategory {
    const char* name;      // as its handler is named, for the idle guide's trace
    bool required = true;  // the level's completion wants a tap in it
    ColumnLayout column;
    const char* requestVoice;  // said when the column opens
    const char* sparkle;       // played on every tap
    std::array<ItemBurst, 2> bursts;
    float pulseUp, pulseRest;  // the tapped thumbnail scales to the first, then rests at the second
    const char* wornPicture;   // pattern with the item number
    int startPicture;          // shown while nothing is chosen (0: the layer is hidden)
    int offPicture;            // shown after a take-off (0: the layer is hidden)
    int* variable;             // the item-selection variable
    int slot;                  // its `preValue` slot
    bool quietTakeOff = false;            // a take-off neither stops the playing voice nor speaks
    bool speaksOnlyWithMusic = false;     // compliments only while the music is on
    const char* logBefore = nullptr;      // logged with the variable's value before the tap (nullptr: nothing)
};

// How the eyes move: the share of the finger's offset they follow, how far a glance goes, and
// the region (window coordinates) where the finger draws them: x < followBelowX and y > followAboveY.
struct EyeRigValues {
    float followFactor;
    float glance;
    float followBelowX = std::numeric_limits<float>::infinity();
    float followAboveY = -std::numeric_limits<float>::infinity();
};

class MakeoverLevel : public LevelChrome {
public:
    static constexpr const char* kCompliments[] = {
        "good one.mp3",      "So nice.mp3",        "So perfect.mp3", "wow.mp3",         "beautiful.mp3",
        "its so good.mp3",   "nice.mp3",           "thats very good.mp3", "wow its amazing.mp3", "i just loved it.mp3"};

    MakeoverLevel(Level level, const EyeRigValues& eyes);

    // --- expressions and eyes ---
    // Every 3.0 s: a glance left, a glance right or a still pause, each a third of the time.
    void LiveExpression();
    void Happy_Expression_Left();
    void Happy_Expression_Right();
    void Normal_Expression();
    void ResetToNormal();
    // The eyes a share of the way towards `p`.
    void fun_eyeRotateStart(engine::Vec2 p);
    // The eyes home in 0.2 s, cutting a glance short.
    void fun_eyeRotateStop();
    // A glance or the eyes' way home is under way.
    bool Eyes_Moving() const;
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;

    // --- the columns ---
    // Every column untouchable and invisible.
    void Hide_All_Panel();
    int Category_Count() const { return static_cast<int>(_categories.size()); }
    ItemColumn& Column(int k) { return _columns[static_cast<size_t>(_categories[k - 1].column)]; }
    const ItemCategory& Category(int k) const { return *_categories[k - 1].row; }
    // The sprites that wear category k.
    const std::vector<engine::Sprite*>& Wearers(int k) const { return _categories[k - 1].wearers; }

    std::vector<int> Category_Done{0};  // [k] is 1 once a thumbnail of category k was tapped
    bool Expression_Ready = true;
    engine::Layer* Character_Layer = nullptr;
    engine::Sprite* Eye_Ball_Left = nullptr;
    engine::Sprite* Eye_Ball_Right = nullptr;
    engine::Vec2 Eye_Home_Left, Eye_Home_Right;
    float Eye_Follow_Factor;

protected:
    // Declares the next category (category order), worn by `wearers`.
    void Add_Category(const ItemCategory& row, std::vector<engine::Sprite*> wearers);
    // Once every category is declared: tools_complete() wants a tap in each required one.
    void Require_Categories();
    // Builds the columns on this layer in `order` (category numbers); their thumbnails tap
    // through Thumb_Tapped.
    void Create_Columns(const std::vector<int>& order);
    // The level's own handler of a thumbnail of category k (its named entry point).
    virtual void Thumb_Tapped(int k, engine::Ref* thumbnail) { Apply_Item(k, thumbnail); }
    // Opens category k's column alone (the side panel is the level's own).
    void Open_Column(int k) {
        Hide_All_Panel();
        Column(k).Open();
    }

    // The eye balls are placed: their positions become their homes.
    void Set_Eyes(engine::Sprite* left, engine::Sprite* right);
    // Category k dressed from its variable: the worn picture, or its start picture.
    void Dress_Category(int k);
    // Every slot of this level from its variable (see the top of this file).
    void Write_Slots();
    // A tap on one of category k's thumbnails: pulse, compliment, sparkle, put on or take off,
    // the category done, the completion check.
    void Apply_Item(int k, engine::Ref* thumbnail);
    void Start_Expressions();
    // Her face for Face_Rig: her pictures `pictures` over her eyes and mouth on the face, her sparkle
    // on the level; she hops with the character layer and blinks only while her eyes rest.
    FaceRig Makeover_Face(const char* pictures, FacePlace eyes, FacePlace mouth, engine::Vec2 sparkle);

    // Sets a process-wide handle to one of this scene's sprites; it is cleared when the scene
    // leaves the stage, unless another scene has set it meanwhile.
    void Keep_Handle(engine::Sprite*& handle, engine::Sprite* sprite);
    void onExit() override;
    // The camera (PhotoBooth).
    void Add_Level_Extras() override;

    // `sprites` show picture n of `pattern`; n = 0 hides them.
    static void Show_Picture(const std::vector<engine::Sprite*>& sprites, const char* pattern, int n);

private:
    struct Entry {
        const ItemCategory* row;
        std::vector<engine::Sprite*> wearers;
        int column = -1;  // index into _columns
    };
    void glance(float dx);
    void compliment();

    EyeRigValues _eyes;
    std::vector<Entry> _categories;
    std::vector<ItemColumn> _columns;
    std::vector<std::pair<engine::Sprite**, engine::Sprite*>> _handles;
};
