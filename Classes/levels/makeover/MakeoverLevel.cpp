/*
 * Turns a tap on a thumbnail into a changed picture on the sprites that wear its category, and
 * moves the eyes by timer or by finger. Set-up adds all categories first; the completion flags and
 * the columns are then built from them. Apply_Item changes a category's variable, its preValue
 * slot and its picture together. The timer and the touch handlers share Expression_Ready:
 * LiveExpression does nothing while it is false. The eye methods need both eye balls, so Set_Eyes
 * must come before them.
 */
#include "levels/makeover/MakeoverLevel.h"

#include <cstdio>

#include "levels/makeover/PhotoBooth.h"
#include "shared/GameState.h"
#include "shared/VelSound.h"

using namespace engine;

namespace {
constexpr float kExpressionEvery = 3.0f;
constexpr float kExpressionLasts = 1.8f;
constexpr float kGlanceMove = 0.2f, kGlanceHold = 1.5f;
constexpr float kEyesHome = 0.2f;
constexpr float kPulseStep = 0.2f;
constexpr int kPulseTag = 0x7b1;
constexpr int kBurstZ = 20;
}  // namespace

MakeoverLevel::MakeoverLevel(Level level, const EyeRigValues& eyes)
    : LevelChrome(level), Eye_Follow_Factor(eyes.followFactor), _eyes(eyes) {}

// --- expressions and eyes ----------------------------------------------------------------------

void MakeoverLevel::Start_Expressions() {
    Expression_Ready = true;
    schedule([this](float) { LiveExpression(); }, "LiveExpression", kExpressionEvery);
}

void MakeoverLevel::LiveExpression() {
    if (!Expression_Ready) return;
    // The cast to unsigned keeps the remainder at 0 to 2 even for a negative number, so r is 1 to
    // 3: left, right or still.
    int r = static_cast<int>(static_cast<unsigned>(Random::instance().next()) % 3) + 1;
    if (r == 2)
        Happy_Expression_Right();
    else if (r == 3)
        Normal_Expression();
    else
        Happy_Expression_Left();
}

void MakeoverLevel::Happy_Expression_Left() { glance(-_eyes.glance); }
void MakeoverLevel::Happy_Expression_Right() { glance(_eyes.glance); }

// The two moves cancel out, so the eyes are home again after 0.2 + 1.5 + 0.2 = 1.9 s.
// Expression_Ready returns at 1.8 s, well before the next tick of the 3.0 s timer.
void MakeoverLevel::glance(float dx) {
    Expression_Ready = false;
    // From home: a glance that began while the eyes were still on their way back would
    // otherwise settle them off-centre for good.
    Sprite* eyes[] = {Eye_Ball_Left, Eye_Ball_Right};
    Vec2 homes[] = {Eye_Home_Left, Eye_Home_Right};
    for (int i = 0; i < 2; ++i) {
        eyes[i]->stopAllActions();
        eyes[i]->setPosition(homes[i]);
        eyes[i]->runAction(Sequence::create(MoveBy::create(kGlanceMove, Vec2(dx, 0)), DelayTime::create(kGlanceHold),
                                            MoveBy::create(kGlanceMove, Vec2(-dx, 0))));
    }
    scheduleOnce([this](float) { ResetToNormal(); }, "ResetToNormal", kExpressionLasts);
}

void MakeoverLevel::Normal_Expression() {
    Expression_Ready = false;
    scheduleOnce([this](float) { ResetToNormal(); }, "ResetToNormal", kExpressionLasts);
}

void MakeoverLevel::ResetToNormal() { Expression_Ready = true; }

void MakeoverLevel::fun_eyeRotateStart(Vec2 p) {
    // The finger is in window coordinates and the homes in the eyes' parent's; mixed as they are,
    // the eyes move a little the finger's way, which is all that shows.
    Eye_Ball_Left->setPosition(Eye_Home_Left + (p - Eye_Home_Left) * Eye_Follow_Factor);
    Eye_Ball_Right->setPosition(Eye_Home_Right + (p - Eye_Home_Right) * Eye_Follow_Factor);
}

void MakeoverLevel::fun_eyeRotateStop() {
    Eye_Ball_Left->stopAllActions();
    Eye_Ball_Left->runAction(MoveTo::create(kEyesHome, Eye_Home_Left));
    Eye_Ball_Right->stopAllActions();
    Eye_Ball_Right->runAction(MoveTo::create(kEyesHome, Eye_Home_Right));
}

bool MakeoverLevel::Eyes_Moving() const {
    return Eye_Ball_Left->numberOfRunningActions() > 0 || Eye_Ball_Right->numberOfRunningActions() > 0;
}

FaceRig MakeoverLevel::Makeover_Face(const char* pictures, FacePlace eyes, FacePlace mouth, Vec2 sparkle) {
    return {.pictures = pictures, .eyes = eyes, .mouth = mouth, .sparkle = sparkle, .hops = {Character_Layer},
            .eyesBusy = [this] { return Eyes_Moving(); }, .eyesTimer = kExpressionEvery};
}

void MakeoverLevel::onTouchesBegan(const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    Touch_Point = touches.front()->getLocation();
    Expression_Ready = false;
}

void MakeoverLevel::onTouchesMoved(const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    Touch_Point = touches.front()->getLocation();
    // Cleared again on each move, because a ResetToNormal still pending from an earlier expression
    // can set it true in mid-touch.
    Expression_Ready = false;
    log(" POSX --> %3.0f , POSY-->%3.0f", Touch_Point.x, Touch_Point.y);
    if (Touch_Point.x < _eyes.followBelowX && Touch_Point.y > _eyes.followAboveY) fun_eyeRotateStart(Touch_Point);
}

