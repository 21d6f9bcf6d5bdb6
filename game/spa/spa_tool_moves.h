#pragma once
// What each family of spa tools does on every move while it is held, after
// the tool has been put at the touch point, including the test that ends its
// step. One handler per family, told by the tool's row which step it serves.

class spa_screen_playarea;
struct SpaToolRow;

using SpaMoveHandler = void (*)(spa_screen_playarea& scene, const SpaToolRow& tool);

// Soap and the two face masks raise their layer over the face.
void moveCream(spa_screen_playarea& scene, const SpaToolRow& tool);
// The showers grow the drops and wash their layer away.
void moveShower(spa_screen_playarea& scene, const SpaToolRow& tool);
// The towels dry the drops.
void moveTowel(spa_screen_playarea& scene, const SpaToolRow& tool);
// The blemish tools: the strip sticks on the nose, the remover shrinks one
// pimple at a time, the tweezers pluck the stray hairs.
void moveBlackheadStrip(spa_screen_playarea& scene, const SpaToolRow& tool);
void movePimpleRemover(spa_screen_playarea& scene, const SpaToolRow& tool);
void moveTweezers(spa_screen_playarea& scene, const SpaToolRow& tool);
// The blackheads come off with the strip, 3 s after it first stuck.
void finishBlackheadStep(spa_screen_playarea& scene);
// A cucumber slice sticks on its own eye.
void moveCucumberSlice(spa_screen_playarea& scene, const SpaToolRow& tool);
// With both slices laid, the rest before the step ends begins.
void cucumberEndTest(spa_screen_playarea& scene);
// After the rest the slices come off the eyes.
void finishCucumberStep(spa_screen_playarea& scene);
// The steamer raises drops of condensation on the face.
void moveSteamer(spa_screen_playarea& scene, const SpaToolRow& tool);
