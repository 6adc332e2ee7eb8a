#!/usr/bin/env python3
"""The game's page in headless Chromium, served from 127.0.0.1: automation scripts in the
address (tests/web/scripts/, fetched from the page's own server), their results and
screenshots read from the console, the browser's network log checked for any request that is
not one of the page's own files.

  splash -> menu -> forest (the intro, the lens, a card), walking by taps, no later habitat
  fetched; the arctic's package fetched when its level button is pressed;
  a setting saved, and found again on the next visit of the same browser profile;
  a real touch of the browser pressing once (no mouse click made up from it);
  the canvas following the window and its pixel ratio;
  the parental gate opening no tab without an answer, and one (the positive control of the
  network check) with it;
  the first frames after the page starts, and the forest's frame times from the page's counter
  (printed, not judged: speed is measured, not tested).

Usage: test_page.py WEB_DIR [--keep DIR]   (WEB_DIR: the output of tools/web/build.sh)
"""
import argparse
import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import webpage  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PNG = b'\x89PNG\r\n\x1a\n'
NEWSLETTER = 'https://quibbet.example/en/newsletter'
# Headless Chromium keeps 143 px of its window's height for a top bar it does not draw: this
# window gives the page 1280x720 CSS pixels (the runs print what the page really had).
WINDOW = '1280,863'


class Checks:
    def __init__(self):
        self.failures = []

    def that(self, ok, what):
        if not ok:
            self.failures.append(what)
        return ok


def script_run(chromium, server, profile, work, name, query='', flags=(), timeout=240, **kw):
    url = f'{server.origin}/index.html?script={name}{query}'
    return webpage.visit(chromium, url, profile, os.path.join(work, name), timeout=timeout, flags=flags,
                         window=WINDOW, **kw)


def check_script(checks, run, name):
    failed = [line for line in run.lines if re.search(r'\.txt:\d+: ', line)]
    checks.that(run.exit_code == 0, f'{name}: the run ended with {run.exit_code} after {run.seconds:.0f} s: {failed[:5]}')


def check_own_files_only(checks, run, server, name):
    foreign = webpage.foreign_urls(run, server.origin)
    checks.that(not foreign, f'{name}: the page asked for {foreign}')
    outside = [r for r in server.requests if r['client'] != '127.0.0.1']
    checks.that(not outside, f'{name}: requests from elsewhere: {outside}')


def check_pngs(checks, run, name, paths):
    for path in paths:
        data = run.files.get(path, b'')
        checks.that(data.startswith(PNG), f'{name}: no PNG came out for {path}')


