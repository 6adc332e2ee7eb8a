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
var Module = typeof Module !== 'undefined' ? Module : {};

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

  Module['preRun'] = [].concat(Module['preRun'] || []);
  Module['preRun'].push(mountPrefs);
  Module['preRun'].push(listenForPlayer);
})();
