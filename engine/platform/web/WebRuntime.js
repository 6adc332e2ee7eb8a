// WebRuntime: the page-side half of the web platform, run before the game's main()
// (linked with --pre-js; `FS`, `IDBFS` and the run-dependency calls are the runtime's own).
//
// Settings kept between visits: the preference folder (WebPage.h's PrefFolder) is the
// browser's IndexedDB through IDBFS. It is read back before main() starts, so the settings
// store reads what the last visit saved. It is written back after every file renamed into
// place inside it: the settings store saves by writing a temporary file and renaming it over
// the old one, so the rename is the moment the new file is whole. IDBFS writes all changed
// files in one IndexedDB transaction, which the browser either completes or drops: a page
// closed mid-save keeps the old or the new values, never a half file. One write-back runs
// at a time; a save during one is written by the next.
//
// Sound: browsers keep an audio context suspended until the player touches, clicks or
// presses a key; the first of these resumes it (and every later one while it is suspended).
//
// Touches: the page never scrolls or zooms under a finger, and the browser makes up no
// mouse events from a touch (the game would see each tap twice).
//
// Later habitats: packages.json (next to the page; absent: everything is in the first
// package) names, for each scene that has one, its package's loader script and data file:
//   {"arctic": {"loader": "habitat-arctic.js", "data": "habitat-arctic.data"}}
// `Module.nibbletPackages.fetch(scene)` starts the fetch the first time and tells how far it
// has come: {code: 0 here (or nothing to fetch) | 1 arriving | 2 failed, progress: 0..1}.
// A package arrives whole: its loader puts every file in place in one step. A fetch that
// makes no progress for 30 s has failed. A scene named in the address (?scene=) has its
// package fetched before the game starts.
var Module = typeof Module !== 'undefined' ? Module : {};
// The game decodes its own pictures and sounds: the browser need not decode each file of a package.
Module['noImageDecoding'] = true;
Module['noAudioDecoding'] = true;

(function () {
  var PREFS = '/nibblet/prefs';
  var flush = {running: false, again: false, count: 0, failed: 0};
  Module['nibbletPrefs'] = flush;

  function writeBack() {
    if (flush.running) {
      flush.again = true;
      return;
    }
    flush.running = true;
    FS.syncfs(false, function (err) {
      flush.running = false;
      if (err) {
        flush.failed++;
        console.warn('nibblet: the settings could not be written to the browser storage: ' + err);
      } else {
        flush.count++;
      }
      if (flush.again) {
        flush.again = false;
        writeBack();
      }
    });
  }

  function insidePrefs(path) {
    return typeof path === 'string' && path.indexOf(PREFS + '/') === 0;
  }

  function mountPrefs() {
    FS.createPath('/', PREFS.substring(1), true, true);
    try {
      FS.mount(IDBFS, {}, PREFS);
    } catch (e) {
      console.warn('nibblet: no browser storage, settings last for this visit only: ' + e);
      return;
    }
    var rename = FS.rename;
    FS.rename = function (from, to) {
      var result = rename.apply(this, arguments);
      if (insidePrefs(to)) writeBack();
      return result;
    };
    addRunDependency('nibblet-prefs');
    FS.syncfs(true, function (err) {
      if (err) console.warn('nibblet: the saved settings could not be read from the browser storage: ' + err);
      removeRunDependency('nibblet-prefs');
    });
  }

  function audioContexts() {
    var list = [];
    var sdl = Module['SDL2'];
    if (sdl && sdl.audioContext) list.push(sdl.audioContext);
    return list;
  }

  function resumeAudio() {
    audioContexts().forEach(function (ctx) {
      if (ctx.state === 'suspended' && ctx.resume) ctx.resume();
    });
  }

  function listenForPlayer() {
    ['pointerdown', 'pointerup', 'touchend', 'click', 'keydown'].forEach(function (type) {
      window.addEventListener(type, resumeAudio, true);
    });
    var canvas = Module['canvas'];
    if (!canvas) return;
    canvas.style.touchAction = 'none';
    // Not passive: preventDefault on touch ends is what stops the browser's made-up clicks.
    ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function (type) {
      canvas.addEventListener(type, function (e) {
        if (e.cancelable) e.preventDefault();
        if (type === 'touchend') resumeAudio();
      }, {passive: false});
    });
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  }

  var STALLED_MS = 30000;
  var packages = {list: {}, state: {}};
  Module['nibbletPackages'] = packages;

  function downloaded(entry) {
    var d = Module['dataFileDownloads'] && Module['dataFileDownloads'][entry.data];
    return d && d.total ? {loaded: d.loaded, total: d.total} : {loaded: 0, total: 0};
  }

  function start(scene, entry, whenEnded) {
    var state = {status: 'loading', seen: 0, changed: performance.now(), ended: whenEnded};
    var script = document.createElement('script');
    script.src = entry.loader;
    script.onerror = function () { end(state, 'failed'); };
    script.onload = function () {
      // Before the game starts, a loader queues its work for a start-up step that has passed.
      if (!Module['calledRun'] && Module['preRun'])
        while (Module['preRun'].length) Module['preRun'].shift()();
    };
    document.head.appendChild(script);
    return state;
  }

  function end(state, status) {
    if (state.status !== 'loading') return;
    state.status = status;
    if (status === 'failed') console.warn('nibblet: a habitat could not be fetched');
    if (state.ended) state.ended();
  }

  packages.fetch = function (scene, whenEnded) {
    var entry = packages.list[scene];
    if (!entry) return {code: 0, progress: 1};
    var state = packages.state[scene] || (packages.state[scene] = start(scene, entry, whenEnded));
    if (state.status === 'ready') return {code: 0, progress: 1};
    if (state.status === 'failed') return {code: 2, progress: 0};
    var d = downloaded(entry);
    var now = performance.now();
    if (d.loaded !== state.seen) {
      state.seen = d.loaded;
      state.changed = now;
    } else if (now - state.changed > STALLED_MS) {
      end(state, 'failed');
      return {code: 2, progress: 0};
    }
    return {code: 1, progress: d.total ? Math.min(0.99, d.loaded / d.total) : 0};
  };

  packages.arriving = function () {
    var names = Object.keys(packages.state).filter(function (n) { return packages.state[n].status === 'loading'; });
    return names.map(function (n) { return {scene: n, progress: packages.fetch(n).progress}; });
  };

  function watchPackages() {
    // A package's loader holds a start-up dependency named after its data file until every
    // file is in place.
    var remove = Module['removeRunDependency'];
    Module['removeRunDependency'] = function (id) {
      remove(id);
      Object.keys(packages.state).forEach(function (scene) {
        var entry = packages.list[scene];
        if (String(id) === 'datafile_' + entry.data || String(id).endsWith('/' + entry.data))
          end(packages.state[scene], 'ready');
      });
    };
    addRunDependency('nibblet-packages');
    fetch('packages.json', {cache: 'no-cache'})
      .then(function (r) { return r.ok ? r.json() : {}; })
      .catch(function () { return {}; })
      .then(function (list) {
        packages.list = list && typeof list === 'object' ? list : {};
        var first = Module['nibbletStartScene'];
        if (first && packages.list[first]) {
          packages.fetch(first, function () { removeRunDependency('nibblet-packages'); });
          return;
        }
        removeRunDependency('nibblet-packages');
      });
  }

  Module['preRun'] = [].concat(Module['preRun'] || []);
  Module['preRun'].push(watchPackages);
  Module['preRun'].push(mountPrefs);
  Module['preRun'].push(listenForPlayer);
})();
