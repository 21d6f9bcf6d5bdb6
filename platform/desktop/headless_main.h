#pragma once
// A headless run from the command line: the script, standard input or the
// built-in demo against the game, with the transcript on standard output.

namespace automation {
struct Options;
}

namespace desktop {

// The exit code: 0 when the script ran to its end, 1 when it failed.
int runHeadless(const automation::Options& options);

}  // namespace desktop
