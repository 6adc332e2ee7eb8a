// PageAutomation: the page's test hooks, run before the game's main() (linked with --pre-js).
//
//   ?script=NAME   runs the automation script scripts/NAME.txt of this page's own folder (the
//                  same language and runner as --script); its results go to the console.
//   ?scene=NAME    starts in that scene (as --scene), for scripts written for one habitat.
//   ?dt=SECONDS    the fixed frame time of a script's run (as --fixed-dt), for long waits.
//   ?fps=1         prints the frame-time counter to the console every 120 frames.
//
// Files the game writes under /nibblet/out/ (a script's `screenshot` and `dump` lines name
// paths there) leave the page as console lines, so a test reads them without any upload:
//   NIBBLET-FILE <path> <bytes> <chunks> t=<ms since the page started>
//   NIBBLET-CHUNK <path> <i> <base64>
//   NIBBLET-END <path>
//
// When the run ends (a script's end, the game quitting) the page says NIBBLET-EXIT <code>.
//
// The frame counter times every game frame (the browser calls the main loop once per display
// frame); `Module.nibbletFrames` holds it, and the times of the first five frames since the
// page started (NIBBLET-FIRST-FRAMES). At the first frame the page says how big the window is,
// in CSS pixels, and its pixel ratio (NIBBLET-VIEW css=WxH ratio=R).
var Module = typeof Module !== 'undefined' ? Module : {};

(function () {
  var OUT = '/nibblet/out/';
  var SCRIPTS = '/nibblet/scripts/';
  var CHUNK = 4000;
  var params = new URLSearchParams(typeof location !== 'undefined' ? location.search : '');
  var plainName = /^[A-Za-z0-9_-]{1,64}$/;

  function say(line) { console.log(line); }

  // --- the command line from the address ------------------------------------------
  var args = [].concat(Module['arguments'] || []);
  var script = params.get('script');
  var scene = params.get('scene');
  if (script !== null && !plainName.test(script)) {
    say('nibblet: the script name "' + script + '" is not a plain name: no script runs');
    script = null;
  }
  var dt = params.get('dt');
  if (scene !== null && plainName.test(scene)) {
    args.push('--scene', scene);
    Module['nibbletStartScene'] = scene;  // its package, if it has one, comes before the start
  }
  if (dt !== null && /^0?\.[0-9]{1,4}$/.test(dt)) args.push('--fixed-dt', dt);
  if (script !== null) args.push('--script', SCRIPTS + script + '.txt');
  Module['arguments'] = args;

  function fetchScript() {
    if (script === null) return;
    addRunDependency('nibblet-script');
    FS.createPath('/', SCRIPTS.substring(1), true, true);
    fetch('scripts/' + script + '.txt', {cache: 'no-store'})
      .then(function (r) {
        if (!r.ok) throw new Error('HTTP ' + r.status);
        return r.text();
      })
      .then(function (text) { FS.writeFile(SCRIPTS + script + '.txt', text); })
      .catch(function (e) { say('nibblet: cannot fetch the script scripts/' + script + '.txt: ' + e); })
      .then(function () { removeRunDependency('nibblet-script'); });
  }

  // --- files out as console lines -------------------------------------------------
  function base64(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }

  function sendOut(path) {
    var data = base64(FS.readFile(path));
    var chunks = Math.ceil(data.length / CHUNK);
    say('NIBBLET-FILE ' + path + ' ' + data.length + ' ' + chunks + ' t=' + Math.round(performance.now()));
    for (var i = 0; i < chunks; i++) say('NIBBLET-CHUNK ' + path + ' ' + i + ' ' + data.substr(i * CHUNK, CHUNK));
    say('NIBBLET-END ' + path);
  }

  function watchOut() {
    FS.createPath('/', OUT.substring(1), true, true);
    var close = FS.close;
    FS.close = function (stream) {
      var path = stream && stream.path;
      var written = stream && (stream.flags & 3) !== 0;  // opened for writing
      var result = close.apply(this, arguments);
      if (written && typeof path === 'string' && path.indexOf(OUT) === 0) sendOut(path);
      return result;
    };
  }

  // --- the frame counter ----------------------------------------------------------
  var frames = {first: [], count: 0, last: null, window: []};
  Module['nibbletFrames'] = frames;
  var printFrames = params.get('fps') === '1';

  function report() {
    var w = frames.window.slice().sort(function (a, b) { return a - b; });
    var sum = w.reduce(function (a, b) { return a + b; }, 0);
    var at = function (q) { return w[Math.min(w.length - 1, Math.floor(q * w.length))].toFixed(2); };
    say('NIBBLET-FRAMES n=' + w.length + ' mean=' + (sum / w.length).toFixed(2) + ' p50=' + at(0.5) +
        ' p95=' + at(0.95) + ' max=' + w[w.length - 1].toFixed(2) + ' frame=' + frames.count +
        ' t=' + Math.round(performance.now()));
    frames.window = [];
  }

  var previousPost = Module['postMainLoop'];
  Module['postMainLoop'] = function () {
    if (previousPost) previousPost();
    var now = performance.now();
    frames.count++;
    // The splash draws the first frame and asks for the menu, which draws the next ones.
    if (frames.first.length === 0)
      say('NIBBLET-VIEW css=' + window.innerWidth + 'x' + window.innerHeight + ' ratio=' + window.devicePixelRatio);
    if (frames.first.length < 5) {
      frames.first.push(Math.round(now));
      if (frames.first.length === 5) say('NIBBLET-FIRST-FRAMES t=' + frames.first.join(','));
    }
    if (frames.last !== null) frames.window.push(now - frames.last);
    frames.last = now;
    if (printFrames && frames.window.length >= 120) report();
  };

  // Every way the run can end passes here; so does main() returning while the browser goes on
  // calling the main loop, which is not an end.
  var ended = false;
  var quit = Module['quit'];
  Module['quit'] = function (status, toThrow) {
    var looping = typeof Browser !== 'undefined' && Browser.mainLoop && Browser.mainLoop.func;
    if (!looping && !ended) say('NIBBLET-EXIT ' + status);
    ended = ended || !looping;
    if (quit) return quit(status, toThrow);
    throw toThrow;
  };

  // The browser's main loop reports the end of the game's run here (app/web).
  var gameEnd = Module['onGameEnd'];
  Module['onGameEnd'] = function (code) {
    if (!ended) say('NIBBLET-EXIT ' + code);
    ended = true;
    if (gameEnd) gameEnd(code);
  };

  Module['preRun'] = [].concat(Module['preRun'] || []);
  Module['preRun'].push(fetchScript);
  Module['preRun'].push(watchOut);
})();
