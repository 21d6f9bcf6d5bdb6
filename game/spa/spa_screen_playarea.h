#pragma once
// The spa: a facial treatment of fifteen steps, one tool at a time. The
// offered tool's button pulses in the strip along the bottom; a tap flies the
// tool in, and the player drags it over the face until its work is done. Then
// the scene cheers, offers the next tool, and after the last towel opens the
// settings panel.
//
// The steps are data (spa_step_table.h: offer, take and hand-over of each
// step; spa_tool_table.h: hold, move and release of each tool, in the order
// the touch handlers walk them). The tools' work lives with their families
// (spa_tool_moves.h). Node fields are borrowed: the scene graph owns them.

#include <vector>

#include "engine/input/key_code.h"
#include "game/app/Screen.h"

namespace eng {
class LayerColor;
class ParticleSystem;
class Sprite;
}  // namespace eng

enum class SpaStep : int;
struct SpaStepRow;
struct SpaToolRow;

class spa_screen_playarea : public Screen<spa_screen_playarea> {
public:
    static constexpr float kViewScaleDelay = 0.f;
    static constexpr float kViewScaleDuration = 0.f;
    static constexpr float kBannerTouchOffset = 30.f;
    // Button states of a step (the cucumber step counts its slices instead).
    static constexpr int kNotOffered = 0;
    static constexpr int kOffered = 1;
    static constexpr int kTaken = 2;
    static constexpr int kShowerDone = 100;
    // Held states of a tool.
    static constexpr int kIdle = 0;
    static constexpr int kHeld = 1;
    static constexpr int kDone = 2;
    // loop_sound_guard: this drag may start its looping sound, or has.
    static constexpr int kLoopMayStart = 1;
    static constexpr int kLoopStarted = 2;

    ~spa_screen_playarea() override = default;
    bool init() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onKeyReleased(eng::KeyCode key, eng::Event* event) override;

    // Builds the strip of tool buttons (dt is ignored).
    void TOOL_PANEL(float dt);
    // The touch guard's way back: input on again.
    void settouchenable_true(float dt);
    static constexpr auto kTouchGuardEnd = &spa_screen_playarea::settouchenable_true;
    // The cheer: a sound and a burst of stars over the face.
    void complition_particle();
    // Timed end of the blackhead step, 3 s after the strip first stuck.
    void Blackheads_Remove(float dt);
    // Timed end of the cucumber step, 3 s after the second slice was laid.
    void cucumber_finish(float dt);
    void onTouchesMoved(eng::Touch* touch, eng::Event* event);
    void onTouchesEnded(eng::Touch* touch, eng::Event* event);

    // --- what the steps share (used by the tools' move handlers)
    // Makes a step's tool the one on offer: its state and its pulse.
    void offerStep(SpaStep step);
    // The cucumber step's second slice.
    void offerSecondSlice();
    // The common end of a step: cheer sound, cheer, touch guard, the next
    // offer (or the settings panel), the scroll. The tool's own clean-up
    // comes first, in its move handler.
    void handOver(SpaStep step);
    // Input off everywhere until `seconds` have passed; `restart` drops a
    // pending re-enable first, otherwise a pending one keeps its time.
    void touchGuard(float seconds, bool restart);
    // Brings the next group of buttons on screen.
    void scrollStrip();
    // Where a design point lies in the layer.
    eng::Vec2 at(eng::Vec2 design) const { return designPoint(design.x, design.y); }
    // The scale at which a water drop shows.
    float dropScale() const { return buttonScale(); }
    // Where a strip sprite rests in the strip.
    eng::Vec2 stripPlace(eng::Sprite* spa_screen_playarea::*button) const;
    // A burst that is dropped from the scene once its particles are gone.
    eng::ParticleSystem* addBurst(const char* file, eng::Vec2 position);

