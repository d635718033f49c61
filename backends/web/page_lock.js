// The record's lock across the page's tabs: one tab at a time reads the stored record again,
// changes it and stores it. Web Locks where the browser has them; elsewhere a lease in
// localStorage that the holder renews, and that another tab takes over once it is stale (its tab
// was closed). A hold lasts as long as reading and storing the folder, well within the lease's 5
// seconds even where a hidden tab's timers are slowed to one a second.
import {settings} from './page_settings.js';

const kLockName = 'purnakka-record';
const kLeaseKey = 'purnakka.recordLease';
const kLeaseStale = 5000;
const leaseOwner = Math.random().toString(36).slice(2) + Date.now().toString(36);

function readLease() {
  try {
    return JSON.parse(settings.get(kLeaseKey)) || null;
  } catch (error) {
    return null;
  }
}

function leaseFree(lease) {
  return !lease || lease.owner === leaseOwner || Date.now() - lease.renewed > kLeaseStale;
}

function takeLease() {
  return new Promise(function (held) {
    const attempt = function () {
      if (!leaseFree(readLease())) {
        setTimeout(attempt, 50 + Math.random() * 100);
        return;
      }
      settings.set(kLeaseKey, JSON.stringify({owner: leaseOwner, renewed: Date.now()}));
      // Two tabs may write at one moment: the lease is theirs whose write stays.
      setTimeout(function () {
        const lease = readLease();
        if (!lease || lease.owner !== leaseOwner) {
          attempt();
          return;
        }
        const renewal = setInterval(function () {
          settings.set(kLeaseKey, JSON.stringify({owner: leaseOwner, renewed: Date.now()}));
        }, 1000);
        held(function () {
          clearInterval(renewal);
          const now = readLease();
          if (now && now.owner === leaseOwner) settings.remove(kLeaseKey);
        });
      }, 100);
    };
    attempt();
  });
}

function holdAcrossTabs() {
  if (navigator.locks && navigator.locks.request) {
    return new Promise(function (held) {
      navigator.locks.request(kLockName, {mode: 'exclusive'}, function () {
        return new Promise(function (release) { held(release); });
      }).catch(function () {
        takeLease().then(held);  // the lock manager refused: fall back on the lease
      });
    });
  }
  return takeLease();
}

// Resolves, once the record is this tab's alone, with the function that gives it back. Within
// the tab the holds come one after another too (the game's, an import's), whatever the lock.
let lastHold = Promise.resolve();
export function holdRecordLock() {
  const before = lastHold;
  let freeNext;
  lastHold = new Promise(function (resolve) { freeNext = resolve; });
  return before.then(holdAcrossTabs).then(function (release) {
    return function () {
      release();
      freeNext();
    };
  });
}