def frame_summary(run):
    windows = []
    for m in run.find(r'^NIBBLET-FRAMES n=(\d+) mean=([\d.]+) p50=([\d.]+) p95=([\d.]+) max=([\d.]+)'):
        windows.append(tuple(float(x) for x in m.groups()))
    return windows


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('web_dir')
    ap.add_argument('--keep', help='copy the screenshots and console logs here')
    args = ap.parse_args()
    chromium = webpage.find_chromium()
    web = os.path.abspath(args.web_dir)
    if not chromium or not os.path.isfile(os.path.join(web, 'index.html')):
        print('chromium or the web build missing: skipped')
        return 77
    work = tempfile.mkdtemp(prefix='nibblet-web-page-')
    checks = Checks()
    with webpage.StaticServer(web, os.path.join(HERE, 'scripts')) as server:
        # A cold visit (a new profile, nothing cached) from the splash to walking in the forest.
        run = script_run(chromium, server, os.path.join(work, 'p-play'), work, 'web_menu_forest')
        check_script(checks, run, 'web_menu_forest')
        check_own_files_only(checks, run, server, 'web_menu_forest')
        check_pngs(checks, run, 'web_menu_forest',
                   [f'/nibblet/out/{n}.png' for n in ('menu', 'forest', 'card', 'walked')])
        first = run.find(r'^NIBBLET-FIRST-FRAMES t=([\d,]+)')
        if checks.that(bool(first), 'web_menu_forest: the page counted no frames'):
            times = first[0].group(1).split(',')
            print(f'first frames after the page started (ms): splash {times[0]}, menu {times[1]}')
        menu = webpage.load_json(run, '/nibblet/out/menu.json')
        if checks.that(menu is not None, 'web_menu_forest: no menu dump came out'):
            print(f"canvas seen by the game: {menu['window']['width']}x{menu['window']['height']}")
        keep = [run]
        arctic_before = [r['path'] for r in server.requests if 'habitat-' in r['path']]
        checks.that(not arctic_before, f'web_menu_forest: later habitats were fetched: {arctic_before}')

        # A later habitat: its package is fetched when its level button is pressed.
        run = script_run(chromium, server, os.path.join(work, 'p-arctic'), work, 'web_menu_arctic')
        check_script(checks, run, 'web_menu_arctic')
        check_own_files_only(checks, run, server, 'web_menu_arctic')
        check_pngs(checks, run, 'web_menu_arctic', ['/nibblet/out/arctic.png'])
        fetched = [r['path'] for r in server.requests if r['path'].startswith('/habitat-')]
        checks.that(fetched == ['/habitat-arctic.data.js', '/habitat-arctic.data'],
                    f'web_menu_arctic: the arctic package alone should be fetched, the server saw {fetched}')
        keep.append(run)

        # A setting saved on one visit is there on the next one of the same browser.
        profile = os.path.join(work, 'p-settings')
        run = script_run(chromium, server, profile, work, 'web_settings_save')
        check_script(checks, run, 'web_settings_save')
        keep.append(run)
        run = script_run(chromium, server, profile, work, 'web_settings_restored')
        check_script(checks, run, 'web_settings_restored')
        keep.append(run)

        # The gate: no answer, no tab; the right answer, one tab (the network check sees it).
        run = script_run(chromium, server, os.path.join(work, 'p-gate'), work, 'web_gate_refuses',
                         flags=('--disable-popup-blocking',))
        check_script(checks, run, 'web_gate_refuses')
        check_own_files_only(checks, run, server, 'web_gate_refuses')
        keep.append(run)
        # The new tab comes to the front and the game's tab, now hidden, stops getting frames (as
        # every hidden tab does): the run is read up to the gate's opening of the link.
        run = script_run(chromium, server, os.path.join(work, 'p-gate-answer'), work, 'web_gate_answered',
                         query='&dt=0.1', flags=('--disable-popup-blocking',),
                         stop_when=r'\[openning promo\]: ', linger=3)
        opened = webpage.foreign_urls(run, server.origin)
        checks.that(opened and all(u.startswith(NEWSLETTER) for u in opened),
                    f'web_gate_answered: the answered gate should open {NEWSLETTER} in a tab, the log has {opened}')

        # The canvas follows the window and its pixel ratio: the game sees device pixels.
        run = script_run(chromium, server, os.path.join(work, 'p-canvas'), work, 'web_canvas',
                         flags=('--force-device-scale-factor=2',))
        check_script(checks, run, 'web_canvas')
        view = run.find(r'^NIBBLET-VIEW css=(\d+)x(\d+) ratio=([\d.]+)')
        seen = webpage.load_json(run, '/nibblet/out/canvas.json')
        if checks.that(bool(view) and seen is not None, 'web_canvas: no window size came out'):
            css_w, css_h, ratio = int(view[0].group(1)), int(view[0].group(2)), float(view[0].group(3))
            want = (round(css_w * ratio), round(css_h * ratio))
            got = (seen['window']['width'], seen['window']['height'])
            checks.that(ratio == 2 and abs(got[0] - want[0]) <= 1 and abs(got[1] - want[1]) <= 1,
                        f'web_canvas: a {css_w}x{css_h} window at pixel ratio {ratio} should give the game '
                        f'{want[0]}x{want[1]} pixels, it sees {got[0]}x{got[1]}')
            print(f'canvas at pixel ratio {ratio}: {css_w}x{css_h} CSS pixels, the game draws {got[0]}x{got[1]}')

        # A real touch of the browser is one press for the game, not a touch and a mouse click.
        touched = {}

        def touch_toggle(lines, devtools):
            if touched or 'NIBBLET-END /nibblet/out/touch_before.json' not in lines:
                return
            partial = webpage.PageRun()
            partial.lines = lines
            webpage._assemble_files(partial)
            before = webpage.load_json(partial, '/nibblet/out/touch_before.json')
            ratio = float(partial.find(r'^NIBBLET-VIEW css=\d+x\d+ ratio=([\d.]+)')[0].group(1))
            x, y = before['objects']['MusicToggle']['screen']
            touched['at'] = (x / ratio, y / ratio)
            devtools.tap_finger(x / ratio, y / ratio)

        run = script_run(chromium, server, os.path.join(work, 'p-touch'), work, 'web_touch', on_line=touch_toggle,
                         flags=('--touch-events=enabled',))
        checks.that(bool(touched), 'web_touch: the music toggle was never touched')
        check_script(checks, run, 'web_touch')

        # The forest's frame times from the page's own counter.
        run = script_run(chromium, server, os.path.join(work, 'p-frames'), work, 'web_forest_frames',
                         query='&scene=forest&fps=1')
        check_script(checks, run, 'web_forest_frames')
        seen = webpage.load_json(run, '/nibblet/out/forest_frames.json')
        if seen is not None:
            print(f"forest frames at {seen['window']['width']}x{seen['window']['height']}")
        windows = frame_summary(run)
        if checks.that(bool(windows), 'web_forest_frames: the page printed no frame times'):
            for n, mean, p50, p95, worst in windows:
                print(f'forest frame times over {n:.0f} frames: mean {mean:.2f} ms, p50 {p50:.2f}, '
                      f'p95 {p95:.2f}, max {worst:.2f}')
        keep.append(run)
        print(f'server: {len(server.requests)} requests, all from 127.0.0.1, for the page\'s own files')

    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
        for run in keep:
            webpage.save_files(run, args.keep)
        for name in os.listdir(work):
            console = os.path.join(work, name, 'console.txt')
            if os.path.isfile(console):
                shutil.copy(console, os.path.join(args.keep, f'{name}.console.txt'))
    for f in checks.failures:
        print('FAIL', f)
    if checks.failures:
        print('work folder kept:', work)
        return 1
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == '__main__':
    sys.exit(main())
