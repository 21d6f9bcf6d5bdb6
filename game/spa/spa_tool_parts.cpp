/*
 * Helpers for handlers that run on every move of a drag, so the two that start something first
 * check whether it is already under way.
 */
#include "game/spa/spa_tool_parts.h"

#include "engine/actions/actions.h"
#include "engine/audio/audio_engine.h"

bool waterDropsAt(const spa_screen_playarea& scene, int first, int last, float scale) {
    for (int i = first; i <= last; ++i) {
        if (!hasScale(scene.water_drops[i], scale)) return false;
    }
    return true;
}

void startLoopOnce(spa_screen_playarea& scene, const char* file, OtherSounds others) {
    if (scene.loop_sound_guard != spa_screen_playarea::kLoopMayStart) return;
    scene.loop_sound_guard = spa_screen_playarea::kLoopStarted;
    eng::AudioEngine* audio = eng::AudioEngine::getInstance();
    // Has to come before playEffect, or the new loop would be silenced too.
    if (others == OtherSounds::Stop) audio->stopAllEffects();
    audio->playEffect(file, true, 1.f, 0.f, 1.f);
}

void scaleOnce(eng::Node* node, float scale, float seconds, float delay) {
    // A delayed change already counts as running while it waits, so repeated calls do not restart
    // its delay.
    if (hasScale(node, scale) || node->getNumberOfRunningActions() > 0) return;
    eng::ActionInterval* change = eng::ScaleTo::create(seconds, scale);
    if (delay > 0) change = eng::Sequence::create(eng::DelayTime::create(delay), change);
    node->runAction(change);
}
