#!/usr/bin/env python3
"""The settings kept in the browser: the engine's settings store on the page's persistent
folder, in headless Chromium, across visits of one browser profile.

  a save is there on the next visit;
  a save cut off before its rename (the page closed mid-save) leaves the old value, and no
  half-written file reaches the browser storage;
  a later habitat's package arrives when asked for, and one that is gone fails;
  nothing but the page's own files is requested.

Usage: test_store_probe.py BUILD_DIR   (the probe page is built there with emcc)
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import webpage  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, '../../build/web-probe'))
    chromium = webpage.find_chromium()
    if not chromium or not shutil.which('emcc'):
        print('chromium or emcc missing: skipped')
        return 77
    subprocess.run([os.path.join(HERE, 'probe/build_probe.sh'), build], check=True)
    failures = []
    work = tempfile.mkdtemp(prefix='nibblet-web-store-')
    profile = os.path.join(work, 'profile')

    def visit(server, job, step, **kw):
        run = webpage.visit(chromium, f'{server.origin}/index.html#{job}', profile, os.path.join(work, step),
                            timeout=60, **kw)
        foreign = webpage.foreign_urls(run, server.origin)
        if foreign:
            failures.append(f'{step}: the page asked for {foreign}')
        return run

    def expect(step, run, line):
        if line not in run.lines:
            failures.append(f'{step}: expected "{line}", the page said {[x for x in run.lines if x.startswith("PROBE")]}')

    with webpage.StaticServer(build) as server:
        run = visit(server, 'set=first', 'first-save')
        expect('first-save', run, 'PROBE value=<none>')
        expect('first-save', run, 'PROBE flushed')
        run = visit(server, 'get', 'reload')
        expect('reload', run, 'PROBE value=first')
        expect('reload', run, 'PROBE files=settings.json')
        if run.files.get('/nibblet/out/probe.txt') != b'value first\n':
            failures.append(f'reload: the file sent out as console lines reads {run.files}')
        run = visit(server, 'torn=second', 'torn-save', stop_when='^PROBE torn$')
        expect('torn-save', run, 'PROBE torn')
        run = visit(server, 'get', 'after-torn')
        expect('after-torn', run, 'PROBE value=first')
        expect('after-torn', run, 'PROBE files=settings.json')
        run = visit(server, 'set=third', 'save-again')
        expect('save-again', run, 'PROBE flushed')
        run = visit(server, 'get', 'reload-again')
        expect('reload-again', run, 'PROBE value=third')
        # A later habitat's package arrives when asked for; one gone from the server fails.
        run = visit(server, 'habitat=cave', 'habitat')
        expect('habitat', run, 'PROBE first=here')
        expect('habitat', run, 'PROBE before=absent')
        expect('habitat', run, 'PROBE habitat=in')
        requested = [r['path'] for r in server.requests]
        if '/habitat-cave.data' not in requested:
            failures.append(f'habitat: the package was not fetched from the server ({requested})')
        run = visit(server, 'habitat=lost', 'habitat-lost')
        expect('habitat-lost', run, 'PROBE habitat=failed')
    for f in failures:
        print('FAIL', f)
    if not failures:
        shutil.rmtree(work, ignore_errors=True)
        print('settings kept across visits; a cut-off save keeps the old value')
    else:
        print('work folder kept:', work)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
