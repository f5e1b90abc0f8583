#!/usr/bin/env python3
"""Writes the duel's emotion stickers: four kinds, four SVG frames each,
played in order as a small animation (assets/Emotions/<kind>_<frame>.svg).

    python3 tools/emotions/make_stickers.py [assets/Emotions]
"""
import os
import sys

FRAMES = 4
OUTLINE = '#3B2A14'


def face(fill, dy=0.0, tilt=0.0, inner=''):
    return (f'<g transform="translate(0 {dy:.1f}) rotate({tilt:.1f} 60 62)">'
            f'<circle cx="60" cy="62" r="44" fill="{fill}" stroke="{OUTLINE}" stroke-width="4"/>'
            f'{inner}</g>')


def eye(x, y, closed=False, r=5.5):
    if closed:
        return (f'<path d="M{x-7} {y} Q{x} {y-8} {x+7} {y}" fill="none" stroke="{OUTLINE}" '
                f'stroke-width="4" stroke-linecap="round"/>')
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="{OUTLINE}"/>'


def mouth(path, fill='none'):
    return (f'<path d="{path}" fill="{fill}" stroke="{OUTLINE}" stroke-width="4" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def happy(frame):
    bounce = [0, -5, -8, -4][frame]
    closed = frame in (1, 2)
    inner = eye(44, 54, closed) + eye(76, 54, closed)
    inner += mouth('M38 72 Q60 96 82 72 Z', '#FFFFFF')
    inner += '<circle cx="36" cy="72" r="6" fill="#FF8FA3" opacity="0.7"/>'
    inner += '<circle cx="84" cy="72" r="6" fill="#FF8FA3" opacity="0.7"/>'
    spark = ''
    for i, (x, y) in enumerate([(14, 22), (104, 18), (108, 92)]):
        s = 3 + 3 * ((frame + i) % 2)
        spark += (f'<path d="M{x} {y-s} L{x+s/3:.1f} {y-s/3:.1f} L{x+s} {y} L{x+s/3:.1f} {y+s/3:.1f} '
                  f'L{x} {y+s} L{x-s/3:.1f} {y+s/3:.1f} L{x-s} {y} L{x-s/3:.1f} {y-s/3:.1f} Z" fill="#FFB300"/>')
    return face('#FFD54F', bounce, 0, inner) + spark


def sad(frame):
    inner = eye(44, 56) + eye(76, 56)
    inner += mouth('M42 84 Q60 70 78 84')
    inner += mouth('M34 44 L50 40') + mouth('M86 44 L70 40')
    ty = 64 + frame * 9
    tear = (f'<path d="M46 {ty} Q40 {ty+10} 46 {ty+14} Q52 {ty+10} 46 {ty} Z" fill="#4FC3F7" '
            f'stroke="#0277BD" stroke-width="2"/>')
    return face('#FFE082', [0, 1, 2, 1][frame], 0, inner + tear)


def angry(frame):
    shake = [-3, 3, -2, 2][frame]
    inner = eye(44, 58) + eye(76, 58)
    inner += mouth('M32 42 L52 52') + mouth('M88 42 L68 52')
    inner += mouth('M44 84 Q60 74 76 84')
    body = face('#FF8A65', 0, shake, inner)
    puffs = ''
    for i, x in enumerate((22, 98)):
        if (frame + i) % 2 == 0:
            puffs += (f'<g fill="#CFD8DC" stroke="#90A4AE" stroke-width="2">'
                      f'<circle cx="{x}" cy="{20 - frame}" r="7"/><circle cx="{x + 8}" cy="{14 - frame}" r="5"/></g>')
    return body + puffs


def troll(frame):
    tilt = [-8, 0, 8, 0][frame]
    wink = frame in (1, 3)
    inner = eye(44, 54, wink) + eye(76, 54)
    inner += mouth('M34 70 Q60 98 86 70 Q60 80 34 70 Z', '#FFFFFF')
    tongue = 6 + 4 * (frame % 2)
    inner += (f'<path d="M60 82 Q52 {86 + tongue} 60 {90 + tongue} Q68 {86 + tongue} 60 82 Z" '
              f'fill="#FF5C8A" stroke="{OUTLINE}" stroke-width="3"/>')
    inner += mouth('M34 40 L52 44') + mouth('M70 38 L88 32')
    return face('#AED581', 0, tilt, inner)


KINDS = {'happy': happy, 'sad': sad, 'angry': angry, 'troll': troll}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join('assets', 'Emotions')
    os.makedirs(folder, exist_ok=True)
    for name, draw in KINDS.items():
        for frame in range(FRAMES):
            svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">'
                   + draw(frame) + '</svg>\n')
            with open(os.path.join(folder, f'{name}_{frame}.svg'), 'w') as out:
                out.write(svg)


if __name__ == '__main__':
    main()
