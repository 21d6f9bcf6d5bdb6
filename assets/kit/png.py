"""PNG reading with the standard library: the size from IHDR, and the alpha
channel of small RGBA images (used to measure rendered text)."""

import struct
import zlib

_SIG = b"\x89PNG\r\n\x1a\n"


def size(path):
    with open(path, "rb") as fh:
        head = fh.read(24)
    if head[:8] != _SIG or head[12:16] != b"IHDR":
        raise ValueError("not a PNG file: %s" % path)
    return struct.unpack(">II", head[16:24])


def _chunks(data):
    pos = 8
    while pos < len(data):
        (n,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        yield kind, data[pos + 8:pos + 8 + n]
        pos += 12 + n


def alpha_rows(data):
    """Decode an 8-bit RGBA, non-interlaced PNG (what rsvg-convert writes) and
    return its alpha channel as a list of bytes rows."""
    if data[:8] != _SIG:
        raise ValueError("not a PNG stream")
    idat = []
    w = h = 0
    for kind, body in _chunks(data):
        if kind == b"IHDR":
            w, h, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or ctype != 6 or interlace:
                raise ValueError("only 8-bit RGBA non-interlaced PNG is supported")
        elif kind == b"IDAT":
            idat.append(body)
    raw = zlib.decompress(b"".join(idat))
    bpp, stride = 4, w * 4
    prev = bytearray(stride)
    rows = []
    pos = 0
    for _ in range(h):
        ftype = raw[pos]
        line = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        if ftype == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 255
        elif ftype == 2:
            for i in range(stride):
                line[i] = (line[i] + prev[i]) & 255
        elif ftype == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif ftype == 4:
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        rows.append(bytes(line[3::4]))
        prev = line
    return rows
