"""Command-line tools the generator drives, and one way to run them."""
import os
import shutil
import subprocess
import sys

REQUIRED = {
    "sox": "sox",
    "fluidsynth": "fluidsynth",
    "espeak-ng": "espeak-ng",
}

SOUND_FONTS = (
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
)


class ToolError(RuntimeError):
    pass


def check_tools():
    """Fails once, naming every missing tool, before any work starts."""
    missing = [pkg for tool, pkg in REQUIRED.items() if shutil.which(tool) is None]
    if sound_font() is None:
        missing.append("fluid-soundfont-gm")
    if missing:
        raise ToolError("missing tools; install the Debian packages: " + ", ".join(missing))


def sound_font():
    for path in SOUND_FONTS:
        if os.path.exists(path):
            return path
    return None


def run(*args, stderr=False):
    """Runs one tool quietly; its own error output explains a failure.
    Returns what it printed (on standard error when `stderr`)."""
    cmd = [str(a) for a in args]
    done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if done.returncode != 0:
        raise ToolError("command failed (%d): %s\n%s" % (
            done.returncode, " ".join(cmd), done.stderr.decode(errors="replace")))
    return (done.stderr if stderr else done.stdout).decode(errors="replace")


def fail(message):
    print("sounds: " + message, file=sys.stderr)
    sys.exit(1)
