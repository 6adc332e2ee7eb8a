// Loads the program and its packages in this order: the content (the menu, the first habitat
// and all that is shared), the Chinese, Japanese and Korean fonts (cut down to the game's
// characters: a child may pick any language in the settings), the cards read aloud in the
// given language, then the program. Later habitats come when the player first goes there
// (packages.json, read by the program's web runtime).
window.nibbletLoad = function (voice) {
  ['nibblet.data.js', 'cjk.data.js', 'voice-' + voice + '.data.js', 'nibblet.js'].forEach(function (src) {
    var s = document.createElement('script');
    s.src = src;
    s.async = false;
    document.body.appendChild(s);
  });
};
