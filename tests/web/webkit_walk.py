#!/usr/bin/python3
# Plays the browser build in WebKitGTK: opens URL in a window the size of the
# design space, puts RECORDER in before the page's scripts, then awaits WALK
# (the body of an async function) and writes the JSON text it returns to
# OUT. Run it under xvfb-run (with LIBGL_ALWAYS_SOFTWARE=1 for WebGL on
# Mesa). Exits non-zero, saying why, on a page error, a failed walk or when
# SECONDS pass first.
#   webkit_walk.py URL RECORDER.js WALK.js OUT.json SECONDS
import json
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import GLib, Gtk, WebKit2  # noqa: E402

url, recorder_file, walk_file, out_file, seconds = sys.argv[1:6]
outcome = {"failure": None}


def finish(failure=None, result=None):
    if outcome["failure"] is None and "result" not in outcome:
        outcome["failure"] = failure
        if result is not None:
            outcome["result"] = result
    Gtk.main_quit()
    return False


def walked(view, task):
    try:
        value = view.call_async_javascript_function_finish(task)
        finish(result=json.loads(value.to_string()))
    except GLib.Error as e:
        finish(failure="the walk failed: " + e.message)


def loaded(view, event):
    if event == WebKit2.LoadEvent.FINISHED:
        with open(walk_file) as f:
            body = f.read()
        view.call_async_javascript_function(body, -1, None, None, None, None, walked)


def load_failed(view, event, uri, error):
    return finish(failure=f"{uri} could not be loaded: {error.message}")


def crashed(view, reason):
    return finish(failure=f"the page's process ended ({reason.value_nick})")


content = WebKit2.UserContentManager()
with open(recorder_file) as f:
    content.add_script(WebKit2.UserScript.new(
        f.read(), WebKit2.UserContentInjectedFrames.TOP_FRAME,
        WebKit2.UserScriptInjectionTime.START, None, None))
# A fresh profile each run: nothing saved by an earlier one.
view = WebKit2.WebView(user_content_manager=content, is_ephemeral=True)
settings = view.get_settings()
settings.set_enable_webgl(True)
settings.set_enable_write_console_messages_to_stdout(True)
settings.set_media_playback_requires_user_gesture(False)
settings.set_hardware_acceleration_policy(WebKit2.HardwareAccelerationPolicy.ALWAYS)
view.connect("load-changed", loaded)
view.connect("load-failed", load_failed)
view.connect("web-process-terminated", crashed)

window = Gtk.Window()
window.set_default_size(768, 1024)
window.add(view)
window.connect("destroy", lambda w: finish(failure="the window was closed"))
window.show_all()
GLib.timeout_add_seconds(int(seconds), lambda: finish(failure=f"no answer within {seconds} s"))
view.load_uri(url)
Gtk.main()

if outcome["failure"]:
    print("webkit_walk: " + outcome["failure"], file=sys.stderr)
    sys.exit(1)
with open(out_file, "w") as f:
    json.dump(outcome["result"], f, indent=1)
