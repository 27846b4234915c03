// What the game's module does with the page around it: the saves in the browser's storage, and the sound, which the
// browser lets a page make only once the player has pressed something, and which a hidden tab does not make.

Module.preRun = Module.preRun || [];

// The saves lie in the browser's storage, one entry a file, and are read into the folder before the game starts. Other
// tabs of the game may share them, each with a folder of its own: so a tab hands over only the files that it wrote,
// renamed or deleted itself since it last did, and never deletes a file for want of it in its own folder. Where two
// tabs write one file, the later one's stands, but for a file that the game only adds to. Each hand-over is told to
// the other tabs, which read it in at once.
(function () {
  var root = '/saves';

  // What tells a file or folder below the saves from what stood under its name before. The game replaces a file by
  // another, which it renames over the old one, so that a change is seen even within the same millisecond.
  function entryOf(path) {
    var stat = FS.stat(path);
    return { node: stat.ino, time: stat.mtime.getTime(), mode: stat.mode, size: stat.size };
  }

  // Everything below the saves, by path.
  function folder() {
    var found = {}, check = [root];
    while (check.length) {
      var at = check.pop();
      FS.readdir(at).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = at + '/' + name;
        found[path] = entryOf(path);
        if (FS.isDir(found[path].mode)) check.push(path);
      });
    }
    return found;
  }

  function same(one, other) {
    if (!one || !other) return one === other;
    return one.node === other.node && one.time === other.time && one.mode === other.mode && one.size === other.size;
  }

  // The folder as this tab last handed it over or read it, which is what it takes the storage to hold.
  var known = {};

  function store(mode, use, done) {
    IDBFS.getDB(root, function (error, db) {
      if (error) return done(error || new Error('no storage'));
      var finished = false, transaction;
      // All of it or nothing: one refusal undoes what the transaction did.
      function end(error) {
        if (finished) return;
        finished = true;
        if (error && transaction) {
          try { transaction.abort(); } catch (ignored) { /* it has ended already */ }
        }
        done(error);
      }
      try {
        transaction = db.transaction([IDBFS.DB_STORE_NAME], mode);
        transaction.oncomplete = function () { end(null); };
        transaction.onerror = function (event) {
          event.preventDefault();
          end(event.target.error || new Error('refused'));
        };
        transaction.onabort = function () { end(transaction.error || new Error('refused')); };
        use(transaction.objectStore(IDBFS.DB_STORE_NAME));
      } catch (error) {
        end(error);
      }
    });
  }

  // The files that the game only ever adds to, such as the achievements, by path: each with its number in the game.
  var addedTo = {};
  Module.shareByAdding = function (name, number) { addedTo[root + '/' + name] = number; };

  // Takes another tab's file into the folder, as it lies in the storage.
  function bringIn(path, entry) {
    if (FS.isDir(entry.mode)) {
      FS.mkdirTree(path, entry.mode);
    } else {
      FS.writeFile(path, entry.contents);
      FS.chmod(path, entry.mode);
    }
    FS.utime(path, entry.timestamp.getTime(), entry.timestamp.getTime());
    known[path] = entryOf(path);
  }

  // The other tabs of the game, told of each hand-over so that they read it in at once.
  var others = null;

  // Puts what this tab changed, and deletes what it deleted: nothing else. A file that is only added to, and that
  // another tab has stored since this one last saw it, is not put: theirs comes in, for the game to add to and write
  // again. Whatever else two tabs write, the later write stands.
  function handOver(done) {
    var now = folder(), changed = [], gone = [], overtaken = {};
    Object.keys(now).forEach(function (path) { if (!same(now[path], known[path])) changed.push(path); });
    Object.keys(known).forEach(function (path) { if (!now[path]) gone.push(path); });
    if (!changed.length && !gone.length) return done(null);
    store('readwrite', function (files) {
      changed.sort().forEach(function (path) {  // a folder before what it holds
        var entry = { timestamp: new Date(now[path].time), mode: now[path].mode };
        if (FS.isFile(entry.mode)) entry.contents = FS.readFile(path);
        if (!(path in addedTo)) return files.put(entry, path);
        files.get(path).onsuccess = function (event) {
          var stored = event.target.result;
          if (stored && (!known[path] || known[path].time !== stored.timestamp.getTime())) overtaken[path] = stored;
          else files.put(entry, path);
        };
      });
      gone.sort().reverse().forEach(function (path) { files.delete(path); });
    }, function (error) {
      if (!error) {
        changed.forEach(function (path) { if (!overtaken[path]) known[path] = now[path]; });
        gone.forEach(function (path) { delete known[path]; });
        Object.keys(overtaken).forEach(function (path) {
          try {
            bringIn(path, overtaken[path]);
          } catch (error) {
            return console.warn('A save of another tab could not be read in:', path, error);
          }
          Module._browserAdditionOvertaken(addedTo[path]);
        });
        if (others && changed.length + gone.length > Object.keys(overtaken).length) others.postMessage('changed');
      }
      done(error);
    });
  }

  // Takes into the folder what other tabs have changed since, except where this tab has changed the file meanwhile,
  // which it is to hand over. Gives whether anything came.
  function takeOver(done) {
    var times = {}, entries = {};
    store('readonly', function (files) {
      files.index('timestamp').openKeyCursor().onsuccess = function (event) {
        var cursor = event.target.result;
        if (!cursor) return;
        var path = cursor.primaryKey;
        times[path] = cursor.key.getTime();
        if (!known[path] || known[path].time !== times[path]) {
          files.get(path).onsuccess = function (got) { entries[path] = got.target.result; };
        }
        cursor.continue();
      };
    }, function (error) {
      if (error) return done(error, false);
      var now = folder(), came = false;
      Object.keys(entries).sort().forEach(function (path) {
        var entry = entries[path];
        if (!entry || !same(now[path], known[path])) return;
        try {
          bringIn(path, entry);
        } catch (error) {
          return console.warn('A save of another tab could not be read in:', path, error);
        }
        came = true;
      });
      Object.keys(known).sort().reverse().forEach(function (path) {
        if (path in times || !same(now[path], known[path])) return;
        try {
          FS.isDir(known[path].mode) ? FS.rmdir(path) : FS.unlink(path);
        } catch (ignored) {
          return;  // a folder that this tab still fills
        }
        delete known[path];
        came = true;
      });
      done(null, came);
    });
  }

  // The saves are read before the game starts, so that the title knows them.
  Module.preRun.push(function () {
    FS.mkdir(root);
    FS.mount(IDBFS, {}, root);
    addRunDependency('saves');
    FS.syncfs(true, function (error) {
      Module.savesWereRead = !error;
      if (error) {
        console.warn('The saves could not be read:', error);
      } else {
        known = folder();
        if (typeof BroadcastChannel === 'function') {
          others = new BroadcastChannel('QuellanPyxa saves');
          others.onmessage = function () { Module.readSavesAgain(); };
        }
      }
      removeRunDependency('saves');
    });
  });

  // One hand-over or reading at a time; what is asked for meanwhile follows it.
  var busy = false, toHandOver = false, toTakeOver = false;
  function next() {
    if (busy) return;
    if (toHandOver) {
      toHandOver = false;
      busy = true;
      handOver(function (error) {
        if (error) {
          console.warn('The browser did not keep the saves:', error);
          Module._browserRefusedSaves();
        }
        busy = false;
        next();
      });
    } else if (toTakeOver) {
      toTakeOver = false;
      busy = true;
      takeOver(function (error, came) {
        if (error) console.warn('The saves of other tabs could not be read:', error);
        if (came) Module._browserSavesChangedElsewhere();
        busy = false;
        if (!toTakeOver) Module._browserLookedElsewhere();  // else what was asked for meanwhile is yet to be read
        next();
      });
    }
  }
  Module.keepSaves = function () {
    toHandOver = true;
    next();
  };
  Module.readSavesAgain = function () {
    toTakeOver = true;
    next();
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
