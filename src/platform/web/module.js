// What the game's module does with the page around it: the saves in the browser's storage, and the sound, which the
// browser lets a page make only once the player has pressed something, and which a hidden tab does not make.

Module.preRun = Module.preRun || [];

// The saves are read before the game starts, so that the title knows them.
Module.preRun.push(function () {
  FS.mkdir('/saves');
  FS.mount(IDBFS, {}, '/saves');
  addRunDependency('saves');
  FS.syncfs(true, function (error) {
    Module.savesWereRead = !error;
    if (error) console.warn('The saves could not be read:', error);
    removeRunDependency('saves');
  });
});

// One hand-over at a time; changes made meanwhile go with the next.
Module.keepSaves = (function () {
  var busy = false, again = false;
  function handOver() {
    busy = true;
    again = false;
    FS.syncfs(false, function (error) {
      busy = false;
      if (error) {
        console.warn('The browser did not keep the saves:', error);
        Module._browserRefusedSaves();
      }
      if (again) handOver();
    });
  }
  return function () {
    if (busy) again = true;
    else handOver();
  };
})();

(function () {
  function eachSound(act) {
    if (typeof AL === 'undefined') return;
    for (var id in AL.contexts) act(AL.contexts[id].audioCtx);
  }
  function wake() {
    if (!document.hidden) eachSound(function (sound) { if (sound.state === 'suspended') sound.resume(); });
  }
  ['keydown', 'mousedown', 'pointerup', 'touchend'].forEach(function (type) {
    window.addEventListener(type, wake, true);
  });
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) eachSound(function (sound) { sound.suspend(); });
    else wake();
  });
})();