void MakeoverLevel::onTouchesEnded(const std::vector<Touch*>& touches) {
    if (touches.empty()) return;
    Touch_Point = touches.front()->getLocation();
    Expression_Ready = true;
    fun_eyeRotateStop();
}

void MakeoverLevel::Set_Eyes(Sprite* left, Sprite* right) {
    Eye_Ball_Left = left;
    Eye_Ball_Right = right;
    Eye_Home_Left = left->getPosition();
    Eye_Home_Right = right->getPosition();
}

// --- categories and columns ----------------------------------------------------------------------

void MakeoverLevel::Add_Category(const ItemCategory& row, std::vector<Sprite*> wearers) {
    // Keeps just the row's address, so the row must outlive the level. Category_Done starts with a
    // spare [0], so its new element is [k] for the category at _categories[k - 1].
    _categories.push_back({&row, std::move(wearers)});
    Category_Done.push_back(0);
}

// Hands out addresses inside Category_Done. Adding a category afterwards could move the vector's
// elements and leave these pointers dangling, so this comes after the last Add_Category.
void MakeoverLevel::Require_Categories() {
    std::vector<const int*> flags;
    for (int k = 1; k <= Category_Count(); ++k)
        if (Category(k).required) flags.push_back(&Category_Done[static_cast<size_t>(k)]);
    Completion_Flags(std::move(flags));
}

// Build order and category number are separate: with order {3, 1, 2}, category 3 gets column 0,
// and Column(3) looks that index up. A category left out of `order` keeps index -1 and must not be
// opened.
void MakeoverLevel::Create_Columns(const std::vector<int>& order) {
    _columns.reserve(order.size());
    for (int k : order) {
        Entry& e = _categories[k - 1];
        e.column = static_cast<int>(_columns.size());
        _columns.emplace_back(this, e.row->column, [this, k](Ref* thumb) { Thumb_Tapped(k, thumb); });
    }
}

void MakeoverLevel::Hide_All_Panel() {
    for (ItemColumn& c : _columns) c.Close();
}

void MakeoverLevel::Show_Picture(const std::vector<Sprite*>& sprites, const char* pattern, int n) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, n);
    for (Sprite* s : sprites) {
        s->setVisible(n > 0);
        if (n > 0) s->setTexture(name);
    }
}

void MakeoverLevel::Dress_Category(int k) {
    const ItemCategory& c = Category(k);
    Show_Picture(Wearers(k), c.wornPicture, *c.variable > 0 ? *c.variable : c.startPicture);
}

void MakeoverLevel::Write_Slots() {
    for (const Entry& e : _categories) preValue[e.row->slot] = *e.row->variable;
}

void MakeoverLevel::compliment() {
    VelSound::stopAllEffects();
    int r = Random::instance().next() % 15;
    if (r < 10) VelSound::playEffect(kCompliments[r]);
}

void MakeoverLevel::Apply_Item(int k, Ref* thumbnail) {
    const ItemCategory& c = Category(k);
    auto* thumb = static_cast<Node*>(thumbnail);
    int n = Column(k).Item_Number(thumbnail);
    log("Shape Item Tag %d", n);

    // Drops a pulse still running from an earlier tap, so two never pull at the scale together.
    // Both steps scale to fixed sizes, so the thumbnail still comes to rest at pulseRest.
    thumb->stopActionByTag(kPulseTag);
    Action* pulse = Sequence::create(ScaleTo::create(kPulseStep, c.pulseUp), ScaleTo::create(kPulseStep, c.pulseRest));
    pulse->setTag(kPulseTag);
    thumb->runAction(pulse);

    // Decided before the slot is overwritten below. With slot and variable at 0, a tap on item 4
    // puts it on and both become 4. A second tap finds 4 equal to 4, so offPicture is used and
    // both return to 0.
    bool takeOff = n == preValue[c.slot];
    bool quiet = (c.quietTakeOff && takeOff) || (c.speaksOnlyWithMusic && music != 1);
    int before = *c.variable;
    // Must run before the sparkle sound: compliment() first stops all effects and would cut it
    // off.
    if (!quiet) compliment();
    if (c.logBefore) log(c.logBefore, before);

    VelSound::playEffect(c.sparkle);
    *c.variable = n;
    if (takeOff) {
        Show_Picture(Wearers(k), c.wornPicture, c.offPicture);
        *c.variable = 0;
        preValue[c.slot] = 0;
    } else {
        for (const ItemBurst& b : c.bursts) {
            if (!b.plist) continue;
            ParticleSystem* p = ParticleSystem::create(b.plist);
            p->setPosition(b.at);
            p->setScale(1);
            addChild(p, kBurstZ);
        }
        Show_Picture(Wearers(k), c.wornPicture, n);
        preValue[c.slot] = n;
        React(Reaction::ItemPutOn);
    }
    // Set after a take-off too, since the tap counts and not what she wears, and before
    // tools_complete() checks the flags.
    Category_Done[static_cast<size_t>(k)] = 1;
    tools_complete();
}

// --- handles -------------------------------------------------------------------------------------

void MakeoverLevel::Keep_Handle(Sprite*& handle, Sprite* sprite) {
    // The address of the handle is kept beside the sprite, so that onExit can tell this scene's
    // value from a later one. The handle must outlive the scene.
    handle = sprite;
    _handles.emplace_back(&handle, sprite);
}

void MakeoverLevel::Add_Level_Extras() { PhotoBooth::Attach(this); }

void MakeoverLevel::onExit() {
    // The next make-over scene is built before this one leaves: its handles stay.
    for (auto& [handle, sprite] : _handles)
        if (*handle == sprite) *handle = nullptr;
    _handles.clear();
    LevelChrome::onExit();
}
