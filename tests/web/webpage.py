"""Runs the web page in headless Chromium from a local static server and reads what it says.

The server binds 127.0.0.1 on a free port and logs every request. Chromium's console goes to
its stderr (--enable-logging=stderr) and its network log to a file (--log-net-log): a run
reports the console lines, the files the page sent out as console lines (screenshots, dumps),
every request the server saw and every address found in the network log.
"""
import base64
import fcntl
import functools
import http.server
import json
import os
import re
import shutil
import signal
import socketserver
import subprocess
import threading
import time

# The runner's own last line when every expect held (the page says NIBBLET-EXIT as well).
SCRIPT_ENDED = re.compile(r'\.txt: script ended, every expect held \(')
CONSOLE = re.compile(r':CONSOLE(?:\(\d+\)|:\d+)?\]\s"(.*)", source: ')


class _Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


class StaticServer:
    """Serves `root` (and `scripts_dir` under /scripts/) on 127.0.0.1, logging every request."""

    def __init__(self, root, scripts_dir=None):
        self.root = os.path.abspath(root)
        self.scripts_dir = os.path.abspath(scripts_dir) if scripts_dir else None
        self.requests = []
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              '.wasm': 'application/wasm', '.js': 'text/javascript',
                              '.data': 'application/octet-stream', '.txt': 'text/plain'}

            def translate_path(self, path):
                clean = path.split('?', 1)[0].split('#', 1)[0]
                if server.scripts_dir and clean.startswith('/scripts/'):
                    name = os.path.basename(clean)
                    return os.path.join(server.scripts_dir, name)
                return super().translate_path(path)

            def end_headers(self):
                # Every visit in a test is a cold one unless the test reloads on purpose.
                self.send_header('Cache-Control', 'no-store')
                super().end_headers()

            def log_message(self, fmt, *args):
                pass

            def log_request(self, code='-', size='-'):
                server.requests.append({'path': self.path, 'status': int(code) if str(code).isdigit() else code,
                                        'client': self.client_address[0], 't': time.monotonic()})

        self.httpd = _Server(('127.0.0.1', 0), functools.partial(Handler, directory=self.root))
        self.port = self.httpd.server_address[1]
        self.origin = f'http://127.0.0.1:{self.port}'
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.httpd.shutdown()
        self.httpd.server_close()


def find_chromium():
    for name in ('chromium', 'chromium-browser', 'google-chrome'):
        path = shutil.which(name)
        if path:
            return path
    return None


