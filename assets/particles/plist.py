"""Writes a flat XML property list, the way particle editors save them."""
from xml.sax.saxutils import escape

HEADER = """<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
"""
FOOTER = "</dict>\n</plist>\n"


def _value(value):
    if isinstance(value, bool):
        return "<true/>" if value else "<false/>"
    if isinstance(value, int):
        return "<integer>%d</integer>" % value
    if isinstance(value, float):
        return "<real>%s</real>" % repr(value)
    return "<string>%s</string>" % escape(value)


def write(path, entries):
    """entries: key -> bool, int, float or str; keys are written sorted."""
    lines = [HEADER]
    for key in sorted(entries):
        lines.append("\t<key>%s</key>\n\t%s\n" % (escape(key), _value(entries[key])))
    lines.append(FOOTER)
    with open(path, "w", encoding="utf-8") as out:
        out.write("".join(lines))