    eng::LayerColor* tool_strip = nullptr;
    float reenable_delay = 0.f;
    int loop_sound_guard = kLoopMayStart;
    eng::Sprite* background = nullptr;
    eng::Sprite* character = nullptr;
    eng::Sprite* head_towel = nullptr;
    eng::Sprite* closed_eyes = nullptr;
    eng::Sprite* blackheads = nullptr;
    eng::Sprite* soap_button_1 = nullptr;
    eng::Sprite* soap_button_2 = nullptr;
    eng::Sprite* soap_tool = nullptr;
    eng::Sprite* soap_marker = nullptr;
    eng::Sprite* soap_lather = nullptr;
    int soap_button_state = kOffered;
    int soap_held = kIdle;
    eng::Sprite* shower1_button = nullptr;
    eng::Sprite* shower1_tool = nullptr;
    eng::Sprite* shower1_marker = nullptr;
    eng::Sprite* water_drops[11] = {};  // 1 to 10
    eng::ParticleSystem* shower1_particle = nullptr;
    int shower1_button_state = kNotOffered;
    int shower1_held = kIdle;
    eng::Sprite* towel1_button = nullptr;
    eng::Sprite* towel1_tool = nullptr;
    int towel1_button_state = kNotOffered;
    int towel1_held = kIdle;
    eng::Sprite* blackhead_button = nullptr;
    eng::Sprite* blackhead_tool = nullptr;
    int blackhead_button_state = kNotOffered;
    int blackhead_held = kIdle;
    eng::Sprite* pimple_button = nullptr;
    eng::Sprite* pimple_tool = nullptr;
    eng::Sprite* pimple_marker = nullptr;
    eng::Sprite* pimples[7] = {};  // 1 to 6
    int pimple_button_state = kNotOffered;
    int pimple_held = kIdle;
    eng::Sprite* tweezers_button = nullptr;
    eng::Sprite* tweezers_tool = nullptr;
    eng::Sprite* tweezers_marker = nullptr;
    eng::Sprite* brow_hair_left_1 = nullptr;
    eng::Sprite* brow_hair_left_3 = nullptr;
    eng::Sprite* brow_hair_right_3 = nullptr;
    eng::Sprite* brow_hair_right_1 = nullptr;
    int tweezers_button_state = kNotOffered;
    int tweezers_held = kIdle;
    // The latest plucking puff while it lasts; null once it has faded.
    eng::ParticleSystem* eyebrow_particle = nullptr;
    eng::Sprite* mask1_button_1 = nullptr;
    eng::Sprite* mask1_button_2 = nullptr;
    eng::Sprite* mask1_tool = nullptr;
    eng::Sprite* mask1_marker = nullptr;
    eng::Sprite* mask1_face = nullptr;
    int mask1_button_state = kNotOffered;
    int mask1_held = kIdle;
    eng::Sprite* shower2_button = nullptr;
    eng::Sprite* shower2_tool = nullptr;
    eng::Sprite* shower2_marker = nullptr;
    eng::ParticleSystem* shower2_particle = nullptr;
    int shower2_button_state = kNotOffered;
    int shower2_held = kIdle;
    eng::Sprite* towel2_button = nullptr;
    eng::Sprite* towel2_tool = nullptr;
    int towel2_button_state = kNotOffered;
    int towel2_held = kIdle;
    eng::Sprite* mask2_button_1 = nullptr;
    eng::Sprite* mask2_button_2 = nullptr;
    eng::Sprite* mask2_tool = nullptr;
    eng::Sprite* mask2_marker = nullptr;
    eng::Sprite* mask2_face = nullptr;
    int mask2_button_state = kNotOffered;
    int mask2_held = kIdle;
    eng::Sprite* shower3_button = nullptr;
    eng::Sprite* shower3_tool = nullptr;
    eng::Sprite* shower3_marker = nullptr;
    eng::ParticleSystem* shower3_particle = nullptr;
    int shower3_button_state = kNotOffered;
    int shower3_held = kIdle;
    eng::Sprite* towel3_button = nullptr;
    eng::Sprite* towel3_tool = nullptr;
    int towel3_button_state = kNotOffered;
    int towel3_held = kIdle;
    eng::Sprite* plate = nullptr;
    eng::Sprite* plate_cucumber_1 = nullptr;
    eng::Sprite* plate_cucumber_2 = nullptr;
    eng::Sprite* cucumber1_tool = nullptr;
    eng::Sprite* cucumber2_tool = nullptr;
    eng::Sprite* eye_cucumber_left = nullptr;
    eng::Sprite* eye_cucumber_right = nullptr;
    int cucumber_state = 0;  // 0 to 4: which plate slice is offered or taken
    int cucumber1_held = kIdle;
    int cucumber2_held = kIdle;  // 4 once the step is over
    eng::Sprite* steamer_button = nullptr;
    eng::Sprite* steamer_tool = nullptr;
    eng::ParticleSystem* steam_particle = nullptr;
    int steamer_button_state = kNotOffered;
    int steamer_held = kIdle;
    eng::Sprite* towel4_button = nullptr;
    eng::Sprite* towel4_tool = nullptr;
    int towel4_button_state = kNotOffered;
    int towel4_held = kIdle;
    eng::Sprite* panel_background = nullptr;
    // The latest cheer while it lasts; null once it has faded.
    eng::ParticleSystem* completion_particle = nullptr;

private:
    void addFaceAndTools();
    void addPimples();
    void addWaterDrops();
    void addSettingsPanel();
    void registerListeners();
    void startPulse(eng::Sprite* sprite, float low, float high);
    void takeTools(eng::Vec2 stripPoint);
    void take(const SpaStepRow& row, int slot);
    void release(const SpaToolRow& row);
    void openSettingsPanel();
    void logShowerState() const;
    // Drops bursts whose particles are all gone, and forgets them.
    void dropFinishedBursts(float dt);

    std::vector<eng::ParticleSystem*> bursts_;  // in the scene, not yet finished
};
