#pragma once
// `quorimbel --monkey SEED [--minutes M]`: the game played headless by a
// toddler for M simulated minutes, with a grown-up now and then taking it to
// each screen and proving that the level screen can still be reached. The
// seed decides everything, so a failure repeats from it.

namespace automation {

struct Options;

// 0 when the game held up, 1 on a failure (its seed and minute printed).
int runMonkey(const Options& options);

}  // namespace automation