class DevTools:
    """The browser's DevTools protocol over --remote-debugging-pipe (fds 3 and 4 of the
    browser): real input events, the way a finger or a mouse makes them."""

    def __init__(self, to_browser, from_browser):
        self.out = os.fdopen(to_browser, 'wb', buffering=0)
        self.inp = os.fdopen(from_browser, 'rb', buffering=0)
        self.next_id = 0
        self.replies = {}
        self.lock = threading.Condition()
        self.session = None
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        buf = b''
        while True:
            try:
                chunk = self.inp.read(65536)
            except OSError:
                return
            if not chunk:
                return
            buf += chunk
            while b'\0' in buf:
                msg, buf = buf.split(b'\0', 1)
                data = json.loads(msg)
                if 'id' in data:
                    with self.lock:
                        self.replies[data['id']] = data
                        self.lock.notify_all()

    def call(self, method, params=None, session=True, timeout=10):
        with self.lock:
            self.next_id += 1
            mid = self.next_id
        msg = {'id': mid, 'method': method, 'params': params or {}}
        if session and self.session:
            msg['sessionId'] = self.session
        self.out.write(json.dumps(msg).encode() + b'\0')
        with self.lock:
            self.lock.wait_for(lambda: mid in self.replies, timeout)
            reply = self.replies.pop(mid, {})
        if 'error' in reply:
            raise RuntimeError(f'{method}: {reply["error"]}')
        return reply.get('result', {})

    def attach_page(self):
        pages = [t for t in self.call('Target.getTargets', session=False)['targetInfos'] if t['type'] == 'page']
        self.session = self.call('Target.attachToTarget', {'targetId': pages[0]['targetId'], 'flatten': True},
                                 session=False)['sessionId']

    def tap_finger(self, x, y):
        """A finger down and up at (x, y) CSS pixels."""
        self.call('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [{'x': x, 'y': y, 'id': 1}]})
        self.call('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})


class PageRun:
    """One visit: console lines, files sent out, the end code, the network log's addresses."""

    def __init__(self):
        self.lines = []
        self.files = {}
        self.exit_code = None
        self.file_times = {}
        self.net_requests = []
        self.stderr = ''
        self.seconds = 0.0

    def find(self, pattern):
        rx = re.compile(pattern)
        return [m for m in (rx.search(line) for line in self.lines) if m]

    def text(self):
        return '\n'.join(self.lines)


def _console_lines(stderr_text):
    out = []
    for raw in stderr_text.splitlines():
        m = CONSOLE.search(raw)
        if m:
            # Chromium quotes the message as written, escaping nothing: keep it as it is.
            out.append(m.group(1))
    return out


def _assemble_files(run):
    parts, sizes = {}, {}
    for line in run.lines:
        if line.startswith('NIBBLET-FILE '):
            _, path, size, _chunks, stamp = line.split(' ')
            parts[path] = {}
            sizes[path] = int(size)
            run.file_times[path] = int(stamp[2:])
        elif line.startswith('NIBBLET-CHUNK '):
            _, path, index, data = line.split(' ', 3)
            parts.setdefault(path, {})[int(index)] = data
        elif line.startswith('NIBBLET-END '):
            path = line.split(' ', 1)[1]
            data = ''.join(parts[path][i] for i in sorted(parts[path]))
            if len(data) == sizes.get(path, -1):
                run.files[path] = base64.b64decode(data)


def _net_requests(netlog_path):
    """Every request the browser started: (address, initiator, network isolation key).

    The log holds its constants on the first line and one event per line after; a browser
    stopped by a signal may leave it unterminated, so it is read line by line."""
    try:
        with open(netlog_path, encoding='utf-8', errors='replace') as f:
            lines = f.read().splitlines()
    except OSError:
        return []
    if not lines:
        return []
    try:
        constants = json.loads(lines[0].rstrip(',') + '}')['constants']
    except (ValueError, KeyError):
        return []
    start = constants['logEventTypes'].get('URL_REQUEST_START_JOB')
    found = []
    for line in lines[1:]:
        try:
            event = json.loads(line.rstrip().rstrip(','))
        except ValueError:
            continue
        params = event.get('params') or {}
        if event.get('type') == start and 'url' in params:
            found.append((params['url'], params.get('initiator', ''), params.get('network_isolation_key', '')))
    return found


def page_requests(run, origin):
    """The requests the page made: those it initiated, and those made for its site (its own
    address, the files it loads, a tab it opened). The browser's own background requests
    (updates, accounts) carry neither and are left out."""
    host = origin.split('//', 1)[1].split(':', 1)[0]
    return [url for url, initiator, key in run.net_requests
            if initiator == origin or host in key.split(' ')[0] or url.startswith(origin + '/')]


def foreign_urls(run, origin):
    """Requests of the page that are not for its own files."""
    return [u for u in page_requests(run, origin) if not u.startswith(origin + '/')]


def visit(chromium, url, profile_dir, work_dir, timeout=120, window='1280,720', stop_when=None, flags=(),
          on_line=None, linger=0):
    """Opens `url` and waits until the page says NIBBLET-EXIT (or `stop_when` matches a line,
    or `timeout` seconds pass, then `linger` seconds more); then stops the browser and collects
    what it said.
    `on_line(lines, devtools)`, when given, is called with the console so far as it grows and
    may act on the page through the DevTools protocol."""
    os.makedirs(work_dir, exist_ok=True)
    netlog = os.path.join(work_dir, 'netlog.json')
    err_path = os.path.join(work_dir, 'chromium.stderr')
    args = [chromium, '--headless=new', f'--user-data-dir={profile_dir}', '--enable-logging=stderr', '--v=0',
            f'--log-net-log={netlog}', '--net-log-capture-mode=Default', f'--window-size={window}',
            '--no-first-run', '--no-default-browser-check', '--disable-background-networking',
            '--disable-component-update', '--disable-sync', '--disable-default-apps', '--no-pings',
            '--disable-domain-reliability', '--disable-client-side-phishing-detection',
            '--disable-features=Translate,OptimizationHints,MediaRouter,AutofillServerCommunication',
            '--metrics-recording-only', '--autoplay-policy=user-gesture-required',
            # Nothing this browser asks for can leave the machine; what the page asks for is
            # still in the network log.
            '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
            '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--no-sandbox', *flags, url]
    run = PageRun()
    started = time.monotonic()
    devtools = None
    if on_line:
        to_browser_r, to_browser_w = os.pipe()
        from_browser_r, from_browser_w = os.pipe()
        args.insert(1, '--remote-debugging-pipe')

        def pipes_at_3_and_4():
            # Through copies above 10, so neither pipe end is overwritten by the other's move.
            reads = fcntl.fcntl(to_browser_r, fcntl.F_DUPFD, 10)
            writes = fcntl.fcntl(from_browser_w, fcntl.F_DUPFD, 10)
            os.dup2(reads, 3)
            os.dup2(writes, 4)
    with open(err_path, 'w+', encoding='utf-8', errors='replace') as err:
        proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=err, start_new_session=True,
                                pass_fds=(3, 4) if on_line else (), preexec_fn=pipes_at_3_and_4 if on_line else None)
        if on_line:
            os.close(to_browser_r)
            os.close(from_browser_w)
            devtools = DevTools(to_browser_w, from_browser_r)
            devtools.attach_page()
        seen = 0
        try:
            while time.monotonic() - started < timeout and proc.poll() is None:
                time.sleep(0.25)
                err.flush()
                with open(err_path, encoding='utf-8', errors='replace') as r:
                    lines = _console_lines(r.read())
                if on_line and len(lines) > seen:
                    seen = len(lines)
                    on_line(lines, devtools)
                if any(line.startswith('NIBBLET-EXIT ') or SCRIPT_ENDED.search(line) for line in lines):
                    break
                if stop_when and any(re.search(stop_when, line) for line in lines):
                    time.sleep(linger)
                    break
        finally:
            run.seconds = time.monotonic() - started
            if proc.poll() is None:
                os.killpg(proc.pid, signal.SIGTERM)
                try:
                    proc.wait(timeout=15)
                except subprocess.TimeoutExpired:
                    os.killpg(proc.pid, signal.SIGKILL)
                    proc.wait()
    with open(err_path, encoding='utf-8', errors='replace') as r:
        run.stderr = r.read()
    run.lines = _console_lines(run.stderr)
    for line in run.lines:
        if line.startswith('NIBBLET-EXIT '):
            run.exit_code = int(line.split(' ')[1])
    if run.exit_code is None and any(SCRIPT_ENDED.search(line) for line in run.lines):
        run.exit_code = 0
    _assemble_files(run)
    run.net_requests = _net_requests(netlog)
    with open(os.path.join(work_dir, 'console.txt'), 'w', encoding='utf-8') as f:
        f.write('\n'.join(line if not line.startswith('NIBBLET-CHUNK') else line[:60] for line in run.lines))
    return run


def save_files(run, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    saved = []
    for path, data in run.files.items():
        target = os.path.join(out_dir, os.path.basename(path))
        with open(target, 'wb') as f:
            f.write(data)
        saved.append(target)
    return saved


def load_json(run, path):
    return json.loads(run.files[path].decode('utf-8')) if path in run.files else None
